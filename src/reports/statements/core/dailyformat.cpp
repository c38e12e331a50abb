/*
 * Builds a fixed daily form in which just the branch and the server's time are filled in, while
 * the amounts are left as writing lines. A local function prints each group of labels, and the
 * totals between the groups are written out one by one.
 */
#include "reports/statements/core/dailyformat.h"

#include "print/core/linefields.h"

namespace reports {

print::LineDocument dailyFormatDocument(const QString &branch, const QDateTime &serverTime)
{
    const print::PrintFont plain(QStringLiteral("Lucida Console"), 10), bold(QStringLiteral("Lucida Console"), 10, true);
    // A writing line: 19 blanks and 11 dashes (the 30 characters of its field).
    const QString writing = print::sp(19) + print::dashes(11);
    // Labels are set in 15 characters so that the colons line up; the longest ones here, such as
    // "1. Computer Bkg", fill them.
    const auto field = [](const char *label) { return print::leftField(QLatin1String(label), 15) + QStringLiteral(" :"); };
    print::LineDocument d;
    d.newLine();
    d.line(bold, QStringLiteral("Branch : ") + branch).newLine();
    d.line(QStringLiteral("Date: ") + serverTime.toString(QStringLiteral("dd-MMM-yyyy HH:mm:ss")));
    d.font(plain).feed(40);
    // A group ends with its own writing line, so the caller goes straight on with the total's
    // label. An afterHeading of 0 adds a line break after the heading; other values are passed on
    // with the heading line.
    const auto group = [&](const char *heading, std::initializer_list<const char *> labels, int afterHeading) {
        d.line(bold, QLatin1String(heading), afterHeading).font(plain);
        if (afterHeading == 0) d.newLine();
        for (const char *label : labels) d.line(field(label), 40).newLine();
        d.line(writing, 50);
    };
    group("Cash Booking Amt", {"1. Computer Bkg", "2. Manual Bkg", "3. ORV Manual", "4. Intl Bkg Amt", "5. Others"}, 40);
    d.line(QStringLiteral("Total Amount"), 50).newLine().line(writing).newLine();
    group("Expenses", {"1. Cancel Bkg", "2.Bk Off Commsn", "3. Others"}, 0);
    d.line(QStringLiteral("Total Expenses"), 50).newLine().line(writing, 50).newLine().line(writing, 50);
    d.line(QStringLiteral("Net Total Cash"), 50).newLine().line(writing, 50).newLine();
    group("UPI Booking", {"1. Computer UPI", "2. Manual UPI", "3. ORV UPI Amt", "4. Internl UPI", "5. Others"}, 0);
    d.line(QStringLiteral("Total UPI Booking   :"), 50).newLine().line(writing).newLine().feed(60);
    d.line(QStringLiteral("Grand Total Booking"), 60).newLine().line(writing).newLine().newLine();
    return d;
}

}  // namespace reports
