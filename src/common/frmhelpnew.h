#pragma once

#include <QDialog>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSqlQueryModel;
class QTableView;

namespace common {

// What a pick list shows: its statement in parts, so the operator's search joins the
// statement's own condition, and its presentation.
//
//     LookupQuery q{.select = "SELECT PartyCode, PartyName, City FROM PartyMaster",
//                   .where = "BranchCode = ? AND ActiveStatus = 1", .orderBy = "PartyName",
//                   .values = {branch}, .fields = {"PartyCode", "PartyName", "City"},
//                   .caption = "Party", .headings = {"Code", "Name", "City"}, .widthsTwips = {1200, 3000, 1500}};
//     if (auto row = LookupWindow::pick(q, gcnMain(), this)) partyCode = row->at(0);
struct LookupQuery {
    QString select;        // "SELECT … FROM …", without condition or order
    QString where;         // the statement's own condition (no "WHERE"); empty: none
    QString orderBy;       // no "ORDER BY"; empty: none
    QVariantList values;   // bound to the "?" of select, then of where
    QStringList fields;    // up to three columns: the search options and the values picked
    QString caption;
    QStringList headings;
    QList<int> widthsTwips;

    // The statement, with an extra condition joined to its own (empty: none).
    QString statement(const QString &extraCondition = {}) const;
    // A whole statement split at its first "where" and its first "order by".
    static LookupQuery fromStatement(const QString &sql);
};

}  // namespace common

// The searchable pick list of the system. A screen hands it a LookupQuery; the
// operator narrows the rows by the leading characters of one column and picks one.
class LookupWindow : public QDialog {
    Q_OBJECT
public:
    explicit LookupWindow(QWidget *parent = nullptr);

    // Shows the list modally on that connection (the screens' open monthly one) unless
    // the statement returns no row. The picked row's values of the query's fields, or
    // nothing (no row, cancelled, a search that matched nothing). Database errors are
    // thrown (db::DbError) to the calling screen.
    static std::optional<QStringList> pick(const common::LookupQuery &query, QSqlDatabase cn,
                                           QWidget *parent = nullptr);

    // The steps of pick() before the window is shown. False when the statement
    // returned no row: the window is then not to be shown.
    bool load(QSqlDatabase cn, const common::LookupQuery &query);

    int rowCount() const;
    // The values picked (after Ok on a row); nothing otherwise.
    const std::optional<QStringList> &picked() const { return m_picked; }

    // Controls, under their own names.
    QLineEdit *txtSearch;
    QLabel *Label1;
    QRadioButton *OptSearch[3];
    QLabel *Label2;
    QTableView *Grid;
    QPushButton *cmd_ok;
    QPushButton *cmd_cancel;

    void cmd_ok_Click();
    void cmd_cancel_Click();
    // Rebuilds the list for the search text as it stands.
    void txtSearch_Change();

protected:
    // Esc anywhere in the window presses Cancel.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void runQuery(const QString &sql, const QVariantList &values);
    void placeColumns();
    void selectFirstRow();

    QSqlDatabase m_cn;
    common::LookupQuery m_query;
    QStringList m_headings;
    std::optional<QStringList> m_picked;
    QList<int> m_columnOf;  // model column of each of the three fields
    QSqlQueryModel *m_model;
};
