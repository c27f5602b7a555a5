/*
 * Lays out and runs the controls of one text query. Entering the field box fills field and value
 * from the chosen table row, while entering the value box empties it for typing. query() reads the
 * texts afresh on each call, and capitaliseValue relies on this to try them against the houses
 * before it changes the value.
 */
#include "queries/text/query_row.h"

#include "platform/ui/style.h"

namespace morvek {
namespace {

/// The rows are not evenly spaced.
constexpr std::array<int, QueryRow::Count> Tops{120, 420, 720, 1000, 1290, 1570, 1860, 2190};

Place cell(int number, int x, int width)
{
    // Rows count from 1 and the array from 0: number 3 gives the top 720. The number must lie
    // between 1 and QueryRow::Count.
    return {x, Tops[size_t(number - 1)], width, 285};
}

} // namespace

QueryRow::QueryRow(QWidget* frame, int number, TableSelection chosenRow, std::function<void()> draw)
    : txt1600Spaltenname(frame, numbered("txt1600Spaltenname", number), cell(number, 120, 1300), NoField,
                         Weight::Bold),
      txt1600Abfrage(frame, numbered("txt1600Abfrage", number), cell(number, 1440, 1900), "Information",
                     Weight::Bold),
      cboSymbolForm(frame, numberedFromSecond("cboSymbolForm", number), cell(number, 3360, 975), NoForm,
                    QueryForms.texts()),
      cboSymbolGroesse(frame, numberedFromSecond("cboSymbolGroesse", number), cell(number, 4320, 855), NoSize,
                       QuerySizes.texts()),
      cboSymbolFarbe(frame, numberedFromSecond("cboSymbolFarbe", number), cell(number, 5160, 975), NoColour,
                     QueryColours.texts()),
      cmd1600Abfrage(frame, numbered("cmd1600Abfrage", number), cell(number, 6120, 1095), "Zeichnen!",
                     Weight::Bold)
{
    txt1600Spaltenname.setColour(QPalette::Text, PromptColour);
    txt1600Abfrage.setColour(QPalette::Text, PromptColour);
    // Controls hidden explicitly stay hidden when their frame is shown, so a row appears only
    // through setVisible.
    setVisible(false);

    // The handlers capture this row's address, so the row must stay where it was built.
    on(txt1600Spaltenname, &TextBox::entered, [this, chosenRow] { takeFromTable(chosenRow()); });
    on(txt1600Abfrage, &TextBox::entered, [this] {
        txt1600Abfrage.clear();
        txt1600Abfrage.setColour(QPalette::Text, TextColour);
    });
    onClick(cmd1600Abfrage, draw);
}

void QueryRow::setVisible(bool visible)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{&txt1600Spaltenname, &txt1600Abfrage, &cboSymbolForm,
                                         &cboSymbolGroesse, &cboSymbolFarbe, &cmd1600Abfrage})
        control->setVisible(visible);
}

void QueryRow::capitaliseValue(const LayerRecords& houses)
{
    // The texts are tried as typed first. Only if they mark no house does "rathaus" become
    // "Rathaus"; the other letters stay, and the new value is not tried again here.
    if (query().marksAnyOf(houses))
        return;
    QString value = txt1600Abfrage.text();
    // An empty text has no first letter to index.
    if (!value.isEmpty())
        value[0] = value[0].toUpper();
    txt1600Abfrage.setText(value);
}

TextQuery QueryRow::query() const
{
    // The order must follow the fields of TextQuery. All five are QString, so a swapped pair would
    // still compile.
    return {txt1600Spaltenname.text(), txt1600Abfrage.text(), cboSymbolForm.text(), cboSymbolGroesse.text(),
            cboSymbolFarbe.text()};
}

void QueryRow::takeFromTable(const std::optional<Field>& row)
{
    // Without a row both boxes keep their texts.
    if (!row)
        return showRefusal("Klicken Sie eine Signatur in der Karte an, um die Tabelle anzeigen zu lassen!\r\n"
                           "Danach klicken Sie in die Tabelle!");
    txt1600Spaltenname.setText(row->Name);
    txt1600Spaltenname.setColour(QPalette::Text, TextColour);
    txt1600Abfrage.setText(row->ValueAsString());
}

} // namespace morvek
