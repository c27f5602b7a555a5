/*
 * Turns RTF source into text with readRtf and compares the result with what a person should see.
 * Several tests hold a table of short sources without the enclosing group, which their loop adds,
 * and flatten the result with plain(), so that runs and styles play no part. Where formats or the
 * marks of notes matter, the source goes on through fillDocument into a QTextDocument, whose plain
 * text is compared, and formatsShown() turns its formats into letters that line up with that text.
 * The remaining tests look at the runs and paragraph styles directly.
 */
#include "platform/data/rich_text.h"
#include "platform/output/text_document.h"
#include "support/fixtures.h"

#include <QTextBlock>
#include <QTextDocument>

namespace morvek::test {
namespace {

// Joins the runs of a paragraph with nothing between them and the paragraphs with a line feed:
// runs "ab" and "c", then a paragraph "d", give "abc\nd". How the reader splits a paragraph into
// runs therefore cannot make a comparison fail.
QString plain(const RichText& text)
{
    QStringList lines;
    for (const Paragraph& paragraph : text) {
        // The entry is made before the runs are looked at, so a paragraph without runs still gives
        // a line, and lines.last() has something to append to.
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
        {R"(Siehe die {\field{\*\fldinst {\f0 HYPERLINK "x"}}{\*\fldrslt{\f0 Seite der Stadt}}} und )"
         R"({\*\bkmkstart a}das{\*\bkmkend a})",
         "Siehe die Seite der Stadt und das"},
        {R"(offen{{{\b\u)", "offen"},
        {R"(Stadt\nestcell Hafen\cell\nestrow Markt)", "Stadt\tHafen\t\nMarkt"},
        {R"(\pard\intbl\itap2 N1\nestcell N2\nestcell{\*\nesttableprops\trowd\cellx1000\cellx2000\nestrow})"
         R"({\nonesttables\par}\pard\intbl\itap2 N3\nestcell N4\nestcell{\*\nesttableprops\trowd\nestrow}x)",
         "N1\tN2\t\nN3\tN4\t\nx"},
        {R"({\loch\f0\i0\b0\*\cs7\cf0 Der ganze Absatz fehlt}\par Danach)", "Der ganze Absatz fehlt\nDanach"},
        {R"(Gamma {\upr{[G]}{\*\ud{[\u915?]}}})", "Gamma [Γ]"},
    };
    // The source is printed with a failure because the rows share one assertion, and nothing else
    // would tell which of them it was.
    for (const auto& [source, text] : cases)
        EXPECT_EQ(plain(readRtf("{\\rtf1 " + QByteArray(source) + '}')), text) << source;
}

TEST(RichText, ShowsWhatSymbolFontsDraw)
{
    // The fonts differ in the two things that decide the mapping. \f1 and \f2 are symbol fonts
    // with known names, \f3 is a symbol font with an unknown name, and \f4 has the name Symbol but
    // not \fcharset2.
    const char* const fonts = R"({\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}{\f2\fcharset2 Wingdings;})"
                              R"({\f3\fcharset2 Unbekannt;}{\f4\fnil Symbol;}})";
    const std::pair<const char*, const char*> cases[] = {
        {R"(\f0 Klicken Sie {\f1\'ae} OK. {\f1 a}-Wert, {\f1 D}x. Haken {\f2\'fc}, Punkt {\f2\'a7})",
         "Klicken Sie → OK. α-Wert, Δx. Haken ✓, Punkt ▪"},
        {R"({\f1 p r\'b2 \'b9 2\'b4\'b3}{\f1\u61623\'b7\u8364?\u945?})", "π ρ″ ≠ 2×≥•€α"},
        {R"({\f2\'f0\'e8 J\'60}{\f2\'ff\'a0}{\f3 ab}{\f4 ab})", "⇨🡺 ☺♊����ab"},
    };
    for (const auto& [source, text] : cases)
        EXPECT_EQ(plain(readRtf("{\\rtf1 " + QByteArray(fonts) + source + '}')), text) << source;
}

TEST(RichText, NumbersTheParagraphsOfOldStyleListsThatDoNotWriteTheirNumbers)
{
    // The lists name their bullet's font by \pnf1, so the byte \'b7 becomes "•" only with this
    // table in front of the source.
    const char* const fonts = R"({\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}})";
    // A paragraph that brings its own \pntext gets no second mark. \pnlvlcont leaves a paragraph
    // without a number but does not end the count: after 3 and 4 comes "weiter", then 5, although
    // that \pn has no \pnstart. \pard ends the list. With levels, the outer count goes on from 26
    // to 27, "Z" to "AA", while the inner one begins again at "i" under each outer entry.
    const std::pair<const char*, const char*> cases[] = {
        {R"(\fi-360\li720{\*\pn\pnlvlblt\pnf1\pnindent360{\pntxtb\'b7}}Erster Punkt\par Zweiter Punkt\par)"
         R"(\pard Danach)",
         "•\tErster Punkt\n•\tZweiter Punkt\nDanach"},
        {R"({\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}}Eins\par{\pntext\f1\'b7\tab}Zwei)",
         "•\tEins\n•\tZwei"},
        {R"({\*\pn\pnlvlbody\pndec\pnstart3{\pntxta .}}Drei\par Vier\par{\*\pn\pnlvlcont}weiter\par)"
         R"({\*\pn\pnlvlbody\pndec{\pntxta .}}F\'fcnf\par\pard aus\par)"
         R"({\*\pn\pnlvlbody\pnucrm{\pntxtb (}{\pntxta )}}a\par b\par c\par d)",
         "3.\tDrei\n4.\tVier\nweiter\n5.\tFünf\naus\n(I)\ta\n(II)\tb\n(III)\tc\n(IV)\td"},
        {R"({\*\pn\pnlvl1\pnucltr\pnstart26{\pntxta .}}Z\par{\*\pn\pnlvl2\pnlcrm{\pntxta )}}x\par y\par)"
         R"({\*\pn\pnlvl1\pnucltr{\pntxta .}}AA\par{\*\pn\pnlvl2\pnlcrm{\pntxta )}}x)",
         "Z.\tZ\ni)\tx\nii)\ty\nAA.\tAA\ni)\tx"},
    };
    for (const auto& [source, text] : cases)
        EXPECT_EQ(plain(readRtf("{\\rtf1 " + QByteArray(fonts) + source + '}')), text) << source;
}

TEST(RichText, DecodesTheCharacterSetsOfWindowsAndTheMacintoshAndMarksThoseItCannot)
{
    // A font's character set goes before the document's code page. Under \ansicpg932 the byte \'93
    // would begin a two-byte character, but in the font with \fcharset0 it is an opening quotation
    // mark. Under \mac a font with \fcharset0 follows the Macintosh instead, as the last row
    // shows. With an unknown set or code page, each byte written as \'xx gives one U+FFFD, and the
    // plain letters around it remain.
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
    // Three hundred groups are opened and closed again. The skipped destination inside must end at
    // its own brace, or "sichtbar" would be lost with it, and " danach" shows that the closing
    // braces were matched to the opening ones.
    const QByteArray deep(300, '{'), back(300, '}');
    EXPECT_EQ(plain(readRtf("{\\rtf1 before " + deep + R"({\*\htmltag x}sichtbar)" + back + " danach}")),
              "before sichtbar danach");

    // Hidden text and a skipped destination with a group inside it stand at the deepest point,
    // within a bold group. Both must end where they close, and bold must last until its own group
    // closes and no longer.
    const RichText text =
        readRtf("{\\rtf1{\\b fett " + deep + R"({\v x}{\*\y{z}w}noch fett)" + back + "} normal}");
    // An assertion that stops the test, since the next one reads text[0].
    ASSERT_EQ(text.size(), 1);
    // Exactly two runs are expected, so "fett " and "noch fett", which have the same style, must
    // have been joined in spite of all the groups between them.
    EXPECT_THAT(text[0].runs,
                ElementsAre(testing::AllOf(testing::Field(&TextRun::text, "fett noch fett"),
                                           testing::Field(&TextRun::style, CharacterStyle{.bold = true})),
                            testing::Field(&TextRun::text, " normal")));
}

/// One letter a character: ^ raised small, _ lowered small, + raised, - lowered, B bold, I italic, . plain.
QString formatsShown(const QTextDocument& document)
{
    QString letters;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // The first condition that holds decides, so each character gets one letter: a raised
            // bold character shows as ^ and a bold italic one as B. Sources that combine formats
            // have to be read with this order in mind.
            const QChar letter = format.verticalAlignment() == QTextCharFormat::AlignSuperScript ? '^'
                                 : format.verticalAlignment() == QTextCharFormat::AlignSubScript ? '_'
                                 : format.baselineOffset() > 0                                   ? '+'
                                 : format.baselineOffset() < 0                                   ? '-'
                                 : format.fontWeight() == QFont::Bold                            ? 'B'
                                 : format.fontItalic()                                           ? 'I'
                                                                                                 : '.';
            // A fragment covers as many characters as share a format. Repeating the letter by its
            // length puts each letter at the position of its character in toPlainText().
            letters += QString(fragment.fragment().length(), letter);
        }
    // Blocks add nothing between them, whereas toPlainText() has a line feed there, so the two
    // strings line up only for a single paragraph.
    return letters;
}

TEST(RichText, RaisesLowersAndStylesRunsAsWordProcessorsDo)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"(Fl\'e4che 12 m{\super 2}, H{\sub 2}O)", "Fläche 12 m2, H2O", "...........^..._."},
        {R"(a{\up6 b}{\dn c}{\up6\up0 d}\super e\nosupersub f\sub g\plain h\super i\sub0 j)", "abcdefghij",
         ".+-.^._.^."},
        {R"({\rtlch\ab fett}{\rtlch\ai kursiv}{\rtlch\ab\ai\ab0 k}{\ab\b0\ltrch n}{\b\ab0\rtlch\ltrch b})"
         R"({\rtlch\ab\plain n})",
         "fettkursivknbn", "BBBBIIIIIII.B."},
        {R"({\rtlch\ab \ltrch\dbch\ab\dbch \u26481?\u20140?}{\rtlch\ai \ltrch\dbch\i\dbch \u22823?})"
         R"({\dbch\ab\loch x}{\hich\ab y}{\rtlch\ab \ltrch\dbch z}{\dbch\i\ai0 v}{\b\hich\dbch w})",
         "東京大xyzvw", "BBIB...B"},
        {R"(Fu\u223?note.{\super\chftn}{\*\footnote\chftn\~\plain\pard {\pard Die Fu\u223?note.\par}})"
         R"( Zwei.{\super\chftn}{\*\footnote\chftn\~\plain\pard {\pard Zweite.\par}})",
         "Fußnote.1 Zwei.2", "........^......^"},
        {R"(A{\super\chftn}{\footnote\pard\plain{\fs20\chftn}{\fs20\tab Text}}B)"
         R"({{\super \loch \chftn{\*\footnote \chftn\pard\plain{\loch \tab Text}}}}C)",
         "A1B2C", ".^.^."},
    };
    for (const auto& [source, text, formats] : cases) {
        QTextDocument document;
        fillDocument(document, readRtf("{\\rtf1 " + QByteArray(source) + '}'), 1);
        EXPECT_EQ(document.toPlainText(), text) << source;
        EXPECT_EQ(formatsShown(document), formats) << source;
    }
}

