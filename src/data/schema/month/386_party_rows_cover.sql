-- Monthly database (PostgreSQL): a party's rows index also carries the sender, the
-- destination, the branch, the centre and the booking mode, so the branch-wise party
-- statement of a month and the date-wise statement's party list are read from it alone.
-- Read a booking row each, a party's rows lie across the month's table: past the
-- server's buffers at a million bookings, the busiest party's statement grew 4.7 times
-- for four times the month (43 ms, 202 ms at a million) and the party list 8.9 times
-- (90 ms, 800 ms); from the index, 23 and 60 ms, 91 and 250 ms. The entries of the
-- bench's month of a million take 26 MB instead of 17 MB.
@PG@ DROP INDEX ix_Invoice_PartyRows;
@PG@ CREATE INDEX ix_Invoice_PartyRows ON Invoice (PartyCode, BookingDate) INCLUDE (ConsignmentNo, TransactionMode, ToAddress1, ToAddress2, CityCode, Weight, Amount, FromAddress1, Destination, BranchCode, BookingMode, SUB_BRANCHCODE) WHERE CancelStatus = 0 AND BookingMode <> 'Manual' AND PartyCode IS NOT NULL;
