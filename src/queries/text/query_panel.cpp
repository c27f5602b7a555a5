/*
 * Shows as many text query rows as the combo box asks for and gathers their queries for drawing.
 * The rows are all built at the start and afterwards only shown or hidden, so a hidden row keeps
 * its texts.
 */
#include "queries/text/query_panel.h"

namespace morvek {
namespace {

QStringList f1600Abfrage()
{
    QStringList entries{"1 Abfrage"};
    for (int count = 2; count <= QueryRow::Count; ++count)
        entries << QString("%1 Abfragen").arg(count);
    return entries << "Keine Abfrage";
}

} // namespace

QueryPanel::QueryPanel(QWidget* frameAbfragen, const LayerRecords& houses, const TableSelection& chosenRow)
    : m_houses(houses), lblAbfrageTexteintrag(frameAbfragen, "lblAbfrageTexteintrag", {240, 495, 2400, 255},
                                              "Abfrage von Texteinträgen:", Weight::Bold),
      cbo1600Abfrage(frameAbfragen, "cbo1600Abfrage", {2640, 465, 1905, 315}, "Abfragen", f1600Abfrage(),
                     Weight::Bold),
      frm1600Abfrage(frameAbfragen, "frm1600Abfrage", {50, 855, 7410, 2520})
{
    lblAbfrageTexteintrag.hide();
    cbo1600Abfrage.hide();
    frm1600Abfrage.hide();
    // Each row's handlers hold its address, which a deque preserves as further rows are added.
    for (int number = 1; number <= QueryRow::Count; ++number)
        m_rows.emplace_back(&frm1600Abfrage, number, chosenRow, [this, number] { requestDrawing(number); });

    // Entries count from 0: entry 2 reads "3 Abfragen" and shows three rows, while entry 8, the
    // last, hides the frame.
    on(cbo1600Abfrage, &ComboBox::picked, [this](int entry) {
        frm1600Abfrage.setVisible(entry < QueryRow::Count);
        if (entry < QueryRow::Count)
            showRows(entry + 1);
        else
            emit noQueryPicked();
    });
}

void QueryPanel::offer()
{
    lblAbfrageTexteintrag.show();
    cbo1600Abfrage.show();
}

void QueryPanel::showRows(int count)
{
    for (size_t index = 0; index < m_rows.size(); ++index)
        m_rows[index].setVisible(index < size_t(count));
}

// The button of row 3 sends rows 1 to 3, even if five are shown.
void QueryPanel::requestDrawing(int count)
{
    std::vector<TextQuery> queries;
    for (size_t index = 0; index < size_t(count); ++index) {
        // This may rewrite the value box, so the query has to be read after it.
        m_rows[index].capitaliseValue(m_houses);
        queries.push_back(m_rows[index].query());
    }
    emit drawRequested(queries);
}

} // namespace morvek
