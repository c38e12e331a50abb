-- Configuration database: consignment-number series issued to the branches and the
-- number stock of app and local bookings.

-- One row per issued series (number book). ActiveStatus 0 = open, 1 = closed (its end
-- number has been booked). LAST_BOOKING_NO / BOOKING_MACHINE are kept by the booking
-- save, in the transaction of the booking's insert: the highest number booked from the
-- series and the counter that booked it.
CREATE TABLE InvoiceNoMaster (
    ISSUEID @ID@,
    BranchCode @CI@ NOT NULL,
    InvoiceStartNo BIGINT NOT NULL,
    InvoiceEndNo BIGINT NOT NULL,
    BookingType @CI@ NOT NULL,
    BookingMode @CI@,
    ActiveStatus SMALLINT NOT NULL DEFAULT 0,
    IssueDate TIMESTAMP,
    LAST_BOOKING_NO BIGINT,
    BOOKING_MACHINE VARCHAR(100),
    CHECK (InvoiceStartNo <= InvoiceEndNo)
);
CREATE INDEX ix_InvoiceNoMaster_Branch ON InvoiceNoMaster (BranchCode, BookingType, ActiveStatus, InvoiceStartNo);
CREATE INDEX ix_InvoiceNoMaster_Start ON InvoiceNoMaster (InvoiceStartNo, ActiveStatus);
CREATE INDEX ix_InvoiceNoMaster_End ON InvoiceNoMaster (InvoiceEndNo, ActiveStatus);

-- Number stock of app and local bookings (read only here). ActiveStatus 1 = active.
-- The consignment numbers made from a range carry one more digit at the end.
CREATE TABLE APPS_INVOICENO_MASTER (
    STOCK_ID @ID@,
    BranchCode @CI@ NOT NULL,
    BOOKING_TYPE @CI@ NOT NULL,
    InvoiceStartNo BIGINT NOT NULL,
    InvoiceEndNo BIGINT NOT NULL,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX ix_APPS_INVOICENO_MASTER_Branch ON APPS_INVOICENO_MASTER (BranchCode, ActiveStatus, InvoiceStartNo);
