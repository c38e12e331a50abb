#include "reprint/frmcashreprint.h"

#include "common/message.h"
#include "reprint/cashbill.h"
#include "session/session.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace reprint {

CashReprintWindow::CashReprintWindow(QWidget *parent)
    : ReprintForm(parent, QStringLiteral("frmCashReprint"), QStringLiteral("Cash Consignment Reprint"),
                  QStringLiteral("Cash Consignment Reprint"))
{
    m_number = textBox(QStringLiteral("txtConsignNo"));
    m_number->setMaxLength(20);
    addRow(caption(QStringLiteral("Consignment No."), QStringLiteral("Label2")), m_number);
    m_reprint = button(QStringLiteral("&Reprint"), QStringLiteral("cmdReprint"));
    m_exit = button(QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    addButtons({m_reprint, m_exit});
    connect(m_reprint, &QPushButton::clicked, this, &CashReprintWindow::reprint);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    m_number->setFocus();
}

bool CashReprintWindow::onKey(QLineEdit *box, int key)
{
    if (box != m_number) return false;
    if (key == Qt::Key_Escape) {
        m_exit->setFocus();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (typedNumber(box->text()) <= 0) {
        ui::showMessage(QStringLiteral("Enter the correct ConsignmentNo"), {}, ui::Icon::Information, ui::Buttons::Ok, this);
        box->setFocus();
    } else {
        m_reprint->setFocus();
    }
    return true;
}

void CashReprintWindow::reprint()
{
    const CashBillResult r = printDuplicateCashBill(CashBillContext::fromSession(), m_number->text());
    if (r.kind != CashBillResult::Kind::Refused) m_number->setText(r.boxText);
    if (!r.notice.message.isEmpty())
        ui::showMessage(r.notice.message, r.notice.title,
                        r.kind == CashBillResult::Kind::Failed ? ui::Icon::Critical : ui::Icon::Information,
                        ui::Buttons::Ok, this);
    if (r.kind == CashBillResult::Kind::NotFound) m_number->setFocus();
    else if (r.kind == CashBillResult::Kind::Failed || r.kind == CashBillResult::Kind::PrinterFailed) m_exit->setFocus();
}

}  // namespace reprint
