#pragma once

#include "platform/ui/controls.h"
#include "queries/numeric/numeric_query.h"
#include "queries/table_selection.h"
#include "themes/menus.h"

#include <deque>

namespace morvek {

/// The numeric query: its column box, and the panel of limits, sizes and colours.
class ClassPanel : public QObject {
    Q_OBJECT

public:
    ClassPanel(QWidget* frameAbfragen, TableSelection selectedRow);

    /// The column box is hidden until there is a table to take a column from.
    void offer();

    ClassSettings settings() const;

    void setLimits(const LimitTexts& limits);
    void setMaximum(double maximum);

    void reset(const NumericReset& parts);

signals:
    void columnTaken();
    void drawRequested();

private:
    void takeFromTable(const std::optional<Field>& row);
    void questionFirstLimit();
    void resetClasses();

    Label lblQuantitAbfrage;
    TextBox txtQuantitAbfrage;
    Frame frmKlassen;
    std::deque<TextBox> txtKlasse;
    std::deque<ComboBox> cboQuantitGroesse;
    std::deque<ComboBox> cboNumFarbe;
    Button cmdKlassenZurück{
        &frmKlassen, "cmdKlassenZurück", {0, 2040, 1815, 285}, "Klassengrenzen:0", Weight::Bold};
    Button cmdQuantitAbfrZeichnen{
        &frmKlassen, "cmdQuantitAbfrZeichnen", {1800, 2040, 1215, 285}, "Zeichnen!", Weight::Bold};
    Label lblMax1{&frmKlassen, "lblMax1", {120, 2445, 825, 195}, "Maximum:"};
    Label lblMaximum2{&frmKlassen, "lblMaximum2", {960, 2400, 1695, 285}, {}, Weight::Bold};
};

} // namespace morvek
