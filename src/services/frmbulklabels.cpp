#include "services/frmbulklabels.h"

#include "common/controls.h"
#include "common/gridexport.h"
#include "common/datepicker.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/procedures/serviceprints.h"
#include "print/printjob.h"
#include "print/core/printrun.h"
#include "services/checkablegrid.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace services {

namespace {

const QString kAddressTable = QStringLiteral("TBL_BULK_BOOKING_ADDRESS_DET");

QDate serverToday()
{
    try {
        return db::serverDay(gcnMain());
    } catch (const db::DbError &) {
        return appclock::today();
    }
}

QComboBox *pickList(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

}  // namespace

BulkLabelsWindow::BulkLabelsWindow(Kind kind, QWidget *parent)
    : TableEditor(kind == Kind::Booked ? QStringLiteral("frmLabelPrint") : QStringLiteral("frmNonBookingPrint"),
                  kind == Kind::Booked ? QStringLiteral("Bulk Booking Label Printing") : QStringLiteral("NonBooking Label Print"),
                  parent),
      m_kind(kind), m_model(new CheckableGridModel(this))
{
    const bool booked = kind == Kind::Booked;
    auto *v = new QVBoxLayout(this);
    v->addWidget(heading(booked ? QStringLiteral("Bulk Booking Label Print") : QStringLiteral("Non Booking Label Print")));
    auto *grid = new QGridLayout;
    int row = 0;
    const auto place = [&](const QString &caption, QWidget *w, QWidget *button = nullptr) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(w, row, 1);
        if (button) grid->addWidget(button, row, 2);
        ++row;
    };
    dtpTranDate = new common::DatePicker(this);
    dtpTranDate->setObjectName(QStringLiteral("dtpTranDate"));
    dtpTranDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpTranDate->setDate(serverToday());
    onKeys(dtpTranDate, [this](QKeyEvent *k) {
        if (ui::isEnter(k)) focusControl(QStringLiteral("cmdFind"));
        else if (k->key() == Qt::Key_Escape) focusControl(QStringLiteral("cmdExit"));
        else return false;
        return true;
    });
    place(QStringLiteral("Tran Date"), dtpTranDate);
    txtPartyCode = textField(QStringLiteral("txtPartyCode"), 60, editor::FieldKind::ReadOnly);
    txtDestination = textField(QStringLiteral("txtDestination"), 60, editor::FieldKind::ReadOnly);
    if (booked) {
        txtPName = textField(QStringLiteral("txtPName"), 60, editor::FieldKind::ReadOnly);
        place(QStringLiteral("Party"), txtPartyCode, command(QStringLiteral("cmdFind"), QStringLiteral("..."), [this] { findParty(); }));
        place(QStringLiteral("Party Name"), txtPName);
        place(QStringLiteral("Region"), txtDestination,
              command(QStringLiteral("cmdFindDestn"), QStringLiteral("..."), [this] { findRegion(); }));
    } else {
        place(QStringLiteral("State"), txtPartyCode, command(QStringLiteral("cmdFind"), QStringLiteral("..."), [this] { findColumn(0); }));
        place(QStringLiteral("Destination"), txtDestination,
              command(QStringLiteral("cmdFindDestn"), QStringLiteral("..."), [this] { findColumn(1); }));
        txtCourierName = textField(QStringLiteral("txtCourierName"), 40, editor::FieldKind::ReadOnly);
        place(QStringLiteral("Courier Name"), txtCourierName,
              command(QStringLiteral("Command1"), QStringLiteral("..."), [this] { findColumn(2); }));
    }
    cboConPrint = pickList(this, QStringLiteral("cboConPrint"),
                           {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("400")});
    place(QStringLiteral("NoOf ConNo"), cboConPrint);
    cboOrderBy = pickList(this, QStringLiteral("cboOrderBy"),
                          booked ? QStringList{QStringLiteral("ConsignmentNo ASC"), QStringLiteral("ConsignmentNo DESC")} : nonBookingOrders());
    place(QStringLiteral("Order By"), cboOrderBy);
    if (!booked) {
        auto *boxes = new QHBoxLayout;
        chkProcess = checkBox(this, QStringLiteral("chkProcess"), QStringLiteral("Processed Docs"));
        chkPrint = checkBox(this, QStringLiteral("chkPrint"), QStringLiteral("Consign Printed"));
        chkBooking = checkBox(this, QStringLiteral("chkBooking"), QStringLiteral("&Non Booking Docs"));
        chkVelmora = checkBox(this, QStringLiteral("chkVelmora"), QStringLiteral("&Velmora Courier Service"));
        for (QCheckBox *c : {chkProcess, chkPrint, chkBooking, chkVelmora}) boxes->addWidget(c);
        grid->addLayout(boxes, row++, 0, 1, 3);
    }
    v->addLayout(grid);
    auto *showRow = new QHBoxLayout;
    showRow->addWidget(command(QStringLiteral("cmdShow"), QStringLiteral("&Show"), [this] { cmdShow_Click(); }));
    chkCancel = checkBox(this, QStringLiteral("chkCancel"), QStringLiteral("Select &ALL"));
    connect(chkCancel, &QCheckBox::clicked, this, [this] { chkCancel_Click(); });
    showRow->addWidget(chkCancel);
    v->addLayout(showRow);
    LynxGrid1 = new QTableView(this);
    LynxGrid1->setObjectName(QStringLiteral("LynxGrid1"));
    LynxGrid1->setModel(m_model);
    LynxGrid1->setSortingEnabled(true);
    LynxGrid1->horizontalHeader()->setSectionsMovable(false);
    common::ReadOnlyGrid(LynxGrid1);
    LynxGrid1->setWordWrap(true);
    onKeys(LynxGrid1, [this](QKeyEvent *k) {
        if (k->key() != Qt::Key_Space) return false;
        const int r = LynxGrid1->currentIndex().row();
        if (r >= 0) m_model->setChecked(r, !m_model->isChecked(r));
        return true;
    });
    v->addWidget(new QLabel(booked ? QStringLiteral("Bulk Booking Label Print") : QStringLiteral("Non_Booking_Label_Print"), this));
    v->addWidget(LynxGrid1, 1);

