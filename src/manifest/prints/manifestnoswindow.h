#pragma once

#include "editor/tableeditor.h"

class QDateEdit;
class QPushButton;
class QTableWidget;

namespace manifest {

// The manifest numbers of a date by destination, listed and printed on ZVN3.
class ManifestNosWindow : public editor::TableEditor {
    Q_OBJECT
public:
    explicit ManifestNosWindow(QWidget *parent = nullptr);

    void cmdScreen_Click();
    void cmdPrint_Click();

    QDateEdit *dtpManifestDate;
    QTableWidget *msgManifest;
    QPushButton *cmdScreen;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;

private:
    QList<QStringList> m_lines;  // the listed lines
};

QWidget *frmManifestNosPrint(QWidget *parent);

}  // namespace manifest
