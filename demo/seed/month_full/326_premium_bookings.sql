-- Premium documents for the premium manifest's scans: labels ORV32601 (premium weight 0.5,
-- contents DOCS), ORV32602 (no premium weight: the booking's 1.0) and ORV32603 (cancelled).
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1,
    Weight, ORV_WEIGHT, Contain3, Amount, TransactionMode, Pieces, DocumentType, BranchCode, BookingTime, EntryDate,
    BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 53260001, 32601, 'COCHIN', 'COK', 'KERALA', 'ORVANE TRADERS', 'ANIL KUMAR',
    1.2, 0.5, 'DOCS', 150, 'Paid', '1', 'Doc', 'MO', '09:40:00', '@DAY0@ 09:40:00.000', 'Computer', 'MO', 'Orvane', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1,
    Weight, ORV_WEIGHT, Contain3, Amount, TransactionMode, Pieces, DocumentType, BranchCode, BookingTime, EntryDate,
    BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 53260002, 32602, 'TRIVANDRUM', 'TVM', 'KERALA', 'ORVANE TRADERS', 'MEERA NAIR',
    1.0, 0, NULL, 150, 'Paid', '1', 'Doc', 'MO', '09:41:00', '@DAY0@ 09:41:00.000', 'Computer', 'MO', 'Orvane', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1,
    Weight, ORV_WEIGHT, Contain3, Amount, TransactionMode, Pieces, DocumentType, BranchCode, BookingTime, EntryDate,
    BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 53260003, 32603, 'CALICUT', 'CLT', 'KERALA', 'SUNIL DAS', 'LATHA MENON',
    0.8, 0.5, 'DOCS', 150, 'Paid', '1', 'Doc', 'MO', '09:42:00', '@DAY0@ 09:42:00.000', 'Computer', 'MO', 'Orvane', 1);
