-- Monthly database (PostgreSQL): the bookings of a day by number also carry the city
-- code, party, weight, amount and payment mode, so the booking-type detailed statement of
-- every type (a line a booking, every booking of the range) is read from the index alone,
-- in the index's order, as the statement orders its lines. Read a booking row each, the
-- month's lines lie over every page of the table: at a million bookings 230 MB, more than
-- the server's buffers hold, so each statement read the whole table again from the
-- system (the month's detailed statement growing faster than its rows); the index holds
-- them in 74 MB instead of 39 MB. Its key columns stay, so every seek it served it serves
-- alike. SQLite reads the rows through its memory map and keeps its own index.
@PG@ DROP INDEX ix_Invoice_DateNo;
@PG@ CREATE INDEX ix_Invoice_DateNo ON Invoice (BookingDate, ConsignmentNo, BranchCode, CancelStatus) INCLUDE (CityCode, PartyCode, Weight, Amount, TransactionMode);
