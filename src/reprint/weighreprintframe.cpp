/*
 * Checks a typed consignment number and reprints its papers for the operator. Enter in the number
 * box runs checkNumber, which keeps the accepted number and reference; cmdPrint_Click then prints
 * from those kept values, not from the box's text. A key pressed in the box sets the kept number
 * back to 0, so a changed text has to be checked again before it can print. The contexts are
 * fetched at the first check or print unless they were set before.
 */
#include "reprint/weighreprintframe.h"

#include "common/keyrouter.h"
#include "common/message.h"
#include "data/dberror.h"
#include "print/rtfreport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace reprint {

using booking::WeighReprintKind;

WeighReprintFrame::WeighReprintFrame(WeighReprintKind kind, QWidget *parent) : QGroupBox(parent), m_kind(kind)
{
    const bool app = kind == WeighReprintKind::App;
    setObjectName(QStringLiteral("fraReprint"));
    setTitle(app ? QStringLiteral("Consignment Reprint") : QStringLiteral("Consignment/Label Reprint"));
    auto *grid = new QGridLayout(this);
    optConNo = new QRadioButton(QStringLiteral("Con. No"), this);
    optConNo->setObjectName(QStringLiteral("optConNo"));
    optConNo->setChecked(true);
    grid->addWidget(optConNo, 0, 0);
    // The Branch kind has no reference choice: optRefNo stays null there, so code that uses it
    // tests it first.
    if (app) {
        optRefNo = new QRadioButton(QStringLiteral("Ref No."), this);
        optRefNo->setObjectName(QStringLiteral("optRefNo"));
        grid->addWidget(optRefNo, 0, 1);
    }
    auto *numberCaption = new QLabel(QStringLiteral("Con./ Ref No."), this);
    numberCaption->setObjectName(QStringLiteral("lblLabel"));
    grid->addWidget(numberCaption, 1, 0);
    txtReprintConNo = new QLineEdit(this);
    txtReprintConNo->setObjectName(QStringLiteral("txtReprintConNo"));
    grid->addWidget(txtReprintConNo, 1, 1);
    chkPOD = new QCheckBox(QStringLiteral("&Print POD"), this);
    chkPOD->setObjectName(QStringLiteral("chkPOD"));
    chkPOD->setEnabled(false);  // until a number is accepted
    chkLable = new QCheckBox(QStringLiteral("&Print Label"), this);
    chkLable->setObjectName(QStringLiteral("chkLable"));
    grid->addWidget(chkPOD, 2, 0);
    grid->addWidget(chkLable, 2, 1);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    grid->addWidget(cmdPrint, 3, 0);
    grid->addWidget(cmdCancel, 3, 1);
    connect(cmdPrint, &QPushButton::clicked, this, &WeighReprintFrame::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &WeighReprintFrame::cmdCancel_Click);

    const auto toCancel = [this] { cmdCancel->setFocus(); };
    for (QRadioButton *opt : {optConNo, optRefNo}) {
        if (!opt) continue;
        ui::KeyRouter::install(opt)
            ->on(Qt::Key_Return, [this] { txtReprintConNo->setFocus(); })
            ->on(Qt::Key_Escape, toCancel);
    }
    ui::KeyRouter::install(txtReprintConNo, ui::FieldKind::Upper)
        ->onFocus([this] { cmdPrint->setEnabled(false); })
        ->onKeys([this](QKeyEvent *) {
            m_number = 0;  // any key: the accepted number no longer stands
            // False leaves the key untaken, so it can still edit the text.
            return false;
        })
        ->on(Qt::Key_Escape, toCancel)
        ->on(Qt::Key_Return, [this] { checkNumber(); });
    ui::KeyRouter::install(chkPOD)
        ->on(Qt::Key_Return,
             [this] {
                 chkLable->setEnabled(true);
                 chkLable->setFocus();
             })
        ->on(Qt::Key_Escape, toCancel);
    ui::KeyRouter::install(chkLable)
        ->on(Qt::Key_Return,
             [this] {
                 if (m_kind == WeighReprintKind::App) cmdPrint->setEnabled(true);
                 cmdPrint->setFocus();
             })
        ->on(Qt::Key_Escape, toCancel);
    hide();
}

// Defined here, where RtfReport is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
WeighReprintFrame::~WeighReprintFrame() = default;

