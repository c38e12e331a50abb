-- Monthly tables the daily overall and cumulative reports count per branch and day
-- (written by the head office and the delivery side). Days are read as half-open
-- ranges on the bare date column, so the (date, branch) indexes serve them.

-- Local manifests made at the head office and at the branch, one row per document.
CREATE TABLE Run_LocalManifest (
    ManifestDate TIMESTAMP NOT NULL,
    BranchCode @CI@ NOT NULL,
    ManifestNo VARCHAR(30),
    ConsignmentNo BIGINT
);
CREATE INDEX ix_Run_LocalManifest_Day ON Run_LocalManifest (ManifestDate, BranchCode);

CREATE TABLE Run_Branch_LocalManifest (
    ManifestDate TIMESTAMP NOT NULL,
    BranchCode @CI@ NOT NULL,
    ManifestNo VARCHAR(30),
    ConsignmentNo BIGINT
);
CREATE INDEX ix_Run_Branch_LocalManifest_Day ON Run_Branch_LocalManifest (ManifestDate, BranchCode);

-- Miscellaneous documents pending on a day.
CREATE TABLE Misscellaneous (
    PendingDate TIMESTAMP NOT NULL,
    BranchCode @CI@ NOT NULL,
    ConsignmentNo BIGINT,
    Remarks VARCHAR(100)
);
CREATE INDEX ix_Misscellaneous_Day ON Misscellaneous (PendingDate, BranchCode);

-- Delivery run sheets; a sheet is (RunsheetDate, AreaCode, StaffCode, RunsheetNo), its
-- lines are RunSheetDetails. RunsheetPrintStatus 1: the sheet is printed.
CREATE TABLE runsheetmaster (
    RunsheetDate TIMESTAMP NOT NULL,
    BranchCode @CI@ NOT NULL,
    AreaCode @CI@ NOT NULL,
    StaffCode @CI@ NOT NULL,
    RunsheetNo VARCHAR(30) NOT NULL,
    RunsheetPrintStatus SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (RunsheetDate, AreaCode, StaffCode, RunsheetNo)
);
CREATE INDEX ix_runsheetmaster_Day ON runsheetmaster (RunsheetDate, BranchCode);

-- Delivery areas left out of the run-sheet counts.
CREATE TABLE RUN_LED_EXCEPTION_AREA (
    AREACODE @CI@ NOT NULL PRIMARY KEY
);

-- The account parties' bills of the month (kept by the server); a party may have several.
CREATE TABLE MonthlyInvoice (
    PartyCode @CI@ NOT NULL,
    BillNo VARCHAR(30) NOT NULL,
    BranchCode @CI@,
    BillDate TIMESTAMP,
    Amount NUMERIC(14,2)
);
CREATE INDEX ix_MonthlyInvoice_Party ON MonthlyInvoice (PartyCode, BillNo);

-- The month's account-party outstanding groups a branch's account-party rows by party.
CREATE INDEX ix_Invoice_BranchModeParty ON Invoice (BranchCode, TransactionMode, PartyCode);

-- The month's account-party bills that the statement booking sends (kept by the server).
CREATE TABLE MonthlyInvoice1 (
    PartyCode @CI@ NOT NULL,
    BranchCode @CI@ NOT NULL,
    BillNo VARCHAR(30) NOT NULL,
    Amount NUMERIC(14,2),
    ServiceTaxAmount NUMERIC(14,2)
);
CREATE INDEX ix_MonthlyInvoice1_Branch ON MonthlyInvoice1 (BranchCode, PartyCode);
