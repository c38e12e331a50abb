/*
 * Prints up to three consignments together on one P.O.D. sheet. An option button sets how many
 * number boxes count; Enter in a box runs confirm, which looks the number up and then moves to the
 * next box, or enables Reprint at the last one. reprint hands the typed texts to printPodSheet,
 * shows the notice that comes back, if there is one, and empties the boxes it used. The chosen
 * count is not stored: confirm and reprint both read it from the options through chosenForms.
 */
#include "reprint/frmpodformreprint.h"
#include "common/keyrouter.h"

#include "common/message.h"
#include "data/dberror.h"
#include "reprint/podsheet.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reprint {

PodFormReprintWindow::PodFormReprintWindow(QWidget *parent)
    : ReprintForm(parent, QStringLiteral("frmPODFormReprint"), QStringLiteral("P.O.D. Form Reprint."),
                  QStringLiteral("P.O.D. Form Reprint"), QStringLiteral("lblTitle"))
{
    auto *frame = new QGroupBox(QStringLiteral("Select No. Of P.O.D'S"), this);
    frame->setObjectName(QStringLiteral("fraSelection"));
    auto *options = new QVBoxLayout(frame);
    const QString optCaptions[] = {QStringLiteral("&One"), QStringLiteral("&Two"), QStringLiteral("T&hree")};
    const QString optNames[] = {QStringLiteral("optOne"), QStringLiteral("optTwo"), QStringLiteral("optThree")};
    // The shared parent frame makes the options exclusive, so at most one is checked. Giving an
    // option the focus does not check it, so the boxes can be reached with none chosen.
    for (int i = 0; i < 3; ++i) {
        m_opt[i] = new QRadioButton(optCaptions[i], frame);
        m_opt[i]->setObjectName(optNames[i]);
        ui::KeyRouter::install(m_opt[i])
            ->on(Qt::Key_Return, [this] { m_box[0]->setFocus(); })
            ->on(Qt::Key_Escape, [this] { m_exit->setFocus(); });
        options->addWidget(m_opt[i]);
    }
    addWide(frame);
    const QString boxNames[] = {QStringLiteral("txtOne"), QStringLiteral("txtTwo"), QStringLiteral("txtThree")};
    const QString labels[] = {QStringLiteral("1st Con. No."), QStringLiteral("2nd Con. No."), QStringLiteral("3rd Con. No.")};
    const QString labelNames[] = {QStringLiteral("lblOne"), QStringLiteral("lblTwo"), QStringLiteral("lblThree")};
    for (int i = 0; i < 3; ++i) {
        // Every character typed goes in: the number is looked up as typed at Enter.
        m_box[i] = textBox(boxNames[i]);
        m_box[i]->setMaxLength(14);
        addRow(caption(labels[i], labelNames[i]), m_box[i]);
    }
    m_reprint = button(QStringLiteral("&Reprint"), QStringLiteral("cmdReprint"));
    m_exit = button(QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    addButtons({m_reprint, m_exit});
    connect(m_reprint, &QPushButton::clicked, this, &PodFormReprintWindow::reprint);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    // Stays off until confirm has passed the last box that counts.
    m_reprint->setEnabled(false);
    m_opt[0]->setFocus();
}

int PodFormReprintWindow::chosenForms() const
{
    for (int i = 0; i < 3; ++i)
        if (m_opt[i]->isChecked()) return i + 1;
    return 0;
}


bool PodFormReprintWindow::onKey(QLineEdit *box, int key)
{
    if (key == Qt::Key_Escape) {
        m_exit->setFocus();
        return true;
    }
    // Return and the keypad's Enter are both consumed here, even when confirm finds the box blank
    // and does nothing.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    confirm(box);
    return true;
}

void PodFormReprintWindow::confirm(QLineEdit *box)
{
    if (box->text().trimmed().isEmpty()) return;
    // Any booking of the month passes; a number the sheet's own query does not find (another
    // machine or branch, by hand) is refused when Reprint is pressed.
    bool found = false;
    try {
        found = podSheetNumberExists(PodSheetContext::fromSession(), box->text());
    } catch (const db::DbError &e) {
        // A failed lookup keeps the typed number, so Enter can simply be pressed again; a number
        // that is not found is cleared below.
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    if (!found) {
        ui::showMessage(QStringLiteral("ConsignmentNo Not Found"), {}, ui::Icon::Information, ui::Buttons::Ok, this);
        box->clear();
        box->setFocus();
        return;
    }
    // With Three chosen, the first box gives index 0 and 3 > 1 moves on to the second; the third
    // gives index 2 and 3 == 3 enables Reprint. A box beyond the chosen count, or no choice at
    // all, matches neither branch and the focus stays put.
    const int index = box == m_box[0] ? 0 : box == m_box[1] ? 1 : 2;
    const int forms = chosenForms();
    if (forms == index + 1) {
        m_reprint->setEnabled(true);
        m_reprint->setFocus();
    } else if (forms > index + 1) {
        m_box[index + 1]->setFocus();
    }
}

void PodFormReprintWindow::reprint()
{
    const int forms = chosenForms();
    if (forms == 0) return;
    QStringList typed;
    // Boxes past the chosen count are neither sent nor cleared.
    for (int i = 0; i < forms; ++i) typed << m_box[i]->text();
    const PodSheetResult r = printPodSheet(PodSheetContext::fromSession(), typed);
    if (!r.notice.message.isEmpty()) ui::showMessage(r.notice.message, r.notice.title, ui::Icon::Information, ui::Buttons::Ok, this);
    for (int i = 0; i < forms; ++i) m_box[i]->clear();
    m_exit->setFocus();
}

}  // namespace reprint
