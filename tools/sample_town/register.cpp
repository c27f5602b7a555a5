/*
 * Invents a property register from the town's plots and cuts a smaller search table out of it. For
 * each plot, describe() fixes a wealth figure from the distances to market, harbour and wall, then
 * runs steps that fill a hash of field texts, which is read out in the order of RegisterFields.
 * Later steps read what earlier ones wrote, such as the sex and the first trade, so their order
 * matters. The dice, with their fixed seed, and the memory of values already dealt carry on from
 * house to house, so an added or moved draw also changes the houses after it.
 */
#include "sample_town/register.h"

#include "sample_town/dice.h"
#include "sample_town/trades.h"
#include "themes/tax_buildings/buildings.h"
#include "themes/tax_buildings/owners.h"

#include <QHash>

namespace morvek::sample {
namespace {

constexpr int FirstId = 435;

constexpr auto Text = FieldKind::Text;
constexpr auto Integer = FieldKind::Integer;
constexpr auto Real = FieldKind::Real;

// The order here is the order of the values in a row. The names are also the keys of m_house, so a
// value set under a name not listed here never reaches the row. dBASE allows ten characters for a
// name, and a value longer than its width makes writeTable() throw, so a width has to hold the
// longest text that can be put together.
const std::vector<FieldDesign> RegisterFields{
    {"Bauzust", Text, 12},      {"Belast", Text, 160},      {"BerufOrig1", Text, 18},
    {"BerufOrig2", Text, 18},   {"Besitz_bis", Integer, 4}, {"Besitz_von", Integer, 4},
    {"Bild", Text, 12},         {"BildVorh", Text, 4},      {"Blockbild", Text, 10},
    {"Doernskell", Integer, 2}, {"Einzelber1", Text, 18},   {"Einzelber2", Text, 18},
    {"FeatureId", Integer, 7},  {"FinanzBela", Text, 16},   {"Gebaeudear", Text, 12},
    {"GebartAend", Text, 50},   {"GebartAnz", Integer, 2},  {"GebKlasse", Text, 10},
    {"GebZus1", Text, 10},      {"GebZus2", Text, 10},      {"GebZus3", Text, 14},
    {"Geschlecht", Text, 4},    {"Gotteskell", Integer, 2}, {"Grund_Id", Integer, 7},
    {"Hunderst_1", Real, 8},    {"Hunderster", Real, 8},    {"Id", Integer, 7},
    {"Keller", Integer, 2},     {"Nachname", Text, 18},     {"Oberberuf1", Text, 32},
    {"Oberberuf2", Text, 32},   {"PolitAmt1", Text, 14},    {"PolitAmt2", Text, 14},
    {"Saal", Integer, 2},       {"Schoss", Integer, 4},     {"Shape", Text, 6},
    {"SonstAmt1", Text, 32},    {"SonstAmt2", Text, 32},    {"SpaetEig", Text, 100},
    {"Untergr1", Text, 34},     {"Untergr2", Text, 34},     {"VorhEig", Text, 100},
    {"Vorname", Text, 12},      {"Weinkeller", Integer, 2}, {"Wohnkeller", Integer, 2},
    {"XWert", Real, 9},         {"YWert", Real, 9}};

const QStringList MenNames =
    QString("Hans Claus Jochim Hinrich Peter Jacob Marten Jürgen Michel Caspar Berend "
            "Detlef Asmus Tewes Lütke Cord Gert Steffen Valentin Thomas Andreas Paul")
        .split(' ');
const QStringList WomenNames =
    QString("Anna Margareta Catharina Elsebe Gesche Ilse Trine Metke Wobbeke Taleke").split(' ');

// Surnames are put together from two halves, so that they belong to nobody in particular.
const QStringList NameStarts =
    QString("Ahl Barn Bred Dün Eller Fehl Gris Hage Holt Isen Kröp Lang Möl Nien Over "
            "Quast Röhr Sand Stein Tied Uhl Vehr Wend Witt")
        .split(' ');
const QStringList NameEnds = QString("beck kamp mann horst feld hoff brink sen ke ing").split(' ');

/// 1 at the place itself, falling off over `reach` metres.
double nearness(double distance, double reach)
{
    return std::exp(-(distance / reach) * (distance / reach));
}

// The factor on a trade's frequency at this plot. A Market trade gets 7.1 right at the market and
// sinks towards 0.1 far away; the constant term keeps an unlikely trade possible. A trade without
// a preferred quarter keeps its frequency as it is.
double pullOf(Quarter quarter, const Plot& plot)
{
    switch (quarter) {
    case Quarter::Market:
        return 0.1 + 7 * nearness(plot.toMarket, 210);
    case Quarter::Harbour:
        return 0.06 + 9 * nearness(plot.toHarbour, 290);
    case Quarter::Wall:
        return 0.12 + 3.5 * nearness(plot.toWall, 75);
    case Quarter::MainStreet:
        return plot.onMainStreet ? 5 : 0.35;
    case Quarter::Anywhere:
        break;
    }
    return 1;
}

/// Invents one house after another.
class Scribe {
public:
    // Keeps a reference to the plots and pointers into them, so the vector must outlive the scribe
    // and must not grow meanwhile. The stable sort leaves equally distant plots in their given
    // order, which settles who gets the special buildings at the market.
    explicit Scribe(const std::vector<Plot>& plots) : m_plots(plots)
    {
        for (const Plot& plot : plots)
            m_byMarket.push_back(&plot);
        std::ranges::stable_sort(m_byMarket, {}, &Plot::toMarket);
    }

