#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// Local copies of masters (files of this PC that the booking screens read instead of
// asking the server on every key), and the experimental window that looks parties up
// in the party copy. Every copy has one format of our own:
//   <MasterCopy><Column name="PartyCode"/>…<Row PartyCode="AB100" PartyName="" …/>…</MasterCopy>
// A row carries each value as an attribute named by its column: a NULL value has no
// attribute, an empty text an empty one. Files are replaced whole and readable by
// their owner only (mode 0600).
namespace common {

struct MasterCopy {
    QStringList columns;
    QList<QVariantList> rows;  // values in column order; a null QVariant is NULL
};

// Replaces the file with the copy (through a new file renamed over the old one, so a
// reader sees the old copy or the new, never a part). False when it cannot be written
// or a column name cannot be an attribute name.
bool writeMasterCopy(const QString &path, const MasterCopy &copy);
// The copy in the file; nothing when the file is missing or not a copy.
std::optional<MasterCopy> readMasterCopy(const QString &path);
// Every row of a query that has run, with its column names.
MasterCopy masterCopyOf(QSqlQuery &query);
// A copy's file in gstrXmlFolder (the user's data folder "XML" when not set).
QString masterCopyPath(const QString &fileName);

// BranchCode, PartyCode, PartyName, Address1..Address4, Customer_Id.
const QStringList &partyCopyFields();

// Writes the rows (values in field order) to the file, replacing it whole.
bool writePartyCopy(const QString &path, const QList<QVariantList> &rows);
// Reads the rows back; nothing when the file is missing or not a party copy.
std::optional<QList<QVariantList>> readPartyCopy(const QString &path);

// Path of the copy: gstrXmlFolder (the user's data folder "XML" when not set)
// and "PARTYMASTER.XML".
QString partyCopyPath();

// "code|name" of every party of the search file whose code begins with the
// search text exactly as typed (case-sensitive; a text with blanks around it
// finds nothing). An empty text lists them all; a missing file lists nothing.
QStringList searchPartyCopy(const QString &searchFile, const QString &typed);

}  // namespace common

// frmTest: writes the party copy from the archive and lists it, searched by the code typed.
class PartyCopyWindow : public QWidget {
    Q_OBJECT
public:
    explicit PartyCopyWindow(QWidget *parent = nullptr);

    // Writes the copy of the archive's active parties (on the connection given)
    // and fills cboPCode from the copy.
    void Form_Load(QSqlDatabase cn);
    void txtPCode_KeyUp();

    QComboBox *cboPCode;
    QLineEdit *txtPCode;
    QListWidget *lstPCode;
    QLineEdit *txtPName;
    QPushButton *Command1;
};
