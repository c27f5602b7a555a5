#include "platform/ui/application.h"
#include "support/screen.h"

#include <gmock/gmock.h>

// Freed memory that the sanitizer holds back counts against the allowance of the database reader.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=64";
}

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
