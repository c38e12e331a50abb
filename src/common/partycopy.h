#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The local XML copy of the account parties, and the experimental window that
// looks parties up in it. The file is our own format:
//   <PartyCopy><Party><BranchCode>…</BranchCode>…<Address2 null="1"/>…</Party>…</PartyCopy>
// where a NULL value is an empty element marked null="1", distinct from an
// empty text.
namespace common {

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

class frmTest : public QWidget {
    Q_OBJECT
public:
    explicit frmTest(QWidget *parent = nullptr);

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
