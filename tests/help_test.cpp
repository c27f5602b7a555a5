/*
 * Tests the help window through the running program: choosing topics, paging, searching and faulty
 * manuals. The steps within the window are passed to inHelp(), which runs them while the modal
 * window is open. Some tests replace Hilfe.rtf in the folder of the test first, which works
 * because the text is read when the window is opened.
 */
#include "platform/data/files.h"
#include "support/fixtures.h"
#include "windows/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>

#include <condition_variable>
#include <thread>

namespace morvek::test {
namespace {

class Help : public testing::Test {
protected:
    void inHelp(const std::function<void()>& actions)
    {
        bool opened = false;
        // Registered before the click, since the click opens the modal window and the actions have
        // to run while it is open. The flag shows that they ran at all.
        user.expectModal([&](QDialog&) {
            opened = true;
            actions();
        });
        user.click("cmdHilfe");
        EXPECT_TRUE(opened);
    }

    QTextEdit& text() { return user.find<QTextEdit>("RTF1"); }
    QString selected() { return text().textCursor().selectedText(); }

    // Has to stay declared before user, which is started on its path; it is also removed only
    // after user is gone.
    TownFolder folder;
    User user{folder.path()};
};

TEST_F(Help, EveryTopicLeadsToItsHeading)
{
    inHelp([&] {
        EXPECT_EQ(selected(), "");
        for (const QString& topic : FormHilfe::Topics.first(8)) {
            user.pick("cboSuchen", topic);
            EXPECT_EQ(selected(), topic);
            // The hit has to fill its whole paragraph, so it is the heading and not a mention of
            // the topic in running text.
            EXPECT_EQ(text().textCursor().block().text(), topic);
            EXPECT_TRUE(text().rect().contains(text().cursorRect()));
        }
        user.pick("cboSuchen", "Ebenen");
        // Being visible is not enough: the heading is scrolled to the upper edge.
        EXPECT_EQ(text().cursorRect().top(), 0);
    });
}

TEST_F(Help, PagingKeepsItsOwnPlaceFromOneOpeningToTheNext)
{
    inHelp([&] {
        user.click("cmdAnfang");
        EXPECT_FALSE(user.find("cmdVor").isEnabled());
        // Choosing a topic does not move the place of paging. The next step therefore leads from
        // the beginning to "Ebenen"; cmdZurück pages towards the end and cmdVor towards the
        // beginning.
        user.pick("cboSuchen", "Quellen");
        user.click("cmdZurück");
        EXPECT_EQ(selected(), "Ebenen");
        user.click(*user.find("formHilfe").findChild<QWidget*>("cmdEnde"), {5, 5});
        EXPECT_TRUE(text().textCursor().atEnd() && !user.find("cmdZurück").isEnabled());
        user.click("cmdVor");
    });
    inHelp([&] {
        // The step back from the end led to this topic, and the new opening goes on from there.
        EXPECT_EQ(user.text("cboSuchen"), "Navigationsleiste");
        user.click("cmdVor");
        EXPECT_EQ(selected(), "Quellen");
    });
}

TEST_F(Help, EnterWalksThroughTheHitsAndStartsAgain)
{
    writeFile(folder.filePath("Hilfe.rtf"), R"({\rtf1 Tor Stadttor\par TORweg.})");
    inHelp([&] {
        // The spaces around the term have to be dropped and its case ignored, or neither hit below
        // would be found.
        user.fill("cboSuchen", " tor ");
        std::vector<int> hits;
        for (int round = 0; round < 4; ++round) {
            user.press(Qt::Key_Return);
            // The cursor key and the letter try to disturb the hit and the text. The last check of
            // the test shows that the manual stays unchanged.
            user.press(Qt::Key_Left);
            user.type("x");
            hits.push_back(selected().isEmpty() ? -1 : text().textCursor().selectionStart());
            user.press(Qt::Key_Return);
        }
        // 9 is the "tor" within "Stadttor", 13 the "TOR" behind the paragraph break, and -1 a
        // round without a selection, after which the hits start again.
        EXPECT_THAT(hits, ElementsAre(9, 13, -1, 9));
        EXPECT_EQ(text().toPlainText(), "Tor Stadttor\nTORweg.");
    });
}

// Qt's layout of a text without pages stops answering at a line that crosses 2^23 pixels.
TEST_F(Help, AManualTallerThanOnePageOfQtsLayoutShowsItsEndAndKeepsItsPlace)
{
    // \sa14400 puts 14400 twips, ten inches, behind every paragraph, so 8000 short paragraphs are
    // enough to push the last line past 2^23 pixels.
    QByteArray manual = R"({\rtf1\pard\sa14400 )";
    for (int paragraph = 0; paragraph < 8000; ++paragraph)
        manual += "Absatz " + QByteArray::number(paragraph) + R"(\par )";
    writeFile(folder.filePath("Hilfe.rtf"), manual + "Die Software}");

    // A hanging window would block the test itself, so a second thread ends the process after 60
    // seconds. The condition is constantly false, so the wait ends early only when the thread is
    // asked to stop, which its destructor does at the end of the test.
    const std::jthread watchdog([](std::stop_token stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(60), [] { return false; });
        if (!stop.stop_requested()) {
            std::fputs("The help window stopped answering.\n", stderr);
            std::abort();
        }
    });
    inHelp([&] {
        user.pick("cboSuchen", "Die Software");
        // Lets the event loop run, so that pending layout and scrolling are done before the
        // checks.
        QTest::qWait(100);
        EXPECT_EQ(selected(), "Die Software");
        EXPECT_GT(text().document()->documentLayout()->blockBoundingRect(text().textCursor().block()).top(),
                  1 << 23);
        // A new width makes Qt lay out the text again; the heading has to stay at the upper edge
        // all the same.
        user.find("formHilfe").resize(user.find("formHilfe").size() - QSize(100, 100));
        QTest::qWait(100);
        EXPECT_EQ(text().cursorForPosition({0, 0}).block().text(), "Die Software");
    });
}

TEST_F(Help, AnUnreadableTextGivesAMessage)
{
    writeFile(folder.filePath("Hilfe.rtf"), "kein RTF");
    user.click("cmdHilfe");
    // The same running program meets both faults in turn: a file that is not RTF, then none. Each
    // click gives its own message, so the first failure does not block a second attempt.
    QFile::remove(folder.filePath("Hilfe.rtf"));
    user.click("cmdHilfe");
    EXPECT_THAT(user.messages(), ElementsAre(Mentions("RTF-Format"), Mentions("nicht gefunden")));
}

} // namespace
} // namespace morvek::test
