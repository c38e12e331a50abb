-- Monthly database: the booking-type statements. The seasonal (mango) bookings, one row
-- a consignment; a new row is live (CancelStatus 0) unless the booking writes otherwise.
CREATE TABLE tbl_MInvoice (
    ConsignmentNo BIGINT NOT NULL PRIMARY KEY,
    BookingDate TIMESTAMP NOT NULL,
    BranchCode @CI@,
    CityCode @CI@,
    PartyCode @CI@,
    Weight NUMERIC(10,3),
    Amount NUMERIC(12,2),
    TransactionMode VARCHAR(20),
    BookingMode VARCHAR(20),
    CancelStatus SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX ix_MInvoice_Date ON tbl_MInvoice (BookingDate, BranchCode);

-- The statements of one booking type over a range of days: the listing in its order
-- (day, number) and the totals per day, branch and mode in theirs, so neither reads the
-- month's other bookings to save a sort.
CREATE INDEX ix_Stmt_TypeDate ON Invoice (BOOKING_TYPE, BookingDate, ConsignmentNo);
CREATE INDEX ix_Stmt_TypeGroups ON Invoice (BOOKING_TYPE, BookingDate, BranchCode, TransactionMode);
