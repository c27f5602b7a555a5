/*
 * Fills a flat tree widget with rows of text, tells which row is selected, and reports left clicks
 * only after the base class has handled the release.
 */
#include "platform/ui/list_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace morvek {

ListView::ListView(QWidget* container, const QString& name, Place place, const std::vector<Heading>& headings)
    : Control(container, name, place)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    setColumnCount(int(headings.size()));
    for (int column = 0; const Heading& heading : headings) {
        headerItem()->setText(column, heading.text);
        setColumnWidth(column++, toPixels(heading.width));
    }
}

void ListView::setRows(const QList<QStringList>& rows)
{
    clear();
    // Each row is a copy, so the caller's texts keep their line breaks. Uniform row heights leave
    // no room for a second line.
    for (QStringList row : rows)
        addTopLevelItem(new QTreeWidgetItem(row.replaceInStrings("\n", " ")));
    // Without rows the item is null, and nothing becomes current.
    setCurrentItem(topLevelItem(0));
}

std::optional<int> ListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first().row());
}

// Never sideways: a click into a wide column would push the first one out of sight.
void ListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int sideways = horizontalScrollBar()->value();
    QTreeWidget::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so that a handler of the click finds the selection settled.
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit leftClicked();
}

} // namespace morvek
