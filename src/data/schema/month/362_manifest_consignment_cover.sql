-- A consignment's manifest rows with the day, origin and destination the reconciliation
-- reports compare: their probes and joins by number read the index alone, not a row
-- each. It takes the place of the two number indexes (the number alone, and the number
-- with the day), which its first columns serve as well.
DROP INDEX ix_Manifest_ConsDate;
DROP INDEX ix_Query_Manifest_No;
CREATE INDEX ix_Manifest_ConsCover ON Manifest (ConsignmentNo, ManifestDate, OriginCode, Destination);
