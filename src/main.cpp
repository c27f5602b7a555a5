/*
 * Builds the town and its window with errors reported, and enters the event loop only if that
 * succeeded.
 */
#include "app/main_window.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    using namespace morvek;

    Application application(argc, argv);
    // Declared outside the guarded step so that it lasts through the event loop, and after the
    // application so that it is destroyed first.
    std::optional<FormMorvek1600> window;
    const bool started = reportingErrors([&] {
        const Hourglass hourglass;
        window.emplace(Town(ProgramFolder(Application::applicationDirPath())));
    });
    return started ? Application::exec() : EXIT_FAILURE;
}
