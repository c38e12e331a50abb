#pragma once

#include "booking/form/bookingtraits.h"
#include "booking/save/charges.h"

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;

// The volumetric weight of a parcel: status "No"/"Yes" ("Vol metric"), the box's length,
// width and height in centimetres, the volumetric and the total (chargeable) weight.
namespace booking {

// What the block asks of the screen that turns it on.
struct VolumetricHooks {
    QComboBox *type = nullptr;                   // the document type ("Doc" has no box sizes)
    std::function<QString()> pieces;             // the pieces' text
    std::function<double()> weight;              // the actual weight
    std::function<void(const QString &)> info;   // a message
    std::function<void(QWidget *)> focus;
    // The weights are settled: the chargeable weight, and whether it came from the box
    // sizes (Enter on the height) or from the status "No".
    std::function<void(double weight, bool sized)> settled;
};

class VolumetricBlock {
public:
    using KeyWire = std::function<void(QWidget *, std::function<bool(QKeyEvent *)>)>;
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
    // Wires the Enter of the status and the three sizes through the screen's `onKey`:
    // the status "Yes" asks the sizes of a parcel, any other status settles the actual
    // weight; a size must be above 0; Enter on the height settles the box's weights.
    void wire(const KeyWire &onKey, VolumetricHooks hooks);

private:
    void statusEnter();
    void sizeEnter(int i);
    void heightEnter();
    bool isDocument() const;

    VolumetricHooks m_hooks;
    QComboBox *m_status;
    std::array<QLineEdit *, 3> m_sizes;
    QLineEdit *m_vol, *m_total;
};

}  // namespace booking
