#pragma once

#include "editor/tableeditor.h"

#include <QDate>
#include <QSqlDatabase>

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace manifest {

// The numbered, printed manifests of a date and mode the destination-wise reprint
// offers ("Manual" never): the modes, the destinations of a mode, and the packet and
// manifest numbers of a destination, in that order.
QStringList reprintModes(QSqlDatabase cn, const QDate &day);
QStringList reprintDestinations(QSqlDatabase cn, const QDate &day, const QString &mode);
QList<std::pair<int, qint64>> reprintManifests(QSqlDatabase cn, const QDate &day, const QString &mode, const QString &destination);

// frmOutDestination: reprints every printed manifest of a date and mode for the marked
// destinations, each a document of its own on the destination-wise layout (ZVN2 up to
// 50 consignments, else ZVN3); nothing is marked.
class OutDestinationWindow : public editor::TableEditor {
    Q_OBJECT
public:
    explicit OutDestinationWindow(QWidget *parent = nullptr);

    void cmdSelectAll_Click();
    // The manifests printed (their count).
    int cmdPrint_Click();

    QLabel *lblTitle;
    QDateEdit *dtpManifestDate;
    QComboBox *cboMFType;
    QListWidget *lstDestination;
    QPushButton *cmdSelectAll, *cmdPrint, *cmdExit;

private:
    bool onDateKey(QKeyEvent *e);
    bool onModeKey(QKeyEvent *e);
    bool onListKey(QKeyEvent *e);
    bool movedIntoMonth();
    void noManifestEntry(QWidget *focus);
};

}  // namespace manifest
