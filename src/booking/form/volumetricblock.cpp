/*
 * Lays out the volumetric weight's entry and takes the operator with Enter from the status through
 * length, width and height. With the status "Yes" the sizes lead to heightEnter, which has apply
 * compute and show the weights; any other chosen status makes statusEnter settle the actual weight
 * at once. Either way the settled hook passes the resulting weight to the screen. wire stores the
 * hooks the handlers depend on, while on, apply and values work without them.
 */
#include "booking/form/volumetricblock.h"

#include "booking/save/charges.h"
#include "session/session.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace booking {

namespace {

// Three decimals, so 0.25 is shown as "0.250", the same form as the total's starting text.
QString weightText(double w)
{
    return QString::number(w, 'f', 3);
}

}  // namespace

QList<FieldDef> VolumetricBlock::fields(int row, int column)
{
    // The three sizes go on the given row and the status and weights on the row below. With
    // fields(6, 0) the sizes sit at row 6, columns 0, 2 and 4, and the status, volumetric and
    // total weight under them on row 7.
    auto size = [row](const char *name, const char *caption, int column) {
        FieldDef f = fieldDef(QLatin1String(name), QLatin1String(caption), 5, FieldKind::Amount, row, column);
        f.text = QStringLiteral("0");
        return f;
    };
    FieldDef vol = fieldDef(QStringLiteral("txtVolWgt"), QStringLiteral("Vol. Met Wgt"), 12, FieldKind::ReadOnly, row + 1,
                            column + 2);
    vol.text = QStringLiteral("0");
    FieldDef total = fieldDef(QStringLiteral("txtTotWgt"), QStringLiteral("Total Wgt"), 12, FieldKind::ReadOnly, row + 1,
                              column + 4);
    total.text = QStringLiteral("0.250");
    return {fieldDef(QStringLiteral("cboVol"), QStringLiteral("Vol metric"), 0, FieldKind::Combo, row + 1, column),
            size("txtVolume", "Length (Cms)", column), size("txtWidth", "Width (Cms)", column + 2),
            size("txtHeight", "Height (Cms)", column + 4), vol, total};
}

VolumetricBlock::VolumetricBlock(QComboBox *status, const std::array<QLineEdit *, 3> &sizes, QLineEdit *volWeight,
                                 QLineEdit *totalWeight)
    : m_status(status), m_sizes(sizes), m_vol(volWeight), m_total(totalWeight)
{
    // Filled only when empty, so a combo that already has items keeps them. "No" comes first and
    // so becomes the current item.
    if (m_status->count() == 0) m_status->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
}

bool VolumetricBlock::on() const
{
    // An empty or unknown status counts as off, just like "No".
    return m_status->currentText().trimmed() == u"Yes";
}

charges::VolumetricStep VolumetricBlock::apply(const QString &setting, const QString &documentType,
                                               const QString &piecesText, double actualWeight)
{
    // The sizes are set back as well, so values cannot report measurements that had no part in the
    // weight. An actual weight of 1.5 gives "0" in the sizes and "1.500" as the total.
    if (!on()) {
        for (QLineEdit *e : m_sizes) e->setText(QStringLiteral("0"));
        m_vol->setText(QStringLiteral("0"));
        m_total->setText(weightText(actualWeight));
        charges::VolumetricStep s;
        s.weights.total = actualWeight;
        return s;
    }
    charges::VolumetricStep s = charges::volumetricStep(setting, documentType, m_sizes[0]->text(), m_sizes[1]->text(),
                                                        m_sizes[2]->text(), piecesText, actualWeight);
    // Leaves before writing, so after a refusal the two weight boxes still show the earlier
    // result.
    if (s.refusal) return s;
    m_vol->setText(weightText(s.weights.volumetric));
    m_total->setText(weightText(s.weights.total));
    return s;
}

VolumetricEntry VolumetricBlock::values() const
{
    VolumetricEntry v;
    v.status = m_status->currentText();
    v.length = m_sizes[0]->text();
    v.width = m_sizes[1]->text();
    v.height = m_sizes[2]->text();
    v.volWeight = m_vol->text();
    v.totalWeight = m_total->text();
    return v;
}

