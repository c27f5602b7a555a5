#pragma once

#include <QTemporaryDir>

namespace morvek::test {

/// To be made before the application: a screen without a display, as large as TEST_SCREEN says or 1920x1080,
/// and none of the machine's printers.
class Screen {
public:
    Screen();

private:
    QTemporaryDir m_folder;
};

} // namespace morvek::test
