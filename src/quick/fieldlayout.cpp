// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "fieldlayout.h"

#include "fieldargument_p.h"

#include <QtCore/QJsonValue>

namespace Tessary {

/*!
    \class Tessary::FieldLayout
    \inmodule TessaryQuick
    \internal
    \brief What the card needs to know of a field's layout beyond the field's properties.

    Known in QML as the singleton \c FieldLayout. A field's \c textAlignment property cannot
    tell an explicit left alignment from natural alignment in a left-to-right application;
    the card needs the difference, since natural alignment follows the text's direction.
*/

/*!
    Creates the singleton with \a parent.
*/
FieldLayout::FieldLayout(QObject *parent)
    : QObject(parent)
{ }

/*!
    Destroys the singleton.
*/
FieldLayout::~FieldLayout() = default;

/*!
    Returns the "textAlignment" of \a field as written, such as \c "PKTextAlignmentRight", or
    an empty string when the field has none or holds something other than a text there.
*/
QString FieldLayout::alignmentName(const Field &field) const
{
    return field.rawValue(QLatin1String("textAlignment")).toString();
}

/*!
    \overload
    The form QML calls: \a field holds a Tessary::Field. Anything else, such as the
    \c undefined of a field a pass does not have, gives an empty string and a warning.
*/
QString FieldLayout::alignmentName(const QVariant &field) const
{
    const std::optional<Field> given = fieldArgument(field, "FieldLayout.alignmentName");
    return given ? alignmentName(*given) : QString();
}

} // namespace Tessary