    Frame1 = new QGroupBox(QStringLiteral("Reprint"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *frame = new QGridLayout(Frame1);
    int frow = 0;
    if (booked) {
        dtpMonth = new common::DatePicker(Frame1);
        dtpMonth->setObjectName(QStringLiteral("dtpMonth"));
        dtpMonth->setDisplayFormat(QStringLiteral("MMM-yyyy"));
        dtpMonth->setDate(serverToday());
        frame->addWidget(new QLabel(QStringLiteral("Month"), Frame1), frow, 0);
        frame->addWidget(dtpMonth, frow++, 1);
    }
    txtConsignNo = textField(QStringLiteral("txtConsignNo"), 20, [](int c) { return int(QChar(char16_t(c)).toUpper().unicode()); },
                             [this](QKeyEvent *k) { return onConsignNo(k); });
    frame->addWidget(new QLabel(QStringLiteral("Consignment No."), Frame1), frow, 0);
    frame->addWidget(txtConsignNo, frow++, 1);
    frame->addWidget(command(QStringLiteral("cmdReprint"), QStringLiteral("Print"), [this] { cmdReprint_Click(); }), frow, 0);
    frame->addWidget(command(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), [this] {
                         txtConsignNo->clear();
                         showReprint(false);
                         focusControl(QStringLiteral("cmdExit"));
                     }),
                     frow, 1);
    v->addWidget(Frame1);

    auto *buttons = new QHBoxLayout;
    txtPrinterName = textField(QStringLiteral("txtPrinterName"), 60, editor::FieldKind::Plain);
    txtPrinterName->setText(QStringLiteral("TSC TTP-244 Pro"));
    buttons->addWidget(new QLabel(QStringLiteral("Printer"), this));
    buttons->addWidget(txtPrinterName);
    buttons->addWidget(command(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), [this] { cmdPrint_Click(); }));
    if (!booked) {
        buttons->addWidget(command(QStringLiteral("cmdExcel"), QStringLiteral("E&xcel"), [this] { cmdExcel_Click(); }));
        buttons->addWidget(command(QStringLiteral("cmdBooking"), QStringLiteral("&KORVEL Booking"), [this] { cmdBooking_Click(); }));
    }
    buttons->addWidget(command(QStringLiteral("cmdRprint"), QStringLiteral("&RePrint"), [this] {
        txtConsignNo->clear();
        showReprint(true);
        focusControl(txtConsignNo);
    }));
    if (booked) {
        buttons->addWidget(command(QStringLiteral("cmdNonBooking"), QStringLiteral("&Non Booking Label Print"), [this] {
            QWidget *parent = parentWidget();
            close();
            if (openNonBooking) {
                openNonBooking(parent);
                return;
            }
            auto *next = new BulkLabelsWindow(Kind::NonBooking, parent);
            next->setAttribute(Qt::WA_DeleteOnClose);
            next->setModal(true);
            next->show();
        }));
    }
    buttons->addWidget(command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); }));
    v->addLayout(buttons);
    showReprint(false);
    resize(1100, 700);
}

