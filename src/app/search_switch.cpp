/*
 * Keeps the toolbar switch and the search window in step. Ticking shows the window, made if there
 * is none; unticking hides it but keeps it. A window that reports itself finished is dropped and
 * unticks the switch.
 */
#include "app/search_switch.h"

#include "app/layout.h"

namespace morvek {

SearchSwitch::SearchSwitch(QWidget* toolbar, const ProgramFolder& folder)
    : m_folder(folder), chkAccessTabelle(toolbar, "chkAccessTabelle", onToolbar(1380), Picture::SearchTable,
                                         "Suchtabelle zeigen")
{
    onToggle(chkAccessTabelle, [this] { followSwitch(); });
}

FormAccess& SearchSwitch::window()
{
    if (!formAccess) {
        // If reading throws, both members stay empty, so the next call tries again.
        if (!m_table)
            m_table = FormAccess::openTable(m_folder);
        formAccess = new FormAccess(chkAccessTabelle.window(), *m_table);
        connect(formAccess, &FormAccess::searched, this, &SearchSwitch::searched);
        connect(formAccess, &FormAccess::resultRemoved, this, &SearchSwitch::resultRemoved);
        connect(formAccess, &FormAccess::finished, this, [this] {
            std::exchange(formAccess, nullptr)->deleteLater(); // its own handler is still running
            // This sets off followSwitch(), which finds the pointer already empty and has nothing
            // to hide.
            chkAccessTabelle.setChecked(false);
        });
    }
    return *formAccess;
}

void SearchSwitch::followSwitch()
{
    if (!isTicked()) {
        if (formAccess)
            formAccess->hide();
        return;
    }
    m_folder.makeCurrent();
    // A failure unticks the switch, so it does not stay ticked without a window on show.
    if (reportingErrors([this] { window().show(); }))
        emit switchedOn();
    else
        chkAccessTabelle.setChecked(false);
}

} // namespace morvek
