#pragma once

#include <QDialog>
#include <QSettings>
#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class clsMultiPgPreview;

// The user's remembered print choices: application "ZVN-TESSALY", section
// "Options", keys "Printer" and "Copies".
std::unique_ptr<QSettings> printOptionsSettings();

// The printer set-up dialog (frmPrinterSetUp) shown before a page print: printer (system queues
// and the branch's named printers), copies 1-999, orientation, colour, duplex and
// quality where the printer offers them; "Preview", "Print" or "Cancel". A printer
// chosen in the list (the remembered one when the dialog opens) becomes the program's
// current printer (print::currentPrinter) at once. It sets the page printer's target,
// printer, orientation, colour, duplex and copies, remembers printer and copies;
// choose() tells what the operator did, and a print that offers the set-up acts on
// that answer (a cancelled set-up prints nothing).
class PrinterSetupWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrinterSetupWindow(clsMultiPgPreview *printObject, QWidget *parent = nullptr);

    // Opens the dialog modally: the printer chosen by Preview or Print (the print
    // object set up for it), or nothing when cancelled.
    static std::optional<QString> choose(clsMultiPgPreview *printObject, QWidget *parent = nullptr);

    QComboBox *cboPrinter;
    QLineEdit *txtDriver, *txtPort, *txtCopies;
    QScrollBar *VScroll;
    QGroupBox *fraCopies, *fraOrientation, *fraColor, *fraDuplex, *fraQuality;
    QRadioButton *optOrien[2], *optColor[2], *optDuplex[3], *optQuality[3];
    QPushButton *cmdPrintProperties, *cmdPreview, *cmdPrint, *cmdQuit;

    void cboPrinter_Click();
    void txtCopies_Change();
    void cmdPreview_Click();
    void cmdPrint_Click();
    void cmdQuit_Click();
    void cmdPrintProperties_Click();

    QString chosenPrinter() const { return m_chosenPrinter; }
    // The duplex value the apply step gives the printer for an option and orientation
    // (1 single sided, 2 long edge, 3 short edge).
    static int duplexFor(int option, int orientation);

private:
    void apply(bool toPrinter);
    int selectedIndex(QRadioButton *const *opts, int n) const;

    clsMultiPgPreview *m_obj;
    QString m_chosenPrinter;
    QButtonGroup *m_qualityGroup;
    bool m_loaded = false;
};

// The print dialog behind "Properties...": page range and copies kept in order,
// then the system's print dialog for a printer queue.
class clsPrintDialog {
public:
    bool CancelError = false;

    int MinPage() const { return m_min; }
    void setMinPage(int v) { setPage(0, v); }
    int FromPage() const { return m_from; }
    void setFromPage(int v) { setPage(1, v); }
    int ToPage() const { return m_to; }
    void setToPage(int v) { setPage(2, v); }
    int MaxPage() const { return m_max; }
    void setMaxPage(int v) { setPage(3, v); }
    int Copies() const { return m_copies; }
    void setCopies(int v) { m_copies = v > 1 ? v : 1; }
    int MaxCopies() const { return m_maxCopies; }
    void setMaxCopies(int v) { m_maxCopies = v > 1 ? v : 1; }
    bool AllowOrientation = true;
    bool AllowPrintToFile = false;
    QWidget *Owner = nullptr;

    // Shows the system print dialog for that printer queue; true when it was
    // cancelled (or with CancelError, throws std::runtime_error "Cancel.").
    // On OK, orientation (when allowed), copies (at most MaxCopies), colour and
    // duplex come back.
    bool ShowPrinter(const QString &queue);
    int orientation = 1, colorMode = 2, duplex = 1;

private:
    void setPage(int which, int v);  // 0 min, 1 from, 2 to, 3 max

    int m_min = 0, m_from = 0, m_to = 0, m_max = 0, m_copies = 1, m_maxCopies = 1;
};
