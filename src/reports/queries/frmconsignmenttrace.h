#pragma once

#include "reports/queries/core/consignmenttrace.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableWidget;
namespace appclock {
class Timer;
}

namespace reports {

// frmManifestQuery: a consignment number typed and Enter shows its booking, outgoing
// manifests, non-delivery entries and incoming manifests (traceConsignment) and its
// status, which blinks red and yellow from the first consignment found. Not a report
// declaration: one number looked up into labels and three grids of its own, with no
// filters, read, print or export of a report.
class ConsignmentTraceWindow : public QDialog {
    Q_OBJECT
public:
    explicit ConsignmentTraceWindow(QWidget *parent = nullptr);

    QLineEdit *txtConsignNo = nullptr;
    QLabel *lblBranch = nullptr;
    QLabel *lblBookingDate = nullptr, *lblMode = nullptr, *lblDestination = nullptr, *lblAmount = nullptr,
           *lblWeight = nullptr, *lblDocumentType = nullptr, *lblBranchName = nullptr, *lblPickup = nullptr,
           *lblPodDate = nullptr, *lblFromAddress1 = nullptr, *lblFromAddress2 = nullptr, *lblFromAddress3 = nullptr,
           *lblToAddress1 = nullptr, *lblToAddress2 = nullptr, *lblToAddress3 = nullptr, *lblDeliveryStatus = nullptr;
    QTableWidget *msgQuery = nullptr, *msgNonDel = nullptr, *msgInc = nullptr;
    appclock::Timer *Timer1 = nullptr;

    // Enter in the number box: one lookup.
    void txtConsignNo_Enter();
    // One blink tick.
    void Timer1_Timer();
    bool blinking() const { return m_blink; }

private:
    bool m_blink = false;

    void ClearDetails();
    void showTrace(const ConsignmentTrace &t);
};

// The key filter of the number box: codes 33 to 47 and 58 to 126 dropped.
int consignmentKey(int code);

}  // namespace reports
