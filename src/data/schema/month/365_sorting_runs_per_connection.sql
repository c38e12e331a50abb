-- The sorting-code comparison's runs live in a table of each connection's own
-- (SP_SORTING_MF_CODE_MISMATCH makes it): a run of a month's pincode bookings is written
-- and read within one View, so its rows need no log, and no counter sees another's.
DROP TABLE tbl_Sorting_MFCode_Mismatch;
