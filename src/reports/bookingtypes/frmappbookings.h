#pragma once

#include "reports/bookingtypes/core/appbookings.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmAppsReport and frmAppsBranchBookingRpt: the app or branch-device bookings of a range
// of days in one of three views; no print.
class AppBookingsWindow : public ReportScreen {
    Q_OBJECT
public:
    AppBookingsWindow(AppBookingKind kind, QWidget *parent = nullptr);

    AppBookingKind kind() const { return m_kind; }

protected:
    // "Not Manifest" has no keys of its own: Enter and Esc on it do nothing.
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    AppBookingKind m_kind;
};

ReportDeclaration appBookingsDeclaration(AppBookingKind kind);

}  // namespace reports
