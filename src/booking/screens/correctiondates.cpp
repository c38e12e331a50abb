#include "booking/screens/correctiondates.h"

#include "booking/save/correctiongrid.h"
#include "common/datepicker.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/shellform.h"
#include "data/dberror.h"
#include "data/programclock.h"

#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace booking {

QDateEdit *correctionPicker(QWidget *parent, const char *name)
{
    auto *d = new common::DatePicker(appclock::today(), parent);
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

namespace {

// Sets the picker to the server's date whenever the operator moves into it; the focus
// coming back after a message box or the picker's own calendar leaves the date alone.
class ServerDateOnFocus : public QObject {
public:
    explicit ServerDateOnFocus(QDateEdit *picker) : QObject(picker), m_picker(picker) { picker->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
        const bool window = why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason;
        if (event->type() == QEvent::FocusOut) {
            m_away = window;  // the operator is in a message box or the calendar, not elsewhere
            return false;
        }
        const bool back = m_away && window;
        m_away = false;
        if (back) return false;
        try {
            common::SetPickerToServerDate(m_picker);
        } catch (const db::DbError &) {
            // The picker keeps its date when the server cannot be asked.
        }
        return false;
    }

private:
    QDateEdit *m_picker;
    bool m_away = false;
};

}  // namespace

void wireCorrectionDates(const CorrectionDates &d)
{
    const auto intoMonth = [monthDb = d.monthDb](QDateEdit *p) {
        if (correction::inOpenMonth(p->date(), monthDb)) return true;
        p->setDate(common::pickerDateForMonth(p->date(), monthDb));
        return false;
    };
    // A picker that takes the focus starts again from the server's date (head office: its
    // own day in the open month), so From's Enter copies its day into To and To then shows
    // the server's date again.
    for (QDateEdit *p : {d.from, d.to}) new ServerDateOnFocus(p);
    ui::KeyRouter::install(d.from, ui::FieldKind::Date)->onKeys([d, intoMonth](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            d.escape->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        if (intoMonth(d.from)) {
            d.to->setDate(d.from->date());
            d.to->setFocus();
        }
        return true;
    });
    ui::KeyRouter::install(d.to, ui::FieldKind::Date)->onKeys([d, intoMonth](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            d.escape->setFocus();
            return true;
        }
        if (d.pageUpBack && k->key() == Qt::Key_PageUp) {
            d.from->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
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

void setCorrectionColumnWidth(QTableView *grid, int column, int twips, bool dateColumn)
{
    grid->setColumnHidden(column, twips == 0);
    if (twips == 0) return;
    QHeaderView *h = grid->horizontalHeader();
    const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
    const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString();
    const int headingWidth = h->fontMetrics().horizontalAdvance(heading) + margin;
    const int dateWidth = dateColumn ? grid->fontMetrics().horizontalAdvance(QStringLiteral("00-May-0000")) + margin : 0;
    grid->setColumnWidth(column, std::max({twips / 15, headingWidth, dateWidth}));
}

}  // namespace booking
