-- Configuration database: each branch's range of manifest numbers. LAST_NO is the
-- last number issued (START_NO - 1 before the first); the numbering takes
-- LAST_NO + 1 in the transaction that stamps the packet's rows.
CREATE TABLE TBL_MANIFEST_NO_RANGE (
    BranchCode @CI@ NOT NULL PRIMARY KEY,
    START_NO BIGINT NOT NULL,
    END_NO BIGINT NOT NULL,
    LAST_NO BIGINT NOT NULL,
    CHECK (START_NO > 0 AND START_NO <= END_NO AND LAST_NO >= START_NO - 1)
);
