#include "platform/data/rich_text.h"

#include "platform/data/code_pages.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace morvek {
namespace {

// Beyond what a word processor writes, and small enough to keep hostile files harmless.
constexpr size_t DeepestNesting = 256;
constexpr size_t MostTabStops = 64;
constexpr int LongestLength = 14400;
constexpr int LargestHalfPoints = 400;

const std::set<std::string_view> GroupsWithoutText{
    "annotation", "filetbl", "fldinst",     "footer",  "footerf",           "footerl", "footerr",
    "footnote",   "header",  "headerf",     "headerl", "headerr",           "info",    "listtable",
    "nonshppict", "object",  "pict",        "revtbl",  "listoverridetable", "shp",     "stylesheet",
    "tc",         "xe",      "nonesttables"};

const std::map<std::string_view, char16_t> SpecialCharacters{
    {"\\", u'\\'},    {"{", u'{'},         {"}", u'}'},         {"~", u'\u00A0'},    {"_", u'\u2011'},
    {"tab", u'\t'},   {"cell", u'\t'},     {"nestcell", u'\t'}, {"line", u'\u2028'}, {"bullet", u'•'},
    {"endash", u'–'}, {"emdash", u'—'},    {"enspace", u' '},   {"emspace", u' '},   {"lquote", u'‘'},
    {"rquote", u'’'}, {"ldblquote", u'“'}, {"rdblquote", u'”'}};

const std::set<std::string_view> ParagraphEnds{"par", "\n", "\r", "row", "nestrow", "sect", "page"};

const std::map<std::string_view, Qt::Alignment> Alignments{
    {"ql", Qt::AlignLeft}, {"qr", Qt::AlignRight}, {"qc", Qt::AlignHCenter}, {"qj", Qt::AlignJustify}};

const std::set<std::string_view> Underlines{"ul", "uld", "uldash", "uldb", "ulth", "ulw", "ulwave"};

constexpr int AnsiCharset = 0;
constexpr int SymbolCharset = 2;
const std::map<int, int> CodePageOfCharset{
    {77, 10000}, {78, 10001}, {79, 10003}, {80, 10008}, {81, 10002}, {83, 10005}, {84, 10004},
    {85, 10006}, {86, 10081}, {87, 10021}, {88, 10029}, {89, 10007}, {128, 932},  {129, 949},
    {130, 1361}, {134, 936},  {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255},
    {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {254, 437}};

/// The character sets that a document can name by a word of their own, and their code pages.
const std::map<std::string_view, int> CodePageOfCharacterSet{{"pc", 437}, {"pca", 850}, {"mac", 10000}};

/// For a code page that Qt cannot decode: ASCII stands, and every other byte shows that it is unreadable.
QString asciiOf(QByteArrayView bytes)
{
    QString text;
    for (const char byte : bytes)
        text += uchar(byte) < 0x80 ? QChar(byte) : QChar(QChar::ReplacementCharacter);
    return text;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

class RtfReader {
public:
    explicit RtfReader(QByteArrayView source) : m_rest(source.data(), size_t(source.size())) {}

    RichText read() &&
    {
        while (!m_rest.empty()) {
            const char c = take(1)[0];
            if (c == '\\')
                readControl();
            else if (c == '{')
                openGroup();
            else if (c == '}')
                closeGroup();
            else if (c != '\r' && c != '\n')
                addByte(c);
        }
        flushBytes();
        if (!m_runs.empty())
            endParagraph();
        return std::move(m_text);
    }

private:
    /// `Optional` follows `\*`: the next word names a destination, which is skipped unless it is read here.
    enum class Destination { Text, FontTable, ColourTable, NestedRow, Optional, Nowhere };

    /// What a group inherits, and what its end restores.
    struct State {
        Destination destination = Destination::Text;
        CharacterStyle character;
        ParagraphStyle paragraph;
        std::optional<int> font;
        int fallbackLength = 1; ///< characters that follow a Unicode escape for older readers
        bool hidden = false;
    };

    struct Font {
        QString name;
        std::optional<int> charset; ///< none: the document's code page
    };

    std::string_view take(size_t count)
    {
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view takeWhile(bool (*fits)(char))
    {
        return take(size_t(std::ranges::find_if_not(m_rest, fits) - m_rest.begin()));
    }

    std::optional<int> takeNumber()
    {
        const bool negative = m_rest.size() > 1 && m_rest[0] == '-' && isDigit(m_rest[1]);
        take(negative);
        const std::string_view digits = takeWhile(isDigit);
        if (digits.empty())
            return std::nullopt;
        const int number = QByteArrayView(digits).toInt(); // 0 if it overflows
        return negative ? -number : number;
    }

    void openGroup()
    {
        flushBytes();
        if (m_outer.size() < DeepestNesting)
            m_outer.push_back(m_state);
        else if (m_unrecordedGroups++ == 0)
            m_sharedState = m_state;
    }

    void closeGroup()
    {
        flushBytes();
        m_fallbackLeft = 0;
        if (m_unrecordedGroups > 0) {
            if (m_unrecordedGroups-- == m_hidingGroup)
                m_hidingGroup = 0;
            if (m_hidingGroup == 0)
                m_state = m_sharedState;
        } else if (m_outer.size() > 1) {
            m_state = std::move(m_outer.back());
            m_outer.pop_back();
        } else {
            m_rest = {};
        }
    }

    void readControl()
    {
        std::string_view word = takeWhile(isLetter);
        std::optional<int> number;
        if (word.empty()) {
            word = take(1);
        } else {
            number = takeNumber();
            take(m_rest.starts_with(' '));
        }

        if (word == "'")
            return addByte(char(QByteArrayView(take(2)).toInt(nullptr, 16)));
        flushBytes();
        if (word == "bin")
            take(size_t(std::max(0, number.value_or(0))));
        else if (m_state.destination == Destination::Optional)
            m_state.destination = word == "nesttableprops" ? Destination::NestedRow : Destination::Nowhere;
        else if (word == "*" && m_state.destination == Destination::Text)
            m_state.destination = Destination::Optional;
        else if (word == "*" || GroupsWithoutText.contains(word))
            m_state.destination = Destination::Nowhere;
        else if (m_state.destination == Destination::NestedRow && word == "nestrow")
            endParagraph(); // word processors end a nested row among its properties
        else if (m_state.destination == Destination::FontTable)
            defineFont(word, number.value_or(0));
        else if (m_state.destination == Destination::ColourTable)
            defineColour(word, number.value_or(0));
        else if (m_state.destination == Destination::Text && !skipsFallback())
            obey(word, number);
        if (m_unrecordedGroups > 0)
            keepSharedState();
    }

    static bool showsText(const State& state)
    {
        return state.destination == Destination::Text && !state.hidden;
    }

    /// Beyond the deepest nesting a group has no state of its own to return to: it keeps the one it shares
    /// with the deepest kept group, or it hides all of its text up to its end.
    void keepSharedState()
    {
        if (m_hidingGroup > 0)
            return;
        if (showsText(m_sharedState) && !showsText(m_state)) {
            m_hidingGroup = m_unrecordedGroups;
            m_state.destination = Destination::Nowhere;
        } else {
            m_state = m_sharedState;
        }
    }

    void defineFont(std::string_view word, int number)
    {
        if (word == "f")
            m_fonts[m_definedFont = number] = {};
        else if (word == "fcharset")
            m_fonts[m_definedFont].charset = number;
    }

    void defineColour(std::string_view word, int number)
    {
        if (word == "red" || word == "green" || word == "blue")
            m_colours.back() |= quint32(number & 0xFF) << (word == "red" ? 16 : word == "green" ? 8 : 0);
    }

    void obey(std::string_view word, std::optional<int> number)
    {
        if (const auto special = SpecialCharacters.find(word); special != SpecialCharacters.end()) {
            addText(QChar(special->second));
        } else if (word == "u") {
            addText(QChar(char16_t(number.value_or(0))));
            m_fallbackLeft = m_state.fallbackLength;
        } else if (ParagraphEnds.contains(word)) {
            endParagraph();
        } else {
            setUpDocument(word, number.value_or(0));
            styleCharacters(word, number.value_or(1));
            styleParagraph(word, std::clamp(number.value_or(0), -LongestLength, LongestLength));
        }
    }

    void setUpDocument(std::string_view word, int number)
    {
        if (word == "fonttbl")
            m_state.destination = Destination::FontTable;
        else if (word == "colortbl")
            m_state.destination = Destination::ColourTable;
        else if (word == "ansicpg")
            m_codePage = number;
        else if (const auto set = CodePageOfCharacterSet.find(word); set != CodePageOfCharacterSet.end())
            m_codePage = m_ansiCodePage = set->second;
        else if (word == "deff")
            m_defaultFont = number;
        else if (word == "uc")
            m_state.fallbackLength = number;
    }

    void styleCharacters(std::string_view word, int number)
    {
        CharacterStyle& style = m_state.character;
        if (word == "plain") {
            style = {};
            m_state.font.reset();
            m_state.hidden = false;
        } else if (word == "f") {
            m_state.font = number;
        } else if (word == "fs") {
            style.halfPoints = std::clamp(number, 2, LargestHalfPoints);
        } else if (word == "b") {
            style.bold = number != 0;
        } else if (word == "i") {
            style.italic = number != 0;
        } else if (word == "ulnone" || Underlines.contains(word)) {
            style.underline = word != "ulnone" && number != 0;
        } else if (word == "cf") {
            style.rgb = size_t(number) < m_colours.size() ? m_colours[size_t(number)] : 0;
        } else if (word == "v") {
            m_state.hidden = number != 0;
        }
    }

    void styleParagraph(std::string_view word, int length)
    {
        ParagraphStyle& style = m_state.paragraph;
        if (word == "pard")
            style = {};
        else if (const auto alignment = Alignments.find(word); alignment != Alignments.end())
            style.alignment = alignment->second;
        else if (word == "li")
            style.leftIndent = std::max(0, length);
        else if (word == "fi")
            style.firstLineIndent = length;
        else if (word == "sb")
            style.spaceBefore = std::max(0, length);
        else if (word == "sa")
            style.spaceAfter = std::max(0, length);
        else if (word == "tx" && length > 0 && style.tabStops.size() < MostTabStops)
            style.tabStops.push_back(length);
    }

    bool skipsFallback() { return m_fallbackLeft > 0 && m_fallbackLeft--; }

    void addByte(char byte)
    {
        if (m_state.destination == Destination::Text && !skipsFallback())
            m_bytes += byte;
        else if (m_state.destination == Destination::FontTable && byte != ';')
            m_fonts[m_definedFont].name += QLatin1Char(byte);
        else if (m_state.destination == Destination::ColourTable && byte == ';')
            m_colours.push_back(0);
    }

    Font& currentFont() { return m_fonts[m_state.font.value_or(m_defaultFont)]; }

    int codePageOf(const Font& font) const
    {
        if (!font.charset)
            return m_codePage;
        if (*font.charset == AnsiCharset)
            return m_ansiCodePage;
        const auto ofFont = CodePageOfCharset.find(*font.charset);
        return ofFont != CodePageOfCharset.end() ? ofFont->second : m_codePage;
    }

    /// Bytes are decoded in runs, because a character may take more than one.
    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        const int codePage = codePageOf(currentFont());
        if (codePage != m_decodedCodePage)
            m_decoder = decoderOfCodePage(m_decodedCodePage = codePage);
        const QByteArray bytes = std::exchange(m_bytes, {});
        addText(m_decoder.isValid() ? m_decoder(bytes) : asciiOf(bytes));
    }

    void addText(QString text)
    {
        if (m_state.hidden)
            return;
        text.removeIf([](QChar c) { return c < u' ' && c != u'\t'; });

        // Symbol fonts are not on every machine; word processors use them for the bullets of lists.
        CharacterStyle style = m_state.character;
        if (currentFont().charset == SymbolCharset)
            text.replace(u'·', u'•').replace(u'\uF0B7', u'•');
        else
            style.font = currentFont().name;

        if (m_runs.empty() || m_runs.back().style != style)
            m_runs.push_back({{}, style});
        m_runs.back().text += text;
    }

    void endParagraph()
    {
        if (m_runs.empty())
            addText({}); // an empty line is as high as its font
        m_text.push_back({std::exchange(m_runs, {}), m_state.paragraph});
    }

    std::string_view m_rest;
    State m_state;
    std::vector<State> m_outer;
    size_t m_unrecordedGroups = 0;
    State m_sharedState;      ///< of every group beyond the deepest nesting
    size_t m_hidingGroup = 0; ///< the one of those groups, counted from 1, whose end shows text again
    int m_fallbackLeft = 0;

    std::map<int, Font> m_fonts;
    int m_definedFont = 0;
    int m_defaultFont = 0;
    std::vector<quint32> m_colours{0};
    int m_codePage = 1252;
    /// Of fonts in the ANSI character set: Western, unless the document names a character set of its own.
    int m_ansiCodePage = 1252;
    int m_decodedCodePage = m_codePage;
    QStringDecoder m_decoder = decoderOfCodePage(m_codePage);

    QByteArray m_bytes;
    std::vector<TextRun> m_runs;
    RichText m_text;
};

} // namespace

bool isRtf(QByteArrayView source)
{
    return source.trimmed().startsWith("{\\rtf");
}

RichText readRtf(QByteArrayView source)
{
    return RtfReader(source.trimmed()).read();
}

RichText richTextOf(const QString& text)
{
    // A field's text is decoded already; what is not ASCII goes back in as Unicode escapes.
    QByteArray source;
    for (const QChar c : text)
        source += c.unicode() < 0x80 ? QByteArray(1, c.toLatin1())
                                     : "{\\uc0\\u" + QByteArray::number(c.unicode()) + '}';
    if (isRtf(source))
        return readRtf(source);

    RichText plain;
    for (const QString& line : QString(text).remove('\r').split('\n'))
        plain.push_back({{{line, {.halfPoints = 18}}}, {}});
    return plain;
}

} // namespace morvek
