#pragma once

#include "reports/reportdeclaration.h"
#include "reports/reportwindow.h"

#include <QHash>

namespace reports {

// The window of a declared report (reportdeclaration.h): its filters laid out in road
// order, Enter along them (each list filled as the road reaches it, each date's rules,
// each required value checked), Preview into the grid, Print on the paper form, Excel
// of the shown grid, and one message for a failed read.
class ReportScreen : public ReportWindow {
    Q_OBJECT
public:
    ReportScreen(QWidget *parent, ReportDeclaration declaration);

    const ReportDeclaration &declaration() const { return m_decl; }
    // The control of a filter by its name (a QDateEdit, QComboBox or QLineEdit).
    QWidget *filterControl(const QString &name) const { return m_controls.value(name); }
    FilterValues values() const;

    void cmdPreview_Click();
    void cmdPrint_Click();
    // The exported file's path (empty when nothing was exported).
    QString cmdExcel_Click();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    ReportDeclaration m_decl;
    QHash<QString, QWidget *> m_controls;
    QList<QWidget *> m_road;  // the filters' controls in road order

    bool dateRules(const Filter &f, QWidget *control);
    bool fill(int index, QWidget *from);
    // The required filters are set and the checked days open; else told, false.
    bool readyToRead();
    // One read of the report; nothing when it failed (told) or found nothing (`empty` told).
    std::optional<ReportResult> read(const Notice &empty);
    void notice(const Notice &n);
};

}  // namespace reports
