-- The number-book and reconciliation reports' demo rows (the full demo only): a day's
-- computer bookings in runs by operator and mode, a book of them entered with a wrong
-- paid amount and manifested with gaps, a manifest row without a booking (also one of
-- "ORV"), a booking without a pincode, a pincode whose two codes lie in different city
-- groups, and yesterday's bookings that the regional office's run sheets (configuration
-- seed) record.
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, ToAddress1,
    Weight, Amount, TransactionMode, Pieces, DocumentType, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Booked_By, CancelStatus, Pincode)
VALUES
    ('@DAY0@ 00:00:00.000', 77010001, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 0.25, 100, 'Paid', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY0@ 10:00:00.000', 'COUNTER-1', 'MO', 'RAVI', 0, 10011),
    ('@DAY0@ 00:00:00.000', 77010002, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 0.25, 100, 'Paid', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY0@ 10:00:00.000', 'COUNTER-1', 'MO', 'RAVI', 0, 10011),
    ('@DAY0@ 00:00:00.000', 77010003, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 0.25, 100, 'Paid', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY0@ 10:00:00.000', 'COUNTER-1', 'MO', 'RAVI', 0, 10011),
    ('@DAY0@ 00:00:00.000', 77010004, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 0.25, 100, 'Paid', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY0@ 10:00:00.000', 'COUNTER-1', 'MO', 'RAVI', 0, 10011),
    ('@DAY0@ 00:00:00.000', 77010005, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 0.25, 100, 'Paid', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY0@ 10:00:00.000', 'COUNTER-1', 'MO', 'RAVI', 0, 10011),
    ('@DAY0@ 00:00:00.000', 77010006, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 0.25, 250, 'Acct. Party', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY0@ 10:00:00.000', 'COUNTER-1', 'MO', 'RAVI', 0, 10011),
    ('@DAY0@ 00:00:00.000', 77010008, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 0.25, 120, 'Paid', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY0@ 10:00:00.000', 'COUNTER-1', 'MO', 'ANU', 0, 10011),
    ('@DAY0@ 00:00:00.000', 77010009, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 0.25, 120, 'Paid', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY0@ 10:00:00.000', 'COUNTER-1', 'MO', 'ANU', 0, 10011),
    ('@DAY0@ 00:00:00.000', 77010010, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 0.25, 80, 'To Pay', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY0@ 10:00:00.000', 'COUNTER-1', 'MO', 'RAVI', 0, 0),
    ('@DAY0@ 00:00:00.000', 77010011, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 0.25, 100, 'Paid', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY0@ 10:00:00.000', 'COUNTER-1', 'MO', 'RAVI', 1, 10011),
    ('@DAY1@ 00:00:00.000', 77010101, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 1.2, 90, 'Paid', '1', 'Doc', 'MO', '10:00:00', '@DAY1@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY1@ 10:00:00.000', 'COUNTER-1', 'MO', 'RAVI', 0, 10011),
    ('@DAY1@ 00:00:00.000', 77010102, 'KOCHI', 'COK', 'KERALA', 'DEMO SENDER', 'DEMO RECEIVER', 0.4, 90, 'Paid', '1', 'Doc', 'MO', '10:00:00', '@DAY1@ 10:00:00.000', 'Computer', 'ADMIN', '@DAY1@ 10:00:00.000', 'COUNTER-1', 'MO', 'RAVI', 0, 10011);

INSERT INTO ConNoBookMaster (EntryDate, BranchCode, StaffName, ConsStartNo, ConsEndNo, BookType, TotalDocs, PaidAmount, MachineId, CreateUser, CreateDate)
VALUES ('@DAY0@', 'MO', 'RAVI', 77010001, 77010050, 'CASH', 50, 999.00, 'DEMO-PC', 'ADMIN', '@DAY0@ 09:00:00');

UPDATE TBL_PINCODE_MASTER SET DISP_CODE = 'COKP' WHERE POST_ID = 10011;
INSERT INTO TBL_CITY_GROUP_DETAILS (CityCode, Group_Id) VALUES ('COK01', 'G-COK'), ('COKP', 'G-COKP');

INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, BranchCode, EntryTime, CreateUser, MachineID)
VALUES
    ('@DAY0@', 'COK01', 77010001, 'RWK', 1, 1, 0, 'Computer', 'Normal', 0.25, 'MO', '11:00:00', 'CLERK', 'COUNTER-1'),
    ('@DAY0@', 'COK', 77010002, 'RWK', 2, 1, 0, 'Computer', 'Normal', 0.25, 'MO', '11:00:00', 'CLERK', 'COUNTER-1'),
    ('@DAY0@', 'COK', 77010003, 'RWK', 3, 1, 0, 'Computer', 'Normal', 0.25, 'MO', '11:00:00', 'CLERK', 'COUNTER-1'),
    ('@DAY0@', 'COK', 77010006, 'RWK', 4, 1, 0, 'Computer', 'Normal', 0.25, 'MO', '11:00:00', 'CLERK', 'COUNTER-1'),
    ('@DAY0@', 'COK', 77010009, 'RWK', 5, 1, 0, 'Computer', 'Normal', 0.25, 'MO', '11:00:00', 'CLERK', 'COUNTER-1'),
    ('@DAY0@', 'TVM', 77010009, 'RWK', 6, 1, 0, 'Computer', 'Normal', 0.25, 'MO', '11:00:00', 'CLERK', 'COUNTER-1'),
    ('@DAY0@', 'COK', 77019999, 'RWK', 7, 1, 0, 'Computer', 'Normal', 0.25, 'MO', '11:00:00', 'CLERK', 'COUNTER-1'),
    ('@DAY0@', 'COK', 77019998, 'ORV', 8, 1, 0, 'Computer', 'Normal', 0.25, 'MO', '11:00:00', 'CLERK', 'COUNTER-1'),
    ('@DAY1@', 'COK', 77010101, 'RWK', 1, 1, 0, 'Computer', 'Normal', 1.2, 'MO', '11:00:00', 'CLERK', 'COUNTER-1'),
    ('@DAY1@', 'COK', 77010102, 'RWK', 2, 1, 0, 'Computer', 'Normal', 0.4, 'MO', '11:00:00', 'CLERK', 'COUNTER-1');
