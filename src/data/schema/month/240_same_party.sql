-- Monthly database: the consignee address book of the account parties, read by the
-- same-party bulk booking screen (kept on the server; no screen writes it). TO_ID keeps
-- the book's order: the look-up by the consignee code alone takes the first row.
CREATE TABLE ToPartyMaster (
    TO_ID @ID@,
    BranchCode @CI@ NOT NULL,
    AcctPartyCode @CI@ NOT NULL,
    PartyCode @CI@ NOT NULL,
    PartyName VARCHAR(60),
    Address1 VARCHAR(60),
    Address2 VARCHAR(60),
    Address3 VARCHAR(60),
    Address4 VARCHAR(60),
    Destination VARCHAR(40),
    CityCode @CI@
);
CREATE UNIQUE INDEX ix_ToPartyMaster_Key ON ToPartyMaster (BranchCode, AcctPartyCode, PartyCode);
CREATE INDEX ix_ToPartyMaster_Code ON ToPartyMaster (PartyCode);
CREATE INDEX ix_ToPartyMaster_Name ON ToPartyMaster (BranchCode, AcctPartyCode, PartyName);
