/*
 * Describes the fields of the manifest destination row and controls when their widgets show. The
 * mode set by setManifesting gates the rest: key hints appear only while it is on, and the focus
 * subscription made by hintsFollowFocusOf asks for them as the focus enters and leaves the city
 * code box.
 */
#include "booking/form/manifestblock.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace booking {

QList<FieldDef> ManifestBlock::fields(int row, int column)
{
    FieldDef dest = fieldDef(QStringLiteral("txtMFDest"), QStringLiteral("MF Destination"), 10, FieldKind::Upper, row, column);
    dest.captionName = QStringLiteral("lblMF");
    dest.keep = true;  // the destination carries over to the next booking
    FieldDef close = fieldDef(QStringLiteral("lblManifestKey"), QString(), 0, FieldKind::Label, row, column + 2);
    close.text = QStringLiteral("F4 - Manifest Close");
    close.keep = true;
    FieldDef closeAll = fieldDef(QStringLiteral("lblF3ManifestKey"), QString(), 0, FieldKind::Label, row, column + 3);
    closeAll.text = QStringLiteral("F3 - All MF Close");
    closeAll.keep = true;
    return {dest, close, closeAll};
}

ManifestBlock::ManifestBlock(QLineEdit *destination, QLabel *caption, QLabel *closeHint, QLabel *closeAllHint)
    : m_destination(destination), m_caption(caption), m_closeHint(closeHint), m_closeAllHint(closeAllHint)
{
    setManifesting(false);
}

void ManifestBlock::setManifesting(bool on)
{
    m_on = on;
    m_destination->setVisible(on);
    if (m_caption) m_caption->setVisible(on);
    // Hints start hidden after a mode change, even with the city code box already focused; its
    // next gain of focus shows them.
    showKeyHints(false);
}

void ManifestBlock::showKeyHints(bool show)
{
    m_closeHint->setVisible(show && m_on);
    m_closeAllHint->setVisible(show && m_on);
}

void ManifestBlock::hintsFollowFocusOf(QWidget *cityCode)
{
    // Replacing this context object destroys the earlier one and its connection, so a second call
    // follows the new box alone.
    m_focusFollow = std::make_unique<QObject>();
    QObject::connect(qApp, &QApplication::focusChanged, m_focusFollow.get(), [this, cityCode](QWidget *old, QWidget *now) {
        if (now == cityCode || old == cityCode) showKeyHints(now == cityCode);
    });
}

QString ManifestBlock::destination() const
{
    return m_destination->text().trimmed();
}

}  // namespace booking
