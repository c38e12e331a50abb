-- The seasonal (mango) booking's number range of MO (booking type MANGO), clear of its
-- other series.
INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode, ActiveStatus, IssueDate, LAST_BOOKING_NO, BOOKING_MACHINE)
VALUES ('MO', 50700000, 50709999, 'MANGO', NULL, 0, '2024-06-03 00:00:00', NULL, NULL);
