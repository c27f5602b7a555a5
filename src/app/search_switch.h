#pragma once

#include "windows/search_window.h"

namespace morvek {

/// The search switch on the toolbar, and the window that it shows and hides.
class SearchSwitch : public QObject {
    Q_OBJECT

public:
    SearchSwitch(QWidget* toolbar, const ProgramFolder& folder);

    bool isTicked() const { return chkAccessTabelle.isChecked(); }

    /// Made on its first use, and anew after it was closed. Throws if the database cannot be read.
    FormAccess& window();

signals:
    void switchedOn();

    // Of whichever window there is.
    void searched(const morvek::CategoryRenderer& result);
    void resultRemoved();

private:
    void followSwitch();

    ProgramFolder m_folder;
    std::optional<SearchTable> m_table; ///< read once per run, as nothing changes it
    PictureSwitch chkAccessTabelle;
    QPointer<FormAccess> formAccess; ///< owned by the main window
};

} // namespace morvek