void WeighReprintFrame::setContexts(const booking::WeighPrintContext &prints, const booking::PodContext &pod)
{
    m_prints = prints;
    m_pod = pod;
    m_hasContexts = true;
}

// Takes ownership; a report held before is destroyed.
void WeighReprintFrame::setReport(std::unique_ptr<print::RtfReport> report)
{
    m_report = std::move(report);
}

// Waits until a check or print needs the session, so the frame can be built without reading it.
// setContexts marks them as present, so values set by a caller are never replaced here.
void WeighReprintFrame::ensureContexts()
{
    if (m_hasContexts) return;
    setContexts(booking::WeighPrintContext::fromSession(), booking::PodContext::fromSession(booking::PodVariant::App));
}

void WeighReprintFrame::cmdReprint_Click()
{
    // The number of the last use is dropped first, so a reopened frame cannot print it again.
    m_number = 0;
    m_reference.clear();
    show();
    txtReprintConNo->clear();
    chkLable->setChecked(false);
    cmdPrint->setEnabled(false);
    // The casts give the list one element type; the null test is for optRefNo of the Branch kind.
    for (QWidget *w : {static_cast<QWidget *>(optConNo), static_cast<QWidget *>(optRefNo),
                       static_cast<QWidget *>(txtReprintConNo), static_cast<QWidget *>(chkLable),
                       static_cast<QWidget *>(cmdCancel)})
        if (w) w->setEnabled(true);
    optConNo->setFocus();
}

void WeighReprintFrame::checkNumber()
{
    const bool byReference = optRefNo && optRefNo->isChecked();
    if (!byReference && !optConNo->isChecked()) return;
    ensureContexts();
    booking::WeighReprintCheck c;
    try {
        c = m_kind == WeighReprintKind::App
            ? booking::checkAppReprint(m_prints.main, byReference, txtReprintConNo->text())
            : booking::checkBranchReprint(m_prints.main, m_prints.regionCode, txtReprintConNo->text());
    } catch (const db::DbError &e) {
        // The typed text stays after a database failure, so Enter can simply be pressed again.
        ui::showFailure(e.message(), m_prints.companyName);
        return;
    }
    if (!c.accepted) {
        m_number = 0;
        ui::showMessage(c.message);
        txtReprintConNo->clear();
        // Back in the box, its focus handler also turns Print off.
        txtReprintConNo->setFocus();
        return;
    }
    // setText sends no key event, so the handler that zeroes m_number does not run.
    if (m_kind == WeighReprintKind::Branch) txtReprintConNo->setText(c.shownText);
    m_number = c.consignmentNo;
    m_reference = c.reference;
    cmdPrint->setEnabled(true);
    // Must come before setFocus, since a disabled widget cannot take the focus.
    chkPOD->setEnabled(true);
    chkPOD->setFocus();
}

void WeighReprintFrame::cmdPrint_Click()
{
    ensureContexts();
    // One copy serves both prints, so they are of the same number. With 0 nothing prints and the
    // frame just closes.
    const qint64 number = m_number;
    if (number != 0 && chkPOD->isChecked()) {
        if (m_kind == WeighReprintKind::App) {
            // The reference goes into a copy, so m_pod carries none over to the next reprint.
            booking::PodContext ctx = m_pod;
            ctx.appReference = m_reference;
            const booking::PodOutcome o = booking::printPod(ctx, number, booking::PodVariant::App, true);
            ui::showNotice(o.notice);
            if (!o.weightFlag.isEmpty()) emit weightFlagRead(o.weightFlag);
        } else {
            // Made at the first note reprint unless setReport gave one, then kept for later ones.
            if (!m_report) m_report = std::make_unique<print::RtfReport>();
            booking::reprintConsignNote(m_prints, *m_report, number, true);
        }
    }
    // Independent of the first tick: with both boxes ticked, both papers print, the labels last.
    if (number != 0 && chkLable->isChecked()) {
        if (m_kind == WeighReprintKind::App) booking::printPieceLabelsOf(m_prints, number);
        else booking::printConsignLabels(m_prints, number);
    }
    cmdPrint->setEnabled(false);
    hide();
    // Emitted last, so receivers find the frame already hidden.
    emit closed();
}

// The accepted number is left in place; cmdReprint_Click clears it at the next opening.
void WeighReprintFrame::cmdCancel_Click()
{
    hide();
    emit closed();
}

}  // namespace reprint
