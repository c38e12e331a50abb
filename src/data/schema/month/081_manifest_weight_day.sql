-- The weight-type report reads the day's weight rows of an origin: by day, origin and
-- consignment, so PostgreSQL no longer scans the whole table for it.
CREATE INDEX ix_MfRep_WeightDay ON TBL_MANIFEST_WEIGHT_DET (ManifestDate, OriginCode, ConsignmentNo);
