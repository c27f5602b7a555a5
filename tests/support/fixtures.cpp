/*
 * Prepares temporary program folders and input tables for tests, and turns what a user sees into
 * values that can be compared. Pixels of the map at the house positions are looked up among the
 * colours of the legend symbols, so a house is matched to its row by colour alone. Separate
 * helpers turn a child process's failure into an exception and a thrown Error into its message.
 */
#include "support/fixtures.h"

#include <QProcess>

#include <shapefil.h>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace morvek::test {

TownFolder::TownFolder()
{
    for (const QFileInfo& file : QDir(SAMPLE_FOLDER).entryInfoList(QDir::Files))
        QFile::copy(file.filePath(), filePath(file.fileName()));
}

TownFolder::~TownFolder()
{
    QDir::setCurrent(QDir::tempPath()); // the program makes its folder the current one
}

TownFolder::TownFolder(const Table& houses) : TownFolder()
{
    // Shape i belongs to record i, so the places follow the order of the rows; index 5, for
    // example, lies at (1250, 100).
    std::vector<sample::Shape> places;
    for (int index = 0; index < int(houses.rows.size()); ++index)
        places.push_back({QList{QPointF(house(index).x, house(index).y)}});
    sample::writeShapefile(filePath("Tabelle"), SHPT_POINT, places, houses);
}

Table numbersIn(const QString& field, const QStringList& numbers)
{
    Table table{{{field, FieldKind::Real}}};
    for (const QString& number : numbers)
        table.rows.push_back({number});
    return table;
}

std::vector<Rgb> houseColours(User& user, int count)
{
    const QImage map = user.look("Map1");
    std::vector<Rgb> colours;
    for (int index = 0; index < count; ++index)
        colours.push_back(colourAt(map, user.pixelOf(house(index))));
    return colours;
}

Rgb legendColour(User& user, int row)
{
    const QImage symbol = user.legendSymbol(row);
    return colourAt(symbol, symbol.rect().center());
}

QStringList rowsOfHouses(User& user, int count)
{
    // Water goes in first so that a house not drawn gives an empty string. If two rows share a
    // colour, the later one replaces the earlier.
    QHash<Rgb, QString> rowOfColour{{Water, ""}};
    for (int row = 1; user.sees("formZeichen") && row <= 29; ++row)
        if (const QString text = user.text(numbered("lblZ", row)); !text.isEmpty())
            rowOfColour[legendColour(user, row)] = text;
    QStringList rows;
    for (const Rgb colour : houseColours(user, count))
        rows << rowOfColour.value(colour, "in no row");
    return rows;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false if the program could not be started.
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
    return process.readAllStandardOutput();
}

QString errorOf(const std::function<void()>& action)
{
    // An exception of another type passes through to the caller.
    try {
        action();
        return {};
    } catch (const Error& error) {
        return error.message();
    }
}

} // namespace morvek::test
