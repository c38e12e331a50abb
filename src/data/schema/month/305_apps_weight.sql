-- Monthly database: the app booking weight entry.
--
-- One row per weighed piece of an app booking. EntryId gives the order of entry; a
-- piece belongs to the booking's one consignment number ("Single POD-SI") or to a
-- number of its own (every other POD type).
CREATE TABLE TBL_APPS_NO_PCS_ENTRY (
    EntryId @ID@,
    EntryDate TIMESTAMP NOT NULL,
    Ref_No @CI@ NOT NULL,
    Consign_No BIGINT NOT NULL,
    Weight NUMERIC(12,3) NOT NULL DEFAULT 0,
    ScanDate TIMESTAMP,
    ScanMachine VARCHAR(100),
    WeightFlag VARCHAR(10),
    ScanStatus SMALLINT NOT NULL DEFAULT 0,
    ScanNote VARCHAR(100),
    POD_Type VARCHAR(30)
);
-- A reference's pieces (counts, the pieces list, all labels) and a number's pieces.
CREATE INDEX ix_AppsNoPcs_Ref ON TBL_APPS_NO_PCS_ENTRY (Ref_No, EntryId);
CREATE INDEX ix_AppsNoPcs_Consign ON TBL_APPS_NO_PCS_ENTRY (Consign_No, EntryId);

-- The POD type of each set party; a party without a row is "Multiple POD-MI".
CREATE TABLE TBL_SET_PIECES_PARTY_DETAILS (
    EntryId @ID@,
    PartyCode @CI@ NOT NULL,
    POD_Type VARCHAR(30) NOT NULL
);
CREATE INDEX ix_SetPiecesParty_Code ON TBL_SET_PIECES_PARTY_DETAILS (PartyCode, EntryId);
