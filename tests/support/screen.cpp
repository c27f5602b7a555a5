/*
 * Points Qt at an offscreen platform with a screen of a chosen size, through environment variables
 * that must be set before the application object reads them.
 */
#include "support/screen.h"

#include "platform/data/files.h"

#include <cstdio>

namespace morvek::test {

Screen::Screen()
{
    // 1280x720 splits into width 1280 and height 720; the text must hold both parts, as they are
    // read by position.
    const QStringList size = qEnvironmentVariable("TEST_SCREEN", "1920x1080").split('x');
    const QString description = m_folder.filePath("screen.json");
    writeFile(description, QString(R"({"screens": [{"name": "test", "width": %1, "height": %2}]})")
                               .arg(size[0], size[1])
                               .toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + description.toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_folder.path().toUtf8());
    qputenv("CUPS_SERVER", m_folder.filePath("cups.sock").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support"))
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    });
}

} // namespace morvek::test
