/*
 * Stores query results as XML files and looks parties up in them without asking the server.
 * writeMasterCopy and readMasterCopy handle the general format; the party functions sit on top of
 * them and fix the columns to partyCopyFields(), so party rows are passed around by position.
 * PartyCopyWindow::Form_Load refreshes the file from the archive and then fills the drop-down list
 * from the file, not from the query, so an old copy still serves when the query fails. Each edit
 * of the code field searches the file that the session's gstrPartySearchFile names.
 */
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
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <unistd.h>

namespace common {

namespace {
// The archive month the party copy is taken from.
const QString kArchiveDb = QStringLiteral("RWKOCT17");

// An XML name as attribute names need it (letters, digits, '_', '-', '.'; no digit,
// '-' or '.' first; no ':').
bool isAttributeName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.\\-]*$"));
    return re.match(name).hasMatch();
}

// Values as text: dates and times in one fixed form, numbers without locale.
QString textOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::Double:
        // Fifteen significant digits hide binary rounding: the sum 0.1 + 0.2 is written as 0.3.
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}
}  // namespace

const QStringList &partyCopyFields()
{
    // The order matters: searchPartyCopy and Form_Load take the code at index 1 and the name at
    // index 2, and the SELECT in Form_Load lists its columns in this same order.
    static const QStringList f = {"BranchCode", "PartyCode", "PartyName", "Address1",
                                  "Address2",   "Address3",  "Address4",  "Customer_Id"};
    return f;
}

bool writeMasterCopy(const QString &path, const MasterCopy &copy)
{
    // Checked before anything is created, so a bad column name, such as one with a blank in it,
    // leaves the old file as it was.
    for (const QString &c : copy.columns)
        if (c.isEmpty() || !isAttributeName(c)) return false;
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath())) return false;
    // A temporary file is made readable by its owner only; renamed over the old copy,
    // it keeps that mode.
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open()) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("MasterCopy"));
    for (const QString &c : copy.columns) {
        xml.writeEmptyElement(QStringLiteral("Column"));
        xml.writeAttribute(QStringLiteral("name"), c);
    }
    for (const QVariantList &row : copy.rows) {
        xml.writeEmptyElement(QStringLiteral("Row"));
        for (int i = 0; i < copy.columns.size(); ++i) {
            const QVariant v = row.value(i);
            if (!v.isNull()) xml.writeAttribute(copy.columns.at(i), textOf(v));
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError() || !file.flush()) return false;
    // flush() hands Qt's buffer to the system and fsync() has it put on disk. Doing both before
    // the rename keeps a power failure from leaving the final name on a half-written file.
    if (::fsync(file.handle()) != 0) return false;
    // rename() replaces the target in one step only within one file system, which is why the
    // temporary file is made in the target's own folder.
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    // Reached only once the file has its final name. The earlier returns leave automatic removal
    // on, so a failed attempt deletes its temporary file.
    file.setAutoRemove(false);
    return true;
}

std::optional<MasterCopy> readMasterCopy(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("MasterCopy")) return std::nullopt;
    MasterCopy copy;
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("Column")) {
            copy.columns << a.value(QLatin1String("name")).toString();
        } else if (xml.name() == QLatin1String("Row")) {
            QVariantList row;
            row.reserve(copy.columns.size());
            // Values are matched to the columns read so far, so the Column elements must come
            // before the first Row, as the writer puts them. Values come back as text, numbers and
            // dates included.
            for (const QString &c : std::as_const(copy.columns))
                row << (a.hasAttribute(c) ? QVariant(a.value(c).toString()) : QVariant());
            copy.rows << row;
        }
        // Moves past the end of this element; otherwise the next readNextStartElement() would meet
        // that end, return false and stop the loop too early.
        xml.skipCurrentElement();
    }
    // A damaged or cut-off file also ends the loop, so the rows gathered until then are dropped
    // rather than passed on as a whole copy.
    if (xml.hasError()) return std::nullopt;
    return copy;
}

MasterCopy masterCopyOf(QSqlQuery &query)
{
    MasterCopy copy;
    // The names come from the record, not from a row, so a result without rows still yields its
    // columns.
    const QSqlRecord r = query.record();
    for (int i = 0; i < r.count(); ++i) copy.columns << r.fieldName(i);
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < r.count(); ++i) row << query.value(i);
        copy.rows << row;
    }
    return copy;
}

QString masterCopyPath(const QString &fileName)
{
    QString folder = session().gstrXmlFolder;
    if (folder.trimmed().isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/XML");
    return QDir(folder).filePath(fileName);
}

bool writePartyCopy(const QString &path, const QList<QVariantList> &rows)
{
    return writeMasterCopy(path, MasterCopy{partyCopyFields(), rows});
}

std::optional<QList<QVariantList>> readPartyCopy(const QString &path)
{
    const auto copy = readMasterCopy(path);
    if (!copy) return std::nullopt;
    QList<QVariantList> rows;
    for (const QVariantList &r : copy->rows) {
        QVariantList row;
        for (const QString &f : partyCopyFields()) {
            // Looked up by name, so the file may hold its columns in another order or have extra
            // ones; a column it lacks gives NULL.
            const qsizetype i = copy->columns.indexOf(f);
            row << (i >= 0 ? r.value(i) : QVariant());
        }
        rows << row;
    }
    return rows;
}

QString partyCopyPath()
{
    return masterCopyPath(QStringLiteral("PARTYMASTER.XML"));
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
        // The cut is as long as the text typed, blanks included, but is compared with the trimmed
        // text. "AB" finds AB100, while "AB" with a blank after it compares "AB1" with "AB" and
        // passes it by.
        if (code.left(n) == trimmed) out << code + QLatin1Char('|') + row.value(2).toString();
    }
    return out;
}

}  // namespace common

PartyCopyWindow::PartyCopyWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTest"));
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

void PartyCopyWindow::Form_Load(QSqlDatabase cn)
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
    // Cleared first, so that a second load does not list the parties twice.
    cboPCode->clear();
    if (!QFileInfo::exists(path)) {
        ui::showMessage(QStringLiteral("File not found"));
        return;
    }
    if (const auto rows = common::readPartyCopy(path))
        for (const QVariantList &row : *rows)
            cboPCode->addItem(row.value(1).toString() + QLatin1Char('-') + row.value(2).toString());
}

void PartyCopyWindow::txtPCode_KeyUp()
{
    lstPCode->clear();
    lstPCode->addItems(common::searchPartyCopy(session().gstrPartySearchFile, txtPCode->text()));
}
