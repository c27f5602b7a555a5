#pragma once

#include "platform/data/files.h"
#include "platform/data/search_table.h"
#include "platform/map/renderer.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QButtonGroup>

#include <deque>

namespace morvek {

/// Steps through the search table, one owner and his buildings at a time.
class FormAccess : public Form {
    Q_OBJECT

public:
    /// The search table of the program folder, with the fields that the window shows. Throws if the database
    /// cannot be read.
    static SearchTable openTable(const ProgramFolder& folder);

    /// Stands on the current record of `table`.
    FormAccess(QWidget* owner, SearchTable table);

    /// Shows the record with this register number, or none if there is no such record.
    void goToHouse(const QString& id);

signals:
    /// `result` marks the houses whose value equals the term.
    void searched(const morvek::CategoryRenderer& result);

    void resultRemoved();

private:
    struct Row {
        Row(QWidget* window, size_t index);

        QString field;
        Button option;
        TextBox box;
    };

    void search();
    void findNext(const QString& term);
    void showRecord();
    CategoryRenderer SuchAbfrage() const;

    SearchTable adoTabelle;
    QString varSuchbegriff; ///< the field of the last find

    Button cmdSchließen{this, "cmdSchließen", {240, 0, 1200, 255}, "Schließen", Weight::Bold};
    Button cmdSuchergEntfernen{
        this, "cmdSuchergEntfernen", {1440, 0, 2490, 255}, "Suchergebnis entfernen", Weight::Bold};
    TextBox txtSuchbegriff{this, "txtSuchbegriff", {1440, 240, 2475, 280}};
    Button cmdSuchen{this, "cmdSuchen", {240, 240, 1200, 280}, "Suchen", Weight::Bold};
    std::deque<Row> m_rows;
    QButtonGroup m_options;
    Label lblIdName{this, "lblIdName", {240, 6705, 1440, 195}, "Grundregister-Nr.:"};
    Label lblID{this, "lblID", {1680, 6705, 1245, 195}};
    Label lblInfSpaltenName{this, "lblInfSpaltenName", {240, 6960, 3255, 240}, {}, Weight::Bold};
};

} // namespace morvek
