#include "platform/data/rich_text.h"
#include "support/fixtures.h"

namespace morvek::test {
namespace {

QString plain(const RichText& text)
{
    QStringList lines;
    for (const Paragraph& paragraph : text) {
        lines << "";
        for (const TextRun& run : paragraph.runs)
            lines.last() += run.text;
    }
    return lines.join('\n');
}

TEST(RichText, ReadsTheTextAndNothingElse)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(eins\par zwei\tab drei \{\\\})", "eins\nzwei\tdrei {\\}"},
        {"Zeilen\r\nenden z\\'e4hlen \\'84nicht\\'93", "Zeilenenden zählen „nicht“"},
        {R"(\ansicpg850 \'81ber)", "über"},
        {R"({\fonttbl{\f1\fcharset204 X;}}\f1\'c4\'e0)", "Да"},
        {R"(\u8364?\uc2\u228\'61\'65!{\uc0\u-10179\u-8704}\u252ue)", "€ä!😀ü"},
        {R"(a{\pict\pngblip 89504e47}b{\*\unbekannt x{\b y}}c{\info{\title T}}d{\v geheim})", "abcd"},
        {R"(a{\pict\bin3 }}}}b)", "ab"},
        {R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt Verweis}})", "Verweis"},
        {R"(offen{{{\b\u)", "offen"},
        {R"(Stadt\nestcell Hafen\cell\nestrow Markt)", "Stadt\tHafen\t\nMarkt"},
        {R"(\pard\intbl\itap2 N1\nestcell N2\nestcell{\*\nesttableprops\trowd\cellx1000\cellx2000\nestrow})"
         R"({\nonesttables\par}\pard\intbl\itap2 N3\nestcell N4\nestcell{\*\nesttableprops\trowd\nestrow}x)",
         "N1\tN2\t\nN3\tN4\t\nx"},
    };
    for (const auto& [source, text] : cases)
        EXPECT_EQ(plain(readRtf("{\\rtf1 " + QByteArray(source) + '}')), text) << source;
}

TEST(RichText, DecodesTheCharacterSetsOfWindowsAndTheMacintoshAndMarksThoseItCannot)
{
    const std::pair<const char*, const char16_t*> cases[] = {
        {R"(\mac Gr\'9f\'a7e)", u"Grüße"},
        {R"(\ansicpg10000 Gr\'9f\'a7e)", u"Grüße"},
        {R"({\fonttbl{\f1\fcharset77 Geneva;}}\f1 Gr\'9f\'a7e)", u"Grüße"},
        {R"({\fonttbl{\f1\fcharset85 X;}}\f1\'bf\'ed\'db\'e7\'e1)", u"Ωμέγα"},
        {R"({\fonttbl{\f1\fcharset88 X;}}\f1\'fc\'97d\'90)", u"Łódź"},
        {R"({\fonttbl{\f1\fcharset89 X;}}\f1\'84\'e0)", u"Да"},
        {R"({\fonttbl{\f1\fcharset78 X;}}\f1\'93\'fa\'96\'7b)", u"日本"},
        {R"({\fonttbl{\f1\fcharset84 X;}}\f1 Nr.\'b1)", u"Nr.\uFFFD"},
        {R"(\ansicpg12345 Gr\'fc\'dfe)", u"Gr\uFFFD\uFFFDe"},
        {R"(\ansicpg1251{\fonttbl{\f1\fcharset3 X;}}\f1\'c4\'e0)", u"Да"}, // the document's code page
        {R"(\ansicpg932{\fonttbl{\f0\fcharset0 Century;}{\f1\fcharset128 Mincho;}}\f1 \'82\'b1\'82\'ea)"
         R"(\f0 \'93quoted\'94 caf\'e9)",
         u"これ“quoted” café"},
        {R"(\mac{\fonttbl{\f0\fcharset0 Geneva;}}\f0 Gr\'9f\'a7e)", u"Grüße"},
    };
    for (const auto& [source, text] : cases)
        EXPECT_EQ(plain(readRtf("{\\rtf1 " + QByteArray(source) + '}')), QString::fromUtf16(text)) << source;
}

TEST(RichText, AGroupBeyondTheDeepestNestingEndsWhatItBegan)
{
    const QByteArray deep(300, '{'), back(300, '}');
    EXPECT_EQ(plain(readRtf("{\\rtf1 before " + deep + R"({\*\htmltag x}sichtbar)" + back + " danach}")),
              "before sichtbar danach");

    const RichText text =
        readRtf("{\\rtf1{\\b fett " + deep + R"({\v x}{\*\y{z}w}noch fett)" + back + "} normal}");
    ASSERT_EQ(text.size(), 1);
    EXPECT_THAT(text[0].runs,
                ElementsAre(testing::AllOf(testing::Field(&TextRun::text, "fett noch fett"),
                                           testing::Field(&TextRun::style, CharacterStyle{.bold = true})),
                            testing::Field(&TextRun::text, " normal")));
}

TEST(RichText, StylesEndWithTheirGroup)
{
    const RichText text = readRtf(R"({\rtf1\deff0{\fonttbl{\f0 Serif;}{\f1{\*\panose 02}Mono;}}
{\colortbl;\red255\green128\blue0;}\qc\li720{\f1\fs32\b\i\ul\cf1 A\b0\ulnone B}C\par\pard D})");
    ASSERT_EQ(text.size(), 2);
    EXPECT_THAT(
        text[0].runs,
        ElementsAre(testing::Field(&TextRun::style, CharacterStyle{"Mono", 32, true, true, true, 0xFF8000}),
                    testing::Field(&TextRun::style, CharacterStyle{"Mono", 32, false, true, false, 0xFF8000}),
                    testing::Field(&TextRun::style, CharacterStyle{"Serif"})));
    EXPECT_EQ(text[0].style.alignment, Qt::AlignHCenter);
    EXPECT_EQ(text[0].style.leftIndent, 720);
    EXPECT_EQ(text[1].style.leftIndent, 0);
}

} // namespace
} // namespace morvek::test
