#pragma once

#include <QString>

namespace morvek {

/// What a symbol font (RTF's character set 2) draws for `code`. A space stays; a code of a font or a glyph
/// that has no Unicode character here shows as the replacement character, never as some other letter.
QString symbolOf(const QString& font, uchar code);

} // namespace morvek
