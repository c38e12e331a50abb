#pragma once

#include <QList>
#include <QPageSize>
#include <QString>
#include <optional>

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

}  // namespace common
