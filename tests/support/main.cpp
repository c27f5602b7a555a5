#include "platform/ui/application.h"
#include "support/screen.h"

#include <gmock/gmock.h>

// Each loses a few bytes of its own; the C library those of a locale path after a locale that it cannot load.
// A pattern matches anywhere in a frame's name: libc's frame is __argz_add_sep with its debug symbols and
// argz_add_sep without them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libcups\nleak:argz_add_sep\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const morvek::test::Screen screen;
    const morvek::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
