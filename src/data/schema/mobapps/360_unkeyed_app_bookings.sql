-- The app allotment walks the day's bookings not yet keyed, oldest first: keyed ones are
-- left out of this index, so the walk is as short as the open jobs are few.
CREATE INDEX ix_AppsBooking_Unkeyed ON tbl_apps_booking_details (BOOKING_DATE, TRAN_ID)
    WHERE (DOWNLOAD_STATUS = 0 OR DOWNLOAD_STATUS IS NULL) AND IMG_DOWN_STATUS = 1;
