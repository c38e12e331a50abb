#pragma once

#include "editor/tableeditor.h"
#include "services/core/bulkcore.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QTableView;

namespace services {

class CheckableGridModel;

// The two label listings: the automation bookings of a party ("Bulk Booking Label Print")
// and the consignee rows of a day ("Non Booking Label Print", with the export and the
// hand-over to the partner courier). Show lists, Select ALL checks, Print prints one
// label a job and marks it in the month the listing came from.
class BulkLabelsWindow : public editor::TableEditor {
    Q_OBJECT
public:
    enum class Kind { Booked, NonBooking };
    explicit BulkLabelsWindow(Kind kind, QWidget *parent = nullptr);

    void cmdShow_Click();
    void chkCancel_Click();
    // The labels printed.
    int cmdPrint_Click();
    void cmdReprint_Click();
    void cmdExcel_Click();
    void cmdBooking_Click();

    // Opens the non-booking label print as its button does (modal); bound with the screens.
    static inline std::function<void(QWidget *parent)> openNonBooking;

    Kind kind() const { return m_kind; }
    const Listing &listing() const { return m_listing; }
    CheckableGridModel *model() const { return m_model; }

    QDateEdit *dtpTranDate = nullptr, *dtpMonth = nullptr;
    QLineEdit *txtPartyCode = nullptr, *txtPName = nullptr, *txtDestination = nullptr, *txtCourierName = nullptr;
    QLineEdit *txtPrinterName = nullptr, *txtConsignNo = nullptr;
    QComboBox *cboConPrint = nullptr, *cboOrderBy = nullptr;
    QCheckBox *chkCancel = nullptr, *chkProcess = nullptr, *chkPrint = nullptr, *chkBooking = nullptr, *chkVelmora = nullptr;
    QGroupBox *Frame1 = nullptr;
    QTableView *LynxGrid1 = nullptr;

private:
    void findParty();
    void findRegion();
    void pickFromBookedDay(const QString &select, const QString &orderBy, const QStringList &fields,
                           const QStringList &headings, const QList<int> &widths, const QString &none,
                           const std::function<void(const std::array<QString, 3> &)> &take);
    void findColumn(int which);  // the non-booking lookups: state, destination, courier
    // The pick list `lookup` builds: the chosen row goes to `take`; a failed read is told,
    // an empty list says `none` (the focus on Find).
    void pickOrTell(const std::function<editor::Lookup()> &lookup, const QString &none,
                    const std::function<void(const std::array<QString, 3> &)> &take);
    bool onConsignNo(QKeyEvent *k);
    void showReprint(bool on);
    bool printLabel(const BulkLabel &label);

    Kind m_kind;
    Listing m_listing;
    CheckableGridModel *m_model;
};

}  // namespace services