    QStringList describe(const Plot& plot)
    {
        m_house.clear();
        m_plot = &plot;
        // Ground at the wall can come to 0.26 - 0.22 - 0.17 = -0.13. The lower bound matters
        // because later steps raise the wealth to fractional powers, and std::pow gives NaN for a
        // negative base there.
        m_wealth = std::clamp(0.26 + 0.55 * nearness(plot.toMarket, 260) + 0.2 * plot.onMainStreet +
                                  0.12 * nearness(plot.toHarbour, 250) - 0.22 * nearness(plot.toWall, 60) +
                                  m_dice.between(-0.17, 0.17),
                              0.02, 1.0);
        describePlace();
        describeOwner();
        describeProfessions();
        describeOffices();
        describeBuildings();
        describeCellars();
        describeTaxes();

        QStringList row;
        for (const FieldDesign& field : RegisterFields)
            row << m_house.value(field.name);
        return row;
    }

private:
    void set(const QString& field, const QString& text) { m_house[field] = text; }
    void set(const QString& field, int number) { set(field, QString::number(number)); }
    // Two decimals, to agree with the two that writeTable() declares for Real columns; it writes
    // the text as it stands.
    void set(const QString& field, double number) { set(field, QString::number(number, 'f', 2)); }

    /// One of a theme's values, the first most often; but each once before any comes twice.
    QString valueOf(const ValueMapTheme& theme)
    {
        std::vector<double> weights;
        for (size_t i = 0; i < theme.categories.size(); ++i)
            weights.push_back(1.0 / double(i + 2));
        return theme.categories[deal(theme.field, weights)].value;
    }

    /// By weight, but each index once before any comes twice.
    size_t deal(const QString& deck, std::vector<double> weights)
    {
        // Once as many indexes are dealt as there are weights, the draw goes by weight alone. A
        // deck must therefore be asked for with the same number of weights throughout.
        std::vector<size_t>& dealt = m_dealt[deck];
        if (dealt.size() == weights.size())
            return m_dice.weighted(weights);
        // With weights {1, 5, 1, 20} and the indexes 3 and 1 already dealt, {1, 0, 1, 0} is left
        // to draw from.
        for (const size_t index : dealt)
            weights[index] = 0;
        return dealt.emplace_back(m_dice.weighted(weights));
    }

