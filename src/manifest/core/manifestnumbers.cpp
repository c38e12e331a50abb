#include "manifest/core/manifestnumbers.h"

#include "data/database.h"
#include "print/core/linefields.h"
#include "print/core/printfont.h"

namespace manifest {

namespace {

constexpr int kLinesAPage = 55;

QString cell(const QString &text, int width) { return text.left(width).leftJustified(width); }

}  // namespace

QList<std::pair<QString, qint64>> readManifestNumbers(QSqlDatabase cn, const QDate &manifestDate)
{
    QList<std::pair<QString, qint64>> out;
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT DISTINCT Destination, ManifestNo FROM Manifest WHERE ManifestDate = ?"
                                          " ORDER BY Destination, ManifestNo"),
                           {manifestDate});
    while (q.next()) out.append({q.value(0).toString().trimmed(), q.value(1).toLongLong()});
    return out;
}

QList<QStringList> manifestNumberLines(const QList<std::pair<QString, qint64>> &rows)
{
    QList<QStringList> lines;
    QString previous;
    int serial = 0;
    int column = 6;  // a full line: the next number starts a line
    for (const auto &[destination, number] : rows) {
        if (lines.isEmpty() || destination != previous) {
            lines << QStringList(6);  // the empty line before a destination
            lines << QStringList{QString::number(++serial), destination, {}, {}, {}, {}};
            column = 2;
        } else if (column > 5) {
            lines << QStringList(6);
            column = 2;
        }
        lines.last()[column++] = QString::number(number);
        previous = destination;
    }
    return lines;
}

print::LineDocument manifestNumbersDocument(const QList<QStringList> &lines, const QDate &manifestDate,
                                            const NumbersPrintSetup &setup)
{
    const double size = setup.laserFontSize > 0 ? setup.laserFontSize : 10;
    const print::PrintFont wide(setup.fontWide, size);
    const print::PrintFont normal(setup.fontNormal, size);
    const QString rule(80, QLatin1Char('-'));
    const QString &m = setup.leftMargin;
    print::LineDocument doc(normal);
    // The company lines are centred on the 82 columns of the normal font: counted in the
    // wide font's own columns (half as many at 5 against 10 characters an inch), so that
    // they stay on the page.
    const double wideCpi = print::cellsPerInch(setup.fontWide), normalCpi = print::cellsPerInch(setup.fontNormal);
    const int wideColumns = wideCpi > 0 && normalCpi > 0 ? qRound(82 * wideCpi / normalCpi) : 82;
    const auto heading = [&](int page) {
        doc.line(wide, m).line(wide, m);
        doc.line(wide, m + print::centred(setup.companyName.toUpper(), wideColumns)).line(wide, m);
        doc.line(wide, m + print::centred(setup.companyCity.toUpper(), wideColumns)).line(wide, m);
        doc.line(normal, m + QStringLiteral("Outgoing Manifest Report as on ")
                             + manifestDate.toString(QStringLiteral("dd-MMM-yyyy")) + QString(10, QLatin1Char(' '))
                             + QStringLiteral("Page No:") + QString::number(page));
        doc.line(m).line(m + rule);
        const QString mf = QStringLiteral("M.F.No.");
        doc.line(m + QStringLiteral(" S.No Destination ") + mf + QString(4, QLatin1Char(' ')) + mf
                 + QString(4, QLatin1Char(' ')) + mf + QString(4, QLatin1Char(' ')) + mf);
        doc.line(m + rule);
    };
    int page = 1;
    heading(page);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList &c = lines.at(i);
        // The serial and the manifest numbers print whole (a cut number names another
        // manifest) and push the line's later columns on; the destination is cut to 11.
        doc.line(m + QLatin1Char(' ') + print::leftNumber(c.value(0), 4) + QLatin1Char(' ') + cell(c.value(1), 11)
                 + QLatin1Char(' ') + print::leftNumber(c.value(2), 10) + QLatin1Char(' ') + print::leftNumber(c.value(3), 10)
                 + QLatin1Char(' ') + print::leftNumber(c.value(4), 10) + QLatin1Char(' ') + print::leftNumber(c.value(5), 10));
        if ((i + 1) % kLinesAPage == 0) {
            doc.line(m + rule);
            doc.newPage();
            heading(++page);
        }
    }
    doc.line(m + rule);
    doc.line(m + QStringLiteral("Print Out Date/Time : ") + QLatin1Char(' ') + setup.printOut);
    return doc;
}

}  // namespace manifest
