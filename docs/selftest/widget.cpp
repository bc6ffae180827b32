// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "widget.h"
#include "widget_p.h"

namespace Tessary {

/*!
    \class Tessary::Widget
    \inmodule Tessary
    \brief A documented class with \c{a few} gaps.

    \reentrant
*/

/*!
    \enum Tessary::Widget::Kind
    \brief The kinds.

    \value DocumentedKind The one with a description,
           over two lines.
*/

/*!
    Constructs a widget with \a parent.
*/
Widget::Widget(QObject *parent)
    : QObject(parent)
{ }

Widget::~Widget() = default;

/*!
    \property Tessary::Widget::title
    \brief The title, documented once for the property and its accessor.
*/
QString Widget::title() const
{
    return {};
}

int Widget::undocumentedProperty() const
{
    return 0;
}

int Widget::undocumentedFunction(uint devicePixelRatio) const
{
    return int(devicePixelRatio);
}

int WidgetCache::size() const
{
    return 0;
}

} // namespace Tessary
