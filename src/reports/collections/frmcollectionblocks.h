#pragma once

#include "reports/collections/core/collectionblocks.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmUserCollection and frmSystemWiseCollectionReport: one declaration, a block per
// user (the menu's scope, booked-branch list) or per machine (machine list).
enum class BlocksKind { User, System };
ReportDeclaration collectionBlocksDeclaration(BlocksKind kind, const screenargs::Report &report);

class CollectionBlocksWindow : public ReportScreen {
    Q_OBJECT
public:
    using Kind = BlocksKind;
    CollectionBlocksWindow(Kind kind, const screenargs::Report &report, QWidget *parent = nullptr);

    QDateEdit *dtpCollectionDate = nullptr;
    QComboBox *cboList = nullptr;        // cboBranch (users) or cboSystem (machines)
    QPushButton *cmdView = nullptr;
};

}  // namespace reports
