-- Scanner manifest demo: bookings of the working day to scan (one cancelled), HOTC
-- weights (one above and one below its booked weight, one of a consignment booked on
-- no day of the month) and a numbered manifest of Thrissur to cancel. Kavaratti takes three
-- documents a packet: the day's three scannable consignments (two booked, one weighed at the
-- hand-over only) fill one pre-printed label's manifest or one HOTC packet.
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO)
VALUES ('KVT', 'KAVARATTI', 'COK', 'LAKSHADWEEP', 'LAKSHADWEEP', 3, 'LAKSHADWEEP', '04896-262200', NULL);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, ToAddress1,
    Weight, Amount, TransactionMode, Pieces, DocumentType, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50510001, 'PORT BLAIR', 'IXZ', 'ANDAMAN', 'ANIL KUMAR', 'RAVI SHANKAR',
    0.5, 90, 'Paid', '1', 'Doc', 'MO', '09:05:00', '@DAY0@ 09:05:00.000',
    'Computer', 'CLERK', '@DAY0@ 09:05:00.000', 'COUNTER-1', 'MO', 'Normal', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, ToAddress1,
    Weight, Amount, TransactionMode, Pieces, DocumentType, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50510002, 'PORT BLAIR', 'IXZ', 'ANDAMAN', 'MEERA NAIR', 'JOSEPH KURIAN',
    0.7, 110, 'Paid', '1', 'Non', 'MO', '09:07:00', '@DAY0@ 09:07:00.000',
    'Computer', 'CLERK', '@DAY0@ 09:07:00.000', 'COUNTER-1', 'MO', 'Normal', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, ToAddress1,
    Weight, Amount, TransactionMode, Pieces, DocumentType, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50510003, 'PORT BLAIR', 'IXZ', 'ANDAMAN', 'SUNIL DAS', 'LATHA MENON',
    0.4, 80, 'Paid', '1', 'Doc', 'MO', '09:09:00', '@DAY0@ 09:09:00.000',
    'Computer', 'CLERK', '@DAY0@ 09:09:00.000', 'COUNTER-1', 'MO', 'Normal', 1);
INSERT INTO HotcWeight (Origin, ConsignmentNo, Weight) VALUES ('RWK', 50510001, 0.6);
INSERT INTO HotcWeight (Origin, ConsignmentNo, Weight) VALUES ('RWK', 50510002, 0.6);
INSERT INTO HotcWeight (Origin, ConsignmentNo, Weight) VALUES ('RWK', 50510009, 1.2);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50510011, 'RWK', 1, 1, 99001, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '08:30:00', 'CLERK', '@DAY0@ 08:30:00', 'COUNTER-2', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50510012, 'MAA', 2, 1, 99001, 'Computer', 'Normal', 0.25, 'FWD', 'ANIL', 'MO', '08:31:00', 'CLERK', '@DAY0@ 08:31:00', 'COUNTER-2', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50510013, 'TCR', 3, 1, 99001, 'Computer', 'Normal', 0.25, 'RTN', 'ANIL', 'MO', '08:32:00', 'CLERK', '@DAY0@ 08:32:00', 'COUNTER-2', 0);
