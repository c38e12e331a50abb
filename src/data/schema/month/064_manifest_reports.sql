-- Monthly database: what the outgoing manifest reports read besides the manifest's own
-- indexes. The user-wise summary reads a day's rows of one user; the cut sheet finds the
-- cities of a hub.
CREATE INDEX ix_MfRep_ManifestUser ON Manifest (ManifestDate, CreateUser);
CREATE INDEX ix_MfRep_CityHub ON CityMaster (HubCode);
