-- The sorting-code comparison's rows are written a run at a time (about every pincode
-- booking of the month) and read by their run: one index on the run. A run's rows come
-- in no order of day or number, so an index on those cost most of the writing, and the
-- run's reads filter its rows by group and sort them anyway; the cleanup of runs left a
-- day ago reads the table, which holds only the runs in progress.
DROP INDEX ix_SortingMismatch_Run;
DROP INDEX ix_SortingMismatch_Made;
CREATE INDEX ix_SortingMismatch_RunOnly ON tbl_Sorting_MFCode_Mismatch (RunId);
