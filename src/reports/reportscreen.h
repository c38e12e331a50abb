#pragma once

#include "reports/reportdeclaration.h"
#include "reports/reportwindow.h"

#include <QHash>

namespace reports {

// The window of a declared report (reportdeclaration.h): its filters laid out in road
// order, Enter along them (each list filled as the road reaches it, each date's rules,
// each required value checked), Preview into the grid, Print on the paper form (after
// the staff-name step when declared), the declared commands, Excel of the shown grid,
// and one message for a failed read.
class ReportScreen : public ReportWindow {
    Q_OBJECT
public:
    ReportScreen(QWidget *parent, ReportDeclaration declaration);

    const ReportDeclaration &declaration() const { return m_decl; }
    // The control of a filter by its name (a QDateEdit, QComboBox or QLineEdit).
    QWidget *filterControl(const QString &name) const { return m_controls.value(name); }
    QComboBox *list(const QString &name) const;
    // A declared command's button by its object name.
    QPushButton *commandButton(const QString &name) const { return m_commands.value(name); }
    FilterValues values() const;
    const screenargs::Statement &statement() const { return m_statement; }

    void cmdPreview_Click();
    // Print: the staff-name step when declared, else the print at once.
    void cmdPrint_Click();
    // The print (Submit of the staff-name step).
    void cmdSubmit_Click();
    // The exported file's path (empty when nothing was exported).
    QString cmdExcel_Click();

    // For the declared commands.
    using ReportWindow::datesOpen;
    using ReportWindow::startCalculator;
    // The print gate; true when refused (told).
    bool printRefused();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    ReportDeclaration m_decl;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QPushButton *> m_commands;
    QList<QWidget *> m_road;  // the filters' controls in road order

    QWidget *makeControl(const Filter &f);
    void openDates();
    bool dateRules(const Filter &f, QWidget *control);
    bool fill(int index, QWidget *from);
    // The required filters are set and the checked days open; else told, false.
    bool readyToRead();
    // One read of the report; nothing when it failed (told), was cancelled or found
    // nothing (`empty` told).
    std::optional<ReportResult> read(const Notice &empty, bool forPrint);
    void notice(const Notice &n);
    // The print; false when nothing was printed.
    bool print();
};

}  // namespace reports