/// The marks and notes of a word processor's manual, trimmed, for F a footnote, E an endnote and * a footnote
/// whose mark is the writer's own.
struct NoteWriter {
    const char* footnote;
    const char* endnote;
    // Empty for a writer that has no such note. Its sentences must then do without *, which would
    // add " S." and no mark.
    const char* ownMark = "";

    QByteArray sentences(std::string_view notes) const
    {
        QByteArray text;
        // F and E are told apart by name and whatever else stands in the string takes ownMark.
        // "FE" gives " S.", the footnote, " S." and the endnote.
        for (const char note : notes)
            text += QByteArray(" S.") + (note == 'F' ? footnote : note == 'E' ? endnote : ownMark);
        return text;
    }
};

TEST(RichText, CountsFootnotesAndEndnotesEachFromTheirOwnStartInTheirOwnNumerals)
{
    const NoteWriter libreOffice{
        R"({{\super \loch \chftn{\*\footnote \chftn\pard\plain \s24\fs20{\loch \tab F}}}})",
        R"({{\super \loch \chftn{\*\footnote\ftnalt \chftn\pard\plain \s25\fs20{\loch \tab E}}}})",
        R"({{\super \loch *{\*\footnote *\pard\plain \s24\fs20{\loch \tab Eigenes}}}})"};
    const NoteWriter abiWord{R"({\fs24\super\chftn}{\footnote\pard\plain{\fs20\chftn}{\fs20\tab F}})",
                             R"({\fs24\super\chftn}{\footnote\ftnalt\pard\plain{\fs20\chftn}{\fs20\tab E}})"};
    // Footnotes and endnotes keep separate counts, so "FFEFE" reads 1, 2, i, 3, ii, and a mark of
    // the writer's own uses up no number: "*F" after the third footnote gives * and 4. With
    // \ftnnchi four signs are used in turn and then doubled and tripled, so the fifth footnote is
    // ** and the ninth ***. In the last row the endnotes start at iii, a hidden one takes iv
    // unseen, and the next is v.
    const std::tuple<const char*, QByteArray, const char*> cases[] = {
        {R"(\ftnbj\ftnstart1\ftnrstcont\ftnnar\aenddoc\aftnrstcont\aftnstart1\aftnnrlc)",
         libreOffice.sentences("FFEFE*F"), "S.1 S.2 S.i S.3 S.ii S.* S.4"},
        {R"(\ftnbj\ftnstart5\ftnrstcont\ftnnalc\aenddoc\aftnrstcont\aftnstart1\aftnnruc)",
         libreOffice.sentences("FFEFE*F"), "S.e S.f S.I S.g S.II S.* S.h"},
        {R"(\ftnbj\fet2\ftnstart1\ftnnar\aftnnar\ftnstart1\aftnstart1\aenddoc)", abiWord.sentences("FFEFEFF"),
         "S.1 S.2 S.1 S.3 S.2 S.4 S.5"},
        {"", libreOffice.sentences("FFEFE"), "S.1 S.2 S.i S.3 S.ii"},
        {R"(\ftnnchi\aftnnchi)", abiWord.sentences("FFFFFEFFFF"),
         "S.* S.† S.‡ S.§ S.** S.* S.†† S.‡‡ S.§§ S.***"},
        {R"(\aftnstart3)",
         abiWord.sentences("E") + R"({\v\chftn}{\footnote\ftnalt})" + abiWord.sentences("EF"),
         "S.iii S.v S.1"},
    };
    for (const auto& [settings, body, text] : cases) {
        QTextDocument document;
        // No space follows \rtf1 here. The one in front of the first "S." ends the last control
        // word, whether that is a setting or \rtf1 itself, so the text begins with "S." and not
        // with a space.
        fillDocument(document, readRtf("{\\rtf1" + QByteArray(settings) + body + '}'), 1);
        EXPECT_EQ(document.toPlainText(), QString(text)) << settings << body.constData();
    }
}

