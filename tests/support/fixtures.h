#pragma once

#include "sample_town/shapefile_writer.h"
#include "support/user.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* out);

namespace morvek::test {

using sample::FieldKind;
using sample::Table;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(Mentions, part, std::string("mentions ") + qUtf8Printable(QString(part)))
{
    return arg.contains(QString(part));
}

/// A program folder of its own, with a copy of the sample town.
class TownFolder : public QTemporaryDir {
public:
    TownFolder();

    /// With these houses in place of the sample's; house i stands at `house(i)`.
    explicit TownFolder(const Table& houses);

    ~TownFolder();
};

/// A row of places 100 m apart, in the river: where no house is drawn, the map shows water.
constexpr MapPoint house(int index)
{
    return {750.0 + 100 * index, index < 5 ? 50.0 : 100.0};
}

inline constexpr MapPoint OpenWater{1700, 290};

/// A register of one field for numbers.
Table numbersIn(const QString& field, const QStringList& numbers);

/// The colours at the first `count` houses.
std::vector<Rgb> houseColours(User& user, int count);

/// The colour in the middle of a legend row's symbol.
Rgb legendColour(User& user, int row);

/// For each of the first `count` houses, the legend row that has its colour; empty for one that is not drawn.
QStringList rowsOfHouses(User& user, int count);

/// Runs another program and returns what it printed; throws if it fails.
QString run(const QString& program, const QStringList& arguments);

/// The message of the `Error` that `action` throws; empty if it throws none.
QString errorOf(const std::function<void()>& action);

/// The user's locale, while it lives.
class WithLocale {
public:
    explicit WithLocale(const char* name) { QLocale::setDefault(QLocale(name)); }
    ~WithLocale() { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};

} // namespace morvek::test
