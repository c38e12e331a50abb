#include "booking/prints/bulklabels.h"

#include "booking/save/bulksheets.h"

namespace booking {

namespace {

const QString kFont = QStringLiteral("Consolas");

// An address text: 60 characters a line, a continued line starting "-", three lines at most.
void wrapped(print::LineDocument &doc, const QString &text)
{
    const QString t = text.trimmed();
    doc.line(QStringLiteral("  ") + t.left(60));
    if (t.size() > 60) doc.line(QStringLiteral("  -") + (t.size() > 120 ? t.mid(60, 60) : t.mid(60)));
    if (t.size() > 120) doc.line(QStringLiteral("  -") + t.mid(120));
}

}  // namespace

BulkLabel bulkLabelOf(const QStringList &c)
{
    BulkLabel l;
    l.reference = c.value(1).trimmed();
    l.name = c.value(2).trimmed();
    l.address1 = c.value(3).trimmed();
    l.address2 = c.value(4).trimmed();
    l.landMark = c.value(5).trimmed();
    l.destination = c.value(6).trimmed();
    l.state = c.value(7).trimmed();
    l.pinCode = c.value(8).trimmed();
    l.telephone = c.value(9).trimmed();
    l.mobile = c.value(10).trimmed();
    l.weight = leadingNumber(c.value(12));
    return l;
}

print::LineDocument bulkLabelLayout(const BulkLabel &l)
{
    print::LineDocument doc(print::PrintFont(kFont, 8));
    doc.newLine();
    doc.line(QStringLiteral("  To "));
    doc.line(print::PrintFont(kFont, 8, true), QStringLiteral("   ") + l.name);
    doc.font(print::PrintFont(kFont, 8));
    wrapped(doc, l.address1);
    wrapped(doc, l.address2);
    wrapped(doc, l.landMark);
    QString place;
    if (!l.destination.isEmpty() && !l.state.isEmpty())
        place = l.destination + QStringLiteral(" - ") + l.pinCode + QStringLiteral("  ") + l.state;
    else if (!l.destination.isEmpty()) place = l.destination + QStringLiteral(" - ") + l.pinCode;
    else if (!l.state.isEmpty()) place = l.state + QStringLiteral("  Pincode: ") + l.pinCode;
    else place = QStringLiteral("Pincode: ") + l.pinCode;
    doc.line(QStringLiteral("   ") + place);
    doc.line(print::PrintFont(kFont, 9, true),
             QStringLiteral("   Mob: ") + l.mobile + QStringLiteral("Tel: ") + l.telephone);
    doc.line(print::PrintFont(kFont, 9),
             QStringLiteral("   Ref No:") + l.reference.left(8).leftJustified(8) + QStringLiteral(" Wgt: ") + plainNumber(l.weight));
    return doc;
}

}  // namespace booking
