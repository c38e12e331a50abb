-- Monthly booking database: what the number-book and reconciliation reports read.
-- The pincode master's second destination code: a booking above half a kilo goes to
-- the manifest of DISP_CODE, a lighter one to that of SORT_CODE.
ALTER TABLE TBL_PINCODE_MASTER ADD COLUMN DISP_CODE @CI@;

-- Destination city codes in groups, kept on the server: two codes of one Group_Id are
-- one destination for sorting. At most one row per code.
CREATE TABLE TBL_CITY_GROUP_DETAILS (
    CityCode @CI@ NOT NULL PRIMARY KEY,
    Group_Id VARCHAR(30)
);

-- The sorting-code comparison of SP_SORTING_MF_CODE_MISMATCH: the rows of each run
-- carry their run, so two counters never read each other's; the screen reads its own
-- run and removes it, and a run removes what older runs left a day ago or more.
CREATE TABLE tbl_Sorting_MFCode_Mismatch (
    RunId BIGINT NOT NULL,
    CreateDate TIMESTAMP NOT NULL,
    BookingDate DATE,
    ConsignmentNo BIGINT,
    Destination @CI@,
    CityCode @CI@,
    PinCode VARCHAR(6),
    SortGroup @CI@,
    MFGroup @CI@,
    ManifestDate DATE,
    TransactionMode VARCHAR(20),
    Weight NUMERIC(12,3),
    BookingMode VARCHAR(20),
    BranchCode @CI@
);
CREATE INDEX ix_SortingMismatch_Run ON tbl_Sorting_MFCode_Mismatch (RunId, BookingDate, ConsignmentNo);
CREATE INDEX ix_SortingMismatch_Made ON tbl_Sorting_MFCode_Mismatch (CreateDate);

-- A consignment's manifest rows of a range of days (the mismatch reports' probes).
CREATE INDEX ix_Manifest_ConsDate ON Manifest (ConsignmentNo, ManifestDate);
