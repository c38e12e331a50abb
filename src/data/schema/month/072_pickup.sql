-- Monthly booking database: pickup sheets (one per pickup area of a branch and
-- day, created when the sheets are printed), the parties of each pickup area,
-- and the results entered from the sheets. PickupDate is a calendar day.
CREATE TABLE PARTY_PICKUP_MASTER (
    PickupId BIGINT NOT NULL PRIMARY KEY,
    PickupDate DATE NOT NULL,
    Branch @CI@ NOT NULL,
    PickupAreaId @CI@ NOT NULL,
    PickupAreaName VARCHAR(60),
    MachineName VARCHAR(100),
    CreateUser VARCHAR(50),
    CreateDate TIMESTAMP,
    Print_Status INTEGER NOT NULL DEFAULT 0,
    EntryStatus INTEGER NOT NULL DEFAULT 0,
    StaffName VARCHAR(60),
    MobileNo VARCHAR(10),
    VehicleNo VARCHAR(30),
    Tot_Docs BIGINT
);
CREATE INDEX ix_PARTY_PICKUP_MASTER_Day ON PARTY_PICKUP_MASTER (PickupDate, Branch);

CREATE TABLE Party_Pickup_Mapping (
    BranchCode @CI@ NOT NULL,
    PickupArea_Code @CI@ NOT NULL,
    PickupArea VARCHAR(60),
    PartyCode @CI@ NOT NULL,
    PartyName VARCHAR(100),
    PRIMARY KEY (BranchCode, PickupArea_Code, PartyCode)
);

-- A party's entry on a sheet stands once (CorrStatus 0); corrections (1) add to it.
CREATE TABLE Party_Pickup_Details (
    PickupId BIGINT NOT NULL,
    PartyCode @CI@ NOT NULL,
    NoOfCovers BIGINT NOT NULL DEFAULT 0,
    INTime TIMESTAMP,
    CorrStatus INTEGER NOT NULL DEFAULT 0,
    Reason VARCHAR(10),
    MachineId VARCHAR(100),
    CreateUser VARCHAR(50),
    CreateDate TIMESTAMP
);
CREATE INDEX ix_Party_Pickup_Details_Sheet ON Party_Pickup_Details (PickupId, PartyCode);
CREATE UNIQUE INDEX ux_Party_Pickup_Details_Entry ON Party_Pickup_Details (PickupId, PartyCode) WHERE CorrStatus = 0;
