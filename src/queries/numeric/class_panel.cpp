/*
 * Runs the controls of the numeric query. Entering the column box takes the selected table row,
 * opens the class panel and emits columnTaken; the draw button emits drawRequested. The panel
 * computes no limits: settings() hands out the texts as they stand, and setLimits, setMaximum and
 * reset let the owner write back. Sizes and colours are stored in class order, and the limit at
 * index k parts the classes at k and k + 1.
 */
#include "queries/numeric/class_panel.h"

#include "platform/data/numbers.h"
#include "platform/ui/style.h"

namespace morvek {

ClassPanel::ClassPanel(QWidget* frameAbfragen, TableSelection selectedRow)
    : lblQuantitAbfrage(frameAbfragen, "lblQuantitAbfrage", {5760, 525, 1830, 195},
                        "Numerische Abfrage:", Weight::Bold),
      txtQuantitAbfrage(frameAbfragen, "txtQuantitAbfrage", {7600, 480, 1335, 285}, NoField, Weight::Bold),
      frmKlassen(frameAbfragen, "frmKlassen", {7600, 600, 3135, 2775})
{
    // Each limit stands half a row down, between the two classes that it parts.
    constexpr int Row = 240;
    // Limit 1 spans 360 to 600 and so is centred on 480, where the row of class 1 ends and that of
    // class 2 begins.
    for (int k = 1; k <= int(LimitCount); ++k) {
        TextBox& limit = txtKlasse.emplace_back(&frmKlassen, numbered("txtKlasse", k),
                                                Place{0, k * Row + Row / 2, 975, Row}, NoLimit);
        // The handler keeps a reference to its box. A deque leaves it valid while more boxes are
        // added at the back; a vector could move them.
        on(limit, &TextBox::entered, [&limit] { limit.clear(); });
    }
    for (int k = 1; k <= int(ClassCount); ++k) {
        cboQuantitGroesse.emplace_back(&frmKlassen, numberedFromSecond("cboQuantitGroesse", k),
                                       Place{960, k * Row, 855, Row}, NoSize, NumericSizes.texts());
        cboNumFarbe.emplace_back(&frmKlassen, numbered("cboNumFarbe", k), Place{1800, k * Row, 1215, Row},
                                 NoColour, NumFarbenTabelle.texts());
    }
    // The buttons are members and exist before this body creates the boxes, so without these calls
    // they would come ahead of the boxes in the tab order.
    QWidget::setTabOrder(&cboNumFarbe.back(), &cmdKlassenZurück);
    QWidget::setTabOrder(&cmdKlassenZurück, &cmdQuantitAbfrZeichnen);

    frmKlassen.setAccessibleName("Klassen/Symbolgrößen ändern:");
    lblMax1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblMaximum2.setAlignment(Qt::AlignCenter);
    lblMaximum2.setFrameShape(QFrame::StyledPanel);
    txtQuantitAbfrage.setColour(QPalette::Text, PromptColour);
    // The frame begins at 600, within the box's span of 480 to 765, and as the later sibling it
    // would cover the box.
    txtQuantitAbfrage.raise();
    lblQuantitAbfrage.hide();
    txtQuantitAbfrage.hide();
    frmKlassen.hide();

    on(txtQuantitAbfrage, &TextBox::entered, [this, selectedRow] { takeFromTable(selectedRow()); });
    on(txtKlasse.front(), &TextBox::left, [this] { questionFirstLimit(); });
    onClick(cmdKlassenZurück, [this] { resetClasses(); });
    onClick(cmdQuantitAbfrZeichnen, [this] { emit drawRequested(); });
}

void ClassPanel::offer()
{
    lblQuantitAbfrage.show();
    txtQuantitAbfrage.show();
}

ClassSettings ClassPanel::settings() const
{
    ClassSettings settings{txtQuantitAbfrage.text()};
    std::ranges::transform(txtKlasse, settings.limits.begin(), &TextBox::text);
    std::ranges::transform(cboQuantitGroesse, settings.sizes.begin(), &ComboBox::text);
    std::ranges::transform(cboNumFarbe, settings.colours.begin(), &ComboBox::text);
    return settings;
}

void ClassPanel::setLimits(const LimitTexts& limits)
{
    for (size_t k = 0; k < LimitCount; ++k)
        txtKlasse[k].setText(limits[k]);
}

void ClassPanel::setMaximum(double maximum)
{
    lblMaximum2.setText(formatNumber(maximum));
}

void ClassPanel::reset(const NumericReset& parts)
{
    // Each flag acts by itself, so the column can be cleared while the limits stay, or the other
    // way round.
    if (parts.column) {
        txtQuantitAbfrage.setText(NoField);
        txtQuantitAbfrage.setColour(QPalette::Text, PromptColour);
    }
    if (parts.maximum)
        lblMaximum2.clear();
    if (parts.limits)
        setLimits(NoLimits);
    if (parts.closesPanel)
        frmKlassen.hide();
}

void ClassPanel::takeFromTable(const std::optional<Field>& row)
{
    // Without a row the message is all that happens: an earlier column and the panel stay as they
    // are.
    if (!row)
        return showRefusal("In der Tabelle eine Spalte auswählen!");
    txtQuantitAbfrage.setText(row->Name);
    txtQuantitAbfrage.setColour(QPalette::Text, TextColour);
    frmKlassen.show();
    // Emitted last, so that a receiver that calls settings() already finds the new column.
    emit columnTaken();
}

void ClassPanel::questionFirstLimit()
{
    const QString limit = txtKlasse.front().text();
    // This compares texts and only warns; the entry stays in the box. A "0" passes, because it
    // asks for a computed limit.
    if (limit.isEmpty() || limit == "1")
        showRefusal("Dieser Wert muß größer als 1 sein!");
}

void ClassPanel::resetClasses()
{
    // settleLimits later replaces these limits with computed ones. NoSize is no entry of
    // NumericSizes, so each class falls back to its default size. The chosen colours stay.
    setLimits(NoLimits);
    for (ComboBox& size : cboQuantitGroesse)
        size.setText(NoSize);
}

} // namespace morvek
