// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passcalendar.h"

#include "calendar.h"
#include "safefile.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QVariantList>

namespace Tessary {

namespace {

// A pass, a row, or a list of them, as QML hands them over; anything else is left out.
QList<const Pass *> passesOf(const QVariant &value)
{
    QList<const Pass *> passes;
    // A JavaScript array arrives as a QJSValue, which converts to a list.
    const QVariantList items
        = value.value<QObject *>() == nullptr && value.canConvert<QVariantList>()
        ? value.toList()
        : QVariantList {value};
    for (const QVariant &item : items) {
        // A row of a PassListModel, as get() returns it, stands for its pass.
        const QVariant object = item.value<QObject *>() == nullptr && item.canConvert<QVariantMap>()
            ? item.toMap().value(QStringLiteral("pass"))
            : item;
        if (const auto *pass = qobject_cast<const Pass *>(object.value<QObject *>()))
            passes.append(pass);
    }
    return passes;
}

// The document, and the warning of the last pass whose dates no calendar keeps.
QByteArray calendarOf(const QList<const Pass *> &passes, const QDateTime &stamp, QString *warning)
{
    TessaryCalendar::Calendar calendar(stamp);
    for (const Pass *pass : passes) {
        if (pass)
            calendar.addPass(*pass, warning);
    }
    return calendar.toICalendar();
}

} // namespace

/*!
    \class Tessary::PassCalendar
    \inmodule TessaryWallet
    \inheaderfile Tessary/passcalendar.h
    \brief Calendar files with the events of passes.

    An iCalendar file (RFC 5545) holds one event for each pass that has a relevant date: its
    earliest relevant interval, the description as the summary, the organization and the
    primary fields as the details, and the first location. An event keeps its UID (from the
    pass type identifier and the serial number) from one file to the next, so that a calendar
    that imports a pass again updates its event instead of adding another. Control characters
    of the pass's texts are left out.

    QML applications use it as the \l {PassCalendar} singleton of the \c Tessary.Wallet module.

    \note The functions are reentrant.
*/

/*!
    Makes the object QML uses, with the QObject \a parent; the static functions need none.
*/
PassCalendar::PassCalendar(QObject *parent)
    : QObject(parent)
{ }

/*!
    Destroys the object.
*/
PassCalendar::~PassCalendar() = default;

/*!
    Returns whether \a pass has a relevant date, and so gets an event.
*/
bool PassCalendar::hasEvent(const Pass &pass)
{
    return TessaryCalendar::hasCalendarEvent(pass);
}

/*!
    Returns the iCalendar document with the events of \a passes, each stamped (DTSTAMP) with \a
   stamp; empty when no pass has a relevant date, since a calendar file needs an event. Null
   pointers are skipped.
*/
QByteArray PassCalendar::toICalendar(const QList<const Pass *> &passes, const QDateTime &stamp)
{
    return calendarOf(passes, stamp, nullptr);
}

/*!
    Writes the events of \a passes into the file \a fileName. Returns false, with the reason in
    \a error when given, when no pass has a relevant date or the file cannot be written. A
    \a fileName that is a symbolic link, a folder or read-only is refused; the file is written
    beside and renamed into place, so that a link is never followed and a failure leaves the
    file there as it was.
*/
bool PassCalendar::saveFile(
    const QList<const Pass *> &passes, const QString &fileName, QString *error)
{
    QString reason;
    QString warning;
    const QByteArray document = calendarOf(passes, QDateTime::currentDateTimeUtc(), &warning);
    if (document.isEmpty())
        reason = warning.isEmpty() ? tr("No pass has a date to put in a calendar.") : warning;
    else
        TessaryFiles::replaceSafely(fileName, document, &reason);
    if (error)
        *error = reason;
    return reason.isEmpty();
}

/*!
    \qmltype PassCalendar
    \inqmlmodule Tessary.Wallet
    \instantiates Tessary::PassCalendar
    \brief Saves the events of passes into an iCalendar file.

    A singleton. save() writes one event for each pass that has a relevant date into an
    \c .ics file, which calendar applications import; hasEvent() tells whether a pass has one.

    \qml
    import QtQuick
    import QtQuick.Controls
    import QtQuick.Dialogs
    import Tessary
    import Tessary.Wallet

    Button {
        required property Pass pass
        text: qsTr("Add to Calendar")
        enabled: PassCalendar.hasEvent(pass)
        onClicked: {
            dialog.selectedFile = PassCalendar.fileName(pass)
            dialog.open()
        }
        FileDialog {
            id: dialog
            fileMode: FileDialog.SaveFile
            defaultSuffix: "ics"
            onAccepted: {
                const error = PassCalendar.save(pass, selectedFile)
                if (!error)
                    Qt.openUrlExternally(selectedFile)
            }
        }
    }
    \endqml

    The functions run at once in the calling thread; save() reports a failure in what it
    returns.
*/

/*!
    \qmlmethod bool PassCalendar::hasEvent(Pass pass)

    Returns whether \a pass has a relevant date, and so gets an event; false for null.
*/
/*!
    For QML: returns whether \a pass is a Tessary::Pass with a relevant date.
*/
bool PassCalendar::hasEvent(QObject *pass) const
{
    const auto *thePass = qobject_cast<const Pass *>(pass);
    return thePass && hasEvent(*thePass);
}

/*!
    \qmlmethod string PassCalendar::save(var passes, url file)

    Writes the events of \a passes into the local file \a file: a Pass, a row of a
    PassListModel as PassListModel::get() returns it, or a list of either.
    Returns an error message, or an empty string on success: a file that is not local, no pass
    with a relevant date, or a file that cannot be written. A \a file that is a symbolic link,
    a folder or read-only is refused, and a link is never followed.
*/
/*!
    For QML: saveFile() of \a passes, a pass, a PassListModel row or a list of them, into the
    local \a file; the error message, or an empty string on success.
*/
QString PassCalendar::save(const QVariant &passes, const QUrl &file) const
{
    if (!file.isLocalFile())
        return tr("%1: only local files can be written").arg(file.toDisplayString());
    QString error;
    saveFile(passesOf(passes), file.toLocalFile(), &error);
    return error;
}

/*!
    \qmlmethod string PassCalendar::fileName(var passes)

    A name for the calendar file of \a passes, taken as save() takes them: the first one's
    description, with only characters every file system takes, and \c .ics.
*/
/*!
    For QML: returns a file name for the calendar file of \a passes, from the first one's
   description.
*/
QString PassCalendar::fileName(const QVariant &passes) const
{
    const QList<const Pass *> list = passesOf(passes);
    QString name = list.isEmpty() ? QString() : list.first()->description();
    // Only what every file system takes, and nothing that leads out of the folder.
    static const QRegularExpression unsafe(QStringLiteral("[^\\w .,()-]+"));
    name = name.replace(unsafe, QStringLiteral(" ")).simplified();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = tr("pass");
    return name.left(80) + QStringLiteral(".ics");
}

} // namespace Tessary
