#pragma once
// The refusals the typed-number counters (the manual-number and the premium counter) share:
// their saves run the same sender, consignee, GST id, city and weight checks in the same
// order, so one case table serves both tests; each test adds its own cases around it.

#include "booking/save/manualsave.h"
#include "data/procedures/gst.h"

#include <QtTest>

#include <functional>

namespace testsupport {

// A GST id whose check character is right.
inline QString validGstId()
{
    const QString first14 = QStringLiteral("32AAACZ1234A1Z");
    return first14 + db::proc::gstCheckCharacter(first14);
}

struct RefusalCase {
    const char *name;
    std::function<void(booking::ManualEntry &)> change;
    QString text, focus, title;
    QPair<QString, QString> fieldText = {};  // a text the refusal leaves (empty name: none looked at)
    bool saveEnabled = false;
};

// `account` turns an entry into an account booking; the server answers `verdict` for `badGst`.
inline QList<RefusalCase> typedCounterRefusals(const std::function<void(booking::ManualEntry &)> &account,
                                               const QString &badGst, const QString &verdict)
{
    using E = booking::ManualEntry;
    using P = QPair<QString, QString>;
    return {
        {"sender line 1", [](E &e) { e.fromAddr[0] = QStringLiteral("  "); }, "Enter From Address1", "txtFAddr1"},
        {"account sender line 2",
         [account](E &e) {
             account(e);
             e.fromAddr[1].clear();
         },
         "Enter From Address2", "txtPartyCode"},
        {"consignee line 2", [](E &e) { e.toAddr[1].clear(); }, "Enter To Address2", "txtTAddr2"},
        {"gst id of 14", [](E &e) { e.custGstId = validGstId().left(14); }, "Enter Correct Customer GST Id", "txtCustGSTId"},
        {"gst id without mobile", [](E &e) { e.custGstId = validGstId(); }, "Enter Mobile No. (Booking Customer)",
         "txtMobileNo", {}, P{"txtMobileNo", ""}},
        {"gst id the server refuses",
         [badGst](E &e) {
             e.custGstId = badGst;
             e.mobileNo = QStringLiteral("9876543210");
         },
         verdict, "txtCustGSTId"},
        {"mobile of zeros", [](E &e) { e.mobileNo = QStringLiteral("0000000000"); }, "Enter Correct Customer Mobile No.",
         "txtMobileNo"},
        {"mobile of 9", [](E &e) { e.mobileNo = QStringLiteral("987654321"); }, "Enter 10 digit Mobile No.", "txtMobileNo"},
        {"account with a valid gst id",
         [account](E &e) {
             account(e);
             e.custGstId = validGstId();
             e.mobileNo = QStringLiteral("9876543210");
         },
         "Acct. Party GST No. is Not Accepted Here. Please Check the Booking Mode!", "", {}, P{"txtCustGSTId", ""}},
        {"city code", [](E &e) { e.cityCode.clear(); }, "Enter City Code", "txtDestinationCode"},
        {"weight 0.000", [](E &e) { e.weight = QStringLiteral("0.000"); }, "Enter Correct Weight", "txtWeight"},
        {"document above the limit",
         [](E &e) {
             e.documentType = QStringLiteral("Doc");
             e.docWeightLimit = 0.25;
             e.weight = QStringLiteral("0.251");
         },
         "Select the correct Document Type", "cboType", {}, P{"txtWeight", ""}},
    };
}

// Each case saved from a fresh `entry()` with its change: refused with the case's text,
// focus, title and Save state, leaving the text it names.
template <class MakeEntry, class Save>
void expectRefusals(const QList<RefusalCase> &cases, MakeEntry entry, Save save)
{
    for (const RefusalCase &c : cases) {
        auto e = entry();
        c.change(e);
        const auto r = save(e);
        const QByteArray at(c.name);
        QVERIFY2(r.kind == booking::SaveResult::Kind::Refused, at + " " + r.msg.message.toUtf8());
        QVERIFY2(r.msg.message == c.text, at + ": " + r.msg.message.toUtf8());
        QVERIFY2(r.msg.focus == c.focus, at + " focus " + r.msg.focus.toUtf8());
        QVERIFY2(r.msg.title == c.title, at + " title " + r.msg.title.toUtf8());
        QVERIFY2(r.msg.enableSave == c.saveEnabled, at);
        if (!c.fieldText.first.isEmpty()) QVERIFY2(r.fieldTexts.contains(c.fieldText), at);
    }
}

}  // namespace testsupport