    /// 0, or with that probability up to `most`; few more often than many.
    int countOf(const QString& field, double probability, int most)
    {
        std::vector<double> weights;
        for (int count = 1; count <= most; ++count)
            weights.push_back(1.0 / count / count);
        return m_dice.chance(probability) ? 1 + int(deal(field, weights)) : 0;
    }

    QString surname()
    {
        const QString start = m_dice.pick(NameStarts);
        return start + m_dice.pick(NameEnds);
    }

    /// A few owners, a generation apart from `year` on.
    QString ownersFrom(int year, int count)
    {
        QStringList owners;
        // Gaps of at most 24 years keep three owners within 48, so a list begun 55 years before
        // the present owner ends before that owner's time. Three are also as many as fit: the
        // longest entry has 24 characters, which makes 76 with the separators, while four could
        // take 102 and the field holds 100.
        for (; count > 0; --count, year += m_dice.roll(9, 24)) {
            const QString name = m_dice.pick(MenNames);
            owners << QString("%1 %2 %3").arg(year).arg(name, surname());
        }
        return owners.join("; ");
    }

    void describePlace()
    {
        // The position comes from the address, so m_plot has to point into m_plots itself, not at
        // a copy.
        const int index = int(m_plot - m_plots.data());
        const bool pictured = m_dice.chance(m_wealth * m_wealth);
        set("Id", FirstId + index);
        set("Grund_Id", index + 1);
        set("FeatureId", index + 1);
        set("Shape", "Punkt");
        set("XWert", m_plot->place.x());
        set("YWert", m_plot->place.y());
        set("BildVorh", pictured ? "ja" : "nein");
        set("Bild", pictured ? QString("Haus %1").arg(FirstId + index) : QString());
        set("Blockbild", QString("Block %1").arg(m_plot->block));
    }

    void describeOwner()
    {
        const bool woman = m_dice.chance(0.17 - 0.12 * m_wealth);
        set("Geschlecht", woman ? "Frau" : "Mann");
        set("Vorname", m_dice.pick(woman ? WomenNames : MenNames));
        set("Nachname", surname());

        // The rich keep their houses longer.
        const auto years = [this](double most) {
            // Wealth bends the draw: the exponent runs from nearly 3 for the poorest down to 1. At
            // wealth 0.5 it is 2, so a draw of 0.5 gives a quarter of `most`: 15 years back to
            // 1585 and 17 years on to 1620.
            return int(most * std::pow(m_dice.between(0, 1), 3 - 2 * m_wealth));
        };
        const int from = 1600 - years(61);
        const int until = 1603 + years(68);
        set("Besitz_von", from);
        set("Besitz_bis", until);
        set("VorhEig", ownersFrom(from - 55, m_dice.roll(1, 3)));
        set("SpaetEig", ownersFrom(until, m_dice.roll(1, 3)));
    }

    void describeProfessions()
    {
        std::vector<double> weights;
        for (const Trade& trade : trades())
            weights.push_back(trade.frequency * pullOf(trade.quarter, *m_plot));
        for (const QString number : {"1", "2"}) {
            // Leaving on the first round means no trade at all; a second trade is never given
            // without a first.
            if (!m_dice.chance(number == "1" ? 0.9 : 0.1 + 0.35 * m_wealth))
                return;
            // Only now and then from the deck, or the first houses would hold all the rare trades.
            const bool fromDeck = m_dice.chance(number == "1" ? 0.08 : 0.35);
            const size_t chosen = fromDeck ? deal("Beruf" + number, weights) : m_dice.weighted(weights);
            weights[chosen] /= 1000; // hardly the same trade twice
            const Trade& trade = trades()[chosen];
            set("BerufOrig" + number, trade.spelling);
            set("Einzelber" + number, trade.name);
            set("Untergr" + number, trade.subGroup);
            set("Oberberuf" + number, trade.group);
        }
    }

