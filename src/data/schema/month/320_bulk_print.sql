-- Monthly database: the account parties whose bookings are printed in bulk (maintained on
-- the server; the statements only read it). A party is printed in bulk when a row of its
-- code has Bulk_Print 1.
CREATE TABLE Bulk_Print_Party_Details (
    PartyCode @CI@ NOT NULL,
    BranchCode @CI@,
    Bulk_Print SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX ix_Bulk_Print_Party ON Bulk_Print_Party_Details (PartyCode, Bulk_Print);
