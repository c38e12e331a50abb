-- The head office's number stock of the spreadsheet bookings of a corporate customer.
INSERT INTO APPS_INVOICENO_MASTER (BranchCode, BOOKING_TYPE, InvoiceStartNo, InvoiceEndNo, ActiveStatus)
VALUES ('MO', 'BOOKING', 9030000, 9039999, 1);