    void describeOffices()
    {
        if (m_house["Geschlecht"] == "Frau")
            return;
        if (m_dice.chance(0.55 * std::pow(m_wealth, 3))) {
            // The index picks from the theme's categories, so the four weights depend on their
            // order. The first two bring a second office with them.
            const size_t office = deal("PolitAmt1", {1, 5, 1, 20});
            set("PolitAmt1", WeitereThemaPolitAmt.categories[office].value);
            if (office < 2)
                set("PolitAmt2",
                    m_dice.pick(QStringList{"Kämmerer", "Weinherr", "Gerichtsherr", "Mühlenherr"}));
        }
        const bool skipper = m_house["Einzelber1"] == "Schiffer";
        if (m_dice.chance(skipper ? 0.7 : 0.16 * m_wealth)) {
            // Skippers choose between the first two categories, nine to one; other men draw from
            // the three after them, hence the 2 added. Separate decks keep the two groups from
            // using up each other's values.
            const size_t office = skipper ? deal("Schiffer", {9, 1}) : 2 + deal("Bürger", {3, 1, 3});
            set("SonstAmt1", WeitereThemaSonstAmt.categories[office].value);
            if (m_dice.chance(0.3))
                set("SonstAmt2", m_dice.pick(QStringList{"Kirchenvorsteher", "Vorsteher des Hospitals"}));
        }
    }

    QString buildingType()
    {
        // The market buildings come first, so that neither trade nor wealth can displace them. A
        // plot leaves as soon as its rank matches, so with only one or two plots the higher ranks
        // are never looked up.
        if (m_plot == m_byMarket[0])
            return "Stadtwaage";
        if (m_plot == m_byMarket[1] || m_plot == m_byMarket[2])
            return "Brotscharren";
        if (m_house["Einzelber1"] == "Brauer")
            return "Brauhaus";
        if (m_plot->toWall < 70 && m_dice.chance(0.14))
            return m_dice.pick(QStringList{"Scheune", "Hof"});
        if (m_dice.chance(0.012))
            return "Torweg";
        return m_wealth > 0.55 ? "Giebelhaus" : m_wealth > 0.25 ? "Haus" : "Bude";
    }

    void describeBuildings()
    {
        const QString type = buildingType();
        const bool house = type.endsWith("haus", Qt::CaseInsensitive);
        set("Gebaeudear", type);
        set("GebKlasse", house ? "Haus" : type == "Bude" ? "Bude" : "Sonstiges");
        set("Bauzust", m_dice.chance(0.3 - 0.4 * m_wealth) ? "baufällig"
                       : m_dice.chance(0.1)                ? "neu erbaut"
                                                           : "gut");
        if (house && m_dice.chance(0.2))
            set("GebartAend",
                QString("Bis %1 eine Bude, dann als Haus neu erbaut").arg(m_dice.roll(1545, 1598)));

        // Starts with the main building. Three additions and up to eight more from countOf() make
        // twelve at most, which fits the two digits of GebartAnz.
        int buildings = 1;
        for (const auto& [theme, probability] :
             {std::pair(&SteuerGebThemaGebZus1, 0.45 * m_wealth),
              {&SteuerGebThemaGebZus2, 0.05 + 0.25 * m_wealth},
              {&SteuerGebThemaGebZus3, 0.1 + 0.3 * nearness(m_plot->toWall, 90)}})
            if (m_dice.chance(probability)) {
                set(theme->field, valueOf(*theme));
                ++buildings;
            }
        set("GebartAnz", buildings + countOf("GebartAnz", m_house["GebZus2"].isEmpty() ? 0 : 0.5, 8));
    }

