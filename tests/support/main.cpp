#include "platform/ui/application.h"
#include "support/screen.h"

#include <gmock/gmock.h>

// Both lose a few bytes of their own.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libcups\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const morvek::test::Screen screen;
    const morvek::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
