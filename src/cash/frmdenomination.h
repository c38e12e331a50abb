/*
 * Declares the denomination entry window, whose button handlers are public and whose entry steps
 * are private. The count boxes and amount labels are parallel arrays, indexed like
 * denominations().
 */
#pragma once

#include "cash/core/denominationcore.h"
#include "editor/tableeditor.h"

class QDateEdit;
class QLabel;
class QLineEdit;

namespace cash {

// The day's cash count: fourteen count boxes, their amounts and the total.
class DenominationWindow : public editor::TableEditor {
    Q_OBJECT
public:
    explicit DenominationWindow(QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdView_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void CancelDenomination();

    QDateEdit *dtpDate;
    std::array<QLineEdit *, kDenominations> countBoxes{};
    std::array<QLabel *, kDenominations> amountLabels{};
    QLineEdit *txtTotal;

private:
    void start(const QString &mode, bool countsEnabled);
    void dateEnter();
    void countEnter(int index);
    void recompute();
    void ClearDenomination();
    void ShowDenomination(const CountedDay &day);
    void EnableDenominationButtons(bool enabled);
    void EnableDenominationFields(bool enabled);

    // Empty until the first New, Edit or View; saving and cancelling leave it set.
    QString mstrEntryMode;
    // Version of the day last shown, passed to saveDay with the entry.
    int m_version = 0;
};

}  // namespace cash
