/*
 * Lists a house's fields, hands the selected one to other tools and explains it on a click. `list`
 * fills m_fields and the visible rows in the same order, so a row number is also an index into
 * m_fields. varSpaltenname records that a row has been chosen: `takeSelectedRow` sets it,
 * `takeChosenRow` requires it and `withdraw` clears it. `setLayout` stores the layout that `show`
 * later consults for the button that hides the table.
 */
#include "app/attribute_table.h"

#include "app/field_explanations.h"
#include "app/long_text_window.h"

namespace morvek {
namespace {

void showPicture()
{
    showNotice("Bilder werden nur in der CD-ROM-Version gezeigt!");
}

} // namespace

AttributeTable::AttributeTable(QWidget* window, QWidget* toolbar)
    : lblTabellenerklaerung(window, "lblTabellenerklaerung", {11040, 4000, 4095, 195}, {}, Weight::Bold),
      ListView1(window, "ListView1", {11040, 4200, 4095, 6720},
                {{"Spalte", 1200_twips}, {"Information", 9000_twips}}),
      cmdFassadenbild(toolbar, "cmdFassadenbild", onToolbar(9600), Picture::Facade, "Fassadenbild zeigen"),
      cmdBlockbild(toolbar, "cmdBlockbild", onToolbar(9960), Picture::Block, "Blockbild zeigen"),
      cmdInformationUnsichtbar(toolbar, "cmdInformationUnsichtbar", onToolbar(12000, 1575),
                               "Tabelle nicht zeigen")
{
    lblTabellenerklaerung.setColour(QPalette::WindowText, 0x000040_bgr);
    ListView1.hide();
    cmdFassadenbild.hide();
    cmdBlockbild.hide();
    cmdInformationUnsichtbar.hide();

    on(ListView1, &ListView::leftClicked, [this] { explainSelectedRow(); });
    onClick(cmdFassadenbild, showPicture);
    onClick(cmdBlockbild, showPicture);
    onClick(cmdInformationUnsichtbar, [this] {
        ListView1.hide();
        hideExplanation();
        cmdInformationUnsichtbar.hide();
    });
}

void AttributeTable::list(std::vector<Field> fields)
{
    // Both copies must be replaced together, or a selected row would index the wrong field.
    // varSpaltenname stays, so a choice made for one house still counts for the next.
    m_fields = std::move(fields);
    QList<QStringList> rows;
    for (const Field& field : m_fields)
        rows << QStringList{field.Name, field.ValueAsString()};
    ListView1.setEnabled(!rows.isEmpty());
    ListView1.setRows(rows);
}

Value AttributeTable::valueOf(const QString& name) const
{
    // The first match wins, and a missing field gives a default-made Value, which callers such as
    // `Identify` test through its members.
    for (const Field& field : m_fields)
        if (field.Name.compare(name, Qt::CaseInsensitive) == 0)
            return field.value;
    return {};
}

void AttributeTable::show()
{
    ListView1.show();
    cmdFassadenbild.show();
    cmdBlockbild.show();
    cmdInformationUnsichtbar.setVisible(m_fullScreen);
}

void AttributeTable::withdraw()
{
    ListView1.hide();
    hideExplanation();
    varSpaltenname.clear();
}

std::optional<Field> AttributeTable::takeSelectedRow()
{
    const auto row = ListView1.selectedRow();
    if (!row)
        return std::nullopt;
    const Field& field = m_fields[size_t(*row)];
    varSpaltenname = field.Name;
    // Returned as a copy, so the caller's field survives the next `list`.
    return field;
}

std::optional<Field> AttributeTable::takeChosenRow()
{
    return varSpaltenname.isEmpty() ? std::nullopt : takeSelectedRow();
}

void AttributeTable::setLayout(const Layout& layout)
{
    m_fullScreen = layout.fullScreen;
    ListView1.setVisible(!m_fullScreen);
    lblTabellenerklaerung.setVisible(!m_fullScreen);
    lblTabellenerklaerung.setAutoFillBackground(m_fullScreen); // it then lies over the map
    // Hidden in both layouts; in full screen it comes back with the table in `show`.
    cmdInformationUnsichtbar.hide();
}

void AttributeTable::explainSelectedRow()
{
    // Not `takeChosenRow`, because this very click makes the choice.
    const auto field = takeSelectedRow();
    if (!field)
        return;
    // A long text takes precedence over a picture. The short explanation follows in either case,
    // and is empty for an unknown name.
    if (const QString title = longTextTitleOf(field->Name); !title.isEmpty())
        FormBelastung(ListView1.window(), title, field->ValueAsString()).exec();
    else if (isPictureField(field->Name))
        showPicture();
    lblTabellenerklaerung.setText(explanationOf(field->Name));
    lblTabellenerklaerung.show();
}

} // namespace morvek
