#include "booking/form/bookingform.h"

#include "booking/save/automanifest.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QLineEdit>

namespace booking {

// The manifest close keys of the counters that manifest as they book.

// F3 (all) and F4 (the city code's) in the city code box of a counter that manifests as it
// books: this PC's open "HOTC" packets of the server's day (or of the day a screen files
// under, the older concession form's PC date) numbered and closed, each told.
void BookingForm::closeHotcPackets(bool all, const std::optional<QDate> &packetDay)
{
    const Session &s = session();
    const QString dest = e("txtDestinationCode")->text().trimmed();
    if (!all && dest.isEmpty()) {
        ui::showMessage(QStringLiteral("Destination (or) Destination Code Should not be Empty."), QStringLiteral("Booking - Auto Manifest"));
        focus(e("txtDestinationCode"));
        return;
    }
    try {
        const QDate day = packetDay ? *packetDay : db::serverDay(gcnMain());
        const QList<OpenPacket> packets =
            OpenHotcPackets(gcnMain(), s.gstrHostName, day, all ? std::nullopt : std::optional<QString>(dest));
        if (packets.isEmpty()) {
            if (all) {
                ui::showMessage(QStringLiteral("There is No Manifest Detail to Close."), QStringLiteral("Booking - Auto Manifest"));
            } else {
                ui::showMessage(QStringLiteral("There is No Booking to take Manifest"), QStringLiteral("Auto Manifest"));
                focus(combo(QStringLiteral("cboChoice")));
            }
            return;
        }
        for (const OpenPacket &p : packets) {
            const qint64 no = CloseHotcPacket(gcnMain(), gcnConfig(), s.gstrBranchCode, day, p, all);
            ui::showMessage(all ? closeAllMessage(day, no, p) : closeDestinationMessage(day, no, p), QStringLiteral("Auto Manifest"));
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());  // the packets closed before stay closed
        return;
    }
    if (!all) {
        e("txtDestinationCode")->clear();
        e("txtDestination")->clear();
        focus(e("txtDestinationCode"));
    }
}

}  // namespace booking
