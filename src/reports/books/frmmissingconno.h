#pragma once

#include "reports/books/core/missingconno.h"
#include "reports/screen/reportscreen.h"

#include <memory>

namespace reports {

// frmMissConNo: the numbers of a day's books missing from a day's outgoing manifests;
// Print lists the missing numbers of the last Screen, three to a line.
class MissingConNoWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit MissingConNoWindow(QWidget *parent = nullptr);

    QDateEdit *dtpConBDate = nullptr;
    QComboBox *cboBCode = nullptr;
    QDateEdit *dtpManifestDate = nullptr;
    QPushButton *cmdScreen = nullptr;

    void cmdScreen_Click() { cmdPreview_Click(); }
};

// The last Screen's grid rows (Print prints them).
struct MissingShown {
    QList<QVariantList> rows;
};
ReportDeclaration missingConNoDeclaration(const std::shared_ptr<MissingShown> &shown);

}  // namespace reports
