-- Mobile-application bookings database. Later files add the app and branch booking tables.
CREATE TABLE TBL_MOB_APPS_INFO (
    INFO_NAME VARCHAR(50) NOT NULL PRIMARY KEY,
    INFO_VALUE VARCHAR(200)
);
