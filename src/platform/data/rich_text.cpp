#include "platform/data/rich_text.h"

#include "platform/data/code_pages.h"
#include "platform/data/symbol_fonts.h"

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

/// Destinations whose text is the document's. Their words change nothing, and matter only after a `\*`.
const std::set<std::string_view> TextDestinations{"field", "fldrslt"};

/// Destinations read here whether or not a `\*` marks them.
bool isKnownDestination(std::string_view word)
{
    return GroupsWithoutText.contains(word) || TextDestinations.contains(word) || word == "fonttbl" ||
           word == "colortbl" || word == "upr" || word == "pntext" || word == "listtext";
}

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

/// How an old-style list writes its numbers: '1', 'A', 'a', 'I' or 'i'.
const std::map<std::string_view, char> ListNumberFormats{
    {"pndec", '1'}, {"pnucltr", 'A'}, {"pnlcltr", 'a'}, {"pnucrm", 'I'}, {"pnlcrm", 'i'}};

/// How the document numbers its footnotes, and after an `a` its endnotes: '1', 'a', 'A', 'i', 'I' or '*'.
const std::map<std::string_view, char> NoteNumberFormats{{"ftnnar", '1'},  {"ftnnalc", 'a'},
                                                         {"ftnnauc", 'A'}, {"ftnnrlc", 'i'},
                                                         {"ftnnruc", 'I'}, {"ftnnchi", '*'}};

/// How a paragraph of an old-style list is numbered.
struct ListNumbering {
    enum class Kind { Bullet, Number, Continued };
    Kind kind = Kind::Number;
    int level = 10; ///< 1 to 9 in an outline; 10 for body text, which counts on its own
    char format = '1';
    int start = 1;
    std::optional<int> font; ///< none: the paragraph's
    QByteArray before;
    QByteArray after;
};

