#pragma once

#include "platform/ui/controls.h"

#include <QTreeWidget>

namespace morvek {

/// Rows of plain texts under column headings.
class ListView : public Control<QTreeWidget> {
    Q_OBJECT

public:
    struct Heading {
        QString text;
        Twips width;
    };

    ListView(QWidget* container, const QString& name, Place place, const std::vector<Heading>& headings);

    /// Selects the first row.
    void setRows(const QList<QStringList>& rows);

    std::optional<int> selectedRow() const;

    void scrollTo(const QModelIndex& index, ScrollHint hint) override;

signals:
    void leftClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace morvek
