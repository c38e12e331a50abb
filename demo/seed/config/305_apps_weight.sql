-- The head office's number stock of the app bookings weighed at the counter.
INSERT INTO APPS_INVOICENO_MASTER (BranchCode, BOOKING_TYPE, InvoiceStartNo, InvoiceEndNo, ActiveStatus)
VALUES ('HO', 'APPS-BOOKING', 9040000, 9049999, 1);
