#include "booking/form/volumetricblock.h"

#include <QComboBox>
#include <QLineEdit>

namespace booking {

namespace {

QString weightText(double w)
{
    return QString::number(w, 'f', 3);
}

}  // namespace

QList<FieldDef> VolumetricBlock::fields(int row, int column)
{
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
    if (m_status->count() == 0) m_status->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
}

bool VolumetricBlock::on() const
{
    return m_status->currentText().trimmed() == u"Yes";
}

charges::VolumetricStep VolumetricBlock::apply(const QString &setting, const QString &documentType,
                                               const QString &piecesText, double actualWeight)
{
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

}  // namespace booking