void BulkLabelsWindow::showReprint(bool on)
{
    Frame1->setVisible(on);
}

void BulkLabelsWindow::findParty()
{
    txtPartyCode->clear();
    txtPName->clear();
    pickFromBookedDay(QStringLiteral("PartyCode, FromAddress1, BranchCode"), QStringLiteral("PartyCode"),
                      {QStringLiteral("PartyCode"), QStringLiteral("FromAddress1"), QStringLiteral("BranchCode")},
                      {QStringLiteral("PartyCode"), QStringLiteral("PartyName"), QStringLiteral("BranchCode")}, {1500, 3700, 1100},
                      QStringLiteral("There is No Party Details"), [this](const std::array<QString, 3> &chosen) {
                          txtPartyCode->setText(chosen.at(0).trimmed());
                          txtPName->setText(chosen.at(1).trimmed());
                      });
}

void BulkLabelsWindow::findRegion()
{
    // A region is chosen before the party: choosing one clears the party.
    txtPartyCode->clear();
    txtPName->clear();
    pickFromBookedDay(QStringLiteral("Region, Region AS Reg1, Region AS Reg2"), QStringLiteral("Region"),
                      {QStringLiteral("Region"), QStringLiteral("Reg1"), QStringLiteral("Reg2")},
                      {QStringLiteral("Region"), QStringLiteral("Region"), QStringLiteral("Region")}, {1500, 3700, 2500},
                      QStringLiteral("There is No Destination Details"),
                      [this](const std::array<QString, 3> &chosen) { txtDestination->setText(chosen.at(1).trimmed()); });
}

// A pick list over the day's automated account bookings of branch MO: `select` lists the
// distinct values; a chosen row goes to `take`, and Show gets the focus with the lists at
// their first entries. An empty list says `none`.
void BulkLabelsWindow::pickFromBookedDay(const QString &select, const QString &orderBy, const QStringList &fields,
                                      const QStringList &headings, const QList<int> &widths, const QString &none,
                                      const std::function<void(const std::array<QString, 3> &)> &take)
{
    pickOrTell([&] {
        const QString invoice = db::qualified(gcnMain(), monthOf(dtpTranDate->date(), session().gstrRegionCode), QStringLiteral("Invoice"));
        return editor::Lookup{QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE BookingDate >= ? AND BookingDate < ? AND "
                                              "TransactionMode = 'Acct. Party' AND BranchCode = 'MO' AND Booked_By = 'Automation' "
                                              "AND CancelStatus = 0 ORDER BY %3")
                                   .arg(select, invoice, orderBy),
                               fields,
                               QStringLiteral("Bulk Booking"),
                               headings,
                               widths,
                               QStringLiteral("Invoice"),
                               {dtpTranDate->date().startOfDay(), dtpTranDate->date().addDays(1).startOfDay()}};
    }, none, [&](const std::array<QString, 3> &chosen) {
        take(chosen);
        cboConPrint->setCurrentIndex(0);
        cboOrderBy->setCurrentIndex(0);
        focusControl(QStringLiteral("cmdShow"));
    });
}

