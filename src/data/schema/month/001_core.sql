-- Monthly booking database: the deleted-entry log. Later files add the
-- booking, manifest, weight and register tables.

CREATE TABLE tab_Deleted (
    TransNo BIGINT NOT NULL PRIMARY KEY,
    EntryDate TIMESTAMP,
    Origin VARCHAR(20),
    ConsignmentNo BIGINT,
    EntryType VARCHAR(100),
    Remarks VARCHAR(200),
    MachineId VARCHAR(100),
    CreateUser VARCHAR(50),
    CreateDate VARCHAR(30)
);
CREATE INDEX ix_tab_Deleted_EntryDate ON tab_Deleted (EntryDate, EntryType);
