#pragma once

#include <QDialog>
#include <QSqlDatabase>
#include <QVariantList>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSqlQueryModel;
class QTableView;

// The searchable pick list of the system. A screen hands it a SELECT statement
// (its values bound), three of its column names, a caption, headings and widths;
// the operator narrows the rows by the leading characters of one column and
// picks one. The chosen row's three values go to gstrHelpValue1..3; a blank
// gstrHelpValue1 means nothing was chosen.
class frmHelpNew : public QDialog {
    Q_OBJECT
public:
    explicit frmHelpNew(QWidget *parent = nullptr);

    // Empties nothing itself (the caller empties the three values first); shows
    // the list modally unless the statement returns no row. Database errors are
    // thrown (db::DbError) to the calling screen.
    static void GridExecute(const QString &Query, const QString &margfld1, const QString &margfld2,
                            const QString &margfld3, const QString &mArgCaption, const QString &mArgHead1,
                            const QString &mArgHead2, const QString &mArgHead3, int mCWidth1, int mCWidth2,
                            int mCWidth3, const QString &mArgTable, const QVariantList &values = {},
                            QWidget *parent = nullptr);

    // The steps of GridExecute before the window is shown, on the given
    // connection (the screens' open monthly connection). False when the
    // statement returned no row: the window is then not to be shown.
    bool load(QSqlDatabase cn, const QString &Query, const QVariantList &values, const QStringList &fields,
              const QString &caption, const QStringList &headings, const QList<int> &widthsTwips);

    int rowCount() const;
    // The statement parts as split (head, condition, order).
    QString queryHead() const { return m_head; }
    QString queryCondition() const { return m_condition; }
    QString queryOrder() const { return m_order; }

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
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Esc anywhere in the window presses Cancel.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void runQuery(const QString &sql, const QVariantList &values);
    void placeColumns();
    void selectFirstRow();

    QSqlDatabase m_cn;
    QString m_query;
    QVariantList m_values;
    QString m_head, m_condition, m_order;
    QStringList m_fields;
    QStringList m_headings;
    QList<int> m_widths;
    QList<int> m_columnOf;  // model column of each of the three fields
    QSqlQueryModel *m_model;
};
