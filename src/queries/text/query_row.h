#pragma once

#include "platform/ui/controls.h"
#include "queries/table_selection.h"
#include "queries/text/text_query.h"

namespace morvek {

/// The six controls of one text query.
class QueryRow {
public:
    static constexpr int Count = 8;

    /// `number` counts from 1. `draw` is what the row's button does.
    QueryRow(QWidget* frame, int number, TableSelection chosenRow, std::function<void()> draw);

    void setVisible(bool visible);

    /// Most of the register's values begin with a capital, so the value box is made to, unless a house holds
    /// the value as it stands.
    void capitaliseValue(const LayerRecords& houses);

    TextQuery query() const;

private:
    void takeFromTable(const std::optional<Field>& row);

    TextBox txt1600Spaltenname;
    TextBox txt1600Abfrage;
    ComboBox cboSymbolForm;
    ComboBox cboSymbolGroesse;
    ComboBox cboSymbolFarbe;
    Button cmd1600Abfrage;
};

} // namespace morvek
