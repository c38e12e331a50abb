/*
 * Words a database failure for the operator and offers another try only when the server could not
 * be reached; the caller must run the load again itself when the answer is true.
 */
#include "common/loadfailure.h"

#include "common/message.h"

namespace common {

QString numberedText(const db::DbError &e)
{
    const QString number = e.nativeCode().trimmed();
    // A number of blanks alone counts as none.
    return number.isEmpty() ? e.message() : number + QStringLiteral(" : ") + e.message();
}

bool offerLoadAgain(const db::DbError &e, const QString &title, QWidget *parent)
{
    if (e.kind() != db::ErrorKind::ServerUnreachable) {
        ui::showFailure(numberedText(e), title, parent);
        return false;
    }
    // the reason opens the box with a capital letter (ui::showMessage)
    return ui::showMessage(e.message() + QLatin1Char('\n') + kListsNotLoaded, title, ui::Icon::Critical, ui::Buttons::RetryCancel, parent)
        == ui::Answer::Retry;
}

}  // namespace common
