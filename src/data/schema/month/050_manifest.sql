-- Monthly database: outgoing manifest rows. One row per consignment placed in a
-- packet of a destination; a packet is open while its rows carry ManifestNo 0,
-- numbered when they carry the manifest number, closed when PrintStatus is 1.
-- Rows are added only by the manifest procedures (data/procedures/manifest.h).
-- ManifestDate holds the date alone: writers and readers bind a date value.
CREATE TABLE Manifest (
    ManifestId @ID@,
    ManifestDate DATE NOT NULL,
    Destination @CI@ NOT NULL,
    ConsignmentNo BIGINT NOT NULL,
    OriginCode @CI@,
    SlNo INTEGER NOT NULL,
    PacketNo INTEGER NOT NULL,
    ManifestNo BIGINT NOT NULL DEFAULT 0,
    ManifestMode VARCHAR(20) NOT NULL,
    ManifestType VARCHAR(15),
    Weight NUMERIC(12,3) NOT NULL DEFAULT 0,
    Remarks VARCHAR(30),
    ManifestBy VARCHAR(20),
    BranchCode @CI@,
    EntryTime VARCHAR(8),
    CreateUser VARCHAR(50),
    CreateDate VARCHAR(30),
    MachineID VARCHAR(100),
    PrintStatus SMALLINT NOT NULL DEFAULT 0,
    ModiUser VARCHAR(50),
    ModiDate TIMESTAMP
);
-- A manifest by number (counting, printing, marking, cancelling).
CREATE INDEX ix_Manifest_No ON Manifest (ManifestNo, ManifestDate);
-- A PC's packets of a destination (current packet, open rows, numbering).
CREATE INDEX ix_Manifest_Packet ON Manifest (ManifestDate, Destination, MachineID, ManifestMode, PacketNo);
-- A consignment already manifested on the date.
CREATE INDEX ix_Manifest_Consign ON Manifest (ManifestDate, ConsignmentNo, OriginCode);
-- A PC's rows of the day (review, delete by number).
CREATE INDEX ix_Manifest_Machine ON Manifest (ManifestDate, MachineID, ManifestMode);
