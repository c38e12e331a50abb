-- Monthly database: the paid parties offered as consignors on the city-rate cash bulk
-- booking screen. Kept on the server; the counter reads it only.
CREATE TABLE PaidPartyMaster (
    PartyCode @CI@ PRIMARY KEY,
    PartyName VARCHAR(60),
    Address1 VARCHAR(60),
    Address2 VARCHAR(60),
    Address3 VARCHAR(60)
);
CREATE INDEX ix_PaidPartyMaster_Name ON PaidPartyMaster (PartyName);
