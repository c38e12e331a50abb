/*
 * Keeps one table of named paper sizes in millimetres and turns a name into a page size or a
 * printer setup. The lookups read the table through paperForms(); setLabelPaperFormSize changes it
 * in place, and lookups made afterwards see the new size. Names compare by two rules:
 * FindPaperForm and SelectPaperForm ignore letter case, while findPaperForm and paperFormPageSize
 * need the exact spelling.
 */
#include "common/paperforms.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

namespace common {

namespace {
QList<PaperForm> &formTable()
{
    static QList<PaperForm> forms = {
        {QStringLiteral("ZVN1"), 254.0, 101.6},  {QStringLiteral("ZVNN"), 193.0, 101.6},
        {QStringLiteral("ZVN2"), 254.0, 152.4},  {QStringLiteral("ZVNL"), 101.6, 50.8},
        {QStringLiteral("ZVNL2"), 152.4, 101.6}, {QStringLiteral("ZVN3"), 254.0, 304.8},
        {QStringLiteral("ZVN4"), 381.0, 304.8},  {QStringLiteral("ZVN5"), 152.4, 152.4},
        {QStringLiteral("ZVN6"), 101.6, 152.4},  {QStringLiteral("ZVNTP"), 76.2, 127.0},
        {QStringLiteral("ZVN7"), 158.7, 101.6},  {QStringLiteral("OrvP"), 228.6, 152.4},
        {QStringLiteral("ZVNA"), 101.6, 50.8},
    };
    return forms;
}
}  // namespace

const QList<PaperForm> &paperForms()
{
    return formTable();
}

void setLabelPaperFormSize(double widthMm, double heightMm)
{
    // A zero or negative size is ignored, so the form keeps the size it had.
    if (widthMm <= 0 || heightMm <= 0) return;
    for (PaperForm &f : formTable())
        if (f.name == QLatin1String("ZVNA")) {
            f.widthMm = widthMm;
            f.heightMm = heightMm;
        }
}

int FindPaperForm(const QString &name, QSizeF *sizeMm)
{
    for (const PaperForm &f : paperForms())
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
            // Written only on a match: a caller that gets 0 still has its old value in *sizeMm.
            if (sizeMm) *sizeMm = QSizeF(f.widthMm, f.heightMm);
            return 1;
        }
    return 0;
}

bool SelectPaperForm(QPrinter &printer, const QString &name)
{
    QSizeF size;
    if (!FindPaperForm(name, &size)) return false;
    QString exact;
    // The page takes the table's spelling, so "zvn1" gives a page named ZVN1.
    for (const PaperForm &f : paperForms())
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) exact = f.name;
    const QPageSize page(size, QPageSize::Millimeter, exact, QPageSize::ExactMatch);
    // Portrait keeps width and height as the table gives them, even for a wide form: ZVN1 stays
    // 254 mm across and 101.6 mm down.
    const QPageLayout layout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (!printer.setPageLayout(layout)) {
        // Some printers keep minimum margins: take the size with theirs.
        if (!printer.setPageSize(page)) return false;
        printer.setPageOrientation(QPageLayout::Portrait);
    }
    return true;
}

std::optional<PaperForm> findPaperForm(const QString &name)
{
    for (const PaperForm &f : paperForms())
        if (f.name == name) return f;
    return std::nullopt;
}

std::optional<QPageSize> paperFormPageSize(const QString &name)
{
    const auto f = findPaperForm(name);
    if (!f) return std::nullopt;
    return QPageSize(QSizeF(f->widthMm, f->heightMm), QPageSize::Millimeter, f->name, QPageSize::ExactMatch);
}

}  // namespace common
