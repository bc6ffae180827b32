// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/tessary_export.h>

#include <QtCore/QExplicitlySharedDataPointer>
#include <QtCore/QString>

namespace Tessary {

// Carries a load's outcome as a code and an optional detail, from which the message and the code's
// name are worked out on each call. A default-constructed error has a null record, which the
// accessors read as NoError with no detail.
class LoadErrorPrivate;

class TESSARY_EXPORT LoadError
{
public:
    enum Code {
        NoError = 0,
        FileOpenError,
        NotRegularFile,
        NotZipArchive,
        SequentialDevice,
        MissingPassJson,
        EntryTooLarge,
        DamagedEntry,
        JsonParseError,
        NotJsonObject,
        UnsupportedFormatVersion,
        UnknownPassStyle,
        MissingMember,
        ReadLimitExceeded,
        // A code added after this one needs a case in both baseMessage() and codeName(), or they
        // fall back to their unknown-error texts.
        NestedBundle,
    };

    LoadError();
    explicit LoadError(Code code, const QString &detail = QString());
    LoadError(const LoadError &other);
    LoadError &operator=(const LoadError &other);
    ~LoadError();

    Code code() const;
    bool isError() const;
    QString detail() const;
    QString message() const;
    QString codeName() const;
    static QString codeName(Code code);

private:
    QExplicitlySharedDataPointer<LoadErrorPrivate> d;
};

} // namespace Tessary
