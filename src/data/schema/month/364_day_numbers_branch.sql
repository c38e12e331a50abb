-- PostgreSQL: the bookings of a day by number carry their branch and cancel mark, so the
-- reconciliation checks that set a day's live bookings of a branch against manifest rows
-- read the index alone instead of a booking row per number (a day's rows lie all over
-- the table). SQLite probes those checks by number and keeps the narrower index.
@PG@ DROP INDEX ix_Invoice_DateNo;
@PG@ CREATE INDEX ix_Invoice_DateNo ON Invoice (BookingDate, ConsignmentNo, BranchCode, CancelStatus);
