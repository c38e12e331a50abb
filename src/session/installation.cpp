/*
 * Reads an INI file in one pass into a map of sections, then copies the wanted keys into the named
 * fields of InstallationSettings. Section names and keys are lower-cased while reading, so a
 * lookup here has to use the lower-case spelling; values keep their case. A missing or unreadable
 * file is not reported: the fields just stay empty or unset.
 */
#include "session/installation.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

namespace {

// Every section of the file at once: section (lower case) to its keys (lower case).
QHash<QString, QMap<QString, QString>> readIniSections(const QString &path)
{
    QHash<QString, QMap<QString, QString>> out;
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    QTextStream in(&f);
    QString section;
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            inSection = true;
            continue;
        }
        if (!inSection) continue;
        const qsizetype eq = line.indexOf(u'=');
        // Without an equals sign eq is -1, and for "=x" it is 0 (no key); both lines are skipped.
        // Only the first sign splits, so "1=a=b" gives key "1" and value "a=b".
        if (eq <= 0) continue;
        // A section that appears twice is merged, and a repeated key keeps its last value.
        out[section].insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
    return out;
}

// Keeps an absent key (unset) apart from a key with nothing after its equals sign (set, but
// empty).
std::optional<QString> optionalValue(const QMap<QString, QString> &section, const QString &key)
{
    const auto it = section.constFind(key);
    if (it == section.constEnd()) return std::nullopt;
    return *it;
}

}  // namespace

InstallationSettings readInstallationSettings(const QString &path)
{
    const auto sections = readIniSections(path);
    InstallationSettings s;
    const QMap<QString, QString> invoice = sections.value(QStringLiteral("invoice"));
    s.invoice.uploadPath = invoice.value(QStringLiteral("upload_path"));
    s.invoice.trackWeb = optionalValue(invoice, QStringLiteral("track_web"));
    s.invoice.complaintMail = optionalValue(invoice, QStringLiteral("complaint_mail"));
    s.invoice.officeStreet = invoice.value(QStringLiteral("office_street"));
    s.invoice.officeLine = optionalValue(invoice, QStringLiteral("office_line"));
    s.invoice.homeRegion = invoice.value(QStringLiteral("home_region"));
    s.massBooking.rateRegions = sections.value(QStringLiteral("mass_booking")).value(QStringLiteral("rate_regions"));
    s.statement.regionalCity = optionalValue(sections.value(QStringLiteral("statement")), QStringLiteral("regional_city"));
    s.comPorts = sections.value(QStringLiteral("comports"));
    s.printers = sections.value(QStringLiteral("printers"));
    return s;
}
