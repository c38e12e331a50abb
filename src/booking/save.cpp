/*
 * Checks a counter booking and stores it. saveBooking tests the entry in a fixed order and returns
 * at the first failure with a SaveResult that holds the message and the field to focus; it shows
 * nothing itself. Checks on the entry come before those that need the database, and rate and
 * customer are settled before the row is built. The Invoice row and its series record share one
 * transaction. Closing a used-up series follows the commit, so trouble there cannot undo the
 * booking.
 */
#include "booking/save.h"

#include "booking/invoicefit.h"
#include "booking/lookups.h"
#include "booking/series.h"
#include "booking/tariffs.h"
#include "data/database.h"
#include "data/procedures/seriesrepair.h"
#include "data/procedures/tariffrules.h"
#include "data/transaction.h"
#include "session/session.h"

#include <QLocale>

namespace booking {

namespace {

// Sets only the kind, the message and the focus; a caller that needs a title or a screen flag adds
// it to the returned result.
SaveResult refuse(const QString &message, const QString &focus)
{
    SaveResult r;
    r.kind = SaveResult::Kind::Refused;
    r.msg.message = message;
    r.msg.focus = focus;
    return r;
}

// The number is stored: the series upkeep catches up when it lags (a counter that died
// between its booking and the upkeep); a failure here leaves it to the next start.
void repairAfterStoredNumber(QSqlDatabase main, qint64 n)
{
    // An error here is only logged, so the operator still gets the refusal for the number already
    // stored.
    try {
        db::proc::CatchUpStoredNumber(main, n);
    } catch (const db::DbError &e) {
        qWarning("Series upkeep not repaired: %s", qPrintable(e.message()));
    }
}

double numberOf(const QString &text)
{
    return text.trimmed().toDouble();
}

}  // namespace

QString shortNumber(double v)
{
    // Up to 15 significant digits without trailing zeros: 150.00 gives "150" and 150.50 gives
    // "150.5".
    return QString::number(v, 'g', 15);
}

SaveContext SaveContext::fromSession()
{
    const Session &s = session();
    // A connection the server dropped since the last save (or whose file was put back) is
    // opened again; while the server is away the save fails with its message.
    db::reopenIfLost(QStringLiteral("gcnMain"));
    db::reopenIfLost(QStringLiteral("gcnConfig"));
    SaveContext c;
    // Taken after the reopening above, so that the context holds the connections as reopened.
    c.main = gcnMain();
    c.config = gcnConfig();
    // The PC's clock serves the month check and the rate lookups; the booking date itself comes
    // from the server.
    c.pcNow = QDateTime::currentDateTime();
    c.headOffice = s.gblnHeadOffice;
    c.monthDb = s.gstrMonthDb;
    c.cashMinRateCheck = s.gblnCashMinRateCheck;
    c.workBranch = s.gstrWorkBranchCode;
    c.branch = s.gstrBranchCode;
    c.userBranch = s.gstrUserBranchCode;
    c.loginUser = s.gstrLoginUser;
    c.hostName = s.gstrHostName;
    c.operatorName = s.gstrOperatorName;
    return c;
}

SaveResult saveBooking(const BookingEntry &e, const SaveContext &ctx)
{
    // Month check (head-office mode): the PC's month must be the open month's.
    if (ctx.headOffice) {
        // The month name stands at places 3 to 5 and the year at 6 and 7, counted from 0:
        // "abcMar24" gives "MAR" and "24", which a PC date in March 2024 matches.
        const QString monthName = ctx.monthDb.mid(3, 3).toUpper();
        const QString yy = ctx.monthDb.mid(6, 2);
        // English short names keep the comparison independent of the PC's language.
        const QString pcMonth = QLocale(QLocale::English).monthName(ctx.pcNow.date().month(), QLocale::ShortFormat).toUpper();
        if (ctx.pcNow.date().year() % 100 != yy.toInt() || pcMonth != monthName) {
            SaveResult r;
            r.kind = SaveResult::Kind::Refused;
            r.msg.message = QStringLiteral("You are Logon on ") + monthName + QStringLiteral("-20") + yy
                + QStringLiteral(". You Can't make Counter Booking");
            r.msg.title = QStringLiteral("Month Mismatch");
            r.msg.focus = QStringLiteral("cmdNew");
            r.msg.resetEntry = true;
            return r;
        }
    }

    if (e.cityCode.trimmed().isEmpty()) return refuse(QStringLiteral("Enter City Code"), QStringLiteral("txtDestinationCode"));
    if (e.destination.trimmed().isEmpty()) return refuse(QStringLiteral("Enter Destination"), QStringLiteral("txtDestination"));
    if (e.region.trimmed().isEmpty()) return refuse(QStringLiteral("Select Region"), QStringLiteral("cboRegion"));
    if (e.pieces.trimmed().isEmpty()) return refuse(QStringLiteral("Enter No. Of Pieces"), QStringLiteral("txtPieces"));
    // Text that is not a number ends here too, because numberOf turns it into 0.
    if (e.weight.trimmed().isEmpty() || numberOf(e.weight) == 0 || !weightFits(numberOf(e.weight)))
        return refuse(QStringLiteral("Enter Correct Weight"), QStringLiteral("txtWeight"));
    if (!containValueFits(numberOf(e.containValue)))
        return refuse(QStringLiteral("Value should be numeric"), QStringLiteral("txtContainValue"));

    const QString mode = e.bookingMode.trimmed();
    // A party code left on the screen under another mode is dropped, so it cannot reach the stored
    // row.
    const QString partyCode = mode == QLatin1String("Acct. Party") ? e.partyCode.trimmed() : QString();
    const QString bookingTime = e.clock.toString(QStringLiteral("HH:mm:ss"));
    const double weight = numberOf(e.weight);

    SaveResult result;
    // The typed amount is the starting value; the rate lookups below may replace it.
    result.amount = e.amount;
    try {
        const QDateTime serverNow = db::serverNow(ctx.main);
        // Drops the milliseconds: 14:07:09.512 is stored as 14:07:09.
        const QDateTime createDate(serverNow.date(), QTime(serverNow.time().hour(), serverNow.time().minute(),
                                                          serverNow.time().second()));
        const qint64 n = consignNoValue(e.consignNo);
        if (!IsComputerConsignNo(ctx.config, ctx.branch, n)) {
            SaveResult r = refuse(QStringLiteral("Enter Correct Booking Consignment No. Series"), QStringLiteral("txtConsignNo"));
            r.msg.clearConsignNo = true;
            return r;
        }
        // Gives the friendly refusal for a number already stored. A number that another counter
        // stores after this check is left to the insert, whose duplicate error is handled in the
        // catch below.
        if (ConsignNoExists(ctx.main, n)) {
            repairAfterStoredNumber(ctx.main, n);
            SaveResult r = refuse(alreadyExistsMessage(n), QStringLiteral("txtConsignNo"));
            r.msg.title = QStringLiteral("Reprinting");
            r.msg.enableEntryFields = true;
            r.msg.clearConsignNo = true;
            return r;
        }

        // The region list follows the destination's region; with no match the last entry stays.
        QString region = e.region.trimmed();
        if (!e.regionEntries.isEmpty()) {
            // With the entries North, South, West, a destination region of South gives South; East
            // matches none and leaves West, the last. The region chosen here, not the typed one,
            // sets the rate and is stored.
            region = e.regionEntries.last().trimmed();
            for (const QString &entry : e.regionEntries)
                if (entry.trimmed() == e.destRegion) {
                    region = entry.trimmed();
                    break;
                }
        }
        // Set before the rates are read, so that the error result in the catch can still return
        // it.
        result.region = region;

        if (mode == QLatin1String("Paid")) {
            const double t = GetPaidPartyAmount(ctx.main, ctx.pcNow, ctx.workBranch, region, weight, QString(),
                                                QString(), QString(), 0);
            result.minimumRate = tariff::roundMoney(t);
            if (ctx.cashMinRateCheck) {
                // With a minimum of 150, a typed 120 is refused and 150 is offered as the amount;
                // 150 or more passes and the typed amount stands.
                if (numberOf(e.amountText) < result.minimumRate) {
                    SaveResult r = refuse(QStringLiteral("This Consignment Minimum Rate is :") + shortNumber(result.minimumRate),
                                          QStringLiteral("txtAmount"));
                    r.region = region;
                    r.minimumRate = result.minimumRate;
                    r.msg.amountText = shortNumber(result.minimumRate);
                    return r;
                }
            } else {
                // Without the check the minimum rate replaces the typed amount. The way through
                // text rounds it to two decimals.
                result.amount = QString::number(result.minimumRate, 'f', 2).toDouble();
            }
        }
        if (mode == QLatin1String("Acct. Party")) {
            // The party's own rate applies, whatever amount was typed.
            result.amount = GetPartyAmount(ctx.main, partyCode, region, weight, ctx.pcNow, QString(), QString());
            result.podParty = IsPodParty(ctx.main, partyCode);
            result.customerId = GetCustomerId(ctx.main, partyCode);
            if (result.customerId == 0) {
                SaveResult r = refuse(QStringLiteral("Customer Id is Empty. Please Enter Customer Id in Party Master"),
                                      QStringLiteral("txtPartyCode"));
                r.region = region;
                return r;
            }
        } else {
            result.podParty = 0;
        }

        // Pincode checks: the chosen post office must match the pincode typed at the top.
        const QString pin = e.pinCode.trimmed();
        // Post office and pincode go together: either one without the other is refused, and both
        // empty passes. They are compared as numbers, so leading zeros make no difference.
        if (e.postalCode != 0) {
            if (pin.isEmpty()) return refuse(QStringLiteral("Enter Pincode"), QStringLiteral("txtPinCode"));
            if (static_cast<qint64>(pin.toDouble()) != e.postalCode) {
                SaveResult r = refuse(QStringLiteral("Enter Postal Code"), QStringLiteral("txtPostalCode"));
                r.msg.showPostalCode = true;
                return r;
            }
        } else if (!pin.isEmpty()) {
            SaveResult r = refuse(QStringLiteral("Enter Postal Code"), QStringLiteral("txtPostalCode"));
            r.msg.showPostalCode = true;
            return r;
        }

        // A reference into the result, so the caller receives the row as it was built and fitted.
        InvoiceRow &row = result.row;
        // Midnight, because the time of day is kept apart in BookingTime, which comes from the
        // entry's clock.
        row.BookingDate = QDateTime(serverNow.date(), QTime(0, 0));
        row.ConsignmentNo = n;
        row.Destination = e.destination.trimmed();
        row.CityCode = e.cityCode.trimmed();
        row.Region = region;
        for (int i = 0; i < 5; ++i) {
            row.FromAddress[i] = e.fromAddr[i].trimmed();
            row.ToAddress[i] = e.toAddr[i].trimmed();
        }
        row.Weight = weight;
        row.Amount = result.amount;
        row.HubCode = e.hubCode;
        row.TransactionMode = mode;
        row.PartyCode = partyCode;
        row.Pieces = e.pieces.trimmed();
        row.DocumentType = e.documentType.trimmed();
        for (int i = 0; i < 3; ++i) row.Contain[i] = e.contain[i].trimmed();
        row.ContainValue = numberOf(e.containValue);
        row.BranchCode = ctx.workBranch;
        row.BookingTime = bookingTime;
        row.BookingMode = kComputer;
        row.DeliveryStatus = QStringLiteral("N");
        row.CreateUser = ctx.loginUser;
        row.CreateDate = createDate;
        row.MachineID = ctx.hostName;
        row.Booked_Branch = ctx.branch;
        // Holds the id of the chosen post office, not the pincode that was typed.
        row.Pincode = e.postId;
        row.Booked_By = ctx.operatorName;

        row = fittedToColumns(row);  // the row as stored
        {
            // Both writes stand or fall together: an error from RecordSeriesBooking skips the
            // commit, and the Invoice row goes with it.
            db::Transaction tx(ctx.main);
            insertInvoice(ctx.main, row);
            RecordSeriesBooking(ctx.main, ctx.branch, n, ctx.hostName);
            tx.commit();
        }
        result.kind = SaveResult::Kind::Stored;
    } catch (const db::DbError &err) {
        // The transaction guard has rolled back: nothing of the booking is stored.
        SaveResult r;
        // A fresh result goes out, so no amount or row of the failed save reaches the caller; only
        // the region is carried over.
        r.region = result.region;
        // A duplicate closes the screen, while any other error leaves the entry open with saving
        // enabled for another try.
        if (err.isDuplicate()) {
            r.kind = SaveResult::Kind::Duplicate;
            r.msg.message = QStringLiteral("Duplicate Consignment Number Occurs. Please Contact Your Administrator");
            r.msg.title = QStringLiteral("Duplication Error");
            r.msg.icon = ui::Icon::Critical;
            r.msg.closeScreen = true;
        } else {
            r.kind = SaveResult::Kind::Failed;
            r.msg.message = QStringLiteral("The booking was not saved. Please try again or contact your administrator.\n")
                + err.message();
            r.msg.title = QStringLiteral("Save Error");
            r.msg.icon = ui::Icon::Critical;
            r.msg.focus = QStringLiteral("cmdSave");
            r.msg.enableEntryFields = true;
            r.msg.enableSave = true;
        }
        return r;
    }

    // After the commit: close the series when its end number was booked. The booking is
    // stored whatever happens here.
    try {
        // Has its own try because an error here must not turn a stored booking into a failed one,
        // which would invite a second entry. The kind stays Stored and the text goes into
        // afterCommitError.
        result.seriesClosed = CloseExhaustedRange(ctx.config, ctx.userBranch, result.row.ConsignmentNo);
    } catch (const db::DbError &err) {
        result.afterCommitError = err.message();
    }
    return result;
}

}  // namespace booking