void VolumetricBlock::wire(const KeyWire &onKey, VolumetricHooks hooks)
{
    // Must be set before a key arrives: type starts as null and isDocument dereferences it.
    m_hooks = std::move(hooks);
    // Turns a plain step into a key handler that runs on Enter only and then reports the key as
    // used; other keys return false untouched.
    const auto enter = [](std::function<void()> step) {
        return [step = std::move(step)](QKeyEvent *k) {
            if (!ui::isEnter(k)) return false;
            step();
            return true;
        };
    };
    onKey(m_status, enter([this] { statusEnter(); }));
    onKey(m_sizes[0], enter([this] { sizeEnter(0); }));
    onKey(m_sizes[1], enter([this] { sizeEnter(1); }));
    onKey(m_sizes[2], enter([this] { heightEnter(); }));
}

bool VolumetricBlock::isDocument() const { return m_hooks.type->currentText().trimmed() == u"Doc"; }

void VolumetricBlock::statusEnter()
{
    if (m_status->currentText().trimmed().isEmpty()) {
        m_hooks.info(QStringLiteral("Select Volume Metric Status"));
        return m_hooks.focus(m_status);
    }
    if (on()) {
        if (isDocument()) {
            m_hooks.info(QStringLiteral("Select Correct Document Type"));
            return m_hooks.focus(m_hooks.type);
        }
        return m_hooks.focus(m_sizes[0]);
    }
    // Read once, so apply and the settled hook work with the same number.
    const double weight = m_hooks.weight();
    apply(session().gstrVolumetricWeight, m_hooks.type->currentText(), m_hooks.pieces(), weight);
    m_hooks.settled(weight, false);
}

// The box length (0) and width (1): only with the status "Yes", for a parcel, above 0.
void VolumetricBlock::sizeEnter(int i)
{
    // Takes index 0 or 1 only, since a valid size moves on to the box at i + 1. The height has its
    // own handler.
    QLineEdit *size = m_sizes[i];
    if (!on()) {
        size->setText(QStringLiteral("0"));
        m_hooks.focus(m_status);
    } else if (isDocument()) {
        m_hooks.info(i == 0 ? QStringLiteral("Select Correct Document Type") : QStringLiteral("Select Correct Document Type (Non Document)"));
        m_hooks.focus(m_hooks.type);
    } else if (charges::fieldValue(size->text()) == 0) {
        // Only the message is given and the focus is not moved, so the operator can type the size
        // at once.
        m_hooks.info(i == 0 ? QStringLiteral("Enter Content Box Length (Centimeters)") : QStringLiteral("Enter Content Box Width (Centimeters)"));
    } else {
        m_hooks.focus(m_sizes[i + 1]);
    }
}

// The box height: the height asked first, then a missing length or width (no message);
// then the weights of the box.
void VolumetricBlock::heightEnter()
{
    QLineEdit *height = m_sizes[2];
    if (!on()) {
        height->setText(QStringLiteral("0"));
        return m_hooks.focus(m_status);
    }
    if (isDocument()) {
        m_hooks.info(QStringLiteral("Select Correct Document Type (Non Document)"));
        return m_hooks.focus(m_hooks.type);
    }
    if (charges::fieldValue(height->text()) == 0) {
        m_hooks.info(QStringLiteral("Enter Content Box Height (Centimeters)"));
        return m_hooks.focus(height);
    }
    // Enter may reach the height with the earlier boxes unfilled. The length is tested first, so
    // when both are missing it is the one asked for.
    for (QLineEdit *size : {m_sizes[0], m_sizes[1]})
        if (charges::fieldValue(size->text()) == 0) return m_hooks.focus(size);
    const charges::VolumetricStep s = apply(session().gstrVolumetricWeight, m_hooks.type->currentText(), m_hooks.pieces(), m_hooks.weight());
    m_hooks.settled(s.weights.total, true);
}

}  // namespace booking
