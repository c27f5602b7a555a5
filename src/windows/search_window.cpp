/*
 * Steps through the records of the search table and hands the current term to the map as a
 * renderer. One table of row designs drives both ends: it names the fields read from the database
 * and lays out an option button and a read-only box for each. The position of the current record
 * in adoTabelle is shared by all the searching code, so whatever moves it must call showRecord()
 * afterwards. A search runs from search() through findNext() and back, refreshes the boxes and
 * ends with the searched signal.
 */
#include "windows/search_window.h"

#include "platform/data/numbers.h"

namespace morvek {
namespace {

// Stands in the term box at the start and is refused as a term by search(), just like an empty
// box.
const QString NoTerm = "Suchbegriff";

/// The register number of the table's first record, to which a search returns after its last hit.
constexpr double FirstHouse = 435;

// The default of boxName is built from field, so field must stay declared before it. A fourth
// value in the list replaces it, as "txtBeruOrig2" does.
struct RowDesign {
    QString field;
    QString caption;
    int top;
    QString boxName = "txt" + field;
};

// The index of a row here is also its place in m_rows and its id in m_options, and findNext()
// turns the checked id back into a field through it.
const RowDesign RowDesigns[] = {
    {"Vorname", "Vorname    ", 680},
    {"Nachname", "Nachname ", 960},
    {"BerufOrig1", "BerufOrig1 ", 1260},
    {"Einzelber1", "Einzelber1 ", 1560},
    {"Untergr1", "Untergr1    ", 1810},
    {"Oberberuf1", "Oberberuf1", 2090},
    {"BerufOrig2", "BerufOrig2", 2370, "txtBeruOrig2"},
    {"Einzelber2", "Einzelber2", 2650},
    {"Untergr2", "Untergr2   ", 2930},
    {"Oberberuf2", "Oberberuf2", 3210},
    {"PolitAmt1", "PolitAmt1  ", 3490},
    {"PolitAmt2", "PolitAmt2  ", 3770},
    {"SonstAmt1", "SonstAmt1", 4050},
    {"SonstAmt2", "SonstAmt2", 4330},
    {"Gebklasse", "Gebklasse ", 4610},
    {"Gebaeudear", "Gebaeudear", 4890},
    {"GebZus1", "GebZus1   ", 5170},
    {"GebZus2", "GebZus2   ", 5450},
    {"GebZus3", "GebZus3   ", 5730},
    {"Bauzust", "Bauzustand", 6010},
    {"GebartAend", "GebartAend ", 6290},
};

} // namespace

SearchTable FormAccess::openTable(const ProgramFolder& folder)
{
    // ID has no row of its own, but goToHouse() searches by it and search() compares it.
    QStringList fields{"ID", "GRUND_ID"};
    for (const RowDesign& row : RowDesigns)
        fields << row.field;
    const Hourglass hourglass;
    SearchTable table(folder.file("Suchtabelle.mdb"), "Tabelle", fields);
    // The rows are searched as texts, and a register number is a whole number.
    table.expectEvery("ID", [](const Value& id) { return id.number && isWhole(*id.number); });
    for (const RowDesign& row : RowDesigns)
        table.expectEvery(row.field, [](const Value& value) { return !value.numeric; });
    return table;
}

// The names of the widgets are made from the member field, which must therefore be initialised,
// and so declared, before option.
FormAccess::Row::Row(QWidget* window, size_t index)
    : field(RowDesigns[index].field),
      option(window, "opt" + field, {240, RowDesigns[index].top, 1200, 280}, RowDesigns[index].caption),
      box(window, RowDesigns[index].boxName, {1440, RowDesigns[index].top, 2475, 280})
{
    // Without this the button could not stay pressed, and the group would have no checked button
    // to tell findNext() the field.
    option.setCheckable(true);
    box.setReadOnly(true);
    // Tab passes over the result boxes, while a click still reaches them.
    box.setFocusPolicy(Qt::ClickFocus);
    box.setColour(QPalette::Base, 0xC0FFFF_bgr);
    box.setColour(QPalette::Text, 0x000040_bgr);
}

FormAccess::FormAccess(QWidget* owner, SearchTable table)
    : Form(owner, "formAccess", " Suchtabelle", Plain), adoTabelle(std::move(table))
{
    setWindowIcon(iconOf(Picture::SearchTable));
    setMinimumSize(clientSize(3975_twips, 7260_twips));
    resize(minimumSize());
    placeFromRight(11100_twips, 4140_twips);

    for (size_t index = 0; index < std::size(RowDesigns); ++index) {
        // The click handler below keeps a reference to the row. A deque leaves its elements where
        // they are when it grows at the end; a vector would move them.
        Row& row = m_rows.emplace_back(this, index);
        m_options.addButton(&row.option, int(index));
        // Takes the shown value as the next term and its field as the field to search, so that
        // cmdSuchen goes on to the next record with the same value.
        on(row.box, &TextBox::clicked, [this, &row] {
            txtSuchbegriff.setText(row.box.text());
            row.option.setChecked(true);
        });
    }
    cmdSuchergEntfernen.setEnabled(false);
    lblInfSpaltenName.setColour(QPalette::WindowText, 0x000080_bgr);
    txtSuchbegriff.setColour(QPalette::Base, 0xFFFFC0_bgr);
    txtSuchbegriff.setColour(QPalette::Text, 0x6A240A_bgr);
    txtSuchbegriff.setText(NoTerm);
    // With the placeholder selected, the first key typed replaces it.
    txtSuchbegriff.selectAll();
    txtSuchbegriff.setFocus();
    showRecord();

    on(txtSuchbegriff, &TextBox::clicked, [this] { txtSuchbegriff.clear(); });
    onClick(cmdSuchen, [this] { search(); });
    onClick(cmdSchließen, [this] { close(); });
    onClick(cmdSuchergEntfernen, [this] {
        cmdSuchergEntfernen.setEnabled(false);
        emit resultRemoved();
    });
}

void FormAccess::goToHouse(const QString& id)
{
    // The search runs onwards from the current record, so it has to begin at the first one to
    // reach them all.
    adoTabelle.moveFirst();
    adoTabelle.find("ID", [wanted = Value::wanted(id)](const Value& value) { return value.matches(wanted); });
    showRecord();
}

void FormAccess::search()
{
    cmdSuchergEntfernen.setEnabled(true);
    const QString term = txtSuchbegriff.text();
    const bool refused = term.isEmpty() || term == NoTerm;
    if (refused)
        showRefusal("Geben Sie einen Suchbegriff ein!");
    else
        findNext(term);
    // After a refusal or a search without a further hit the table goes back to its first record,
    // so that the boxes are not left empty.
    if (refused || adoTabelle.atEnd())
        adoTabelle.moveFirst();
    showRecord();

    // Judged by the record now shown: ID 435 means that the table is back at its first record.
    const bool backAtStart = adoTabelle.value("ID").number == FirstHouse;
    lblInfSpaltenName.setText(backAtStart ? "Keine weitere Datensätze gefunden!" : "");
    if (backAtStart)
        beep();
    emit searched(SuchAbfrage());
}

void FormAccess::findNext(const QString& term)
{
    // The table can stand at its end here when goToHouse() found nothing. Otherwise it moves on by
    // one, or the current hit would be found again.
    if (adoTabelle.atEnd())
        adoTabelle.moveFirst();
    else
        adoTabelle.moveNext();
    // Without a chosen field a search just steps to the next record, and varSuchbegriff keeps the
    // field of the last find.
    if (!m_options.checkedButton())
        return;
    varSuchbegriff = m_rows[size_t(m_options.checkedId())].field;
    // The beginning of the value decides, in any letter case: "mül" finds "Müller" but not
    // "Obermüller".
    adoTabelle.find(varSuchbegriff,
                    [&](const Value& value) { return value.text.startsWith(term, Qt::CaseInsensitive); });
}

void FormAccess::showRecord()
{
    for (Row& row : m_rows)
        row.box.setText(adoTabelle.value(row.field).text);
    lblID.setText(adoTabelle.value("ID").text);
}

CategoryRenderer FormAccess::SuchAbfrage() const
{
    // A single category: the term as it now stands in the box, in the field of the last find,
    // marked by a black circle of size 5.
    return {varSuchbegriff, {{txtSuchbegriff.text(), kreis(0x000000_bgr, 5)}}};
}

} // namespace morvek
