#pragma once

#include "common/core/check.h"
#include "manifest/core/bookingimage.h"
#include "manifest/core/workqueue.h"
#include "editor/tableeditor.h"

#include <QDate>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace manifest {

// What the screen's construction and its key wiring (workqueuewindowkeys.cpp) share.
namespace queuescreen {
inline const QStringList kAddressFields{QStringLiteral("txtToAddress1"), QStringLiteral("txtToAddress2"),
                                        QStringLiteral("txtToAddress3"), QStringLiteral("txtToAddress4")};
inline ui::Notice info(const QString &message, const QString &focus = {})
{
    return {message, {}, ui::Icon::Information, focus};
}
}  // namespace queuescreen

// The work-queue screens on the table editor: the app booking screen keys a whole app
// booking from its scanned image; the two manifest-destination screens give a keyed app
// booking or a branch booking its manifest destination. One window, a variant per
// screen (its queue, its fields' handling, its counts, the label switching screens).
class WorkQueueWindow : public editor::TableEditor {
    Q_OBJECT
public:
    WorkQueueWindow(queue::Queue queue, QWidget *parent = nullptr);

    const queue::QueueVariant &variant() const { return m_variant; }

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdHold_Click();
    void cmdRelease_Click();
    void startFind(const QString &mode, bool counts);
    void cmdFind_Click();
    void ResetAppEntry();
    // The label that opens the other manifest-destination screen; the new screen.
    WorkQueueWindow *switchScreen();

    // Screen state between handlers.
    QString mstrMode;
    QString mstrAppTranId;
    qint64 mlngJobBkTranId = 0;
    qint64 mlngFindKey = 0;
    bool mblnPicked = false;
    QString mstrImagePath;
    int mintSmsCity = 0;
    QString mstrSearchFor;
    bool mblnSearchOpen = false;
    double mdblPackingMin = 0;
    QString mstrLastToAddress1;

    queue::BookingImage image;
    QLabel *picTo = nullptr;
    QLabel *lblRStatus = nullptr;
    QLabel *lblImageStatus = nullptr;
    QListWidget *lstSearch = nullptr;
    QLabel *lblSearch = nullptr;
    QDateEdit *dtpAppsBkDate = nullptr;
    QDateEdit *dtpBookingDate = nullptr;
    QList<QRadioButton *> optDegrees;

    QString text(const QString &field) const;
    void setText(const QString &field, const QString &value);

private:
    QGridLayout *buildFields();
    void buildImageArea(QBoxLayout *into);
    void wireEntryKeys();
    void wireCityKeys(const QString &field, const QString &target);
    void wireImageKeys();

    void showCounts();
    void takeNextJob();
    void fill(const queue::LoadedBooking &b);
    void loadImage(int angle, bool turnFirst);
    void showImage();
    void endSave();
    void clearInputs();
    void inputsEnabled(bool on);
    void buttonsEnabled(bool on);
    queue::Who who() const;
    // Runs a step; a database failure is shown, and the screen stays usable.
    bool guarded(const QString &what, const std::function<void()> &step);

    void cityEnter(const QString &field);
    void openSearch(const QString &target);
    void refillSearch(const QString &field);
    void searchPicked();
    void searchEscape();
    void appsDateEnter();
    QString cityField() const;  // where the viewer's keys send the focus back

    queue::AppEntry appEntry() const;
    queue::MfEntry mfEntry() const;

    queue::QueueVariant m_variant;
    QList<queue::ImageFolder> m_folders;
};

// The three screens as the menu opens them.
QWidget *frmMobBooking(QWidget *parent);
QWidget *frmAppsMF(QWidget *parent);
QWidget *frmBranchBookingManifest(QWidget *parent);

}  // namespace manifest