    void describeCellars()
    {
        set("Saal", countOf("Saal", 0.3 * m_wealth, 1));
        set("Keller", countOf("Keller", 0.5 * m_wealth, 3));
        set("Doernskell", countOf("Doernskell", 0.4 * m_wealth * m_wealth, 8));
        set("Wohnkeller", countOf("Wohnkeller", 0.05 + 0.4 * nearness(m_plot->toHarbour, 330), 6));
        set("Gotteskell", countOf("Gotteskell", 0.12 * (1 - m_wealth), 2));
        set("Weinkeller", m_plot == m_byMarket[0] ? 1 : 0);
    }

    void describeTaxes()
    {
        const double fortune = 2700 * std::pow(m_wealth, 2.6) * m_dice.between(0.6, 1.3);
        // When this fails the field stays empty, which is no value, while Hunderst_1 below is set
        // to 0.00 instead.
        if (m_dice.chance(0.93))
            set("Hunderster", std::floor(fortune));
        set("Hunderst_1",
            m_dice.chance(0.5 * m_wealth) ? std::floor(fortune * m_dice.between(0.15, 1)) : 0.0);
        set("Schoss", int(180 * std::pow(m_wealth, 1.6) * m_dice.between(0.75, 1.15)));

        QStringList debts;
        // -1 and 0 both mean no debt. Two is as many as Belast holds: an entry can take 62
        // characters, so two and the blank make 125 of 160, and a third would not fit.
        for (int left = m_dice.roll(-1, 2); left > 0; --left) {
            const int year = m_dice.roll(1570, 1600);
            const int marks = 25 * m_dice.roll(1, 2 + int(30 * m_wealth));
            debts << QString("%1: %2 Mark zu fünf vom Hundert, geliehen von %3.")
                         .arg(year)
                         .arg(marks)
                         .arg(m_dice.pick(
                             QStringList{"St. Petri", "St. Nicolai", "der Kämmerei", "dem Hospital"}));
        }
        set("Belast", debts.join(' '));
        set("FinanzBela", debts.isEmpty() ? "nicht vorhanden" : "vorhanden");
    }

    const std::vector<Plot>& m_plots;
    std::vector<const Plot*> m_byMarket;
    Dice m_dice{1594};
    // The indexes already given out, by deck. Unlike m_house, it is kept from house to house.
    QHash<QString, std::vector<size_t>> m_dealt;

    // Of the house at hand.
    const Plot* m_plot = nullptr;
    double m_wealth = 0; ///< 0 to 1
    QHash<QString, QString> m_house;
};

} // namespace

Table inventRegister(const std::vector<Plot>& plots)
{
    Table houses{RegisterFields};
    Scribe scribe(plots);
    // By reference, because describe() works out the house number from the plot's address.
    for (const Plot& plot : plots)
        houses.rows.push_back(scribe.describe(plot));
    return houses;
}

Table searchTableOf(const Table& houses)
{
    const QStringList names =
        QString(
            "ID GRUND_ID VORNAME NACHNAME BERUFORIG1 EINZELBER1 UNTERGR1 OBERBERUF1 BERUFORIG2 EINZELBER2 "
            "UNTERGR2 OBERBERUF2 POLITAMT1 POLITAMT2 SONSTAMT1 SONSTAMT2 GEBKLASSE Gebaeudear GEBZUS1 GEBZUS2 "
            "GEBZUS3 BAUZUST GebartAend")
            .split(' ');
    // The rows are made beforehand, because the table is filled column by column.
    Table table{{}, std::vector<QStringList>(houses.rows.size())};
    for (const QString& name : names) {
        // Capitals differ between the two lists of names, so both sides are lowered. A name in the
        // list above has to be a field of `houses`.
        const auto source = std::ranges::find(houses.fields, name.toLower(),
                                              [](const FieldDesign& field) { return field.name.toLower(); });
        table.fields.push_back({name, name == "GebartAend" ? FieldKind::Memo : source->kind});
        for (size_t row = 0; row < houses.rows.size(); ++row)
            table.rows[row] << houses.rows[row][source - houses.fields.begin()];
    }
    return table;
}

} // namespace morvek::sample
