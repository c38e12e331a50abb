#pragma once

#include "reports/engine/reportdeclaration.h"
#include "reports/screen/reportwindow.h"

#include <QHash>

class QFrame;
class QRadioButton;
class QLabel;

namespace reports {

// The window of a declared report (reportdeclaration.h): its filters laid out in road
// order, Enter along them (each list filled as the road reaches it, each date's rules,
// each required value checked), Preview into the grid, Print on the paper form (after
// the staff-name step when declared), the declared views, panels, page-range step and
// commands, Excel of the shown grid, and one message for a failed read.
class ReportScreen : public ReportWindow {
    Q_OBJECT
public:
    ReportScreen(QWidget *parent, ReportDeclaration declaration);

    const ReportDeclaration &declaration() const { return m_decl; }
    // The title the screen shows, prints and names its print by: the declaration's ("-"
    // when it has none), kept as a value rather than read back from its label.
    QString title() const { return m_decl.title.isEmpty() ? QStringLiteral("-") : m_decl.title; }
    // The control of a filter by its name (a QDateEdit, QComboBox, QLineEdit or the
    // options' row).
    QWidget *filterControl(const QString &name) const { return m_controls.value(name); }
    QComboBox *list(const QString &name) const;
    // A declared button (command, view, page range) by its object name.
    QPushButton *commandButton(const QString &name) const { return m_commands.value(name); }
    FilterValues values() const;
    const screenargs::Statement &statement() const { return m_statement; }

    void cmdPreview_Click() { preview(0); }
    // The live search (a key released in a `live` text): the grid read and shown.
    void liveSearch();
    // Print: the staff-name step when declared, else the print at once.
    void cmdPrint_Click() { printView(0); }
    // The print (Submit of the staff-name step).
    void cmdSubmit_Click();
    // The exported file's path (empty when nothing was exported).
    QString cmdExcel_Click();

    // A declared view (1: the first of `views`; 0: the screen's own): its Preview, its Print.
    void preview(int view);
    void printView(int view);
    // A panel view's grid (null when the view is no panel).
    ReportGridModel *panelGrid(int view) const;
    // The model of a view's own grid (View::gridName; null when it shows in the screen's).
    ReportGridModel *viewGrid(int view) const { return m_viewGrids.value(view).second; }

    // The page-range step (a declared `pageRange`): its frame and controls, the page
    // count its button read, the button and the step's Print.
    QFrame *fraRePrint = nullptr;
    QLineEdit *txtStartNo = nullptr;
    QLineEdit *txtEndNo = nullptr;
    QPushButton *cmdPagePrint = nullptr;
    int pages() const { return m_pages; }
    // The grid's hint (GridFlow::hint), shown while the grid has the focus.
    QLabel *lblF2 = nullptr;
    void openPageRange();
    void printPageRange();

    // For the declared commands.
    using ReportWindow::datesOpen;
    using ReportWindow::startCalculator;
    // The print gate; true when refused (told).
    bool printRefused();

protected:
    bool onEnter(QWidget *control) override;
    // What Enter on an option of a filter row does to the row's choice.
    void chooseOnEnter(QRadioButton *option);
    bool onEscape(QWidget *control) override;
    bool onOtherKey(QWidget *control, QKeyEvent *e) override;
    void showEvent(QShowEvent *event) override;
    // The print (of pages first..last; 0: whole); false when nothing was printed.
    // `staff`: the print's staff text when a screen asks for it its own way.
    bool print(int firstPage = 0, int lastPage = 0, const std::optional<QString> &staff = std::nullopt);

private:
    struct Panel {
        QFrame *frame = nullptr;
        QTableView *view = nullptr;
        ReportGridModel *model = nullptr;
        QPushButton *excel = nullptr, *cancel = nullptr;
    };

    ReportDeclaration m_decl;
    QList<View> m_views;      // 0: the screen's own (its definition and read), then the declared
    QHash<int, Panel> m_panels;
    QHash<int, std::pair<QTableView *, ReportGridModel *>> m_viewGrids;  // views with a grid of their own
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QPushButton *> m_commands;
    QList<QWidget *> m_road;  // the filters' controls in road order
    int m_printView = 0;      // the view whose print is under way
    std::optional<ReportResult> m_pending;  // the read Print (or the shown Preview) prints
    int m_pages = 0;

    QWidget *makeControl(const Filter &f);
    QList<QPushButton *> makeViewButtons();
    void makeGridKeys();
    void makePanel(int view);
    void makePageRange();
    void openDates();
    void openFurtherDates();
    bool dateRules(const Filter &f, QWidget *control);
    // The To date's order rule (told when it fails).
    bool datesInOrder(const Filter &f);
    // The comma-separated file of the shown grid (csvFile); its path.
    QString exportCsv();
    int next(int index) const;  // the next filter on the road after `index`; -1: none
    bool onRoad(const Filter &f) const;  // whether Enter stops at the filter now (its RoadStop, onlyWhen)
    void reach(int index);      // the road's focus to a filter (an option checked)
    bool fill(int index, QWidget *from);
    // The declared read refusal holds (told, its list filled again).
    bool readRefused();
    // The required filters are set and the checked days open; else told, false.
    bool readyToRead();
    QString errorTitle() const;
    // One read of a view; nothing when it failed (told), was cancelled or found nothing
    // (`empty` told).
    std::optional<ReportResult> read(const Notice &empty, bool forPrint, int view = 0);
    // What Preview does before it reads (ScreenFlow: Print's read dropped and Print
    // disabled, Preview disabled, the grid emptied).
    void startPreview(int view);
    // PreviewStart::ShowsLive: with a list or text set, the grid of the last live search
    // shown and focused; false when none is set.
    bool showLiveSearch();
    void showResult(int view, const ReportResult &r, bool focus = true);
    void openPanel(int view);
    void hideGrid(int view = 0);
    // The grid a view shows its rows in (its own, else the screen's), and the other views'
    // own grids hidden and disabled as a view is read.
    QTableView *gridView(int view) const;
    void leaveOtherGrids(int view);
    void makeViewGrid(int view);
    // The grid emptied to its captions (the view's, or `layout`'s) and empty rows, shown.
    void clearGrid(int view, const std::optional<ReportDefinition> &layout = {});
    // The screen's grid emptied to its captions and empty rows, shown or hidden as it was.
    void emptyGrid();
    // Excel of a grid under the declared file name and heading; the file's path.
    QString exportGrid(ReportGridModel *model, const std::function<QString(const FilterValues &)> &file,
                       const std::function<std::pair<QString, QString>(const FilterValues &)> &heading);
    void notice(const Notice &n);
    // The text with the From date for "%1" ("dd-MMM-yyyy").
    QString dated(const QString &text) const;
    bool pageEnter(QLineEdit *box);
};

}  // namespace reports
