#pragma once

#include "app/layout.h"
#include "platform/data/layer_records.h"
#include "platform/ui/list_view.h"

namespace morvek {

/// The fields of the identified house, their explanations, and the buttons that come with them.
class AttributeTable {
public:
    AttributeTable(QWidget* window, QWidget* toolbar);

    /// Without fields the table is empty and disabled.
    void list(std::vector<Field> fields);

    /// Of the listed house, in any letter case; empty if it has no such field.
    Value valueOf(const QString& field) const;

    void show();
    void hideExplanation() { lblTabellenerklaerung.hide(); }

    /// Hides the table and forgets that a row was chosen.
    void withdraw();

    /// The selected row, which counts as chosen from then on.
    std::optional<Field> takeSelectedRow();

    /// As `takeSelectedRow`, but nothing until the user has chosen a row.
    std::optional<Field> takeChosenRow();

    void setLayout(const Layout& layout);

private:
    void explainSelectedRow();

    std::vector<Field> m_fields;
    QString varSpaltenname; ///< the field chosen last
    bool m_fullScreen = false;

    Label lblTabellenerklaerung;
    ListView ListView1;
    PictureButton cmdFassadenbild;
    PictureButton cmdBlockbild;
    Button cmdInformationUnsichtbar;
};

} // namespace morvek
