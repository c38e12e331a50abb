#pragma once

#include "reports/bookingtypes/core/bookingtype.h"
#include "reports/screen/reportscreen.h"

class QRadioButton;

namespace reports {

// The frame of the booking-type statement screens: From and To (the From date moved into
// the open month at the head office), the kind's cascade lists, the Detailed and
// Cumulative options (none checked at open: Preview, Print and Excel then do nothing),
// the read over the kind and its print on ZVN3. A screen adds its titles, gates and
// exports.
ReportDeclaration bookingTypeFrame(const BookingTypeKind &kind, const QList<Filter> &lists, bool options = true);
// A cascade list of the kind, read when the road reaches it; `emptyFocus`: the control
// the empty text focuses (empty: where Enter was pressed).
Filter bookingTypeList(const BookingTypeKind &kind, const QString &name, const QString &caption, BookingTypeList which,
                       const QString &emptyText, const QString &emptyFocus = {});
// The filter of the screen's values (the lists by their names, the party by its entry).
BookingTypeFilter bookingTypeFilterOf(const FilterValues &v);
// "dd-MMM" of the From and To dates, joined by `separator`.
QString bookingTypeDays(const FilterValues &v, const QString &separator);

// frmBookingTypeWiseReport: the booking-type statement, detailed or cumulative, over
// the cascade To date, branch, booking type, booking mode; Preview, Print on ZVN3, Excel.
ReportDeclaration bookingTypeDeclaration();

class BookingTypeWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit BookingTypeWindow(QWidget *parent = nullptr, ReportDeclaration declaration = bookingTypeDeclaration());

    QComboBox *cboBranch = nullptr;
    QComboBox *cboBookingType = nullptr;
    QComboBox *cboBookingMode = nullptr;
    QRadioButton *optDetail = nullptr;
    QRadioButton *optCumulative = nullptr;
};

}  // namespace reports
