#pragma once

#include "booking/form/bookingform.h"
#include "booking/prints/bookingprints.h"

#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace booking {

struct ConcessionResult;

// The concession family's print plans (BookingTraits::prints), of a stored booking's
// ConcessionResult. The concession counter's: what the print choice of its mode, type and
// the installation gives (the run's bill when the booking made it due; `noteOnly`: the note
// by printer type alone, the manual-number counter's), the POD on `pod`'s page; a database
// failure is told, never as the booking's. The older form's: olderConcessionPrints() of its
// mode and type (the run's bill when due), each print going on after a failed one.
PrintPlan concessionPrintPlan(PodVariant pod = PodVariant::Booking, bool noteOnly = false);
PrintPlan olderConcessionPrintPlan();

// How a screen's concession range frame differs from the concession counter's: its
// captions, the party check (the older form asks only whether any party booked a
// concession on the PC's day; the typed code is for the bill), and "&Print", which on the
// older form prints the bill of the range and closes the frame.
struct ConcessionRangeFrame {
    QString fromCaption = QStringLiteral("From Consign No"), toCaption = QStringLiteral("To Consign No.");
    bool anyPartyOfPcDay = false;
    // First and last number (the leading numbers of the boxes) and the trimmed party code;
    // none: "&Print" gathers the range and prints nothing.
    std::function<void(qint64 first, qint64 last, const QString &party)> print;
    bool podAndReprint = true;  // the buttons "Print POD" and "&Laser Reprint" shown
    // The three buttons stand after Exit ("Concession &Print", "&Laser Reprint", "Print
    // POD", left to right); else before New.
    bool afterExit = false;
};

// The concession screen's later prints: the buttons "Print POD", "&Laser Reprint" and
// "Concession &Print" with their frames over the screen (one machine's POD run of the
// day, the reprint of a booking of the day, the concession range), over the widget-free
// POD controls. The frames close by their own buttons and hand the focus to New or Exit.
class ConcessionPrintControls : public QObject {
    Q_OBJECT
public:
    // Adds the three buttons beside New (or Exit) and builds the hidden frames on the screen.
    // `pod`: the page of the POD run and the reprint (the premium counter has its own).
    ConcessionPrintControls(QWidget *form, QPushButton *cmdNew, QPushButton *cmdExit, PodVariant pod = PodVariant::Booking,
                            ConcessionRangeFrame range = {});

    QGroupBox *fraPODPrint = nullptr, *fraReprint = nullptr, *fraPrint = nullptr;

    // The print step of a stored booking: the prints the choice gives, in order, the POD
    // on the screen's page. A database failure is told ("Booking n saved; the prints
    // failed: …") and the screen goes on; the booking stays stored. Returns the outcomes
    // (empty after a failure). The sorting code's sector is the save's (a failed look-up is
    // told first and the note prints without it).
    static QList<BookingPrintOutcome> printStored(const ConcessionResult &r, const SaveValues &values,
                                                  const PrintChoice &choice, PodVariant pod = PodVariant::Booking);
    // The save's values the prints read, from a stored booking and the concession run (the
    // save's sector with its own sorting code).
    static SaveValues saveValuesOf(const ConcessionResult &r, qint64 runFirst, qint64 runLast, const QString &sortingCode);

private:
    QGroupBox *frame(const QString &name, const QString &title);
    void showFrame(QGroupBox *f);
    void closeFrame(QGroupBox *f, QPushButton *next);
    void podOpen();
    void podRun();
    void reprintOpen();
    bool reprintKey(int key);
    void reprint();
    void rangeOpen();
    bool rangeKey(QLineEdit *box, int key);
    void rangePrint();
    bool systemKey(int key);
    void failed(const QString &what) const;

    QWidget *m_form;
    QPushButton *cmdNew, *cmdExit;
    QComboBox *cboSystem = nullptr;
    QLabel *lblPrintStatus = nullptr;
    QPushButton *cmdPodPrint = nullptr, *cmdPODCancel = nullptr;
    QLineEdit *txtReprintConNo = nullptr;
    QPushButton *cmdReprint = nullptr, *cmdReprintCancel = nullptr;
    QLineEdit *txtPCode = nullptr, *txtSNo = nullptr, *txtENo = nullptr;
    QPushButton *cmdCPrint = nullptr, *cmdCancel = nullptr;
    qint64 m_reprintNo = 0;  // the number the last check found
    PodVariant m_pod = PodVariant::Booking;
    ConcessionRangeFrame m_range;
};

}  // namespace booking
