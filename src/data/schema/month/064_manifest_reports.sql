-- Monthly database: what the outgoing manifest reports read besides the manifest's own
-- indexes. The user-wise summary reads a day's rows of one user; the cut sheet finds the
-- cities of a hub.
CREATE INDEX ix_MfRep_ManifestUser ON Manifest (ManifestDate, CreateUser);
CREATE INDEX ix_MfRep_CityHub ON CityMaster (HubCode);

-- The regional office's outgoing consignments of a day, as they come from outside the
-- program (the RO outgoing manifest report reads them by day and destination).
CREATE TABLE tbl_RO_Outgoing_Details (
    ROOutgoingId @ID@,
    MFDate DATE NOT NULL,
    Origin @CI@,
    ConsignNo BIGINT NOT NULL,
    Destination @CI@ NOT NULL,
    Weight NUMERIC(12,3),
    Amount NUMERIC(12,2)
);
CREATE INDEX ix_MfRep_ROOutgoingDay ON tbl_RO_Outgoing_Details (MFDate, Destination);
