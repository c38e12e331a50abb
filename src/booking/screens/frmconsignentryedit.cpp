#include "booking/screens/frmconsignentry.h"

#include "booking/save/consignentrysave.h"
#include "booking/screens/manualeditframe.h"
#include "common/message.h"
#include "data/database.h"
#include "session/session.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

// The manual consignment entry's views over the entry fields: the outgoing manifests of the
// number (F3) and the edit mode of the entered rows (F2, ManualEditFrame), whose leaving
// gives the entry back.
namespace booking {

void ConsignEntryWindow::ShowManifestDetails()
{
    msgQuery->clearContents();
    msgQuery->setRowCount(1);
    try {
        const QList<QStringList> rows = manifestRowsOf(gcnMain(), static_cast<qint64>(numberOf(txtConsignNo->text())));
        msgQuery->setRowCount(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 7; ++c) msgQuery->setItem(r, c + 1, new QTableWidgetItem(rows[r][c]));
    } catch (const db::DbError &err) {
        ui::showMessage(err.message(), kEntryTitle, ui::Icon::Critical);
        return;
    }
    fraManifest->show();
    fraManifest->raise();
    msgQuery->setFocus();
}

void ConsignEntryWindow::openEditMode()
{
    mstrGridCaller = QStringLiteral("ConsignGrid");
    EnableEntryFields(false);
    fraEntry->hide();
    if (fraEdit->open()) return;
    fraEntry->show();
    mstrGridCaller.clear();
    EnableEntryFields(true);
    focus(txtConsignNo);
}

// Leaving the edit mode shows the entry fields again: opened from the number box, the
// entry goes on there; else New has the focus. A party change re-rates its row: the next
// save from the weight shows that amount, and the new party's address lines are the sender
// lines offered to the next notes.
void ConsignEntryWindow::connectEditMode()
{
    connect(fraEdit, &ManualEditFrame::partyChanged, this, [this](double amount, const QStringList &lines) {
        mdblRerateAmount = amount;
        for (int i = 0; i < 4; ++i) mstrFromAddress[i] = lines.value(i);
    });
    connect(fraEdit, &ManualEditFrame::left, this, [this] {
        fraEntry->show();
        if (mstrGridCaller == u"ConsignGrid") {
            EnableEntryFields(true);
            focus(txtConsignNo);
            mstrGridCaller.clear();
        } else {
            cmdNew->setFocus();
        }
    });
}

}  // namespace booking