/// `*` counts in the symbols of footnotes: *, †, ‡, §, then each of them twice, and so on.
QString numeral(int number, char format)
{
    static const std::pair<int, const char*> Romans[]{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    static const char16_t Symbols[]{u'*', u'†', u'‡', u'§'};
    QString text;
    if (format == '*' && number > 0 && number < 4000) {
        text.fill(Symbols[(number - 1) % 4], (number + 3) / 4);
    } else if ((format == 'I' || format == 'i') && number > 0 && number < 4000) {
        for (const auto& [value, digits] : Romans)
            for (; number >= value; number -= value)
                text += digits;
    } else if ((format == 'A' || format == 'a') && number > 0 && number < 100000) {
        for (; number > 0; number = (number - 1) / 26)
            text.prepend(QChar('A' + (number - 1) % 26));
    } else {
        return QString::number(number);
    }
    return format == 'i' || format == 'a' ? text.toLower() : text;
}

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
    /// `Upr` holds a run written twice, whose ANSI form is skipped for its Unicode form.
    enum class Destination {
        Text,
        FontTable,
        ColourTable,
        NestedRow,
        Upr,
        ListNumber,
        ListTextBefore,
        ListTextAfter,
        Optional,
        Nowhere
    };

    /// What a group inherits, and what its end restores.
    struct State {
        Destination destination = Destination::Text;
        CharacterStyle character;
        ParagraphStyle paragraph;
        std::optional<int> font;
        int fallbackLength = 1; ///< characters that follow a Unicode escape for older readers
        bool hidden = false;
        bool rightToLeft = false; ///< the associated bold and italic apply, not the others
        bool doubleByte = false;  ///< of East Asian text, whose associated bold and italic are the run's own
        bool associatedBold = false;
        bool associatedItalic = false;
        std::optional<ListNumbering> list;
    };

    struct Font {
        QString name;
        std::optional<int> charset; ///< none: the document's code page
    };

    /// Footnotes and endnotes count on their own.
    struct NoteNumbering {
        char format;
        int start = 1;
        int marked = 0; ///< notes whose mark has been read

        QString next() { return numeral(start + marked++, format); }
    };

    /// Where the number of a mark goes once the note after it says whether it is an endnote.
    struct NoteMark {
        bool shown = false;
        size_t run = 0; ///< of the paragraph being read
        qsizetype at = 0;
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
        m_atGroupStart = true;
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
            if (m_outer.size() < m_listGroup) {
                m_state.list = std::exchange(m_list, {});
                m_listGroup = 0;
            }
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
        const bool opensGroup = std::exchange(m_atGroupStart, false);
        if (word == "bin") {
            take(size_t(std::max(0, number.value_or(0))));
        } else if (m_state.destination == Destination::Optional && !isKnownDestination(word)) {
            m_state.destination = optionalDestination(word);
        } else {
            if (m_state.destination == Destination::Optional)
                m_state.destination = outerDestination();
            readWord(word, number, opensGroup);
        }
        if (m_unrecordedGroups > 0)
            keepSharedState();
    }

    void readWord(std::string_view word, std::optional<int> number, bool opensGroup)
    {
        if (std::exchange(m_noteKindFollows, false)) // an endnote's group begins with `\ftnalt`
            numberNoteMark(word == "ftnalt" ? m_endnotes : m_footnotes);
        if (word == "*")
            markOptional(opensGroup);
        else if (GroupsWithoutText.contains(word)) {
            m_state.destination = Destination::Nowhere;
            m_noteKindFollows = word == "footnote" && m_noteMark;
        } else if (m_state.destination == Destination::NestedRow && word == "nestrow")
            endParagraph(); // word processors end a nested row among its properties
        else if (m_state.destination == Destination::FontTable)
            defineFont(word, number.value_or(0));
        else if (m_state.destination == Destination::ColourTable)
            defineColour(word, number.value_or(0));
        else if (m_state.destination == Destination::ListNumber)
            defineListNumber(word, number.value_or(0));
        else if (m_state.destination == Destination::Text && !skipsFallback())
            obey(word, number);
    }

    /// Only a `\*` that opens a group marks a destination; elsewhere it says that an unknown word after it
    /// may be ignored, as every unknown word is.
    void markOptional(bool opensGroup)
    {
        if (!opensGroup)
            return;
        const bool readable =
            m_state.destination == Destination::Text || m_state.destination == Destination::Upr;
        m_state.destination = readable ? Destination::Optional : Destination::Nowhere;
    }

    /// Of the group around the one being read.
    Destination outerDestination() const
    {
        return m_outer.empty() ? Destination::Text : m_outer.back().destination;
    }

    /// The destinations that are read only after `\*`.
    Destination optionalDestination(std::string_view word)
    {
        const Destination outer = outerDestination();
        if (word == "nesttableprops")
            return Destination::NestedRow;
        if (word == "ud" && outer == Destination::Upr)
            return Destination::Text;
        if (word == "pn" && outer == Destination::Text && m_unrecordedGroups == 0) {
            m_list = {};
            m_listGroup = m_outer.size();
            return Destination::ListNumber;
        }
        return Destination::Nowhere;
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

    void defineListNumber(std::string_view word, int number)
    {
        using enum ListNumbering::Kind;
        if (word == "pnlvlblt")
            m_list.kind = Bullet;
        else if (word == "pnlvlcont")
            m_list.kind = Continued;
        else if (word == "pnlvlbody" || word == "pnlvl") {
            m_list.kind = Number;
            m_list.level = word == "pnlvl" ? std::clamp(number, 1, 9) : 10;
        } else if (const auto format = ListNumberFormats.find(word); format != ListNumberFormats.end())
            m_list.format = format->second;
        else if (word == "pnstart")
            m_list.start = number;
        else if (word == "pnf")
            m_list.font = number;
        else if (word == "pntxtb" || word == "pntxta")
            m_state.destination = word == "pntxtb" ? Destination::ListTextBefore : Destination::ListTextAfter;
    }

    void obey(std::string_view word, std::optional<int> number)
    {
        if (const auto special = SpecialCharacters.find(word); special != SpecialCharacters.end()) {
            addText(QChar(special->second));
        } else if (word == "u") {
            addCharacter(char16_t(number.value_or(0)));
            m_fallbackLeft = m_state.fallbackLength;
        } else if (ParagraphEnds.contains(word)) {
            endParagraph();
        } else if (word == "pntext" || word == "listtext") {
            m_paragraphWritesItsNumber = true;
        } else if (word == "chftn") {
            markNote();
        } else {
            setUpDocument(word, number.value_or(0));
            styleCharacters(word, number);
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
        else if (word == "upr")
            m_state.destination = Destination::Upr;
        else
            setUpNotes(word, number);
    }

    void setUpNotes(std::string_view word, int number)
    {
        const bool endnotes = word.starts_with("aftn");
        NoteNumbering& notes = endnotes ? m_endnotes : m_footnotes;
        word.remove_prefix(endnotes);
        if (word == "ftnstart")
            notes.start = number;
        else if (const auto format = NoteNumberFormats.find(word); format != NoteNumberFormats.end())
            notes.format = format->second;
    }

    void styleCharacters(std::string_view word, std::optional<int> given)
    {
        const int number = given.value_or(1);
        CharacterStyle& style = m_state.character;
        if (word == "plain") {
            style = {};
            m_state.font.reset();
            m_state.hidden = false;
            m_state.rightToLeft = m_state.doubleByte = false;
            m_state.associatedBold = m_state.associatedItalic = false;
        } else if (word == "f") {
            m_state.font = number;
        } else if (word == "fs") {
            style.halfPoints = std::clamp(number, 2, LargestHalfPoints);
        } else if (word == "b") {
            style.bold = number != 0;
        } else if (word == "i") {
            style.italic = number != 0;
        } else if ((word == "ab" || word == "ai") && m_state.doubleByte && !m_state.rightToLeft) {
            // After `\dbch` they set the run's own bold and italic, in which East Asian text is shown.
            (word == "ab" ? style.bold : style.italic) = number != 0;
        } else if (word == "ab") {
            m_state.associatedBold = number != 0;
        } else if (word == "ai") {
            m_state.associatedItalic = number != 0;
        } else if (word == "rtlch" || word == "ltrch") {
            m_state.rightToLeft = word == "rtlch";
        } else if (word == "dbch" || word == "loch" || word == "hich") {
            m_state.doubleByte = word == "dbch";
        } else if (word == "super" || word == "sub" || word == "nosupersub") {
            style.script = number == 0 || word == "nosupersub" ? Script::Normal
                           : word == "super"                   ? Script::Super
                                                               : Script::Sub;
        } else if (word == "up" || word == "dn") {
            const int halfPoints = std::clamp(given.value_or(6), 0, LargestHalfPoints);
            style.raise = word == "up" ? halfPoints : -halfPoints;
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
        if (word == "pard") {
            style = {};
            m_state.list.reset();
        } else if (const auto alignment = Alignments.find(word); alignment != Alignments.end())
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
        else if (m_state.destination == Destination::ListTextBefore)
            m_list.before += byte;
        else if (m_state.destination == Destination::ListTextAfter)
            m_list.after += byte;
        m_atGroupStart = false;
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

    QString decoded(const Font& font, const QByteArray& bytes)
    {
        if (font.charset == SymbolCharset) {
            QString text;
            for (const char byte : bytes)
                text += symbolOf(font.name, uchar(byte));
            return text;
        }
        const int codePage = codePageOf(font);
        if (codePage != m_decodedCodePage)
            m_decoder = decoderOfCodePage(m_decodedCodePage = codePage);
        return m_decoder.isValid() ? m_decoder(bytes) : asciiOf(bytes);
    }

    /// Bytes are decoded in runs, because a character may take more than one.
    void flushBytes()
    {
        if (!m_bytes.isEmpty())
            addText(decoded(currentFont(), std::exchange(m_bytes, {})));
    }

    /// In a symbol font, word processors write a code of the font, or the code plus U+F000.
    void addCharacter(char16_t character)
    {
        const char16_t code = character >= 0xF000 && character <= 0xF0FF ? character - 0xF000 : character;
        if (currentFont().charset == SymbolCharset && code < 0x100)
            addText(symbolOf(currentFont().name, uchar(code)));
        else
            addText(QChar(character));
    }

    /// Symbol fonts are not on every machine: what they draw is shown in the program's font.
    CharacterStyle styleIn(const Font& font) const
    {
        CharacterStyle style = m_state.character;
        if (m_state.rightToLeft) {
            style.bold = m_state.associatedBold;
            style.italic = m_state.associatedItalic;
        }
        if (font.charset != SymbolCharset)
            style.font = font.name;
        return style;
    }

    void addText(QString text)
    {
        if (m_state.hidden)
            return;
        text.removeIf([](QChar c) { return c < u' ' && c != u'\t'; });
        const CharacterStyle style = styleIn(currentFont());
        if (m_runs.empty() || m_runs.back().style != style)
            m_runs.push_back({{}, style});
        m_runs.back().text += text;
    }

    /// The mark of a footnote or endnote comes before the note, which the reader skips but for its kind.
    void markNote()
    {
        numberNoteMark(m_footnotes); // a mark that no note followed
        if (m_state.hidden) {
            m_noteMark = NoteMark{};
            return;
        }
        addText({});
        m_noteMark = {true, m_runs.size() - 1, m_runs.back().text.size()};
    }

    void numberNoteMark(NoteNumbering& notes)
    {
        if (!m_noteMark)
            return;
        const QString number = notes.next();
        if (m_noteMark->shown)
            m_runs[m_noteMark->run].text.insert(m_noteMark->at, number);
        m_noteMark.reset();
    }

    /// Old-style lists write each paragraph's number as text for older readers; where it is missing, it is
    /// made here.
    void numberParagraph()
    {
        using enum ListNumbering::Kind;
        const bool written = std::exchange(m_paragraphWritesItsNumber, false);
        if (!m_state.list) {
            m_listNumbers.clear();
            return;
        }
        const ListNumbering& list = *m_state.list;
        QString number = list.kind == Bullet && list.before.isEmpty() ? "•" : "";
        if (list.kind == Number) {
            const auto counted = m_listNumbers.find(list.level);
            const int next = counted != m_listNumbers.end() ? counted->second : list.start;
            m_listNumbers.erase(m_listNumbers.upper_bound(list.level), m_listNumbers.end());
            m_listNumbers[list.level] = next + 1;
            number = numeral(next, list.format);
        }
        if (written || list.kind == Continued || m_state.hidden)
            return;
        const Font& font = list.font ? m_fonts[*list.font] : currentFont();
        const CharacterStyle style = m_runs.empty() ? styleIn(font) : [&] {
            CharacterStyle first = m_runs.front().style;
            first.font = styleIn(font).font;
            return first;
        }();
        m_runs.insert(m_runs.begin(),
                      {decoded(font, list.before) + number + decoded(font, list.after) + '\t', style});
    }

    void endParagraph()
    {
        numberNoteMark(m_footnotes);
        numberParagraph();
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
    bool m_atGroupStart = false;

    ListNumbering m_list;             ///< being read
    size_t m_listGroup = 0;           ///< the depth of the group that defines it; 0 when none does
    std::map<int, int> m_listNumbers; ///< the next number of each level of the list
    bool m_paragraphWritesItsNumber = false;
    NoteNumbering m_footnotes{'1'};
    NoteNumbering m_endnotes{'i'};
    std::optional<NoteMark> m_noteMark; ///< whose note has not been read yet
    bool m_noteKindFollows = false;     ///< the next word is the first of that note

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
