// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "qmlfieldformatter.h"

#include "fieldargument_p.h"

namespace Tessary {

/*!
    \class Tessary::QmlFieldFormatter
    \inmodule TessaryQuick
    \internal
    \brief The QML singleton \c FieldFormatter: Tessary::FieldFormatter with the call QML makes.
*/

/*!
    Creates the singleton with the given \a parent.
*/
QmlFieldFormatter::QmlFieldFormatter(QObject *parent)
    : FieldFormatter(parent)
{ }

/*!
    Destroys the singleton.
*/
QmlFieldFormatter::~QmlFieldFormatter() = default;

/*!
    \overload
    The form QML calls: \a field holds a Tessary::Field. Anything else, such as the
    \c undefined of \c {pass.primaryFields[0]} on a pass without primary fields, gives an
    empty string and a warning.
*/
QString QmlFieldFormatter::displayValue(const QVariant &field) const
{
    const std::optional<Field> given = fieldArgument(field, "FieldFormatter.displayValue");
    return given ? FieldFormatter::displayValue(*given) : QString();
}

} // namespace Tessary
