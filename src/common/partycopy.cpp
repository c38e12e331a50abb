#include "common/partycopy.h"

#include "common/message.h"
#include "data/database.h"
#include "session/session.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace common {

namespace {
// The archive month the party copy is taken from.
const QString kArchiveDb = QStringLiteral("RWKOCT17");
}  // namespace

const QStringList &partyCopyFields()
{
    static const QStringList f = {"BranchCode", "PartyCode", "PartyName", "Address1",
                                  "Address2",   "Address3",  "Address4",  "Customer_Id"};
    return f;
}

bool writePartyCopy(const QString &path, const QList<QVariantList> &rows)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("PartyCopy"));
    for (const QVariantList &row : rows) {
        xml.writeStartElement(QStringLiteral("Party"));
        for (int i = 0; i < partyCopyFields().size(); ++i) {
            const QVariant v = row.value(i);
            if (v.isNull()) {
                xml.writeEmptyElement(partyCopyFields()[i]);
                xml.writeAttribute(QStringLiteral("null"), QStringLiteral("1"));
            } else {
                xml.writeTextElement(partyCopyFields()[i], v.toString());
            }
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError() && file.commit();
}

std::optional<QList<QVariantList>> readPartyCopy(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("PartyCopy")) return std::nullopt;
    QList<QVariantList> rows;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("Party")) {
            xml.skipCurrentElement();
            continue;
        }
        QVariantList row(partyCopyFields().size());
        while (xml.readNextStartElement()) {
            const int i = int(partyCopyFields().indexOf(xml.name().toString()));
            const bool isNull = xml.attributes().value(QLatin1String("null")) == QLatin1String("1");
            const QString text = xml.readElementText();
            if (i >= 0) row[i] = isNull ? QVariant() : QVariant(text);
        }
        rows << row;
    }
    if (xml.hasError()) return std::nullopt;
    return rows;
}

QString partyCopyPath()
{
    QString folder = session().gstrXmlFolder;
    if (folder.trimmed().isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/XML");
    return QDir(folder).filePath(QStringLiteral("PARTYMASTER.XML"));
}

QStringList searchPartyCopy(const QString &searchFile, const QString &typed)
{
    QStringList out;
    if (searchFile.isEmpty() || !QFileInfo::exists(searchFile)) return out;
    const auto rows = readPartyCopy(searchFile);
    if (!rows) return out;
    const QString trimmed = typed.trimmed();
    const int n = int(typed.size());
    for (const QVariantList &row : *rows) {
        const QString code = row.value(1).toString();
        if (code.left(n) == trimmed) out << code + QLatin1Char('|') + row.value(2).toString();
    }
    return out;
}

}  // namespace common

frmTest::frmTest(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Form1"));
    cboPCode = new QComboBox(this);
    txtPCode = new QLineEdit(this);
    lstPCode = new QListWidget(this);
    txtPName = new QLineEdit(this);
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    auto *layout = new QVBoxLayout(this);
    for (QWidget *w : {static_cast<QWidget *>(cboPCode), static_cast<QWidget *>(txtPCode),
                       static_cast<QWidget *>(lstPCode), static_cast<QWidget *>(txtPName),
                       static_cast<QWidget *>(Command1)})
        layout->addWidget(w);
    connect(txtPCode, &QLineEdit::textEdited, this, [this] { txtPCode_KeyUp(); });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

void frmTest::Form_Load(QSqlDatabase cn)
{
    const QString path = common::partyCopyPath();
    try {
        QSqlQuery q = db::exec(cn, QStringLiteral("SELECT BranchCode, PartyCode, PartyName, Address1, Address2, "
                                                  "Address3, Address4, Customer_Id FROM ")
                                       + db::qualified(cn, common::kArchiveDb, QStringLiteral("PartyMaster"))
                                       + QStringLiteral(" WHERE ACTIVESTATUS = 1"));
        QList<QVariantList> rows;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < common::partyCopyFields().size(); ++i) row << q.value(i);
            rows << row;
        }
        common::writePartyCopy(path, rows);
    } catch (const db::DbError &) {
        // The archive cannot be read: the copy already there (if any) is used.
    }
    cboPCode->clear();
    if (!QFileInfo::exists(path)) {
        ui::showMessage(QStringLiteral("File not found"));
        return;
    }
    if (const auto rows = common::readPartyCopy(path))
        for (const QVariantList &row : *rows)
            cboPCode->addItem(row.value(1).toString() + QLatin1Char('-') + row.value(2).toString());
}

void frmTest::txtPCode_KeyUp()
{
    lstPCode->clear();
    lstPCode->addItems(common::searchPartyCopy(session().gstrPartySearchFile, txtPCode->text()));
}
