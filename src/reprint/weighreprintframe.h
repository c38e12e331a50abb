#pragma once

#include "booking/prints/podroad.h"
#include "booking/prints/weighprints.h"
#include "booking/save/weighreprint.h"

#include <QGroupBox>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace print {
class RtfReport;
}

// The reprint frame (fraReprint) of the app and branch booking weight screens: one frame,
// two kinds. The operator picks how the consignment is named, types or scans it, Enter
// checks it (booking/save/weighreprint.h), and Print reprints what is ticked:
//   app:    "&Print POD" the proof of delivery (PodVariant::App, "REPRINT"),
//           "&Print Label" one piece label a piece row of the number;
//   branch: "&Print POD" the consignment note ("CounterBooking2"),
//           "&Print Label" the consignment's labels.
// Print and Cancel hide the frame and emit closed(); the screen then focuses its New.
namespace reprint {

class WeighReprintFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit WeighReprintFrame(booking::WeighReprintKind kind, QWidget *parent = nullptr);
    ~WeighReprintFrame() override;

    // The contexts of the checks and prints (the session's unless set; tests set their own).
    void setContexts(const booking::WeighPrintContext &prints, const booking::PodContext &pod);
    // The note reprint's report control (a recording one in tests).
    void setReport(std::unique_ptr<print::RtfReport> report);

    // The screen's "&Reprint": shows the frame, ready for a number.
    void cmdReprint_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();

    qint64 reprintConsignmentNo() const { return m_number; }  // mlngReprintConNo
    QString reprintReference() const { return m_reference; }  // mstrReprintRefNo

    QRadioButton *optConNo = nullptr;
    QRadioButton *optRefNo = nullptr;  // app only
    QLineEdit *txtReprintConNo = nullptr;
    QCheckBox *chkPOD = nullptr;
    QCheckBox *chkLable = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdCancel = nullptr;

signals:
    void closed();
    // The app POD reprint took the weighing mode of the number's pieces (mstrWeightFlag).
    void weightFlagRead(const QString &flag);

private:
    void checkNumber();
    void ensureContexts();

    booking::WeighReprintKind m_kind;
    qint64 m_number = 0;
    QString m_reference;
    bool m_hasContexts = false;
    booking::WeighPrintContext m_prints;
    booking::PodContext m_pod;
    std::unique_ptr<print::RtfReport> m_report;
};

}  // namespace reprint
