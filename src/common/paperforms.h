#pragma once

#include <QList>
#include <QPageSize>
#include <QString>
#include <optional>

class QPrinter;

// The firm's named paper forms. On the counter PCs they were spooler forms; here
// they are page sizes the program knows by name.
namespace common {

struct PaperForm {
    QString name;
    double widthMm = 0;
    double heightMm = 0;
};

// Every named form the print routines select.
const QList<PaperForm> &paperForms();
// The form of that name (exact name), or nothing.
std::optional<PaperForm> findPaperForm(const QString &name);
// The named page size of a form, or nothing.
std::optional<QPageSize> paperFormPageSize(const QString &name);

// The label printer's form "ZVNA" has the size of the labels loaded in that
// printer; the installation sets it (default 4 x 2 inches).
void setLabelPaperFormSize(double widthMm, double heightMm);

// Looks a form up by name without regard to letter case: 0 when there is none;
// otherwise non-zero and the size (millimetres) is written to *sizeMm.
int FindPaperForm(const QString &name, QSizeF *sizeMm = nullptr);

// Makes the print job use the named form (letter case ignored): its size,
// portrait, the whole sheet printable. False, and the printer unchanged, when
// the name is not a form of the program or the printer refuses the size.
bool SelectPaperForm(QPrinter &printer, const QString &name);

}  // namespace common
