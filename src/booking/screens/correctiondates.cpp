#include "booking/screens/correctiondates.h"

#include "booking/save/correctiongrid.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/shellform.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QPushButton>

namespace booking {

QDateEdit *correctionPicker(QWidget *parent, const char *name)
{
    auto *d = new QDateEdit(QDate::currentDate(), parent);
    d->setObjectName(QLatin1String(name));
    d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    return d;
}

QPushButton *correctionButton(QWidget *parent, const char *caption, const char *name)
{
    QPushButton *b = common::makeFormButton(parent, QLatin1String(caption), QLatin1String(name));
    b->setAutoDefault(false);
    ui::KeyRouter::install(b)->on(Qt::Key_Return, [b] { b->click(); });
    return b;
}

void wireCorrectionDates(const CorrectionDates &d)
{
    const auto enter = [](const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; };
    const auto intoMonth = [monthDb = d.monthDb](QDateEdit *p) {
        if (correction::inOpenMonth(p->date(), monthDb)) return true;
        p->setDate(common::pickerDateForMonth(p->date(), monthDb));
        return false;
    };
    ui::KeyRouter::install(d.from, ui::FieldKind::Date)->onKeys([d, enter, intoMonth](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            d.escape->setFocus();
            return true;
        }
        if (!enter(k)) return false;
        if (intoMonth(d.from)) {
            d.to->setDate(d.from->date());
            d.to->setFocus();
        }
        return true;
    });
    ui::KeyRouter::install(d.to, ui::FieldKind::Date)->onKeys([d, enter, intoMonth](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            d.escape->setFocus();
            return true;
        }
        if (d.pageUpBack && k->key() == Qt::Key_PageUp) {
            d.from->setFocus();
            return true;
        }
        if (!enter(k)) return false;
        if (!intoMonth(d.to)) return true;
        if (d.from->date() > d.to->date()) {
            ui::showMessage(QStringLiteral("From Date Should be Lessthan Or Equal to To Date"), d.orderTitle);
            d.to->setFocus();
        } else {
            d.next->setFocus();
        }
        return true;
    });
}

}  // namespace booking
