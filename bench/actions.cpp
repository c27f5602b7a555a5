// The time from a user's action to the finished pixels, in the real main window on a screen of 1920x1080.

#include "platform/ui/application.h"
#include "support/screen.h"
#include "support/user.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace morvek::test {
namespace {

using benchmark::State;

// The benchmark argument that stands for the sample folder instead of a generated town.
constexpr int SampleSize = 2200;
const QString Overview = "Berufsobergruppen insgesamt";

// The argument doubles as a key: 2200 selects SAMPLE_FOLDER, and another value names a subfolder,
// so 10'000 gives LARGE_TOWNS followed by "/10000".
QString folderOf(const State& state)
{
    return state.range() == SampleSize ? SAMPLE_FOLDER : LARGE_TOWNS "/" + QString::number(state.range());
}

// Counts only what is done before `action` returns; work left in an event queue would not be in
// the result. 2,500,000 ns come back as 0.0025.
double secondsOf(const std::function<void()>& action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return double(clock.nsecsElapsed()) / 1e9;
}

// The callables capture locals of the benchmark function by reference, so an Action may not be
// kept beyond that function. `prepare` has to undo what `act` did, because `measure` runs the two
// in turn on the same window.
struct Action {
    std::function<void()> prepare; ///< before every run, not timed
    std::function<void()> act;
    std::function<bool()> worked;
};

/// Times the action only if its result is right. The first run, which also reads its columns, is reported
/// apart.
void measure(State& state, const Action& action)
{
    action.prepare();
    // The check must turn from false to true. If it already held after `prepare`, it would prove
    // nothing about the action.
    const bool rightBefore = action.worked();
    state.counters["first_ms"] = 1000 * secondsOf(action.act);
    // An error set before the loop keeps the loop from being entered, so a wrong picture yields no
    // times.
    if (rightBefore || !action.worked())
        state.SkipWithError("the picture is wrong");
    // Only the seconds handed over count, which keeps `prepare` out of the result although it runs
    // inside the loop. The check is not repeated here.
    for (auto _ : state) {
        action.prepare();
        state.SetIterationTime(secondsOf(action.act));
    }
}

// A single pixel of the colour is enough, so the colour must be absent from the map after
// `prepare`. The returned function refers to `user`, which has to outlive it.
std::function<bool()> mapShows(User& user, Rgb colour)
{
    return [&user, colour] { return countOf(user.look("Map1"), colour) > 0; };
}

// Needs at least one site in layer 0, the layer in which `Identify` looks for houses as well.
MapPoint firstHouse(User& user)
{
    return user.map().layers().LayerAt(0).data->sites().front().point;
}

/// Each house as an antialiased circle of the overview's size, and nothing else.
void yardstick(State& state)
{
    User user(folderOf(state));
    QImage image(user.map().size(), QImage::Format_RGB32);
    // 10773 twips is the width of the map in `NormalLayout`, so the circles are scaled as they are
    // in the main window.
    const ViewTransform view(user.map().Extent(), image.rect(), 10773_twips);
    const double radius = view.toDevice(3 * SymbolUnit);
    // The white fill removes the red of the run before, which lets the check fail until the
    // circles are drawn again. The painter lives inside the timed part, so setting it up and
    // ending it are counted too.
    measure(state, {[&] { image.fill(Qt::white); },
                    [&] {
                        QPainter painter(&image);
                        painter.setRenderHint(QPainter::Antialiasing);
                        painter.setBrush(Qt::red);
                        for (const Site& site : user.map().layers().LayerAt(0).data->sites())
                            painter.drawEllipse(view.toDevice(site.point), radius, radius);
                    },
                    [&] { return countOf(image, Red) > 0; }});
}

// The list is opened at its entry in `prepare`, and only the confirmation is timed: from the
// choice to a map that contains `colour`.
void pickTheme(State& state, const char* menu, const QString& entry, Rgb colour, const char* zoom = " 100%",
               bool streetNames = false)
{
    User user(folderOf(state));
    user.pick("cboZoomstufe", zoom);
    measure(state, {[&] {
                        user.click("cmdThematikAus1600");
                        // With one house layer on the map, switch 2 belongs to "Straßennamen":
                        // houses are 0, plot boundaries 1, street names 2.
                        if (streetNames)
                            user.click("chkLayer2");
                        user.openListAt(menu, entry);
                    },
                    [&] { user.confirmList(); }, mapShows(user, colour)});
}

void surnames(State& state)
{
    User user(folderOf(state));
    user.click("chkLayer2");
    // Taken after the click on chkLayer2, so that this layer's change does not count as a
    // difference made by the surnames.
    const QImage withoutSurnames = user.look("Map1");
    measure(state, {[&] {
                        user.pick("cboSteuerGebaude", "Saal");
                        user.openListAt("cboWeitereThemen16Jh", "Nachnamen");
                    },
                    [&] { user.confirmList(); },
                    [&] {
                        // Both conditions are needed. Cyan left from the theme picked in `prepare`
                        // means that the map has not been redrawn; a map that has merely lost that
                        // theme would pass the first test, but looks like the picture without
                        // surnames.
                        const QImage map = user.look("Map1");
                        return countOf(map, Cyan) == 0 && differenceOf(map, withoutSurnames) > 1;
                    }});
}

void eightQueries(State& state)
{
    User user(folderOf(state));
    // Fills the field table with a house, so that there are rows to click in the loop below.
    user.identify(firstHouse(user));
    user.pick("cbo1600Abfrage", "8 Abfragen");
    // Pairs the fields with the numbered boxes in order: "Einzelber1" goes with
    // txt1600Spaltenname1, "Vorname" with txt1600Spaltenname8. The row is clicked before its box.
    for (int row = 1; const char* field : {"Einzelber1", "Gebaeudear", "Geschlecht", "Keller", "Nachname",
                                           "Oberberuf1", "Saal", "Vorname"}) {
        user.clickRow(field);
        user.click(numbered("txt1600Spaltenname", row++));
    }
    measure(state, {[&] { user.click("cmdThematikAus1600"); }, [&] { user.click("cmd1600Abfrage8"); },
                    mapShows(user, Red)});
}

void search(State& state)
{
    User user(folderOf(state));
    // The window is opened once, outside `measure`, and has a counter of its own, so its cost does
    // not enter the search times.
    state.counters["open_ms"] = 1000 * secondsOf([&] { user.click("chkAccessTabelle"); });
    user.click("txtVorname");
    measure(state, {[&] { user.click("cmdSuchergEntfernen"); }, [&] { user.click("cmdSuchen"); },
                    mapShows(user, Black)});
}

/// The first opening reads the table; mdb-export of the same table is reported beside it.
void openSearch(State& state)
{
    User user(folderOf(state));
    QProcess export_;
    export_.setStandardOutputFile(QProcess::nullDevice());
    state.counters["mdb_export_ms"] =
        1000 * secondsOf([&] {
            export_.start("mdb-export", {folderOf(state) + "/Suchtabelle.mdb", "Tabelle"});
            // -1 waits without a limit; the default would give up after 30 seconds, which a large
            // table might exceed.
            export_.waitForFinished(-1);
        });
    if (export_.exitCode() != 0)
        state.SkipWithError("mdb-export failed");
    // Before the first run no search window is open, hence the question; later runs must close the
    // one that the previous run has opened.
    measure(state, {[&] {
                        if (user.sees("formAccess"))
                            user.click("cmdSchließen");
                    },
                    [&] { user.click("chkAccessTabelle"); }, [&] { return user.sees("formAccess"); }});
}

void identify(State& state)
{
    User user(folderOf(state));
    user.pick("cboBerufe16Jh", Overview);
    // This point has to miss the houses: an empty result disables ListView1, and the timed click
    // on a house enables it again, which is what the check sees.
    measure(state, {[&] {
                        user.identify({1400, 120});
                    },
                    [&] { user.click(user.map(), user.pixelOf(firstHouse(user))); },
                    [&] { return user.find("ListView1").isEnabled(); }});
}

void zoomStep(State& state)
{
    User user(folderOf(state));
    user.pick("cboBerufe16Jh", Overview);
    user.click("chkLayer2");
    user.click("Auszoomen");
    // Each run starts again from 400%, because a second step from 271% would not end at 271%. The
    // check reads the percentage, not the picture.
    measure(state, {[&] { user.pick("cboZoomstufe", " 400%"); },
                    [&] {
                        user.click(user.map(), {500, 300});
                    },
                    [&] { return user.text("txtProzent") == "271%"; }});
}

void start(State& state)
{
    // The optional lets `prepare` destroy the old window untimed, while `emplace` times the
    // building of the new one. The check must allow for an empty optional, as it is first asked
    // before a window exists, and for the same reason it makes its `mapShows` on the spot.
    std::optional<User> user;
    measure(state, {[&] { user.reset(); }, [&] { user.emplace(folderOf(state)); },
                    [&] { return user && mapShows(*user, Brick)(); }});
    // Linux gives ru_maxrss in kilobytes, so 204,800 is reported as 200. It is the peak of the
    // whole process and cannot fall from one case to the next; `start` is registered first, so in
    // the default order the other benchmarks have not raised it yet.
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}

// Gives each benchmark three towns. Manual time makes the library use the values from
// `SetIterationTime`, and the fixed count of 20 spares it trial runs to find one, each of which
// would build the window again.
void onAllTowns(benchmark::internal::Benchmark* run)
{
    run->Arg(SampleSize)
        ->Arg(10'000)
        ->Arg(100'000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
}

BENCHMARK(start)->Apply(onAllTowns);
BENCHMARK(yardstick)->Apply(onAllTowns);
// The word after the function becomes part of the case's name, and the remaining arguments follow
// `state` in the call.
BENCHMARK_CAPTURE(pickTheme, overview, "cboBerufe16Jh", Overview, Yellow)->Apply(onAllTowns);
BENCHMARK_CAPTURE(pickTheme, overviewZoomedIn, "cboBerufe16Jh", Overview, Yellow, " 400%")->Apply(onAllTowns);
BENCHMARK_CAPTURE(pickTheme, taxWithStreetNames, "cboSteuerGebaude", "Schossveranlagung", Yellow, " 100%",
                  true)
    ->Apply(onAllTowns);
BENCHMARK_CAPTURE(pickTheme, fourFold, "cboThemenkombinationen", "Gebäudeart/Zusätzliche Gebäude", Yellow)
    ->Apply(onAllTowns);
BENCHMARK(surnames)->Apply(onAllTowns);
BENCHMARK(eightQueries)->Apply(onAllTowns);
BENCHMARK(openSearch)->Apply(onAllTowns);
BENCHMARK(search)->Apply(onAllTowns);
BENCHMARK(identify)->Apply(onAllTowns);
BENCHMARK(zoomStep)->Apply(onAllTowns);

} // namespace
} // namespace morvek::test

int main(int argc, char** argv)
{
    // Takes the benchmark flags out of argv before the application reads the rest.
    benchmark::Initialize(&argc, argv);
    // Made before the application and, as locals are destroyed in reverse order, gone after it.
    // Both must live while the benchmarks build their windows.
    const morvek::test::Screen screen;
    const morvek::Application application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
