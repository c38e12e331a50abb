#pragma once

#include <QSqlDatabase>
#include <QString>

// The checks of the reprint frame of the app and branch booking weight screens: which
// consignment a typed or scanned number (or an app reference) names, or why it is refused.
// Widget-free; the frame shows the verdict.
namespace booking {

enum class WeighReprintKind {
    App,     // by consignment number or app reference: Apps_Invoice, then the piece rows
    Branch,  // by consignment number only, the region prefix removed: Invoice
};

struct WeighReprintCheck {
    bool accepted = false;
    qint64 consignmentNo = 0;  // the number to reprint (0 when refused)
    QString reference;         // the app booking's reference (app)
    QString message;           // the refusal, shown with the information icon
    QString shownText;         // what the number field shows afterwards (branch: no region code)
};

// App screen: `byReference` false reads the text's leading number (a region prefix reads 0);
// true takes the trimmed text as a reference number.
WeighReprintCheck checkAppReprint(QSqlDatabase main, bool byReference, const QString &text);
// Branch screen: every occurrence of the region code is removed, then the leading number is
// looked up in Invoice; a cancelled booking is refused.
WeighReprintCheck checkBranchReprint(QSqlDatabase main, const QString &regionCode, const QString &text);

}  // namespace booking
