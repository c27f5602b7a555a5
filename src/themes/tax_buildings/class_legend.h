#pragma once

#include "themes/menus.h"

namespace morvek {

/// The rows of a class legend: `fixed`, unless a first limit was typed and all limits are numbers.
inline QStringList classRows(const WindowTexts& texts, const QStringList& fixed)
{
    const bool typed = texts.limits.front() != NoLimit && parseLimits(texts.limits);
    return typed ? rowsFromLimits(texts.limits, texts.wholeColumn) : fixed;
}

} // namespace morvek
