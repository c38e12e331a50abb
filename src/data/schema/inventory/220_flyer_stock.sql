-- Inventory database: the premium-service flyer stock, one row per flyer issued to
-- the branches (rows come from outside the counter program). A flyer is its type
-- (the text of its number without the digits) and its number together.
CREATE TABLE TBL_ORV_FLYER_STOCK_DETAILS (
    FLYER_TYPE VARCHAR(20) NOT NULL,
    FLYER_NO BIGINT NOT NULL,
    BRANCHCODE @CI@,
    AC_STATUS SMALLINT NOT NULL DEFAULT 0,
    BOOKING_DATE TIMESTAMP,
    ORV_CONSIGN_NO BIGINT,
    CONSIGN_NO BIGINT,
    DUP_AC_STATUS SMALLINT NOT NULL DEFAULT 0,
    DUP_BK_DATE TIMESTAMP,
    DUP_ORV_CNO BIGINT,
    PRIMARY KEY (FLYER_TYPE, FLYER_NO)
);
