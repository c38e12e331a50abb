-- The booking-type statements of every demo month: Orvane bookings (one without its
-- premium number, one by hand), international, concession and bulk-party paid bookings,
-- and the seasonal mango boxes of tbl_MInvoice (one cancelled, one booked by hand).
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pickup, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50160001, 7100001, 'COK', 'COK', 'KERALA', 'ORVANE TRADERS', 'ANIL KUMAR', 'MAIN ROAD', '9847012345123',
    0.5, 150, 'Paid', NULL, 'RAJU', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'MO', 'Orvane', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pickup, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50160002, 7100002, 'TVM', 'TVM', 'KERALA', 'ORVANE TRADERS', 'MEERA NAIR', 'MAIN ROAD', '9447000111',
    1.0, 220, 'Acct. Party', 'MO001', 'RAJU', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'MO', 'Orvane', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pickup, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50160003, 0, 'CLT', 'CLT', 'KERALA', 'SUNIL DAS', 'LATHA MENON', 'MAIN ROAD', NULL,
    0.25, 90, 'Paid', NULL, 'SAJAN', '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'MO', 'Orvane', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pickup, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY1@ 00:00:00.000', 50160004, 7100003, 'TCR', 'TCR', 'KERALA', 'K. VARGHESE', 'JOSEPH KURIAN', 'MAIN ROAD', '04872334455',
    2.0, 340, 'Paid', NULL, 'SAJAN', '1', 'Doc', 'EKM', '10:00:00', '@DAY1@ 10:00:00.000', 'Computer', 'EKM', 'Orvane', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pickup, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY1@ 00:00:00.000', 50160005, 7100004, 'COK', 'COK', 'KERALA', 'K. VARGHESE', 'RAVI SHANKAR', 'MAIN ROAD', NULL,
    0.5, 150, 'Paid', NULL, 'RAJU', '1', 'Doc', 'EKM', '10:00:00', '@DAY1@ 10:00:00.000', 'Manual', 'EKM', 'Orvane', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pickup, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50160006, 8800001, 'DXB', 'DXB', 'KERALA', 'GULF LINKS', 'AHMED ALI', 'MAIN ROAD', '971500000',
    1.5, 2400, 'Paid', NULL, NULL, '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'MO', 'International', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pickup, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY1@ 00:00:00.000', 50160007, 8800002, 'SIN', 'SIN', 'KERALA', 'GULF LINKS', 'TAN WEI', 'MAIN ROAD', '6590000000',
    0.5, 1800, 'Paid', NULL, NULL, '1', 'Doc', 'EKM', '10:00:00', '@DAY1@ 10:00:00.000', 'Computer', 'EKM', 'International', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pickup, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50160008, 0, 'COK', 'COK', 'KERALA', 'ST. MARY SCHOOL', 'PRINCIPAL', 'MAIN ROAD', NULL,
    0.5, 40, 'Paid', 'CN001', NULL, '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'MO', 'Concession', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pickup, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50160009, 0, 'TVM', 'TVM', 'KERALA', 'ST. MARY SCHOOL', 'DIRECTOR', 'MAIN ROAD', NULL,
    1.0, 60, 'Paid', 'CN001', NULL, '1', 'Doc', 'MO', '10:00:00', '@DAY0@ 10:00:00.000', 'Computer', 'MO', 'Concession', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pickup, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY1@ 00:00:00.000', 50160010, 0, 'CLT', 'CLT', 'KERALA', 'KERALA SPICES EXPORT CORPORATION', 'BUYER ONE', 'MAIN ROAD', NULL,
    4.0, 520, 'Paid', 'MO002', NULL, '1', 'Doc', 'MO', '10:00:00', '@DAY1@ 10:00:00.000', 'Computer', 'MO', 'Bulk Party', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, ORV_CONSIGNNO, Destination, CityCode, Region, FromAddress1, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pickup, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus)
VALUES ('@DAY1@ 00:00:00.000', 50160011, 0, 'TCR', 'TCR', 'KERALA', 'KERALA SPICES EXPORT CORPORATION', 'BUYER TWO', 'MAIN ROAD', NULL,
    3.0, 410, 'Paid', 'MO002', NULL, '1', 'Doc', 'EKM', '10:00:00', '@DAY1@ 10:00:00.000', 'Computer', 'EKM', 'Bulk Party', 0);
