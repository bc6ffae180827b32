// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/tessarycheck_export.h>

#include <QtCore/QExplicitlySharedDataPointer>
#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Tessary {

// Holds one problem as a value whose data sits behind a shared pointer, so copying a finding
// copies no strings. The constructors fill the data and there are no setters, which is why copies
// can share it without ever detaching. The accessors also serve as property readers for the
// meta-object system.
class CheckFindingPrivate;

class TESSARY_CHECK_EXPORT CheckFinding
{
    Q_GADGET
    Q_PROPERTY(Severity severity READ severity CONSTANT)
    Q_PROPERTY(QString identifier READ identifier CONSTANT)
    Q_PROPERTY(QString entry READ entry CONSTANT)
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString member READ member CONSTANT)

public:
    enum Severity { Error, Warning, Note };
    Q_ENUM(Severity)

    CheckFinding();
    CheckFinding(Severity severity, const QString &identifier, const QString &entry,
        const QString &path, const QString &message);
    CheckFinding(Severity severity, const QString &identifier, const QString &entry,
        const QString &path, const QString &message, const QString &member);
    CheckFinding(const CheckFinding &other);
    CheckFinding(CheckFinding &&other) noexcept;
    CheckFinding &operator=(const CheckFinding &other);
    ~CheckFinding();

    Severity severity() const;
    QString identifier() const;
    QString entry() const;
    QString path() const;
    QString message() const;
    QString member() const;

    // Static, so a severity can be named without a finding at hand.
    static QString severityName(Severity severity);

private:
    // The private class is incomplete here, so the copy, move and destructor bodies must stay in
    // the .cpp. A move leaves this pointer null, and the accessors do not test for that.
    QExplicitlySharedDataPointer<CheckFindingPrivate> d;
};

} // namespace Tessary
