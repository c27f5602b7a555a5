#pragma once

#include "queries/text/query_row.h"

#include <deque>

namespace morvek {

/// The text queries: the box for their number, and up to eight rows.
class QueryPanel : public QObject {
    Q_OBJECT

public:
    /// `houses` are those of the map's house layer.
    QueryPanel(QWidget* frameAbfragen, const LayerRecords& houses, const TableSelection& chosenRow);

    /// The panel is hidden until there is a table to take fields and values from.
    void offer();

signals:
    /// The queries of the first rows, down to the one whose button was pressed.
    void drawRequested(const std::vector<morvek::TextQuery>& queries);

    void noQueryPicked();

private:
    void showRows(int count);
    void requestDrawing(int count);

    const LayerRecords& m_houses;
    Label lblAbfrageTexteintrag;
    ComboBox cbo1600Abfrage;
    Frame frm1600Abfrage;
    std::deque<QueryRow> m_rows;
};

} // namespace morvek
