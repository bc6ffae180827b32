// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/checkfinding.h>
#include <Tessary/tessarycheck_export.h>

#include <QtCore/QExplicitlySharedDataPointer>
#include <QtCore/QList>
#include <QtCore/QString>

namespace Tessary {

// A value type whose accessors read one result record that copies share; outside the class itself,
// only PassChecker can build one from a filled record.
class PassSignaturePrivate;

class TESSARY_CHECK_EXPORT PassSignature
{
public:
    PassSignature();
    PassSignature(const PassSignature &other);
    PassSignature(PassSignature &&other) noexcept;
    PassSignature &operator=(const PassSignature &other);
    ~PassSignature();

    bool isSigned() const;
    bool isVerified() const;
    QString passTypeIdentifier() const;
    QString teamIdentifier() const;
    QList<CheckFinding> findings() const;

private:
    friend class PassChecker;
    explicit PassSignature(PassSignaturePrivate *record);

    // This pointer never detaches by itself: a change to the record would show in every copy, so
    // it has to be filled before it is shared.
    QExplicitlySharedDataPointer<PassSignaturePrivate> d;
};

} // namespace Tessary
