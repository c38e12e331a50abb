#pragma once

#include <QDateEdit>
#include <QTimeEdit>

namespace common {

// The date picker of every screen. Tab leaves it for the next control of the window's
// tab order and Shift+Tab for the one before, as the counter PCs' own picker does; Left
// and Right move between its day, month and year (the whole field selected, so digits
// typed replace it), staying on the first and the last; a digit typed into a full day
// starts the day over. A screen's own key handler on the picker (an event filter, as the key
// router's) sees every key first.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);
    explicit DatePicker(const QDate &date, QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The same picker for a time (hours, minutes and seconds).
class TimePicker : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimePicker(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace common
