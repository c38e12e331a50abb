#pragma once

#include "booking/invoicerow.h"
#include "common/message.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <optional>

// The save of the base counter booking screen as a function: from what the screen holds
// to either a refusal (message, title, icon, the field to mend and what to do to the
// entry) or a stored booking row. The screen shows the message and applies the effects;
// the core never touches a widget.
namespace booking {

// What the screen holds when Save is pressed (texts as typed, form values as set).
struct BookingEntry {
    QString consignNo;                // txtConsignNo
    QString cityCode;                 // txtDestinationCode
    QString destination;              // txtDestination
    QString region;                   // cboRegion text
    QStringList regionEntries;        // cboRegion entries, in order
    QString bookingMode;              // cboChoice text
    QString partyCode;                // txtPartyCode
    QString fromAddr[5], toAddr[5];   // txtFAddr1..5, txtTAddr1..5
    QString weight;                   // txtWeight
    QString documentType;             // cboType
    QString contain[3];               // txtContain1..3
    QString containValue;             // txtContainValue
    QString pieces;                   // txtPieces
    QString amountText;               // txtAmount
    double amount = 0;                // mdblAmount
    QString destRegion;               // mstrDestRegion
    QString hubCode;                  // mstrHubCode
    qint64 postalCode = 0;            // mlngPostalCode (six-digit pincode typed at the top)
    QString pinCode;                  // txtPinCode (the chosen post office's pincode)
    double postId = 0;                // mdblPostId
    QTime clock;                      // lblTime: the counter PC's clock
};

// The session values the save reads, and its connections.
struct SaveContext {
    QSqlDatabase main;     // gcnMain: the open month
    QSqlDatabase config;   // gcnConfig
    QDateTime pcNow;       // the counter PC's date and time (month check, tariff date)
    bool headOffice = false;
    QString monthDb;
    bool cashMinRateCheck = false;
    QString workBranch;    // gstrWorkBranchCode
    QString branch;        // gstrBranchCode (login branch: series checks, Booked_Branch)
    QString userBranch;    // gstrUserBranchCode (series close)
    QString loginUser;
    QString hostName;
    QString operatorName;
    // Runs after the checks, just before the booking is stored (empty: nothing). Tests
    // put another counter's booking of the same number at that moment through it.
    std::function<void()> beforeStore;

    // From the process session and its two connections, the PC clock now.
    static SaveContext fromSession();
};

// A refusal or failure, and what the screen does to the entry with it.
struct SaveMessage {
    QString message;
    QString title;  // empty: no title of its own
    ui::Icon icon = ui::Icon::Information;
    QString focus;  // object name of the control to focus ("txtWeight", "cmdNew", ...)
    bool clearConsignNo = false;      // empty the number box
    bool enableEntryFields = false;   // EnableEntryFields(True)
    bool resetEntry = false;          // ResetEntry, New enabled
    bool showPostalCode = false;      // show txtPostalCode, mintPinRecheck = 1
    bool enableSave = false;          // Save enabled again (the entry is kept for another try)
    bool closeScreen = false;         // unload the screen
    std::optional<QString> amountText;  // new text of txtAmount (and enable it)
};

struct SaveResult {
    enum class Kind { Stored, Refused, Duplicate, Failed } kind = Kind::Refused;
    SaveMessage msg;          // Refused, Duplicate, Failed
    InvoiceRow row;           // Stored: the row as written
    QString region;           // the region entry left selected (step of the destination's region)
    double amount = 0;        // mdblAmount after the save's tariff steps
    double minimumRate = 0;   // mdblMinimumRate ("Paid")
    int podParty = 0;         // mintPodParty
    qint64 customerId = 0;    // mlngCustomerId
    bool seriesClosed = false;   // the booked number closed its series (gblnNumberBookExhausted)
    QString afterCommitError;    // the series close failed after the booking was stored
};

// Checks the entry in the fixed order, prices "Paid" and "Acct. Party" bookings again,
// inserts the row and keeps the series in one transaction of the monthly connection, and
// after the commit closes an exhausted series on the configuration connection. A failure
// rolls back and stores nothing: a duplicate number is told apart from any other failure.
SaveResult saveBooking(const BookingEntry &entry, const SaveContext &ctx);

// Shortest decimal form of a number ("120", "52.5").
QString shortNumber(double v);

}  // namespace booking
