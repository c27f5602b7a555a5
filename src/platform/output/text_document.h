#pragma once

#include "platform/data/rich_text.h"

class QTextDocument;

namespace morvek {

/// Replaces the content of `document`. `pixelsPerTwip` is the scale of its layout; character positions are
/// the same at every scale.
void fillDocument(QTextDocument& document, const RichText& text, double pixelsPerTwip);

} // namespace morvek
