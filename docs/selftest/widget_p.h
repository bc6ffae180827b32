// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// A private class defined in the public class's .cpp: it must stay out of the reference.
namespace Tessary {

class Widget;

class WidgetCache
{
public:
    int size() const;
};

} // namespace Tessary
