// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <Tessary/pass.h>

namespace Tessary {

// Extends Pass with the means of transport, looked up by name on each call.
class TESSARY_EXPORT BoardingPass : public Pass
{
    Q_OBJECT
    Q_PROPERTY(TransitType transitType READ transitType CONSTANT)

public:
    // The values before Generic index the name table in transitType(); Generic ends that loop, so
    // it stays last.
    enum TransitType : uint { Air, Boat, Bus, Train, Generic };
    Q_ENUM(TransitType)

    explicit BoardingPass(QObject *parent = nullptr);
    ~BoardingPass() override;

    TransitType transitType() const;
};

} // namespace Tessary
