/*
 * Prints one consignment note from its stored Invoice row through an RTF template. printRtfNote
 * sets up the report, reads the row, holds its booking date against the server's clock and gathers
 * the party, weight and sorting values into RtfNoteValues. rtfNoteSections then turns the row and
 * those values into named sections without touching the database, and the report receives them in
 * that order. Template and database errors are caught in printRtfNote, shown to the operator and
 * returned as Failed.
 */
#include "booking/prints/rtfnote.h"

#include "booking/save/lookups.h"
#include "booking/prints/notedata.h"
#include "booking/save/printlog.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/printjob.h"
#include "print/rtfreport.h"
#include "session/session.h"

#include <QDir>
#include <QLocale>

namespace booking {

namespace {

const QString kWindowText = QStringLiteral("Reprint Is Not Possible. Please Check Your Consignment Booking Date");

QString trimmed(const QSqlRecord &r, const char *column)
{
    // A NULL or absent column reads as an empty string, so callers compare and print without a
    // null check. QSqlRecord matches column names whatever their case.
    return r.value(QLatin1String(column)).toString().trimmed();
}

// The POD-party mark and the customer id from the row's mode and type alone.
void podAndCustomer(QSqlDatabase main, const QSqlRecord &row, RtfNoteValues &v)
{
    // Each case below has its own pair of lookups by party code. A row that fits none, such as
    // Paid with another booking type, leaves the mark at 0 and customerId untouched, which is
    // empty in the fresh values printRtfNote passes.
    const QString mode = trimmed(row, "TransactionMode");
    const QString type = trimmed(row, "BOOKING_TYPE");
    const QString party = trimmed(row, "PartyCode");
    v.podParty = 0;
    if (mode == QLatin1String("Paid")) {
        if (type == QLatin1String("Concession") || type == QLatin1String("Orv Economic")) {
            v.podParty = IsPaidPodParty(main, party);
            v.customerId = QString::number(GetPaidCustomerId(main, party));
        } else if (type == QLatin1String("Bulk Party")) {
            v.podParty = IsBulkPodParty(main, party);
            v.customerId = QString::number(GetBulkCustomerId(main, party));
        }
    }
    if (mode == QLatin1String("Acct. Party")) {
        v.podParty = IsPodParty(main, party);
        v.customerId = QString::number(GetCustomerId(main, party));
    }
}

}  // namespace

QList<RtfSectionValues> rtfNoteSections(const QSqlRecord &row, const RtfNoteValues &v)
{
    auto t = [&row](const char *c) { return trimmed(row, c); };
    const QString mode = t("TransactionMode");
    const bool acct = mode == QLatin1String("Acct. Party");
    NotePrintData modes;
    modes.mode = mode;
    modes.amountText = QString::number(row.value(QStringLiteral("Amount")).toDouble(), 'f', 2);
    const ModeRule rule{.paidStars = true, .otherModesBlank = true};
    const QString date = db::toDate(row.value(QStringLiteral("BookingDate"))).toString(QStringLiteral("dd/MM/yy"));
    // The number is zero-filled to nine digits behind the region code: 12345 becomes 000012345.
    // Nine is a minimum width, so a longer number still prints whole.
    const QString number = v.regionCode + QStringLiteral("%1").arg(row.value(QStringLiteral("ConsignmentNo")).toLongLong(), 9, 10, QLatin1Char('0'));
    const double weight = row.value(QStringLiteral("Weight")).toDouble();
    // Parsing takes the first eight characters, so 14:05:09.000 gives 14:05:09. Text that is no
    // valid time is printed as stored.
    const QTime time = QTime::fromString(t("BookingTime").left(8), QStringLiteral("HH:mm:ss"));
    const QStringList body1{
        date,
        t("Destination"),
        piecesField(t("Pieces")).trimmed(),
        t("FromAddress1"),
        t("ToAddress1"),
        amountField(modes, rule).trimmed(),
        t("FromAddress2"),
        t("ToAddress2"),
        t("FromAddress3"),
        t("ToAddress3"),
        acct ? v.customerId : t("FromAddress4"),
        t("ToAddress4"),
        number,
        t("ToAddress5"),
        v.podParty == 1 ? QStringLiteral("****") : QString(),
        v.workBranch,
        time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : t("BookingTime"),
        date,
        modeField(modes, rule).trimmed(),
        acct && weight > v.docWeight ? QStringLiteral("Parcel") : QString::number(weight, 'f', 3),
    };
    const QString bookingType = row.value(QStringLiteral("BOOKING_TYPE")).toString();
    const QString docText = t("DocumentType") == QLatin1String("Doc") ? QStringLiteral("Doc") : QStringLiteral("Non-Doc");
    QList<RtfSectionValues> out{{QStringLiteral("TITLE"), {}}, {QStringLiteral("BODY1"), body1}};
    // The sorting code chooses the layout. Without one the booking type stands alone in BODY2;
    // with one it is the third value of BODY1A, behind the code and the sector.
    if (v.sortingCode.trimmed().isEmpty()) {
        out << RtfSectionValues{QStringLiteral("BODY2"), {bookingType}} << RtfSectionValues{QStringLiteral("BODY4"), {docText}}
            << RtfSectionValues{QStringLiteral("BODY4A"), {}};
    } else {
        out << RtfSectionValues{QStringLiteral("BODY1A"), {v.sortingCode.trimmed(), v.sector, bookingType}}
            << RtfSectionValues{QStringLiteral("BODY4"), {docText}};
    }
    out << RtfSectionValues{QStringLiteral("BODY3"), {QLatin1Char('*') + number + QLatin1Char('*'), QStringLiteral("."), number,
                                                     row.value(QStringLiteral("MachineID")).toString()}};
    // The English locale is named so that the month reads the same on a machine set to another
    // language.
    if (v.reprint)
        out << RtfSectionValues{QStringLiteral("BODY5"),
                                {QLocale(QLocale::English).toString(v.now, QStringLiteral("dd-MMM-yyyy HH:mm:ss"))}};
    out << RtfSectionValues{QStringLiteral("SUMMARY"), {}};
    return out;
}

RtfNoteContext RtfNoteContext::fromSession()
{
    const Session &s = session();
    // Designated initializers must keep the member order of RtfNoteContext, or this does not
    // compile.
    return {.main = gcnMain(), .reportPath = s.gstrReportPath, .prtPath = s.gstrPrtPath,
            .bookingPrinter = s.gstrBookingPrinter, .regionCode = s.gstrRegionCode, .workBranch = s.gstrWorkBranchCode,
            .loginUser = s.gstrLoginUser};
}

RtfNoteResult printRtfNote(const RtfNoteContext &ctx, print::RtfReport &report, qint64 number, bool reprint)
{
    try {
        report.setup(QDir(ctx.reportPath).filePath(QStringLiteral("CounterBooking3.rtf")),
                     QDir(ctx.prtPath).filePath(QStringLiteral("CounterBooking3.prt")), 95);
        // A cancelled booking counts as not found. NotFound is returned without a message from
        // here.
        const auto row = db::firstRow(ctx.main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ? AND CancelStatus = 0"),
                                      {number});
        if (!row) return RtfNoteResult::NotFound;
        RtfNoteValues v;
        v.now = db::serverNow(ctx.main);
        // Today's and yesterday's bookings pass: one booked on the 3rd still prints on the 4th (1
        // day) and is refused on the 5th (2 days). The server's clock decides, so the counter
        // machine's date has no say.
        if (db::toDate(row->value(QStringLiteral("BookingDate"))).daysTo(v.now.date()) > 1) {
            ui::showMessage(kWindowText);
            return RtfNoteResult::OutsideWindow;
        }
        v.reprint = reprint;
        v.regionCode = ctx.regionCode;
        v.workBranch = ctx.workBranch;
        podAndCustomer(ctx.main, *row, v);
        v.docWeight = partyDocWeight(ctx.main, trimmed(*row, "PartyCode"), trimmed(*row, "Region"));
        v.sortingCode = GetPincodeSortCode(ctx.main, row->value(QStringLiteral("Pincode")).toLongLong());
        // The sector is looked up by the sorting code, so the code must be read first; without one
        // the sector stays empty.
        if (!v.sortingCode.trimmed().isEmpty()) v.sector = GetSectorShortName(ctx.main, v.sortingCode.trimmed());
        for (const RtfSectionValues &s : rtfNoteSections(*row, v)) report.addSection(s.name, s.values);
        report.setPrinterName(print::printerFor(ctx.bookingPrinter));
        if (!report.print(1)) return RtfNoteResult::Failed;
        if (reprint) {
            logConsignmentPrint(ctx.main, number, ctx.loginUser);  // only a note that printed
        }
        return RtfNoteResult::Printed;
    } catch (const print::RtfError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
    }
    return RtfNoteResult::Failed;
}

}  // namespace booking
