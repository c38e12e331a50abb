#pragma once

#include "reports/queries/core/invoicequery.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmQuery: the invoice query, with its cascade of lists and the sender's live search.
class InvoiceQueryWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit InvoiceQueryWindow(QWidget *parent = nullptr);

    QLineEdit *txtConsignNo = nullptr, *txtPartyName = nullptr;
    QComboBox *cboDestination = nullptr, *cboPartyCode = nullptr, *cboBranchCode = nullptr;
    QPushButton *cmdShow = nullptr;

    void cmdShow_Click() { cmdPreview_Click(); }
};

ReportDeclaration invoiceQueryDeclaration();
InvoiceFilter invoiceFilterOf(const FilterValues &v);

}  // namespace reports
