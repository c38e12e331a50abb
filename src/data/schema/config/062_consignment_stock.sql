-- Issued consignment numbers, one row each: Acct_Status 0 while the number is not yet
-- used. The collection status screen's book stock lists the unused runs of a series
-- (NOT_BOOKED_SERIES, computed by a query: no shared work table).
CREATE TABLE tab_Consignment_Master (
    ConsignmentNo BIGINT NOT NULL PRIMARY KEY,
    BranchCode @CI@,
    ISSUE_DATE TIMESTAMP NOT NULL,
    Acct_Status SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX ix_tab_Consignment_Master_Status ON tab_Consignment_Master (Acct_Status, ConsignmentNo);