INSERT INTO tbl_MInvoice (BookingDate, ConsignmentNo, BranchCode, CityCode, Weight, Amount, TransactionMode, BookingMode, CancelStatus) VALUES ('@DAY0@ 00:00:00.000', 50161001, 'MO', 'COK', 5.0, 350, 'Paid', 'Computer', 0);
INSERT INTO tbl_MInvoice (BookingDate, ConsignmentNo, BranchCode, CityCode, Weight, Amount, TransactionMode, BookingMode, CancelStatus) VALUES ('@DAY0@ 00:00:00.000', 50161002, 'MO', 'TVM', 10.0, 600, 'Paid', 'Computer', 0);
INSERT INTO tbl_MInvoice (BookingDate, ConsignmentNo, BranchCode, CityCode, Weight, Amount, TransactionMode, BookingMode, CancelStatus) VALUES ('@DAY1@ 00:00:00.000', 50161003, 'EKM', 'CLT', 5.0, 350, 'Paid', 'Computer', 0);
INSERT INTO tbl_MInvoice (BookingDate, ConsignmentNo, BranchCode, CityCode, Weight, Amount, TransactionMode, BookingMode, CancelStatus) VALUES ('@DAY1@ 00:00:00.000', 50161004, 'EKM', 'TCR', 5.0, 350, 'Paid', 'Computer', 1);
INSERT INTO tbl_MInvoice (BookingDate, ConsignmentNo, BranchCode, CityCode, Weight, Amount, TransactionMode, BookingMode, CancelStatus) VALUES ('@DAY1@ 00:00:00.000', 50161005, 'MO', 'COK', 5.0, 350, 'Paid', 'Manual', 0);

-- Pickup areas of Ernakulam of 11, 12 and 23 parties: a cut sheet, an A4 sheet and an A4
-- sheet of two pages.
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK11', 'ALUVA', 'EK11P01', 'ALUVA PARTY 1');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK11', 'ALUVA', 'EK11P02', 'ALUVA PARTY 2');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK11', 'ALUVA', 'EK11P03', 'ALUVA PARTY 3');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK11', 'ALUVA', 'EK11P04', 'ALUVA PARTY 4');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK11', 'ALUVA', 'EK11P05', 'ALUVA PARTY 5');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK11', 'ALUVA', 'EK11P06', 'ALUVA PARTY 6');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK11', 'ALUVA', 'EK11P07', 'ALUVA PARTY 7');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK11', 'ALUVA', 'EK11P08', 'ALUVA PARTY 8');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK11', 'ALUVA', 'EK11P09', 'ALUVA PARTY 9');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK11', 'ALUVA', 'EK11P10', 'ALUVA PARTY 10');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK11', 'ALUVA', 'EK11P11', 'ALUVA PARTY 11');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P01', 'KAKKANAD PARTY 1');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P02', 'KAKKANAD PARTY 2');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P03', 'KAKKANAD PARTY 3');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P04', 'KAKKANAD PARTY 4');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P05', 'KAKKANAD PARTY 5');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P06', 'KAKKANAD PARTY 6');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P07', 'KAKKANAD PARTY 7');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P08', 'KAKKANAD PARTY 8');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P09', 'KAKKANAD PARTY 9');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P10', 'KAKKANAD PARTY 10');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P11', 'KAKKANAD PARTY 11');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK12', 'KAKKANAD', 'EK12P12', 'KAKKANAD PARTY 12');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P01', 'VYTTILA PARTY 1');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P02', 'VYTTILA PARTY 2');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P03', 'VYTTILA PARTY 3');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P04', 'VYTTILA PARTY 4');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P05', 'VYTTILA PARTY 5');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P06', 'VYTTILA PARTY 6');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P07', 'VYTTILA PARTY 7');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P08', 'VYTTILA PARTY 8');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P09', 'VYTTILA PARTY 9');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P10', 'VYTTILA PARTY 10');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P11', 'VYTTILA PARTY 11');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P12', 'VYTTILA PARTY 12');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P13', 'VYTTILA PARTY 13');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P14', 'VYTTILA PARTY 14');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P15', 'VYTTILA PARTY 15');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P16', 'VYTTILA PARTY 16');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P17', 'VYTTILA PARTY 17');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P18', 'VYTTILA PARTY 18');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P19', 'VYTTILA PARTY 19');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P20', 'VYTTILA PARTY 20');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P21', 'VYTTILA PARTY 21');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P22', 'VYTTILA PARTY 22');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'EK23', 'VYTTILA', 'EK23P23', 'VYTTILA PARTY 23');
