/*
 * Turns paragraphs of styled runs into the blocks of a QTextDocument. Two converters map a run's
 * and a paragraph's style to Qt formats, and the filler applies them through one cursor. Twips
 * become pixels on the way, so another scale needs another fill.
 */
#include "platform/output/text_document.h"

#include "platform/map/units.h"

#include <QTextCursor>
#include <QTextDocument>

namespace morvek {
namespace {

QTextCharFormat formatOf(const CharacterStyle& style, double pixelsPerTwip)
{
    QTextCharFormat format;
    format.setFontFamilies({style.font.isEmpty() ? Typeface : style.font});
    // 24 half-points are 12 points or 240 twips, which at 0.1 pixels per twip gives 24 pixels.
    // Tiny scales still give 1.
    format.setProperty(QTextFormat::FontPixelSize,
                       std::max(1, qRound(fromPoints(style.halfPoints / 2.0).count * pixelsPerTwip)));
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    format.setForeground(QColor(style.rgb));
    if (style.script != Script::Normal)
        format.setVerticalAlignment(style.script == Script::Super ? QTextCharFormat::AlignSuperScript
                                                                  : QTextCharFormat::AlignSubScript);
    if (style.raise != 0)
        format.setBaselineOffset(100.0 * style.raise / style.halfPoints); // in percent of the font's height
    return format;
}

QTextBlockFormat formatOf(const ParagraphStyle& style, double pixelsPerTwip)
{
    // A first line may hang back to the paragraph's origin but not past it: with a left indent of
    // 200, -300 becomes -200.
    const int firstLineIndent = std::max(style.firstLineIndent, -style.leftIndent);
    QTextBlockFormat format;
    format.setAlignment(style.alignment);
    format.setLeftMargin(style.leftIndent * pixelsPerTwip);
    format.setTextIndent(firstLineIndent * pixelsPerTwip);
    format.setTopMargin(style.spaceBefore * pixelsPerTwip);
    format.setBottomMargin(style.spaceAfter * pixelsPerTwip);

    // Qt counts tab stops from the start of the line. A hanging indent is a tab stop too.
    std::vector<int> stops = style.tabStops;
    if (firstLineIndent < 0)
        stops.push_back(style.leftIndent);
    // The added stop was put last, whatever its position.
    std::ranges::sort(stops);
    QList<QTextOption::Tab> tabs;
    // With a left indent of 720 and a first line of -360, the line starts at 360, so the stop at
    // 720 lies 360 from there.
    for (const int stop : stops)
        tabs.emplaceBack((stop - style.leftIndent - firstLineIndent) * pixelsPerTwip, QTextOption::LeftTab);
    format.setTabPositions(tabs);
    return format;
}

} // namespace

void fillDocument(QTextDocument& document, const RichText& text, double pixelsPerTwip)
{
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Paragraph& paragraph : text) {
        // A cleared document already holds one empty block, which the first paragraph takes.
        // Comparing addresses tells it from later paragraphs with equal content.
        if (&paragraph != &text.front())
            cursor.insertBlock();
        cursor.setBlockFormat(formatOf(paragraph.style, pixelsPerTwip));
        for (const TextRun& run : paragraph.runs) {
            const QTextCharFormat format = formatOf(run.style, pixelsPerTwip);
            if (cursor.atBlockStart())
                cursor.setBlockCharFormat(format);
            cursor.insertText(run.text, format);
        }
    }
    cursor.endEditBlock();
}

} // namespace morvek
