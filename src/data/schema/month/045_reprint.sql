-- Monthly tables read by the reprint, POD and statement screens and written by the
-- head office or the delivery side (except the print log, which this program writes).

-- Business days the head office has processed, one row per day and branch. A day with
-- a row for a branch is closed for that branch.
CREATE TABLE TBL_PROCESS_DETAILS (
    BDate TIMESTAMP NOT NULL,
    BCode @CI@ NOT NULL,
    PRIMARY KEY (BCode, BDate)
);
CREATE INDEX ix_ProcessDetails_Date ON TBL_PROCESS_DETAILS (BDate);

-- Lines of the delivery run sheets. A line ties a consignment to its run sheet
-- (date, area, staff, number); ReasonCode is the outcome of the delivery attempt
-- ("DE" = delivered, Null while not reported).
CREATE TABLE RunSheetDetails (
    RunsheetDate TIMESTAMP,
    AreaCode @CI@,
    StaffCode @CI@,
    RunsheetNo VARCHAR(30),
    ConsignmentNo BIGINT NOT NULL,
    Origin @CI@,
    ReasonCode @CI@
);
CREATE INDEX ix_RunSheetDetails_Cons ON RunSheetDetails (ConsignmentNo, Origin, ReasonCode);
CREATE INDEX ix_RunSheetDetails_Sheet ON RunSheetDetails (RunsheetDate, AreaCode, StaffCode, RunsheetNo);
CREATE INDEX ix_RunSheetDetails_Origin ON RunSheetDetails (Origin, RunsheetDate);

-- Regions whose paid consignments may be charged the GTA rate.
CREATE TABLE GTA_REGION (
    Region @CI@ NOT NULL PRIMARY KEY
);

-- Account parties whose local bookings still get a POD page.
CREATE TABLE tbl_Local_POD_Print_Party (
    PartyCode @CI@ NOT NULL,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    PRIMARY KEY (PartyCode, ActiveStatus)
);

-- One row per reprinted note or POD page; written by position, never read back.
CREATE TABLE TBL_BOOKING_CONSIGNMENT_PRINT_LOG (
    PRINT_DATETIME TIMESTAMP,
    CONSIGNMENT_NO BIGINT,
    CREATE_USER VARCHAR(50),
    CREATE_DATETIME TIMESTAMP,
    CREATE_MACHINE VARCHAR(100)
);
CREATE INDEX ix_PrintLog_Cons ON TBL_BOOKING_CONSIGNMENT_PRINT_LOG (CONSIGNMENT_NO);

-- The e-invoice reference of a booking, printed on its cash bill: API_STATUS 1 when the
-- reference (GST_IRN) has been obtained for it.
ALTER TABLE Invoice ADD COLUMN API_STATUS SMALLINT DEFAULT 0;
ALTER TABLE Invoice ADD COLUMN GST_IRN VARCHAR(100);
