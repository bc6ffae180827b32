// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "loaderror.h"
#include "loaderror_p.h"

#include <QtCore/QCoreApplication>

namespace Tessary {

/*!
    \class Tessary::LoadError
    \inmodule Tessary
    \inheaderfile Tessary/loaderror.h
    \brief Says why a pass package or a pass bundle could not be loaded.

    The loading functions that take a \c{LoadError *} as their last argument (Pass::fromFile(),
    Pass::fromData(), Passes::fromFile(), Passes::fromData() and Passes::passData()) fill it in:
    with NoError when loading succeeded, or with the code of the first check that failed and a
    detail such as the archive library's or the JSON parser's own text. message() gives a
    sentence for the user of an application, translated through QCoreApplication::translate()
    in the context "Tessary::LoadError": the library installs no translator, but an application
    that installs Tessary's catalog \c tessary gets the messages in its user's language.

    LoadError is an immutable value type; copies share their data.

    \note LoadError is reentrant: copies may be made, read and dropped in any thread.
*/

/*!
    \enum Tessary::LoadError::Code

    The reason a package or bundle did not load, in the order in which loading checks them.

    \value NoError Loading succeeded.
    \value FileOpenError The file could not be opened for reading (missing, no permission);
        detail() holds the system's text.
    \value NotRegularFile The path names a folder, a pipe, a device or a socket; such files are
        refused before they are opened, so that a pipe cannot block the caller.
    \value NotZipArchive The data is not a ZIP archive, or an archive too damaged to open;
        detail() holds the archive library's text.
    \value SequentialDevice The data comes from a device that cannot seek, which a ZIP archive
        needs.
    \value MissingPassJson The archive has no "pass.json" in its root folder.
    \value EntryTooLarge An entry that had to be read is larger than the library accepts:
        4 MiB for \c pass.json, 64 MiB for any other entry.
    \value DamagedEntry An entry that had to be read is damaged: a wrong checksum, a read error
        or a size that differs from the one the archive declares.
    \value JsonParseError "pass.json" is not valid JSON, even after the repair of trailing
        commas; detail() holds the parser's text and the byte offset.
    \value NotJsonObject "pass.json" is valid JSON, but its top level is not an object.
    \value UnsupportedFormatVersion "formatVersion" is greater than 1.
    \value UnknownPassStyle "pass.json" has none of the five pass style keys.
    \value MissingMember The bundle has no file of the requested name in its root folder.
    \value ReadLimitExceeded Reading a bundle stopped because its members together inflate,
        or parse, to more than the library reads of one bundle; detail() says which bound.
    \value NestedBundle A member of a bundle is itself a bundle; bundles inside bundles are
        not opened.

    New codes may be added at the end in later versions.
*/

/*!
    Constructs an error with code NoError and no detail.
*/
LoadError::LoadError() = default;

/*!
    Constructs an error with the given \a code and technical \a detail. The detail is shown
    untranslated after the message; it may be empty.
*/
LoadError::LoadError(Code code, const QString &detail)
    : d(new LoadErrorPrivate)
{
    d->code = code;
    d->detail = detail;
}

/*!
    Constructs a copy of \a other; both share the same data.
*/
LoadError::LoadError(const LoadError &other) = default;

/*!
    Makes this error a copy of \a other and returns a reference to it.
*/
LoadError &LoadError::operator=(const LoadError &other) = default;

/*!
    Destroys the error.
*/
LoadError::~LoadError() = default;

/*!
    Returns the reason loading failed, or NoError.
*/
LoadError::Code LoadError::code() const
{
    return d ? d->code : NoError;
}

/*!
    Returns true when code() is anything but NoError.
*/
bool LoadError::isError() const
{
    return code() != NoError;
}

/*!
    Returns the technical detail of the failure as the underlying library gave it (the
    system's, the archive library's or the JSON parser's text), untranslated; empty when there
    is none.
*/
QString LoadError::detail() const
{
    return d ? d->detail : QString();
}

namespace {

struct LoadErrorText
{
    Q_DECLARE_TR_FUNCTIONS(Tessary::LoadError)
};

QString baseMessage(LoadError::Code code)
{
    switch (code) {
    case LoadError::NoError:
        return LoadErrorText::tr("No error");
    case LoadError::FileOpenError:
        return LoadErrorText::tr("Cannot open the file");
    case LoadError::NotRegularFile:
        return LoadErrorText::tr("This is not a regular file");
    case LoadError::NotZipArchive:
        return LoadErrorText::tr("This file is not a ZIP archive");
    case LoadError::SequentialDevice:
        return LoadErrorText::tr(
            "The data cannot be read as an archive because it does not allow seeking");
    case LoadError::MissingPassJson:
        return LoadErrorText::tr("This archive is not a pass: it has no pass.json");
    case LoadError::EntryTooLarge:
        return LoadErrorText::tr("A file in the archive is too large");
    case LoadError::DamagedEntry:
        return LoadErrorText::tr("A file in the archive is damaged");
    case LoadError::JsonParseError:
        return LoadErrorText::tr("The pass description is not valid JSON");
    case LoadError::NotJsonObject:
        return LoadErrorText::tr("The pass description is not a JSON object");
    case LoadError::UnsupportedFormatVersion:
        return LoadErrorText::tr("The pass uses a format version this library does not support");
    case LoadError::UnknownPassStyle:
        return LoadErrorText::tr(
            "The pass has no known style (boarding pass, coupon, event ticket, "
            "generic or store card)");
    case LoadError::MissingMember:
        return LoadErrorText::tr("The bundle has no member of this name");
    case LoadError::ReadLimitExceeded:
        return LoadErrorText::tr("The bundle is larger than this library reads of one bundle");
    case LoadError::NestedBundle:
        return LoadErrorText::tr(
            "This member is itself a bundle; bundles inside bundles are not opened");
    }
    return LoadErrorText::tr("Unknown error");
}

// Whether the detail is a name (an entry's, a member's), which reads the same in every
// language, rather than the words of the archive library, the JSON parser or the system.
bool detailIsName(LoadError::Code code)
{
    return code == LoadError::EntryTooLarge || code == LoadError::DamagedEntry
        || code == LoadError::MissingMember || code == LoadError::NestedBundle;
}

// Whether the application shows the library's messages in a language of its own.
bool messagesTranslated()
{
    return LoadErrorText::tr("No error") != QLatin1String("No error");
}

} // namespace

/*!
    Returns a sentence, translated into the application's language, that tells a user why
    loading failed, followed by detail() in parentheses when there is one. For NoError it
    returns "No error".

    A message is in one language: when the application has installed a translation of the
    library's messages, a detail in the English words of another library or of the system
    (such as the JSON parser's "illegal value at offset 12") is left out of the sentence and
    stays in detail(). A detail that is a name, such as the damaged entry's, is kept.

    The text is safe to show in a user interface, but it may quote the name of an archive
    entry; a tool that writes it to a terminal should escape control characters.
*/
QString LoadError::message() const
{
    const QString base = baseMessage(code());
    const QString extra = detail();
    if (extra.isEmpty() || (!detailIsName(code()) && messagesTranslated()))
        return base;
    return base + QLatin1String(" (") + extra + u')';
}

/*!
    Returns the name of code(), such as \c "MissingPassJson", for logs and machine-readable
    output.

    \sa code()
*/
QString LoadError::codeName() const
{
    return codeName(code());
}

/*!
    \overload

    Returns the name of the enumerator \a code as it is written in C++, such as
    \c "NotZipArchive" for LoadError::NotZipArchive, and \c "NoError" for LoadError::NoError.
    The names are untranslated and stay the same across versions; a value outside the
    enumeration gives \c "UnknownError".
*/
QString LoadError::codeName(Code code)
{
    switch (code) {
    case NoError:
        return QStringLiteral("NoError");
    case FileOpenError:
        return QStringLiteral("FileOpenError");
    case NotRegularFile:
        return QStringLiteral("NotRegularFile");
    case NotZipArchive:
        return QStringLiteral("NotZipArchive");
    case SequentialDevice:
        return QStringLiteral("SequentialDevice");
    case MissingPassJson:
        return QStringLiteral("MissingPassJson");
    case EntryTooLarge:
        return QStringLiteral("EntryTooLarge");
    case DamagedEntry:
        return QStringLiteral("DamagedEntry");
    case JsonParseError:
        return QStringLiteral("JsonParseError");
    case NotJsonObject:
        return QStringLiteral("NotJsonObject");
    case UnsupportedFormatVersion:
        return QStringLiteral("UnsupportedFormatVersion");
    case UnknownPassStyle:
        return QStringLiteral("UnknownPassStyle");
    case MissingMember:
        return QStringLiteral("MissingMember");
    case ReadLimitExceeded:
        return QStringLiteral("ReadLimitExceeded");
    case NestedBundle:
        return QStringLiteral("NestedBundle");
    }
    return QStringLiteral("UnknownError");
}

} // namespace Tessary
