// The concession counter's save checks, in their order, on the base check list.
#include "booking/save/concessionstate.h"

#include "booking/save/lookups.h"
#include "booking/save/notice.h"
#include "booking/save/series.h"
#include "data/database.h"
#include "data/statementcache.h"
#include "data/procedures/gst.h"
#include "data/procedures/tariffrules.h"

namespace booking {

namespace {

using State = ConcessionState;
using Effects = std::function<void(const State &, SaveResult &)>;

// A check over the concession state: refused with the message and focus, then the effects.
// The test is kept as it is given (one call at each save, not two).
template <typename Refuses>
SaveCheck concessionCheck(const QString &name, Refuses refuses, const QString &message, const QString &focus, Effects effects = {})
{
    SaveCheck c;
    c.name = name;
    // The test is captured by value because the check outlives this call: the finished list is
    // kept in a static for the whole run. The same goes for every lambda stored in a check here,
    // so capture nothing by reference to a local.
    c.refuses = [refuses](const SaveState &s) { return refuses(concession(s)); };
    c.notice.message = message;
    c.notice.focus = focus;
    // The wrapper is made only when effects were given. Wrapping an empty std::function would make
    // c.effects look set, and running it would throw std::bad_function_call.
    if (effects) c.effects = [effects](const SaveState &s, SaveResult &r) { effects(concession(s), r); };
    return c;
}

// A step that only prepares values (it never refuses).
template <typename Prepare>
SaveCheck concessionStep(const QString &name, Prepare prepare)
{
    SaveCheck c;
    c.name = name;
    // The prepare function gets the state as non-const, while the tests and effects see it as
    // const. Values that later checks read must therefore be written in a step like this one.
    c.prepare = [prepare](SaveState &s) { prepare(concession(s)); };
    return c;
}

Effects emptying(const QString &control)
{
    // The new text is queued in the result as a pair of control name and text, so this code
    // touches no control itself. An empty text clears the box.
    return [control](const State &, SaveResult &r) { r.fieldTexts.append({control, QString()}); };
}

Effects setting(const QString &control, const QString &text)
{
    return [control, text](const State &, SaveResult &r) { r.fieldTexts.append({control, text}); };
}

// Refusals before Save is disabled leave it enabled.
Effects keepSave(Effects more = {})
{
    // The flag is set first and then the optional extra effects run, so keepSave(emptying(pin))
    // both leaves Save enabled and clears the pincode box.
    return [more](const State &s, SaveResult &r) {
        r.msg.enableSave = true;
        if (more) more(s, r);
    };
}

// Steps before the month check: delivery type, pincode, the number's check, the branch, the date.
SaveChecks entryChecks()
{
    SaveChecks c;
    // This step has to come first: the checks further on compare s.type and look up by
    // s.partyCode, and both are filled here in trimmed form.
    c.push_back(concessionStep(QStringLiteral("start"), [](State &s) {
        s.type = s.in.bookingType.trimmed();
        s.partyCode = s.in.partyCode.trimmed();
        s.custGstId = s.in.custGstId;
        // The delivery type counts only in paid mode with the non-daily flag exactly "YES". In the
        // other cases the stored value is empty and the combo box is cleared, so a choice left
        // over from an earlier entry is not saved.
        const bool needs = s.mode == kPaidMode && s.in.nonDailyDelivery == u"YES";
        s.deliveryType = needs ? s.in.deliveryType.trimmed() : QString();
        if (!needs) s.result.fieldTexts.append({QStringLiteral("cboDeliveryType"), QString()});
    }));
    // The condition is tested again on the raw input, because an empty s.deliveryType can also
    // mean that no delivery type is needed.
    c.push_back(concessionCheck(QStringLiteral("deliveryType"),
                      [](const State &s) { return s.mode == kPaidMode && s.in.nonDailyDelivery == u"YES" && blank(s.in.deliveryType); },
                      QStringLiteral("Select Delivery Type"), QStringLiteral("cboDeliveryType"), keepSave()));
    const QString pin = QStringLiteral("txtPostalCode");
    // Both an empty box and a text worth zero are refused, so "000000" stops here and the pattern
    // check below need not deal with a leading 0.
    c.push_back(concessionCheck(QStringLiteral("postalPresent"),
                      [](const State &s) { return blank(s.in.postalCodeText) || valueOf(s.in.postalCodeText) == 0; },
                      QStringLiteral("Enter Pincode"), pin, keepSave()));
    // The length is taken before trimming, so six digits and one trailing space count as 7 and are
    // refused.
    c.push_back(concessionCheck(QStringLiteral("postalLength"), [](const State &s) { return s.in.postalCodeText.size() > 6; },
                      QStringLiteral("Enter Correct Pincode"), pin, keepSave(emptying(pin))));
    // Refuses six equal digits. For "111111" the first character lies between 1 and 9 and occurs 6
    // times, so it is refused; in "411111" the 4 occurs once, so it passes.
    c.push_back(concessionCheck(QStringLiteral("postalPattern"),
                      [](const State &s) {
                          const QString t = s.in.postalCodeText.trimmed();
                          return t.size() == 6 && t.at(0) >= u'1' && t.at(0) <= u'9' && t.count(t.at(0)) == 6;
                      },
                      QStringLiteral("Enter Correct Pincode"), pin, keepSave(emptying(pin))));
    c.push_back(concessionCheck(QStringLiteral("numberChecked"), [](const State &s) { return !s.in.consignNoChecked; },
                      QStringLiteral("Consignment No. Validation is Not Done. Press Enter Key to Validate"),
                      QStringLiteral("txtConsignNo"), keepSave()));
    // The login's work branch is the default. Head office keeps it whatever branch is chosen,
    // while other logins take the chosen branch if there is one. The tariff and ODA inputs of the
    // charge steps read this value later.
    c.push_back(concessionStep(QStringLiteral("workBranch"), [](State &s) {
        s.workBranch = s.ctx.workBranch;
        if (s.ctx.headOffice) return;
        if (!s.in.branchCode.isEmpty()) s.workBranch = s.in.branchCode;
    }));
    // Only paid mode is tied to the login's own branch. From this check on the refusals carry no
    // keepSave, so they do not set enableSave.
    c.push_back(concessionCheck(QStringLiteral("otherBranchCash"),
                      [](const State &s) { return s.in.branchCode != s.ctx.branch.trimmed() && s.mode == kPaidMode; },
                      QStringLiteral("Cash Booking is Not Allowed for Other Branch. Check Branch Name"),
                      QStringLiteral("cboBranch")));
    // The server clock is read once and its date kept in the state. The month check, the GST id
    // check, the bulk period and the packing minimum all use this date, so a save that runs past
    // midnight still works with one day.
    c.push_back(concessionStep(QStringLiteral("bookingDate"), [](State &s) {
        s.serverNow = db::serverNow(s.ctx.main);
        s.bookingDate = s.serverNow.date();
    }));
    return c;
}

// After the month check: the bulk mode, the addresses, GST id, mobile number and payment.
SaveChecks customerChecks()
{
    SaveChecks c;
    c.push_back(concessionCheck(QStringLiteral("bulkMode"), [](const State &s) { return s.type == kBulk && s.mode == kAcctMode; },
                      QStringLiteral("Select Booking Mode"), QStringLiteral("cboChoice")));
    // The loop index counts from 0 and the names from 1: i = 0 tests fromAddr[0], is named "from1"
    // and points to txtFAddr1. The lambda copies i, since the loop variable is gone when the check
    // runs.
    for (int i = 0; i < 2; ++i) {
        const QString line = QStringLiteral("txtFAddr%1").arg(i + 1);
        SaveCheck from = concessionCheck(QStringLiteral("from%1").arg(i + 1), [i](const State &s) { return blank(s.in.fromAddr[i]); },
                               QStringLiteral("Enter From Address%1").arg(i + 1), line);
        // This replaces the notice's fixed focus, because the right control depends on the mode,
        // which is known only at save time. An account booking is sent to the party code box, the
        // others to the address line itself.
        from.effects = [line](const SaveState &s, SaveResult &r) {
            r.msg.focus = s.mode == kAcctMode ? QStringLiteral("txtPartyCode") : line;
        };
        c.push_back(from);
    }
    for (int i = 0; i < 2; ++i)
        c.push_back(concessionCheck(QStringLiteral("to%1").arg(i + 1), [i](const State &s) { return blank(s.in.toAddr[i]); },
                          QStringLiteral("Enter To Address%1").arg(i + 1), QStringLiteral("txtTAddr%1").arg(i + 1)));
    // Built by hand rather than with concessionCheck because the message comes from the lookup.
    // The lookup may query the database and call a service, so prepare runs it once and the three
    // functions after it only read the stored outcome.
    SaveCheck gst;
    gst.name = QStringLiteral("custGstId");
    gst.prepare = [](SaveState &base) {
        State &s = concession(base);
        // Clearing first matters for a blank id: the lookup is then skipped, and an outcome still
        // in the state from before would otherwise refuse the booking.
        s.gstRefusal.reset();
        if (!blank(s.in.custGstId))
            s.gstRefusal = checkCustomerGstId(s.ctx.config, s.ctx.main, s.in.custGstId, s.bookingDate, s.ctx.loginUser);
    };
    gst.refuses = [](const SaveState &s) { return concession(s).gstRefusal.has_value(); };
    // The optional is dereferenced without a test, so text and effects may run only after refuses
    // has returned true.
    gst.text = [](const SaveState &s) { return concession(s).gstRefusal->text; };
    gst.notice.focus = QStringLiteral("txtCustGSTId");
    gst.effects = [](const SaveState &s, SaveResult &r) {
        if (concession(s).gstRefusal->plain) r.msg.icon = ui::Icon::None;  // the server's own text
    };
    c.push_back(gst);
    SaveCheck mobile;
    mobile.name = QStringLiteral("mobileNo");
    // A blank number passes here, as it is optional in general; the upiMobile check below asks for
    // it when the payment is UPI. The rule is evaluated again for the text, which is valid only
    // once this test has refused.
    mobile.refuses = [](const SaveState &s) { return !blank(s.entry.mobileNo) && mobileNoRefusal(s.entry.mobileNo, false); };
    mobile.text = [](const SaveState &s) { return *mobileNoRefusal(s.entry.mobileNo, false); };
    mobile.notice.focus = QStringLiteral("txtMobileNo");
    c.push_back(mobile);
    // The test is isEmpty and not blank, so a box holding just spaces is refused and emptied too.
    // No control is named for the focus.
    c.push_back(concessionCheck(QStringLiteral("acctPartyGst"), [](const State &s) { return s.mode == kAcctMode && !s.in.custGstId.isEmpty(); },
                      QStringLiteral("Acct. Party GST No. is Not Accepted Here. Please Check the Booking Mode!"), QString(),
                      emptying(QStringLiteral("txtCustGSTId"))));
    // Besides refusing, this puts the payment back to "Cash". It stands before the UPI mobile
    // check, so an account booking with UPI is told about the payment type before it is asked for
    // a mobile number.
    c.push_back(concessionCheck(QStringLiteral("acctPartyUpi"), [](const State &s) { return s.mode == kAcctMode && s.in.payment.trimmed() == u"UPI"; },
                      QStringLiteral("Select Correct Payment Type"), QStringLiteral("cboPayment"),
                      setting(QStringLiteral("cboPayment"), QStringLiteral("Cash"))));
    c.push_back(concessionCheck(QStringLiteral("payment"), [](const State &s) { return blank(s.in.payment); },
                      QStringLiteral("Select Payment Type"), QStringLiteral("cboPayment")));
    c.push_back(concessionCheck(QStringLiteral("upiMobile"), [](const State &s) { return s.in.payment.trimmed() == u"UPI" && blank(s.entry.mobileNo); },
                      QStringLiteral("Enter 10 digit Mobile No."), QStringLiteral("txtMobileNo")));
    // For concession and bulk bookings the GST number on record for the party replaces the typed
    // one, in the state and on the screen. With no number on record the typed one stays. The tax
    // step later reads s.custGstId, so the replacement must happen before it.
    c.push_back(concessionStep(QStringLiteral("partyGst"), [](State &s) {
        if (s.type != kConcessionType && s.type != kBulk) return;
        const QString gstNo = GetCashPartyGstNo(s.ctx.main, s.partyCode);
        if (gstNo.isEmpty()) return;
        s.custGstId = gstNo;
        s.result.fieldTexts.append({QStringLiteral("txtCustGSTId"), gstNo});
    }));
    c.push_back(concessionCheck(QStringLiteral("bookingType"), [](const State &s) { return s.type.isEmpty(); },
                      QStringLiteral("Enter Booking Type"), QStringLiteral("cboBookingType")));
    return c;
}

bool weightBelow(const State &s, double limit)
{
    // Both sides are compared in thousandths, which keeps small floating-point differences out of
    // the result. A weight equal to the limit is not below it: with a limit of 0.1, 0.099 is below
    // and 0.100 is not.
    return tariff::thousandths(valueOf(s.entry.weight)) < tariff::thousandths(limit);
}

// After the base weight checks: party code, document type and weights, concession mode,
// zero amount and the bulk party's booking period.
SaveChecks documentChecks()
{
    SaveChecks c;
    // Normal and Orvane bookings outside account mode carry no party, so a code left in the box is
    // dropped from the state and the screen. It must run before the charge steps, which pass
    // s.partyCode to the tariff. Concession and bulk bookings keep theirs.
    c.push_back(concessionStep(QStringLiteral("cashPartyCode"), [](State &s) {
        if (s.mode == kAcctMode || (s.type != kNormalType && s.type != kOrvaneType)) return;
        s.partyCode.clear();
        s.result.fieldTexts.append({QStringLiteral("txtPartyCode"), QString()});
    }));
    c.push_back(concessionCheck(QStringLiteral("documentType"), [](const State &s) { return blank(s.entry.documentType); },
                      QStringLiteral("Select Document Type"), QStringLiteral("cboType")));
    auto doc = [](const State &s) { return s.entry.documentType.trimmed() == u"Doc"; };
    // A weight equal to the limit still counts as a document; only a heavier one is refused. The
    // weight is emptied while the focus goes to the type, since either of the two may be the wrong
    // entry.
    c.push_back(concessionCheck(QStringLiteral("documentWeight"),
                      [doc](const State &s) {
                          return doc(s) && tariff::thousandths(valueOf(s.entry.weight)) > tariff::thousandths(s.in.docWeightLimit);
                      },
                      QStringLiteral("Select the correct Document Type"), QStringLiteral("cboType"),
                      emptying(QStringLiteral("txtWeight"))));
    // The two content checks below share this condition: document, normal type and paid mode
    // together. It copies the doc lambda, which is a local of this function.
    auto paidNormalDoc = [doc](const State &s) { return doc(s) && s.type == kNormalType && s.mode == kPaidMode; };
    SaveCheck contain1 = concessionCheck(QStringLiteral("documentContain1"),
                               [paidNormalDoc](const State &s) { return paidNormalDoc(s) && blank(s.entry.contain[0]); },
                               QStringLiteral("Enter Contain1"), QStringLiteral("txtContain1"));
    // concessionCheck has no parameter for a title, so the check is held in a variable and given
    // its title before it joins the list.
    contain1.notice.title = QStringLiteral("Alert Message");
    c.push_back(contain1);
    SaveCheck value = concessionCheck(QStringLiteral("documentContainValue"),
                            [paidNormalDoc](const State &s) {
                                return paidNormalDoc(s) && (blank(s.entry.containValue) || valueOf(s.entry.containValue) == 0);
                            },
                            QStringLiteral("Enter Contain Value"), QStringLiteral("txtContainValue"));
    value.notice.title = QStringLiteral("Alert Message");
    c.push_back(value);
    // A document under 0.1 is refused and the box is set to 0.250. A weight of 0.05, for example,
    // is replaced on the screen, and the user has to save again.
    c.push_back(concessionCheck(QStringLiteral("documentMinimumWeight"), [doc](const State &s) { return doc(s) && weightBelow(s, 0.1); },
                      QStringLiteral("Enter Correct Document Minimum Weight"), QStringLiteral("txtWeight"),
                      setting(QStringLiteral("txtWeight"), QStringLiteral("0.250"))));
    c.push_back(concessionCheck(QStringLiteral("parcelMinimumWeight"),
                      [](const State &s) {
                          if (s.entry.documentType.trimmed() != u"Non") return false;
                          const QString region = s.entry.region.trimmed();
                          // Each literal is one whole region name; "Mum,Del,Kol" is not split into
                          // three. For these two regions the minimum is 0.25, elsewhere it is the
                          // document weight limit. A parcel of 0.2 to "North India" is therefore
                          // refused.
                          const bool metro = region == u"Mum,Del,Kol" || region == u"North India";
                          return weightBelow(s, metro ? 0.25 : s.in.docWeightLimit);
                      },
                      QStringLiteral("Enter Correct Non Document Weight"), QStringLiteral("txtWeight"),
                      setting(QStringLiteral("txtWeight"), QStringLiteral("0.250"))));
    c.push_back(concessionCheck(QStringLiteral("concessionMode"), [](const State &s) { return s.type == kConcessionType && s.mode != kPaidMode; },
                      QStringLiteral("Other Booking Mode is Not Allowed in Concession.  Select Correct Booking Mode"),
                      QStringLiteral("cboChoice")));
    // Only paid mode needs an amount here. An empty text and one worth zero, such as "0.00", are
    // both refused.
    c.push_back(concessionCheck(QStringLiteral("zeroAmount"),
                      [](const State &s) { return s.mode == kPaidMode && (s.entry.amountText.isEmpty() || valueOf(s.entry.amountText) == 0); },
                      QStringLiteral("Booking Amount is Zero. Please Check Destination/Weight/Region"), QStringLiteral("txtWeight")));
    // A bulk booking needs an active party and an active period that contains the booking date.
    // The date is compared at midnight with both ends included, so a period ending on 31 March at
    // 00:00 still covers a booking made on 31 March.
    c.push_back(concessionCheck(QStringLiteral("bulkPeriod"),
                      [](const State &s) {
                          if (s.type != kBulk) return false;
                          const QString today = s.bookingDate.toString(Qt::ISODate);  // the screen's booking date
                          return !db::proc::cachedFirstRow(s.ctx.main,
                                               QStringLiteral("SELECT b.PartyCode FROM Bulk_PartyMaster b JOIN Bulk_Booking_Date_Details d"
                                                              " ON d.PartyCode = b.PartyCode WHERE b.PartyCode = ? AND b.ActiveStatus = 1"
                                                              " AND d.Active_Status = 1 AND d.FromDate <= ? AND d.ToDate >= ?"),
                                               {s.partyCode, today + QStringLiteral(" 00:00:00.000"), today + QStringLiteral(" 00:00:00.000")});
                      },
                      QStringLiteral("Bulk booking is not Allowed.  Please check Party Code or Booking Date"),
                      QStringLiteral("txtPartyCode")));
    // The period alone is not enough: the party must also have a rate row for the booking's
    // region. The region is trimmed before the lookup, because it is matched by equality.
    c.push_back(concessionCheck(QStringLiteral("bulkRate"),
                      [](const State &s) {
                          return s.type == kBulk
                              && !db::proc::cachedFirstRow(s.ctx.main, QStringLiteral("SELECT PartyCode FROM Bulk_PartyRateMaster WHERE PartyCode = ? AND Region = ?"),
                                               {s.partyCode, s.entry.region.trimmed()});
                      },
                      QStringLiteral("Bulk Booking is not Allowed for this Region/Destination.  Please check the Region or Destination"),
                      QStringLiteral("cboRegion")));
    // Stores 1 or 0 for the COD and SMS destination routes, which read it to decide whether the
    // consignee's mobile line is checked. It must stay ahead of them in the list.
    c.push_back(concessionStep(QStringLiteral("smsCity"), [](State &s) {
        // A row found holds the code itself (never null): its one value tells it, no record is made.
        s.smsCity = db::proc::cachedScalar(s.ctx.main, QStringLiteral("SELECT CityCode FROM TBL_SMS_CITY_MASTER WHERE CityCode = ?"),
                                           {s.entry.cityCode.trimmed()}).isValid() ? 1 : 0;
    }));
    return c;
}

}  // namespace

// These declarations stand outside the unnamed namespace on purpose. Inside it they would name
// functions local to this file, and the definitions in concessionroute.cpp would not be linked to
// them.
SaveChecks concessionRouteChecks();   // concessionroute.cpp
SaveChecks concessionChargeChecks();  // concessionroute.cpp

const SaveChecks &concessionSaveChecks()
{
    // The list is built at the first call and shared afterwards; C++ makes that initialisation
    // thread-safe. This works because the checks added here hold no booking data: everything about
    // a booking comes in through the state argument.
    static const SaveChecks checks = [] {
        // The party code of the cash types is this list's own step (cashPartyCode).
        const SaveChecks base = withoutChecks(baseSaveChecks(), {QStringLiteral("partyCodeOfMode"), QStringLiteral("series"), QStringLiteral("price"),
                                                                 QStringLiteral("minimumRate"), QStringLiteral("customerId"),
                                                                 QStringLiteral("pincode"), QStringLiteral("postalCode")});
        // The entry steps go in front of the base checks, so the booking date is already set when
        // the month check reads it.
        SaveChecks c = entryChecks();
        c.insert(c.end(), base.begin(), base.end());
        // The open month is checked against the booking date (the server's), not the PC's.
        for (SaveCheck &month : c) {
            if (month.name != u"month") continue;
            // Only the test is replaced; the base check keeps its name, message and focus. It has
            // to be done after the base checks were copied into c, as the loop finds the check by
            // its name there.
            month.refuses = [](const SaveState &s) { return monthMismatch(s.ctx, concession(s).bookingDate); };
        }
        // "month", "containValue" and "booked" are names of checks used as anchors for the
        // insertions. Renaming one of them in the base list means changing it here as well.
        c = withChecksAfter(std::move(c), QStringLiteral("month"), customerChecks());
        SaveChecks later = documentChecks();
        const SaveChecks route = concessionRouteChecks();
        // The route checks follow the document checks because they depend on values prepared
        // there, such as smsCity and the cleared party code.
        later.insert(later.end(), route.begin(), route.end());
        c = withChecksAfter(std::move(c), QStringLiteral("containValue"), later);
        return withChecksAfter(std::move(c), QStringLiteral("booked"), concessionChargeChecks());
    }();
    return checks;
}

// Returns nullopt when the id is accepted. Otherwise the refusal holds the text and a flag, which
// is true when the text comes from the validation procedure or service; the caller then shows no
// icon. The tests go from cheap to costly: length, procedure, stored validation, service.
std::optional<GstIdRefusal> checkCustomerGstId(QSqlDatabase config, QSqlDatabase main, const QString &gstId,
                                               const QDate &bookingDate, const QString &loginUser)
{
    // The length is taken before trimming, so a 15-character id followed by a space counts 16 and
    // is refused.
    if (gstId.size() != 15) return GstIdRefusal{QStringLiteral("Enter Correct Customer GST Id"), false};
    const QString id = gstId.trimmed();
    const QString verdict = db::proc::SP_GST_ID_Validation(config, id);
    // Whatever the procedure returns other than the exact text "VALID GST" is shown to the user as
    // it stands.
    if (verdict != u"VALID GST") return GstIdRefusal{verdict, true};
    const QString day = bookingDate.toString(Qt::ISODate) + QStringLiteral(" 00:00:00.000");
    // A stored validation that is active and covers the booking day, both ends included, settles
    // the matter, and the service is not called.
    if (db::proc::cachedFirstRow(config,
                     QStringLiteral("SELECT GST_Id FROM tbl_GST_Validation_Details WHERE GST_Id = ? AND GST_Flag = 1"
                                    " AND ActiveStatus = 'Active' AND CHECK_FDATE <= ? AND CHECK_TDATE >= ?"),
                     {id, day, day}))
        return std::nullopt;
    const auto row = db::proc::GST_ID_VALIDATION_API(main, id, loginUser);
    if (!row) return std::nullopt;
    // "FALSE" has to be tested before the general condition below. That one would catch it too,
    // but with the wording for an id that is not valid or not active.
    if (row->GST_FLAG == u"FALSE")
        return GstIdRefusal{QStringLiteral("This GST Id is not Valid. Enter Correct Customer GST No. Website Error Msg: ")
                                + row->Message, true};
    // The server writes the status in capitals ("ACTIVE").
    if (row->GST_FLAG != u"TRUE" || row->GST_ACTIVE_STATUS.compare(u"Active", Qt::CaseInsensitive) != 0)
        return GstIdRefusal{QStringLiteral("This GST Id is not Valid/Active. Enter Correct Customer GST No. Website Error Msg: ")
                                + row->Message, true};
    return std::nullopt;
}

}  // namespace booking
