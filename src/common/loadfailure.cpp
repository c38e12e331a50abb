#include "common/loadfailure.h"

#include "common/message.h"

namespace common {

QString numberedText(const db::DbError &e)
{
    const QString number = e.nativeCode().trimmed();
    return number.isEmpty() ? e.message() : number + QStringLiteral(" : ") + e.message();
}

bool offerLoadAgain(const db::DbError &e, const QString &title, QWidget *parent)
{
    if (e.kind() != db::ErrorKind::ServerUnreachable) {
        ui::showFailure(numberedText(e), title, parent);
        return false;
    }
    QString reason = e.message();
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();  // "the database server … does not answer"
    return ui::showMessage(reason + QLatin1Char('\n') + kListsNotLoaded, title, ui::Icon::Critical, ui::Buttons::RetryCancel, parent)
        == ui::Answer::Retry;
}

}  // namespace common
