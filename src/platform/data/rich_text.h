#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace morvek {

/// Smaller text above or below the line.
enum class Script { Normal, Super, Sub };

struct CharacterStyle {
    QString font; ///< empty: the program's font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    quint32 rgb = 0x000000;
    Script script = Script::Normal;
    int raise = 0; ///< half-points above the baseline, negative below, in the same size

    bool operator==(const CharacterStyle&) const = default;
};

/// Lengths in twips.
struct ParagraphStyle {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<int> tabStops;
};

struct TextRun {
    QString text;
    CharacterStyle style;
};

struct Paragraph {
    std::vector<TextRun> runs;
    ParagraphStyle style;
};

using RichText = std::vector<Paragraph>;

bool isRtf(QByteArrayView source);

/// Reads what it understands of any bytes; pictures and unknown groups are skipped.
RichText readRtf(QByteArrayView source);

/// RTF is read as such; any other text stands as it is.
RichText richTextOf(const QString& text);

} // namespace morvek
