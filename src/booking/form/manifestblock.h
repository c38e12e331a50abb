#pragma once

#include "booking/form/bookingtraits.h"

#include <QObject>
#include <memory>

class QLabel;
class QLineEdit;
class QWidget;

// The manifest destination of a counter that manifests as it books ("MF Destination"),
// with the hints of the close keys of the city code box. Shown only in that mode.
namespace booking {

class ManifestBlock {
public:
    // txtMFDest (ten characters, upper case) and the two hint labels.
    static QList<FieldDef> fields(int row, int column);
    ManifestBlock(QLineEdit *destination, QLabel *caption, QLabel *closeHint, QLabel *closeAllHint);

    // The counter's mode: shows or hides the box and its caption.
    void setManifesting(bool on);
    bool manifesting() const { return m_on; }
    // The hints while the city code box has the focus (in the manifesting mode only).
    void showKeyHints(bool show);
    // The hints shown while `cityCode` has the focus and hidden when it loses it (in the
    // manifesting mode only).
    void hintsFollowFocusOf(QWidget *cityCode);
    QString destination() const;  // trimmed

private:
    QLineEdit *m_destination;
    QLabel *m_caption, *m_closeHint, *m_closeAllHint;
    bool m_on = false;
    // The hints' follow of the focus lives as long as the block (which ends before its
    // window's controls do).
    std::unique_ptr<QObject> m_focusFollow;
};

}  // namespace booking
