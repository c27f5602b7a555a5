/*
 * Finds the decoder for a table's texts by trying one clue after another until Qt knows the
 * encoding. Code-page numbers are turned into text and go through the same parser as the words of
 * a .cpg file, so both follow the same rules.
 */
#include "platform/data/code_pages.h"

#include <QRegularExpression>

#include <map>

namespace morvek {
namespace {

constexpr int Western = 1252;

QStringDecoder decoderNamed(const QString& name)
{
    // Stateless means that each call decodes its bytes on their own and carries no half-read
    // character into the next.
    return QStringDecoder(qPrintable(name), QStringDecoder::Flag::Stateless);
}

/// Qt knows most code pages as "cp" and a number, and those of the Macintosh as "windows-" and a number.
QStringDecoder decoderNumbered(const QString& number)
{
    if (number == "65001")
        return decoderNamed("UTF-8");
    QStringDecoder decoder = decoderNamed("cp" + number);
    return decoder.isValid() ? std::move(decoder) : decoderNamed("windows-" + number);
}

/// Takes the spellings that .cpg files use: "UTF-8", "1252", "ANSI 1252", "OEM 850", "88591", "ISO-8859-15".
QStringDecoder decoderSpelled(const QString& text)
{
    // Left open at the front, so that "88591" and "ISO-8859-1" both yield "1".
    static const QRegularExpression iso(R"(8859[-_ ]?(\d+)$)");
    static const QRegularExpression numbered(R"(^(?:ANSI|OEM|CP)?[- ]?(\d+)$)",
                                             QRegularExpression::CaseInsensitiveOption);
    // Must come before the numbered form, which would take "88591" for a code page of that number.
    if (const auto match = iso.match(text); match.hasMatch())
        return decoderNamed("ISO-8859-" + match.captured(1));
    if (const auto match = numbered.match(text); match.hasMatch())
        return decoderNumbered(match.captured(1));
    // An empty text gives an invalid decoder, which sends decoderOfTable() on to the header's
    // byte.
    return text.isEmpty() ? QStringDecoder() : decoderNamed(text);
}

int codePageOfByte(int byte)
{
    static const std::initializer_list<std::pair<int, QByteArrayView>> bytesOfCodePage{
        {437, "\x01\x09\x0B\x0D\x0F\x11\x15\x18\x19\x1B"},
        {850, "\x02\x0A\x0E\x10\x12\x14\x16\x1A\x1D\x25\x37"},
        {852, "\x1F\x22\x23\x40\x64\x87"},
        {857, "\x6B\x88"},
        {860, "\x24"},
        {861, "\x67"},
        {863, "\x1C\x6C"},
        {865, "\x08\x17\x66"},
        {866, "\x26\x65"},
        {1250, "\xC8"},
        {1251, "\xC9"},
        {1253, "\xCB"},
        {1254, "\xCA"},
        {1257, "\xCC"},
    };
    // The cast gives a byte above 127 the same char value as in the literals, whether char is
    // signed or not. A byte found in no row counts as Windows-1252.
    for (const auto& [codePage, bytes] : bytesOfCodePage)
        if (bytes.contains(char(byte)))
            return codePage;
    return Western;
}

} // namespace

QStringDecoder decoderOfCodePage(int codePage)
{
    // A Macintosh's sets of Japanese, Chinese and Korean share their double-byte characters with Windows.
    static const std::map<int, int> KinOnWindows{{10001, 932}, {10002, 950}, {10003, 949}, {10008, 936}};
    const auto kin = KinOnWindows.find(codePage);
    // Numbers outside the map pass unchanged: 10001 is looked up as 932, but 1250 as 1250.
    return decoderSpelled(QString::number(kin != KinOnWindows.end() ? kin->second : codePage));
}

QStringDecoder decoderOfTable(const QString& cpgText, int codePageByte)
{
    // Validity decides and not mere presence, so a .cpg text that Qt cannot place is passed over
    // like a missing one.
    if (QStringDecoder decoder = decoderSpelled(cpgText.trimmed()); decoder.isValid())
        return decoder;
    if (QStringDecoder decoder = decoderOfCodePage(codePageOfByte(codePageByte)); decoder.isValid())
        return decoder;
    return decoderOfCodePage(Western);
}

} // namespace morvek
