#pragma once

#include <QMap>
#include <QString>
#include <optional>

// The installation's settings file (the branch's ZVN_RWK_CONFIG.ini, Session::gstrConfigIni)
// as the screens read it: its sections and keys as named fields, read once at start-up
// (app::ReadInvoiceSettings) into Session::installation and handed on from there. Keys are
// matched without regard to letter case; a key the file lacks is empty, or unset where the
// reader has a default of its own.
struct InstallationSettings {
    struct Invoice {                           // [INVOICE]
        QString uploadPath;                    // UPLOAD_PATH: the upload files' folder (empty: the program's data folder)
        std::optional<QString> trackWeb;       // TRACK_WEB, COMPLAINT_MAIL, OFFICE_STREET, OFFICE_LINE:
        std::optional<QString> complaintMail;  // the season POD's firm lines
        QString officeStreet;
        std::optional<QString> officeLine;
        QString homeRegion;                    // HOME_REGION: the manifest against run-sheet listing's region
    } invoice;
    struct MassBooking {  // [MASS_BOOKING]
        QString rateRegions;  // RATE_REGIONS: the regions of the mass booking's rate list, comma-separated
    } massBooking;
    struct Statement {                        // [STATEMENT]
        std::optional<QString> regionalCity;  // REGIONAL_CITY: the statement booking's city
    } statement;
    // [COMPORTS]: a scale's port number ("1") to the device it stands for; keys in lower case.
    QMap<QString, QString> comPorts;
    // [PRINTERS]: a device name to the queue, description or "pdf:FOLDER" it prints on,
    // and DEFAULT, the installation's default printer; keys in lower case.
    QMap<QString, QString> printers;
};

// The settings file at that path; an empty value when it is missing or unreadable.
InstallationSettings readInstallationSettings(const QString &path);
