#pragma once

#include "platform/data/files.h"
#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"

#include <QMenuBar>

namespace morvek {

/// The help text, by topic and by search.
class FormHilfe : public Form {
public:
    /// Each is the heading of a section of the text; the empty last one stands for its end.
    static const QStringList Topics;

    /// Throws if the text cannot be read. `varThemaIndex` is the topic that paging has reached; it lasts from
    /// one opening to the next.
    FormHilfe(QWidget* owner, const ProgramFolder& folder, Printer& printer, int& varThemaIndex);

private:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void pageTo(int index);
    void showTopic();
    void searchTerm();
    void rememberHit();

    int& varThemaIndex;
    int varSuchPosition = 0; ///< the typed search goes on behind it

    QMenuBar m_menu{this};
    Frame m_client{this, {}, {}}; ///< what lies below the menu
    Label lblSuchen{&m_client, "lblSuchen", {60, 30, 1365, 375}, "Suchen:"};
    ComboBox cboSuchen{&m_client, "cboSuchen", {60, 450, 5085, 315}, Topics.first(), Topics};
    Button cmdAnfang{&m_client, "cmdAnfang", {5280, 390, 885, 405}, "&Anfang"};
    Button cmdVor{&m_client, "cmdVor", {6180, 390, 885, 405}, "<"};
    Button cmdZurück{&m_client, "cmdZurück", {7080, 390, 885, 405}, ">"};
    Button cmdEnde{&m_client, "cmdEnde", {7950, 390, 885, 405}, "&Ende"};
    RichTextBox RTF1{&m_client, "RTF1", {60, 840, 11490, 6480}};
};

} // namespace morvek