void BulkLabelsWindow::pickOrTell(const std::function<editor::Lookup()> &lookup, const QString &none,
                               const std::function<void(const std::array<QString, 3> &)> &take)
{
    std::optional<std::array<QString, 3>> chosen;
    try {
        chosen = pick(lookup());
    } catch (const db::DbError &e) {
        showNotice({e.message(), {}, ui::Icon::Critical, {}});
        return;
    }
    if (chosen) take(*chosen);
    else showNotice(ui::Notice::info(none, QStringLiteral("cmdFind")));
}

void BulkLabelsWindow::findColumn(int which)
{
    static const QString columns[3] = {QStringLiteral("STATE"), QStringLiteral("DESTINATION"), QStringLiteral("CourierName")};
    static const QStringList aliases[3] = {{QStringLiteral("StateName"), QStringLiteral("SName")},
                                           {QStringLiteral("Destn"), QStringLiteral("CityName")},
                                           {QStringLiteral("Courier"), QStringLiteral("CName")}};
    static const QString missing[3] = {QStringLiteral("There is No STATE Details"), QStringLiteral("There is No Destination Details"),
                                       QStringLiteral("There is No Courier Details")};
    QLineEdit *field = which == 0 ? txtPartyCode : which == 1 ? txtDestination : txtCourierName;
    field->clear();
    pickOrTell([&] {
        const QString table = db::qualified(gcnMain(), monthOf(dtpTranDate->date(), session().gstrRegionCode), kAddressTable);
        const QString c = columns[which];
        QString sql = QStringLiteral("SELECT DISTINCT %1, %1 AS %2, %1 AS %3 FROM %4 WHERE TRANDate >= ? AND TRANDate < ? AND PRINT_STATUS = 0")
                          .arg(c, aliases[which].at(0), aliases[which].at(1), table);
        QVariantList values{dtpTranDate->date().startOfDay(), dtpTranDate->date().addDays(1).startOfDay()};
        if (which < 2) sql += QStringLiteral(" AND PROCESSSTATUS = 0");
        if (which >= 1) db::andWhenGiven(sql, values, QStringLiteral("STATE = ?"), txtPartyCode->text());
        if (which == 2) db::andWhenGiven(sql, values, QStringLiteral("DESTINATION = ?"), txtDestination->text());
        sql += QStringLiteral(" ORDER BY ") + c;
        return editor::Lookup{sql, {c, aliases[which].at(0), aliases[which].at(1)}, QStringLiteral("NON Booking"),
                               {c, aliases[which].at(0), aliases[which].at(1)}, {4500, 0, 0}, kAddressTable, values};
    }, missing[which], [&](const std::array<QString, 3> &chosen) {
        field->setText(chosen.at(0).trimmed());
        if (which == 0) {
            focusControl(QStringLiteral("cmdFindDestn"));
        } else {
            setEnabled({QStringLiteral("cmdShow")}, true);
            focusControl(QStringLiteral("cmdShow"));
        }
    });
}

