#pragma once

#include "editor/tableeditor.h"
#include "services/core/finishcore.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;

namespace devices {
class ScaleWeight;
}
namespace print {
class RtfReport;
}

namespace services {

// What makes one finish screen: its names, the booking it finds and the boxes it shows.
struct FinishVariant {
    QString objectName, caption, heading;
    FinishKind kind = FinishKind::Premium;
    QString notFound;  // the lookup's refusal
    // The second number: typed (premium number) or shown (receipt number).
    QString secondName, secondCaption;
    bool secondTyped = false;
    QString lastName, lastCaption, lastSecondName, lastSecondCaption;
    bool flyer = false, scale = false, preview = false, boxes = false;

    static FinishVariant premium();
    static FinishVariant season();
    static FinishVariant cod();
};

// The finish screens of the premium, season and COD bookings: a booked consignment
// called up by its number, the variant's own boxes, and Print.
class ServiceFinishWindow : public editor::TableEditor {
    Q_OBJECT
public:
    explicit ServiceFinishWindow(const FinishVariant &variant, QWidget *parent = nullptr);
    ~ServiceFinishWindow() override;

    void cmdNew_Click();
    void cmdPrint_Click();
    // The season screen's two further prints of its current booking, which no control
    // calls: the season note on the note printer (form ZVN2, the season number stored with
    // origin 'ORV', the entry ended) and the season credit note on the credit printer
    // (form ZVNN, the season number stored with the region code as its origin).
    void PrintSeasonNote();
    void PrintSeasonCreditNote();

    qint64 currentNumber() const { return m_current; }
    // The scale port could not be opened: the screen is not shown.
    bool loadRefused() const { return m_loadRefused; }
    // The receipt report of the COD print (tests record it).
    std::function<std::unique_ptr<print::RtfReport>()> rtfReport;

    QLineEdit *txtConNo = nullptr, *txtSecond = nullptr, *txtFlyerNo = nullptr, *txtWeight = nullptr;
    QLineEdit *txtLast = nullptr, *txtLastSecond = nullptr, *txtBoxes = nullptr;
    QCheckBox *chkPreview = nullptr;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool onConNo(QKeyEvent *k);
    bool onSecond(QKeyEvent *k);
    bool onFlyer(QKeyEvent *k);
    bool onWeight(QKeyEvent *k);
    void escape();
    // The second number's check: premium numbers in Invoice, season numbers in tbl_MInvoice.
    void checkSecond();
    void printPremium();
    void printSeason();
    void printCod();

    FinishVariant m_variant;
    qint64 m_current = 0;
    bool m_loadRefused = false;
    devices::ScaleWeight *m_scale = nullptr;
};

}  // namespace services
