-- Demo consignment-number series. Main Office (MO) books from two open "Computer" books;
-- an older book is used up (closed). EKM has its own book; MO also holds hand-numbered
-- (CPOD-Manual) books and app / local number stock.
INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode, ActiveStatus, IssueDate, LAST_BOOKING_NO, BOOKING_MACHINE)
VALUES ('MO', 50100000, 50100999, 'Computer', 'Paid', 1, '2024-01-10 00:00:00', 50100999, 'COUNTER-1');
INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode, ActiveStatus, IssueDate, LAST_BOOKING_NO, BOOKING_MACHINE)
VALUES ('MO', 50101000, 50104999, 'Computer', 'Paid', 0, '2024-06-03 00:00:00', NULL, NULL);
INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode, ActiveStatus, IssueDate, LAST_BOOKING_NO, BOOKING_MACHINE)
VALUES ('MO', 50105000, 50109999, 'Computer', 'Acct. Party', 0, '2024-06-03 00:00:00', NULL, NULL);
INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode, ActiveStatus, IssueDate, LAST_BOOKING_NO, BOOKING_MACHINE)
VALUES ('MO', 70200000, 70200499, 'CPOD-Manual', 'Paid', 0, '2024-06-03 00:00:00', NULL, NULL);
INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode, ActiveStatus, IssueDate, LAST_BOOKING_NO, BOOKING_MACHINE)
VALUES ('EKM', 50300000, 50301999, 'Computer', 'Paid', 0, '2024-06-05 00:00:00', NULL, NULL);

INSERT INTO APPS_INVOICENO_MASTER (BranchCode, BOOKING_TYPE, InvoiceStartNo, InvoiceEndNo, ActiveStatus)
VALUES ('MO', 'APPS-BOOKING', 9010000, 9019999, 1);
INSERT INTO APPS_INVOICENO_MASTER (BranchCode, BOOKING_TYPE, InvoiceStartNo, InvoiceEndNo, ActiveStatus)
VALUES ('MO', 'LOCAL-BOOKING', 9020000, 9029999, 0);

-- The automatic-number counter's range of MO (booking type AUTO), clear of its books.
INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode, ActiveStatus, IssueDate, LAST_BOOKING_NO, BOOKING_MACHINE)
VALUES ('MO', 50600000, 50609999, 'AUTO', NULL, 0, '2024-06-03 00:00:00', NULL, NULL);
