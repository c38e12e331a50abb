-- The book entry and missing-number reports' and the app-booking reports' demo rows (the
-- full demo only): a second branch's book and a cancelled number in the register, a
-- manifested number of the demo book that was never booked, and two keyed app bookings
-- (one keyed and not weighed, one weighed and manifested; their app bookings, marked keyed,
-- are the app database's APP2610901 and APP2610902, so the booking queue does not give them out).
INSERT INTO ConNoBookMaster (EntryDate, BranchCode, StaffName, ConsStartNo, ConsEndNo, BookType, TotalDocs, PaidAmount, MachineId, CreateUser, CreateDate)
VALUES ('@DAY0@', 'EKM', 'SUNIL', 77020001, 77020100, 'STICKER', 100, 0, 'DEMO-PC', 'ADMIN', '@DAY0@ 09:05:00'),
       ('@DAY0@', 'MO', 'RAVI', 77010007, 77010007, 'CANCEL', 1, 0, 'DEMO-PC', 'ADMIN', '@DAY0@ 09:10:00');

INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, BranchCode, EntryTime, CreateUser, MachineID)
VALUES ('@DAY0@', 'COK', 77010020, 'RWK', 9, 1, 0, 'Computer', 'Normal', 0.5, 'NO ACCOUNT COPY', 'MO', '11:05:00', 'CLERK', 'COUNTER-1'),
       ('@DAY0@', 'CLT', 77100050, 'RWK', 10, 1, 0, 'Computer', 'Normal', 1.5, 'APP', 'MO', '11:06:00', 'CLERK', 'COUNTER-1');

INSERT INTO Apps_Invoice (REF_NO, BookingDate, ConsignmentNo, PartyCode, CityCode, Destination, FromAddress1, ToAddress1, ToAddress2, Pieces, MF_CityCode, MF_CityNAME)
VALUES ('APP2610901', '@DAY0@', NULL, 'MO001', 'TVM', 'THIRUVANANTHAPURAM', 'SREE AGENCIES', 'CITY BOOKS', 'STATUE', 2, 'TVM', 'THIRUVANANTHAPURAM'),
       ('APP2610902', '@DAY0@', 77100050, 'MO003', 'CLT', 'KOZHIKODE', 'LULU TRADERS', 'PERIYAR BOOK HOUSE', 'MAVOOR ROAD', 1, 'CLT', 'KOZHIKODE');