void BulkLabelsWindow::cmdShow_Click()
{
    if (cboConPrint->currentIndex() < 0) cboConPrint->setCurrentIndex(0);
    if (m_kind == Kind::NonBooking && cboOrderBy->currentIndex() < 0) cboOrderBy->setCurrentIndex(0);
    const int limit = cboConPrint->currentText().toInt();
    const QString region = session().gstrRegionCode;
    try {
        if (m_kind == Kind::Booked) {
            m_listing = listBooked(gcnMain(), region,
                                   {dtpTranDate->date(), txtPartyCode->text(), txtDestination->text(), limit,
                                    cboOrderBy->currentText() == QLatin1String("ConsignmentNo DESC")});
        } else {
            NonBookingFilter f;
            f.day = dtpTranDate->date();
            f.state = txtPartyCode->text();
            f.destination = txtDestination->text();
            f.courier = txtCourierName->text();
            f.limit = limit;
            f.order = cboOrderBy->currentText();
            f.printed = chkPrint->isChecked();
            f.processed = chkProcess->isChecked();
            f.nonBooking = chkBooking->isChecked();
            f.velmora = chkVelmora->isChecked();
            m_listing = listNonBooking(gcnMain(), region, f);
        }
    } catch (const db::DbError &e) {
        m_model->reset({}, {});
        showNotice({e.message(), {}, ui::Icon::Critical, {}});
        return;
    }
    m_model->reset(m_listing.headings, m_listing.rows, m_listing.weightColumn);
    for (int c = 0; c < m_listing.widths.size(); ++c) LynxGrid1->setColumnWidth(c, m_listing.widths.at(c) / 15);
    if (m_listing.rows.isEmpty()) {
        if (m_kind == Kind::Booked) showNotice(ui::Notice::info(QStringLiteral("There is No Data"), QStringLiteral("dtpTranDate")));
        return;
    }
    focusControl(QStringLiteral("cmdPrint"));
}

void BulkLabelsWindow::chkCancel_Click()
{
    m_model->checkAll(chkCancel->isChecked());
}

bool BulkLabelsWindow::printLabel(const BulkLabel &label)
{
    const QString printer = print::printerFor(txtPrinterName->text().trimmed());
    return print::printLines(bulkLabelLayout(label), {.printerName = printer, .paperForm = QStringLiteral("ZVNA"),
                                                       .documentName = QStringLiteral("Bulk Label ") + label.number});
}

int BulkLabelsWindow::cmdPrint_Click()
{
    const QList<int> rows = m_model->checkedRows();
    if (rows.isEmpty()) return 0;
    QList<qint64> positions;
    for (int r : rows) positions << r;
    const QString region = session().gstrRegionCode;
    // The marks go to the month the listing came from, whatever date the picker shows now.
    const QString month = m_listing.monthDb;
    const print::RunResult result = print::runPrints(positions, [&](qint64 r) {
        print::RunStep step;
        const QStringList &cells = m_model->row(int(r));
        const BulkLabel label = m_kind == Kind::Booked ? bookedLabel(cells, region) : nonBookingLabel(cells);
        if (!printLabel(label)) {
            step.stop = true;  // the printer has said why
            return step;
        }
        try {
            if (m_kind == Kind::Booked) markBookedPrinted(gcnMain(), month, label.number.toLongLong());
            else markRowPrinted(gcnMain(), month, qint64(editor::leadingWhole(cells.value(12))));
        } catch (const db::DbError &e) {
            step.printed = true;
            step.stop = true;
            step.failure = {QStringLiteral("The label of %1 was printed but not marked.\n%2").arg(label.number, e.message()), {}};
            return step;
        }
        step.printed = true;
        return step;
    });
    if (result.stopped && !result.notice.isEmpty()) showNotice(result.notice);
    return result.printed;
}

bool BulkLabelsWindow::onConsignNo(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        focusControl(QStringLiteral("cmdExit"));
        return true;
    }
    if (!ui::isEnter(k)) return false;
    const QString typed = txtConsignNo->text().trimmed();
    if (typed.isEmpty()) {
        showNotice(ui::Notice::info(QStringLiteral("Enter Consignment No"), QStringLiteral("txtConsignNo")));
        return true;
    }
    bool found = false;
    try {
        if (m_kind == Kind::Booked) {
            found = bookedReprintLabel(gcnMain(), monthOf(dtpMonth->date(), session().gstrRegionCode),
                                       QString(typed).remove(QStringLiteral("RWK")).toLongLong())
                        .has_value();
        } else {
            // The number check reads the open month's table.
            found = db::scalar(gcnMain(), QStringLiteral("SELECT 1 FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE CONSIGNNO = ?"), {typed})
                        .isValid();
        }
    } catch (const db::DbError &e) {
        showNotice({e.message(), {}, ui::Icon::Critical, QStringLiteral("txtConsignNo")});
        return true;
    }
    if (!found) {
        txtConsignNo->clear();
        showNotice(ui::Notice::info(QStringLiteral("This Consignment No is not found"), QStringLiteral("txtConsignNo")));
        return true;
    }
    focusControl(QStringLiteral("cmdReprint"));
    return true;
}

