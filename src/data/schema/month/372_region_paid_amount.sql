-- The paid amount of a region (kept on the server; the manual consignment entry reads it).
ALTER TABLE RegionMaster ADD COLUMN PaidAmount NUMERIC(14,2);
