-- Monthly booking database: the day's cash count by denomination, one row per
-- counted day (the key refuses a second row for a day). Counts are whole pieces;
-- TotalAmount is worked out from them. RowVersion grows with every edit.
CREATE TABLE DENOMINATION (
    DenominationDate DATE NOT NULL PRIMARY KEY,
    Thousand BIGINT NOT NULL DEFAULT 0,
    FiveHundred BIGINT NOT NULL DEFAULT 0,
    Hundred BIGINT NOT NULL DEFAULT 0,
    Fifty BIGINT NOT NULL DEFAULT 0,
    Twenty BIGINT NOT NULL DEFAULT 0,
    Ten BIGINT NOT NULL DEFAULT 0,
    Five BIGINT NOT NULL DEFAULT 0,
    Two BIGINT NOT NULL DEFAULT 0,
    One BIGINT NOT NULL DEFAULT 0,
    FiftyPaise BIGINT NOT NULL DEFAULT 0,
    TwentyFivePaise BIGINT NOT NULL DEFAULT 0,
    TwentyPaise BIGINT NOT NULL DEFAULT 0,
    TenPaise BIGINT NOT NULL DEFAULT 0,
    FivePaise BIGINT NOT NULL DEFAULT 0,
    TotalAmount NUMERIC(14,2) NOT NULL DEFAULT 0,
    RowVersion INTEGER NOT NULL DEFAULT 0,
    CHECK (Thousand >= 0 AND FiveHundred >= 0 AND Hundred >= 0 AND Fifty >= 0 AND Twenty >= 0 AND Ten >= 0
           AND Five >= 0 AND Two >= 0 AND One >= 0 AND FiftyPaise >= 0 AND TwentyFivePaise >= 0
           AND TwentyPaise >= 0 AND TenPaise >= 0 AND FivePaise >= 0)
);
