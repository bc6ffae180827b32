// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passtext.h"

#include "passkeys_p.h"
#include "passmarkup_p.h"

#include <Tessary/field.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <iterator>

namespace Tessary {

namespace {

QJsonObject backFieldObject(const Pass &pass, int index)
{
    const uint type = pass.type();
    if (type >= std::size(passStyleKeys))
        return {};
    return pass.rawValue(passStyleKeys[type])
        .toObject()
        .value(fieldGroupKeys[1])
        .toArray()
        .at(index)
        .toObject();
}

} // namespace

/*!
    \class Tessary::PassText
    \inmodule TessaryQuick
    \internal
    \brief Turns a pass's texts into text that is safe to lay out.

    Known in QML as the singleton \c PassText. A pass is untrusted input, and Qt's rich text
    reads pictures and style sheets from the places its markup names, lays out tables and
    lists by recursion and can take minutes on long text. Show every pass string with
    \c Text.PlainText after plainText(), and a back field with \c Text.RichText (or
    \c TextEdit.RichText) only through backText(), whose result holds nothing but text, line
    breaks and links that safeLink() accepts.
*/

/*!
    \property Tessary::PassText::maximumFields
    \brief The number of fields of one group a card lays out (64); the rest are left out.
*/

/*!
    \property Tessary::PassText::maximumLength
    \brief The number of characters of one text a card lays out (20,000); a longer text is
    cut and ends in an ellipsis.
*/

/*!
    Creates the singleton with the given \a parent.
*/
PassText::PassText(QObject *parent)
    : QObject(parent)
{ }

/*!
    Destroys the object.
*/
PassText::~PassText() = default;

/*!
    Returns the number of fields of one group a card lays out.
*/
int PassText::maximumFields() const
{
    return PassMarkup::maximumFieldsPerGroup;
}

/*!
    Returns the number of characters of one text a card lays out.
*/
int PassText::maximumLength() const
{
    return int(PassMarkup::maximumTextLength);
}

/*!
    Returns \a text cut to maximumLength characters, to be shown as plain text.
*/
QString PassText::plainText(const QString &text) const
{
    return PassMarkup::bounded(text);
}

/*!
    Returns the first maximumFields of \a fields, a list of fields or a JavaScript array.

    Pass one group's property to it once, as in \c {PassText.firstFields(pass.backFields)}:
    taking a slice of the property itself reads the whole group again for every field.
*/
QVariant PassText::firstFields(const QVariant &fields) const
{
    if (fields.metaType() == QMetaType::fromType<QList<Field>>())
        return QVariant::fromValue(
            fields.value<QList<Field>>().mid(0, PassMarkup::maximumFieldsPerGroup));
    QVariantList list = fields.toList();
    if (list.size() > PassMarkup::maximumFieldsPerGroup)
        list.resize(PassMarkup::maximumFieldsPerGroup);
    return list;
}

/*!
    Returns the value of back field \a index of \a pass as rich text, formatted by
    \a formatter as the front formats its fields (pass the \c FieldFormatter singleton), or
    as Field::valueDisplayString() gives it without one. A plain \c value keeps
    every character and its line breaks, with web addresses (also those starting with
    "www."), e-mail addresses and phone numbers made links: those callable from the default
    locale's territory, written as its numbers are grouped, and those with a \c + country
    code; dates, times and amounts stay text.
    An \c attributedValue keeps its \c {<a href>} links to http, https, mailto and tel
    addresses; the text of every other tag is shown as text. Empty for a null \a pass or an
    index out of range.
*/
QString PassText::backText(Pass *pass, int index, FieldFormatter *formatter) const
{
    if (!pass || index < 0)
        return {};
    const QJsonObject object = backFieldObject(*pass, index);
    if (object.isEmpty())
        return {};
    const Field field(object, pass);
    const QString text = formatter ? formatter->displayValue(field) : field.valueDisplayString();
    if (object.value(QLatin1String("attributedValue")).isString())
        return PassMarkup::richTextFromMarkup(text);
    return PassMarkup::richTextFromPlain(text);
}

/*!
    Returns \a link as it may be opened, or an empty string when it may not: only http and
    https addresses with a host, tel numbers and mailto addresses, whose parameters other than
    \c subject, \c body, \c cc and \c bcc are dropped.
*/
QString PassText::safeLink(const QString &link) const
{
    return PassMarkup::safeLink(link);
}

/*!
    Opens \a link with the desktop's application for it when safeLink() accepts it; returns
    whether it was handed on.
*/
bool PassText::openLink(const QString &link) const
{
    const QString safe = PassMarkup::safeLink(link);
    return !safe.isEmpty() && QDesktopServices::openUrl(QUrl(safe, QUrl::StrictMode));
}

} // namespace Tessary
