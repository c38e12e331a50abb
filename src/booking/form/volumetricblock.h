#pragma once

#include "booking/form/bookingform.h"
#include "booking/save/charges.h"

#include <array>

class QComboBox;
class QLineEdit;

// The volumetric weight of a parcel: status "No"/"Yes" ("Vol metric"), the box's length,
// width and height in centimetres, the volumetric and the total (chargeable) weight.
namespace booking {

class VolumetricBlock {
public:
    // cboVol, txtVolume, txtWidth, txtHeight, txtVolWgt, txtTotWgt on one grid row.
    static QList<FieldDef> fields(int row, int column);
    VolumetricBlock(QComboBox *status, const std::array<QLineEdit *, 3> &sizes, QLineEdit *volWeight,
                    QLineEdit *totalWeight);

    bool on() const;  // status "Yes"
    // Status "Yes": the weights of the sizes (or the refusal, nothing written); "No": the
    // sizes and the volumetric weight "0", the total the actual weight.
    charges::VolumetricStep apply(const QString &setting, const QString &documentType, const QString &piecesText,
                                  double actualWeight);
    VolumetricEntry values() const;

private:
    QComboBox *m_status;
    std::array<QLineEdit *, 3> m_sizes;
    QLineEdit *m_vol, *m_total;
};

}  // namespace booking
