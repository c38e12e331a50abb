-- The allotment looks for the oldest booking of a day not yet keyed: keyed bookings are
-- passed over by the index, however many the day already holds.
CREATE INDEX ix_AppsBooking_Free ON tbl_apps_booking_details (BOOKING_DATE, DOWNLOAD_STATUS, TRAN_ID);
CREATE INDEX ix_AppsBranchBooking_Free ON tbl_apps_branch_booking (Tran_Date, DOWNLOAD_STATUS, TRAN_ID);
