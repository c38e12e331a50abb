-- The consignment-number range of a branch whose booking screen takes its numbers from
-- the server: LAST_NO is the last number issued (START_NO - 1 before the first).
CREATE TABLE TBL_INVOICE_NO_RANGE (
    BranchCode @CI@ NOT NULL PRIMARY KEY,
    START_NO BIGINT NOT NULL,
    END_NO BIGINT NOT NULL,
    LAST_NO BIGINT NOT NULL,
    CHECK (START_NO > 0 AND START_NO <= END_NO AND LAST_NO >= START_NO - 1)
);
