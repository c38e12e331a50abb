-- Monthly booking database: what the queries and logs read. A party's pickup entries
-- by party (the parties without pickup or booking).
CREATE INDEX ix_Query_PickupDetails_Party ON Party_Pickup_Details (PartyCode, PickupId);

-- Keyed mobile-application bookings (one row per reference number) and the log of
-- their corrections of the count of pieces. TRAN_DATE is the booking's calendar day.
CREATE TABLE IF NOT EXISTS Apps_Invoice (
    REF_NO @CI@ NOT NULL,
    BookingDate DATE,
    ConsignmentNo BIGINT,
    PartyCode @CI@,
    CityCode @CI@,
    Destination VARCHAR(40),
    FromAddress1 VARCHAR(60),
    ToAddress1 VARCHAR(60), ToAddress2 VARCHAR(60),
    Pieces INTEGER,
    MF_CityCode @CI@,
    MF_CityNAME VARCHAR(40)
);
CREATE UNIQUE INDEX IF NOT EXISTS ix_Query_AppsInvoice_Ref ON Apps_Invoice (REF_NO);

CREATE TABLE TBL_SET_PIECES_UPDATE_LOG (
    TRAN_ID @ID@,
    TRAN_DATE DATE NOT NULL,
    REF_NO @CI@,
    CONSIGNMENTNO BIGINT NOT NULL DEFAULT 0,
    EXISTING_PCS INTEGER,
    NEW_PCS INTEGER,
    CREATE_USER VARCHAR(50),
    CREATE_DATETIME TIMESTAMP,
    CREATE_MACHINE VARCHAR(100)
);
CREATE INDEX ix_Query_SetPiecesLog_Day ON TBL_SET_PIECES_UPDATE_LOG (TRAN_DATE, TRAN_ID);

-- The consignment query's tables: non-delivery entries with their reasons, and the
-- incoming (regional) manifest entries, read by consignment number.
CREATE TABLE IF NOT EXISTS Run_ReasonMaster (
    ReasonCode @CI@ NOT NULL PRIMARY KEY,
    ReasonName VARCHAR(60)
);
CREATE TABLE IF NOT EXISTS OutgoingNonDelvy (
    ConsignmentNo BIGINT NOT NULL,
    TransDate TIMESTAMP,
    RemainderNo VARCHAR(20),
    Destination VARCHAR(40),
    ReasonCode @CI@,
    EntryStatus VARCHAR(20),
    FDestination VARCHAR(40),
    Status VARCHAR(20),
    Remarks VARCHAR(100)
);
CREATE INDEX IF NOT EXISTS ix_Query_OutgoingNonDelvy_No ON OutgoingNonDelvy (ConsignmentNo, TransDate);
CREATE TABLE IF NOT EXISTS Run_Manifest (
    ConsignmentNo BIGINT NOT NULL,
    Origin @CI@,
    ManifestDate TIMESTAMP,
    Destination VARCHAR(40),
    ManifestNo VARCHAR(20),
    Status VARCHAR(20),
    Remarks VARCHAR(100)
);
CREATE INDEX IF NOT EXISTS ix_Query_RunManifest_No ON Run_Manifest (ConsignmentNo, Origin);
CREATE TABLE IF NOT EXISTS Run_HotcManifest (
    ConsignmentNo BIGINT NOT NULL,
    Origin @CI@,
    ManifestDate TIMESTAMP,
    OTCVehicle VARCHAR(40),
    ManifestNo VARCHAR(20),
    Status VARCHAR(20),
    Remarks VARCHAR(100)
);
CREATE INDEX IF NOT EXISTS ix_Query_RunHotcManifest_No ON Run_HotcManifest (ConsignmentNo, Origin);
CREATE INDEX ix_Query_Manifest_No ON Manifest (ConsignmentNo);
-- The invoice query's sender prefix, compared without case.
CREATE INDEX ix_Query_Invoice_SenderUpper ON Invoice ((UPPER(FromAddress1)));