void BulkLabelsWindow::cmdReprint_Click()
{
    const QString typed = txtConsignNo->text().trimmed();
    if (typed.isEmpty()) {
        showNotice(ui::Notice::info(QStringLiteral("Enter Consignment No"), QStringLiteral("txtConsignNo")));
        return;
    }
    std::optional<BulkLabel> label;
    try {
        if (m_kind == Kind::Booked)
            label = bookedReprintLabel(gcnMain(), monthOf(dtpMonth->date(), session().gstrRegionCode),
                                       QString(typed).remove(QStringLiteral("RWK")).toLongLong());
        else
            label = nonBookingReprintLabel(gcnMain(), monthOf(dtpTranDate->date(), session().gstrRegionCode), typed);
    } catch (const db::DbError &e) {
        showNotice({e.message(), {}, ui::Icon::Critical, QStringLiteral("txtConsignNo")});
        return;
    }
    txtConsignNo->clear();
    if (!label) {
        showNotice(ui::Notice::info(QStringLiteral("This Consignment No is not found"), QStringLiteral("txtConsignNo")));
        return;
    }
    printLabel(*label);
    focusControl(txtConsignNo);
}

void BulkLabelsWindow::cmdExcel_Click()
{
    common::LynxGridData data;
    data.caption = m_listing.caption.isEmpty() ? QStringLiteral("Non_Booking_Label_Print") : m_listing.caption;
    for (int c = 0; c < m_model->headings().size(); ++c) {
        common::LynxColumn col;
        col.heading = m_model->headings().at(c);
        if (c == m_listing.weightColumn) col.kind = common::LynxColumn::Kind::Number;
        data.columns << col;
    }
    data.rows = m_model->rows();
    QDateTime now = appclock::now();
    try {
        now = db::serverNow(gcnMain());
    } catch (const db::DbError &) {
    }
    common::ExportGrid(data, exportName(data.caption, txtPartyCode->text(), now), true, true);
    focusControl(LynxGrid1);
}

void BulkLabelsWindow::cmdBooking_Click()
{
    if (!ui::askYesNo(QStringLiteral("Are You Sure To KORVEL Booking"))) return;
    const QList<int> rows = m_model->checkedRows();
    int done = 0;
    try {
        // The calls go to the month the listing came from.
        const QString table = db::qualified(gcnMain(), m_listing.monthDb, kAddressTable);
        for (int r : rows) {
            const QStringList &c = m_model->row(r);
            db::proc::HandOverRow h;
            h.tranId = editor::leadingWhole(c.value(12));
            h.to1 = c.value(1).trimmed();
            h.to2 = c.value(2).trimmed();
            h.to3 = c.value(3).trimmed();
            h.destination = c.value(5).trimmed();
            h.state = c.value(6).trimmed();
            h.pincode = c.value(10).trimmed();
            h.mobile = c.value(8).trimmed();
            h.custRef = c.value(0).trimmed();
            h.weight = editor::leadingNumber(c.value(9));
            try {
                db::proc::SP_KORVEL_BOOKING(gcnMain(), table, h, session().gstrLoginUser);
            } catch (const db::DbError &e) {
                showNotice({QStringLiteral("%1 of %2 rows were handed over. The row of TranId %3 failed:\n%4")
                                .arg(done)
                                .arg(rows.size())
                                .arg(h.tranId)
                                .arg(e.message()),
                            {}, ui::Icon::Critical, {}});
                return;
            }
            ++done;
        }
    } catch (const db::DbError &e) {
        showNotice({QStringLiteral("No row was handed over.\n") + e.message(), {}, ui::Icon::Critical, {}});
        return;
    }
    showNotice(ui::Notice::info(QStringLiteral("Successfully Saved"), {}));
}

}  // namespace services
