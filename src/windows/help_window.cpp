/*
 * Shows the help text and moves through it by topic or by typed search. Paging and picking a topic
 * both end in showTopic, which looks for the topic's heading. The typed search passes the focus
 * back and forth: Enter in the box finds a hit and moves to the text, Enter in the text stores the
 * hit's position and returns to the box, and the next Enter searches on from there.
 */
#include "windows/help_window.h"

#include "windows/print_confirmation.h"

#include <QKeyEvent>

namespace morvek {
namespace {

RichText readHelpText(const QString& path)
{
    const QByteArray source = readFile(path);
    if (!isRtf(source))
        throw Error::reading(path, "Sie enthält keinen Text im RTF-Format.");
    return readRtf(source);
}

} // namespace

const QStringList FormHilfe::Topics{"Navigationsleiste",
                                    "Ebenen",
                                    "Themen anzeigen",
                                    "Maßstab, Maßleiste, Entfernung",
                                    "Erläuterungen zu der Tabelle",
                                    "Bemerkungen zur Datenbank",
                                    "Quellen",
                                    "Die Software",
                                    ""};

FormHilfe::FormHilfe(QWidget* owner, const ProgramFolder& folder, Printer& printer, int& varThemaIndex)
    : Form(owner, "formHilfe", " Hilfe", Closable | Qt::WindowMaximizeButtonHint),
      varThemaIndex(varThemaIndex)
{
    // Throws for a file that is missing or not RTF, so the constructor fails and no help window
    // comes up.
    RTF1.setRichText(readHelpText(folder.file("Hilfe.rtf")));
    RTF1.installEventFilter(this);
    lblSuchen.setFont(designFont(Weight::Normal, 12));
    cboSuchen.setFocus();

    m_menu.addAction("&Schließen", [this] { close(); })->setObjectName("mnuSchließen");
    m_menu.addAction("&Drucken", [this, &printer] { FrmMeldung(this, printer, RTF1.printJob()).exec(); })
        ->setObjectName("mnuDrucken");
    // The menu bar takes its height from the window itself, so it is added to the designed sizes.
    const QSize menu(0, m_menu.sizeHint().height());
    setMinimumSize(clientSize(8900_twips, 2400_twips) + menu);
    resize(clientSize(11655_twips, 7410_twips) + menu);

    on(cboSuchen, &ComboBox::picked, [this] { showTopic(); });
    on(cboSuchen, &ComboBox::enterPressed, [this] { searchTerm(); });
    onClick(cmdAnfang, [this] { pageTo(0); });
    // The constructor's parameter hides the member of the same name, hence this->.
    onClick(cmdVor, [this] { pageTo(this->varThemaIndex - 1); });
    onClick(cmdZurück, [this] { pageTo(this->varThemaIndex + 1); });
    // One past the last index on purpose; pageTo clamps 9 to 8.
    onClick(cmdEnde, [this] { pageTo(int(Topics.size())); });
}

void FormHilfe::resizeEvent(QResizeEvent*)
{
    m_menu.resize(width(), m_menu.sizeHint().height());
    m_client.setGeometry(rect().adjusted(0, m_menu.height(), 0, 0));
    // The text box starts at 60, 840 twips, so taking off 120 and 930 leaves margins of 60 on the
    // right and 90 at the bottom.
    RTF1.resize(m_client.size() - clientSize(120_twips, 930_twips));
}

// The text takes no key but Enter.
bool FormHilfe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &RTF1 || event->type() != QEvent::KeyPress)
        return Form::eventFilter(watched, event);
    if (isEnter(*static_cast<QKeyEvent*>(event)))
        rememberHit();
    // Reports the key as handled, so the text box never gets it.
    return true;
}

void FormHilfe::pageTo(int index)
{
    const int last = int(Topics.size()) - 1;
    // Writes through the reference to the caller's variable, which is how the topic outlasts this
    // window.
    varThemaIndex = std::clamp(index, 0, last);
    cmdAnfang.setEnabled(varThemaIndex > 0);
    cmdVor.setEnabled(varThemaIndex > 0);
    cmdZurück.setEnabled(varThemaIndex < last);
    cmdEnde.setEnabled(varThemaIndex < last);
    cboSuchen.setCurrentIndex(varThemaIndex);
    // Must come before showTopic, which searches for whatever the box contains.
    cboSuchen.setEditText(Topics[varThemaIndex]);
    showTopic();
}

void FormHilfe::showTopic()
{
    RTF1.setSelectionStart(RTF1.length());
    RTF1.setFocus();
    RTF1.find(cboSuchen.text().trimmed(), 0, QTextDocument::FindWholeWords);
}

void FormHilfe::searchTerm()
{
    // A remembered position at or past the end of the text starts the search over from the top.
    const bool wraps = varSuchPosition >= RTF1.length();
    if (wraps)
        varSuchPosition = 0;
    RTF1.setSelectionStart(wraps ? 1 : RTF1.length());
    RTF1.setFocus();
    // Starts one behind the remembered hit, or the same one would be found again: after a hit at
    // 120 the search begins at 121.
    RTF1.find(cboSuchen.text().trimmed(), varSuchPosition + 1);
}

void FormHilfe::rememberHit()
{
    varSuchPosition = RTF1.selectionStart();
    RTF1.setSelectionStart(varSuchPosition + 1);
    cboSuchen.setFocus();
}

} // namespace morvek
