#pragma once

#include "editor/core/editorcore.h"

#include <QDate>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

// The work queues of the app and branch bookings, widget-free: the screens that key
// app bookings from their scanned images, and the two that give keyed app bookings
// and branch bookings their manifest destination. A server allotment hands each
// machine its jobs; New takes this machine's first open job of the server's day,
// Hold sets it aside, Release (from a pick list) frees a held job for any machine.
// Saves are ordered checks, then one transaction: the booking row, the mark on the
// app or branch booking and the job close all stand, or none does.
namespace manifest::queue {

using editor::Check;
using editor::Checks;
using editor::Notice;
using editor::Outcome;

enum class Queue { AppBooking, AppManifest, BranchManifest };

// Who works the queue: the login user, this machine (gstrHostName) and the operator
// name typed at the menu.
struct Who {
    QString user;
    QString machine;
    QString operatorName;
};

struct Job {
    qint64 tranId = 0;
    QString refNo;   // app queues: the reference number; branch: the consignment number
    qint64 bkTranId = 0;
};

// Takes this machine's first open, unheld job of the server's day (by TRAN_ID), after
// the queue's allotment for the apps booking date when it has none. Nothing when none.
std::optional<Job> takeNextJob(QSqlDatabase cn, Queue queue, const Who &who, const QDate &appsDate);

// Control name -> text, what a load fills (the other fields stay as they are).
using FieldValues = QMap<QString, QString>;

struct LoadedBooking {
    bool found = false;       // the booking row (app or branch) was there
    FieldValues fields;
    QDate bookingDate;        // invalid: leave the picker
    QString appTranId;        // TRAN_ID of the app or branch booking ("" none)
    QString imagePath;        // Img_Down_Path ("" none)
    QString packing;          // "Yes", "No" or "" (leave)
    bool docTypeFirst = false;    // Doc Type to its first entry
};

// The booking of a job taken by New: app queues read the app booking (with its party
// and employee, and the entry defaults); the branch queue the branch booking, its live
// Invoice row and employee.
LoadedBooking loadJobBooking(QSqlDatabase cn, Queue queue, const Job &job);
// A keyed row picked for correction: the Apps_Invoice row by EntryId (app queues),
// the tbl_Branch_Booking_Manifest row by TranId (branch), with the booking's image.
LoadedBooking loadEditRow(QSqlDatabase cn, Queue queue, qint64 key);
// An app booking not yet keyed, picked directly by reference number and day.
LoadedBooking loadDirectPick(QSqlDatabase cn, const QString &refNo, const QDate &bookingDate);

// Hold: the job rows of the reference (consignment) on this machine. Rows changed.
int holdJob(QSqlDatabase cn, Queue queue, const Who &who, const QString &refNo);
// Release of a held job by its TRAN_ID, whichever machine held it: the app keying
// queue deletes the job, the manifest queues give it back to no machine. Only while
// it is still held, so two releases change it once. "Successfully Job Released".
Outcome releaseJob(QSqlDatabase cn, Queue queue, qint64 tranId);

// A pick list behind Find: statement, bound values, the three columns returned,
// caption, headings, widths (twips) and the table it lists.
struct FindList {
    QString query;
    QVariantList values;
    QStringList fields;
    QString caption;
    QStringList headings;
    QList<int> widths;
    QString table;
};
// The list of the mode ("Release", "Edit", "New"); nothing where the mode has none.
std::optional<FindList> findList(Queue queue, const QString &mode, const QDate &appsDate);

// The counts panel (five texts) and the second frame (four texts, "" when the screen
// has none), over every machine; "0" for none.
struct Counts {
    QStringList panel;
    QStringList frame;
};
Counts counts(QSqlDatabase cn, Queue queue);

// ---- Entry rules ------------------------------------------------------------------

// COD and Orvane bookings need all four address lines, the mobile number and more.
bool isCodOrOrvane(const QString &bookingType);
bool isCod(const QString &bookingType);

// Enter in the mobile number.
enum class MobileStep { Ask, Refuse, Wrong, Accept };
MobileStep mobileStep(const QString &mobile, const QString &bookingType);

// Enter in the packing amount with packing "Yes": nothing (accepted), or the
// refusal and, below the minimum, the text the field is set to.
struct PackingRefusal {
    QString message;
    QString setText;  // null: leave the field
};
std::optional<PackingRefusal> packingAmountRefusal(const QString &amountText, double minimum);
// A number as the minimum message shows it: no grouping, no trailing zeros.
QString plainNumber(double value);

// One line of the city search list: the name in 25 characters, a blank, the code in 10.
QString searchLine(const QString &placeName, const QString &cityCode);
// The code and name of a search line (trimmed characters 27 to 36 and 1 to 25).
std::pair<QString, QString> searchLineValues(const QString &line);
// At most 20 places whose name begins with the text (upper-cased), by name.
QStringList searchCities(QSqlDatabase cn, const QString &text);

// The destination city lookup (Enter in the city code).
struct CityLookup {
    std::optional<Notice> refusal;  // with clearField: empty the code
    bool clearField = false;
    QString code, name, hubCode, region, district;
    double codRate = 0;
    int smsCity = 0;
};
CityLookup lookupCity(QSqlDatabase cn, const QString &code, bool cod);
// The manifest city lookup: the name, or nothing (not in CityMaster).
std::optional<QString> manifestCityName(QSqlDatabase cn, const QString &code);
// 1 when the city is listed for SMS, else 0.
int smsCity(QSqlDatabase cn, const QString &code);
// The minimum packing charge of the server's day (0 when the server gives none).
double packingMinimum(QSqlDatabase cn);

// ---- Saves ------------------------------------------------------------------------

// What the app booking screen holds at Save.
struct AppEntry {
    QString mode;   // "New", "Edit" or other
    QString refNo, bookingType;
    QDate bookingDate;
    QString partyCode, partyName;
    QString fromAddress[4];
    QString cityCode, destination;
    QString toAddress[4];
    QString mobile, docType, contain1, contain2, contValue, pieces;
    QString packing, packingAmount, codAmount;
    QString mfCityCode, mfDestination, mfRemarks;
    QString branchCode, empCode, empName;
    QString amount, weight;
    QString appTranId;       // TRAN_ID of the loaded app booking
    qint64 jobBkTranId = 0;  // BK_TRANID of the job taken by New
    bool picked = false;     // the booking was picked directly (no job taken)
    qint64 findKey = 0;      // EntryId picked for Edit
};

// A refusal and the fields it sets (pieces back to "1", the reference emptied).
struct Refusal {
    Notice notice;
    FieldValues set;
};

// The 17 checks of the app booking save, in order.
const Checks<AppEntry> &appSaveChecks();
// The checks, then (New) the refusal of a reference already keyed, cancelled or not.
std::optional<Refusal> refuseAppSave(QSqlDatabase cn, const AppEntry &entry);
// The write after "Are You Sure": New inserts the row, marks the app booking keyed
// and closes its jobs in one transaction; Edit rewrites the picked row and keeps its
// stored booking type and COD amounts. Region, hub, SMS flag and COD charge come from
// the city code saved.
Outcome writeAppBooking(QSqlDatabase cn, const AppEntry &entry, const Who &who);

// What the manifest-destination screens hold at Save.
struct MfEntry {
    QString mode;
    QString refNo;
    QString mfCityCode, mfDestination, mfRemarks;
    QString appTranId;       // the booking's TRAN_ID (branch: the branch booking's)
    qint64 jobBkTranId = 0;
    qint64 findKey = 0;      // EntryId / TranId picked for Edit
    QDate workDate;          // branch: MF_Date of a new row
};
const Checks<MfEntry> &mfSaveChecks();
// New: the app booking's row gets its destination and BookingStatus 1 and its job is
// closed (nothing when the reference has no row); the branch queue inserts the
// destination row, marks the branch booking and closes its job. Edit: the picked
// row's destination only. One transaction each.
Outcome writeManifestDestination(QSqlDatabase cn, Queue queue, const MfEntry &entry, const Who &who);

// ---- The queues ---------------------------------------------------------------------

// What tells one work-queue screen from another: its names, and the queue's own load,
// save, find and job functions (the free functions above call them by the queue).
struct QueueVariant {
    Queue queue = Queue::AppBooking;
    QString screen;        // form name
    QString caption;       // window caption
    QString heading;       // heading label
    QString noJobMessage;  // New finds no job
    QString entryFocus;    // the field a taken job or pick puts the focus in
    QString switchCaption; // the label that opens the other manifest-destination screen
    QString switchTo;      // ... and that screen's form name
    bool keysBooking = false;   // the whole booking is keyed (else only the manifest destination)
    bool docTypeTyped = false;  // the booking's document type is a text box (read from its Invoice row), else a list
    QString panelCaption;       // the counts panel's frame caption of the second set ("" none)
    QStringList panelLabels;    // the five counts of the panel
    std::function<std::optional<Job>(QSqlDatabase, const Who &, const QDate &appsDate)> takeNext;
    std::function<LoadedBooking(QSqlDatabase, const Job &)> loadJob;
    std::function<LoadedBooking(QSqlDatabase, qint64 key)> loadEdit;
    std::function<int(QSqlDatabase, const Who &, const QString &refNo)> hold;
    std::function<Outcome(QSqlDatabase, qint64 tranId)> release;
    std::function<std::optional<FindList>(const QString &mode, const QDate &appsDate)> find;
    std::function<Counts(QSqlDatabase)> counts;
    // The manifest destination's save (empty: the booking is keyed whole, writeAppBooking).
    std::function<Outcome(QSqlDatabase, const MfEntry &, const Who &)> saveDestination;
};
const QueueVariant &queueVariant(Queue queue);

}  // namespace manifest::queue
