-- Configuration database: the regional office's records, filled outside this program
-- and only read here. A consignment is known to both by its origin and number.
-- Delivery run-sheet rows (several per consignment).
CREATE TABLE RO_DrFile (
    TDATE DATE,
    ORIGIN @CI@,
    CNO BIGINT,
    DRSNO VARCHAR(30),
    RCODE @CI@,
    DTIME VARCHAR(8),
    WEIGHT NUMERIC(12,3),
    UDATE TIMESTAMP
);
CREATE INDEX ix_RO_DrFile_Date ON RO_DrFile (TDATE, ORIGIN, CNO);
CREATE INDEX ix_RO_DrFile_Cno ON RO_DrFile (CNO, ORIGIN);
-- Consignments of the regional office's incoming manifests.
CREATE TABLE RO_CnFile (
    ORIGIN @CI@,
    CNO BIGINT,
    TDATE DATE,
    WEIGHT NUMERIC(12,3)
);
CREATE INDEX ix_RO_CnFile_Cno ON RO_CnFile (CNO, ORIGIN, TDATE);