TEST(RichText, StylesEndWithTheirGroup)
{
    // The nested \panose group must not become part of the name "Mono". The colour table begins
    // with an empty entry, so \cf1 is the entry after it: red 255, green 128 and blue 0 make
    // 0xFF8000.
    const RichText text = readRtf(R"({\rtf1\deff0{\fonttbl{\f0 Serif;}{\f1{\*\panose 02}Mono;}}
{\colortbl;\red255\green128\blue0;}\qc\li720{\f1\fs32\b\i\ul\cf1 A\b0\ulnone B}C\par\pard D})");
    ASSERT_EQ(text.size(), 2);
    EXPECT_THAT(
        text[0].runs,
        ElementsAre(testing::Field(&TextRun::style, CharacterStyle{"Mono", 32, true, true, true, 0xFF8000}),
                    testing::Field(&TextRun::style, CharacterStyle{"Mono", 32, false, true, false, 0xFF8000}),
                    testing::Field(&TextRun::style, CharacterStyle{"Serif"})));
    EXPECT_EQ(text[0].style.alignment, Qt::AlignHCenter);
    // The indent was set before the group and holds for the whole first paragraph. \pard then
    // takes it back for the second.
    EXPECT_EQ(text[0].style.leftIndent, 720);
    EXPECT_EQ(text[1].style.leftIndent, 0);
}

} // namespace
} // namespace morvek::test
