// The day list of the book register: Edit, Delete and View list a day's books;
// a row is taken into the entry fields, deleted after a question, or only shown.
#include "masters/bookscreen.h"

#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace masters {

namespace {

const QStringList kBookDayHeadings{QStringLiteral("S No."),      QStringLiteral("Entry Date"),    QStringLiteral("Branch Name"),
                            QStringLiteral("Staff Name"), QStringLiteral("Cons Start No"), QStringLiteral("Cons End No"),
                            QStringLiteral("Book Type"),  QStringLiteral("B Code"),        QStringLiteral("Total Docs"),
                            QStringLiteral("Paid Amt"),   QStringLiteral("B Mode")};
const QList<int> kBookDayWidthsTwips{800, 1000, 2000, 1800, 1400, 1400, 1400, 900, 1000, 1000, 1000};

QString rupeesText(qint64 paise)
{
    return paise % 100 == 0 ? QString::number(paise / 100) : books::paiseText(paise);
}

void selectItem(QComboBox *box, const QString &text)
{
    const int i = box->findText(text.trimmed());
    box->setCurrentIndex(i >= 0 ? i : box->count() - 1);  // none matching: the last item stays
}

}  // namespace

void BookRegisterWindow::cmdEdit_Click()
{
    m_mode = QStringLiteral("E");
    ControlClear();
    afterListing(FillBookGrid());
}

void BookRegisterWindow::cmdDelete_Click()
{
    m_mode = QStringLiteral("D");
    ControlClear();
    const bool rows = FillBookGrid();
    EnableEntryFields(!rows);
    ButtonEnable(!rows);
    setEnabled({QStringLiteral("cmdSave")}, false);
}

void BookRegisterWindow::cmdView_Click()
{
    m_mode = QStringLiteral("V");
    ControlClear();
    EnableEntryFields(false);
    ButtonEnable(false);
    const bool rows = FillBookGrid();
    ControlClear();
    afterListing(rows);
}

void BookRegisterWindow::afterListing(bool rows)
{
    EnableEntryFields(!rows);
    ButtonEnable(!rows);
}

bool BookRegisterWindow::FillBookGrid()
{
    // The first listing after a command (frame still hidden) covers every branch.
    const QString branch = fraDisplay->isVisible() ? cboBranchCode->currentText().trimmed() : QString();
    msgDaily->clear();
    msgDaily->setColumnCount(kBookDayHeadings.size());
    msgDaily->setHorizontalHeaderLabels(kBookDayHeadings);
    for (int c = 0; c < kBookDayWidthsTwips.size(); ++c) msgDaily->setColumnWidth(c, kBookDayWidthsTwips[c] / 15);
    m_rows.clear();
    try {
        m_rows = books::dayBooks(gcnMain(), gcnConfig(), dtpEditDate->date(), branch);
    } catch (const db::DbError &err) {
        showNotice({failureText(QStringLiteral("The books could not be read."), err.message()), session().gstrCompanyName});
    }
    msgDaily->setRowCount(m_rows.size() + 1);  // one empty row below the books
    for (int r = 0; r < m_rows.size(); ++r) {
        const books::BookRow &b = m_rows[r];
        const QStringList cells{QString::number(r + 1),
                                b.entryDate.toString(QStringLiteral("dd-MMM-yy")),
                                b.branchName,
                                b.staffName,
                                QString::number(b.start),
                                QString::number(b.end),
                                b.bookType,
                                b.branchCode,
                                QString::number(b.totalDocs),
                                rupeesText(b.paidPaise),
                                b.bookingMode};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment((c == 8 || c == 9 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            msgDaily->setItem(r, c, item);
        }
    }
    fraDisplay->show();
    msgDaily->show();
    msgDaily->setEnabled(true);
    if (!m_rows.isEmpty()) msgDaily->setCurrentCell(0, 0);
    dtpEditDate->setEnabled(true);
    focusControl(dtpEditDate);
    return !m_rows.isEmpty();
}

void BookRegisterWindow::gridEnter()
{
    const int row = msgDaily->currentRow();
    if (row < 0 || row >= m_rows.size()) return;  // the empty row counts as no row
    if (m_mode == QLatin1String("E")) takeRow(row);
    else if (m_mode == QLatin1String("D")) deleteRow(row);
}

void BookRegisterWindow::takeRow(int row)
{
    const books::BookRow &b = m_rows[row];
    EnableEntryFields(true);
    m_key = b.key();
    dtpEntryDate->setDate(b.entryDate);
    lblBranchNameValue->setText(b.branchName);
    txtStaffName->setText(b.staffName);
    txtConsStartNo->setText(QString::number(b.start));
    txtConsEndNo->setText(QString::number(b.end));
    selectItem(cboBType, b.bookType);
    txtBranchCode->setText(b.branchCode);
    lblTotalDocs->setText(QString::number(b.totalDocs));
    txtPaidAmount->setText(QString::number(b.paidPaise / 100));
    selectItem(cboBookingMode, b.bookingMode);
    fraDisplay->hide();
    focusControl(dtpEntryDate);
}

void BookRegisterWindow::deleteRow(int row)
{
    if (!ui::askYesNo(QStringLiteral("Do you want to Delete     "), {}, true, this)) return;
    const Outcome out = books::deleteBook(gcnMain(), m_rows[row].key(), session().gstrCompanyName);
    if (out.kind == Outcome::Kind::Failed) {
        showNotice(out.notice);
        return;
    }
    if (!out.notice.message.isEmpty())
        ui::showMessage(out.notice.message, out.notice.title, ui::Icon::Information, ui::Buttons::Ok, this);
    msgDaily->clearContents();
    msgDaily->setRowCount(1);
    m_rows.clear();
    fraDisplay->hide();
    ButtonEnable(true);
    setEnabled({QStringLiteral("cmdSave")}, false);
    focusControl(QStringLiteral("cmdNew"));
}

}  // namespace masters
