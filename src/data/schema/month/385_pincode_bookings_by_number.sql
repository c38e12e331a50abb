-- Monthly database (PostgreSQL): the live bookings that carry a pincode by number, with
-- every field the pincode entry list and the sorting-code lists read of them.
-- A month of those lists is read in ranges of numbers side by side: each range reads
-- this index and the manifest's by number over that range alone and joins them in that
-- order, where each run of days hashed the whole month's manifest (a million rows, past
-- the server's sorting memory) again. SQLite looks each booking's manifest row up and
-- reads the runs of days by ix_Invoice_PincodeDay.
@PG@ CREATE INDEX ix_Invoice_PincodeNo ON Invoice (ConsignmentNo) INCLUDE (BookingDate, Pincode, Weight, CityCode, Region, BookingMode, BranchCode, TransactionMode, Destination) WHERE CancelStatus = 0 AND Pincode IS NOT NULL;
