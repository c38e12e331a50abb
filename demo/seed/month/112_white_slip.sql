-- The white slip of a bulk cash booking (Booking > Cash Bill Bulk Booking): the paid
-- party PP001 (mobile 9847012345) booked a range on the working day: a GTA-region parcel
-- at the GTA weight and one just under it, a parcel with packing, a cancelled booking,
-- one of the day before inside the range (not listed), and one for an IGST customer.
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, MOBILE_No, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50450101, 'CHENNAI', 'MAA', 'SOUTH', 'KERALA BOOK HOUSE', 'BROADWAY', 'R SUBRAMANIAN', 'T NAGAR', 'CHENNAI',
    0.5, 120, 'Paid', 'PP001', '9847012345', '1', 'Doc', NULL, 0, 'MO', '09:10:00', '@DAY0@ 09:10:00.000',
    'Computer', 'CLERK', '@DAY0@ 09:10:00.000', 'COUNTER-3', 'MO', 600017, 'Normal', 0, '32AAAFK1234A1ZD', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, MOBILE_No, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50450102, 'BENGALURU', 'BLR', 'SOUTH', 'KERALA BOOK HOUSE', 'BROADWAY', 'KARNATAKA TRADERS', 'KR MARKET', 'BENGALURU',
    0.499, 95, 'Paid', 'PP001', '9847012345', '1', 'Doc', NULL, 0, 'MO', '09:12:30', '@DAY0@ 09:12:30.000',
    'Computer', 'CLERK', '@DAY0@ 09:12:30.000', 'COUNTER-3', 'MO', 560034, 'Normal', 0, '32AAAFK1234A1ZD', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, MOBILE_No, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50450103, 'THIRUVANANTHAPURAM', 'TVM', 'KERALA', 'KERALA BOOK HOUSE', 'BROADWAY', 'SREEJA MENON', 'PATTOM', 'THIRUVANANTHAPURAM',
    2.4, 180, 'Paid', 'PP001', '9847012345', '1+1', 'Non', 'BOOKS', 500, 'MO', '09:15:05', '@DAY0@ 09:15:05.000',
    'Computer', 'CLERK', '@DAY0@ 09:15:05.000', 'COUNTER-3', 'MO', 695014, 'Normal', 40, '32AAAFK1234A1ZD', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, MOBILE_No, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50450104, 'ALUVA', 'ALV', 'KERALA', 'KERALA BOOK HOUSE', 'BROADWAY', 'MARY JOSEPH', 'BANK JUNCTION', 'ALUVA',
    0.25, 60, 'Paid', 'PP001', '9847012345', '1', 'Doc', NULL, 0, 'MO', '09:18:40', '@DAY0@ 09:18:40.000',
    'Computer', 'CLERK', '@DAY0@ 09:18:40.000', 'COUNTER-3', 'MO', 683101, 'Normal', 0, '32AAAFK1234A1ZD', 1);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, MOBILE_No, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, CancelStatus)
VALUES ('@DAY1@ 00:00:00.000', 50450105, 'THRISSUR', 'TCR', 'KERALA', 'KERALA BOOK HOUSE', 'BROADWAY', 'ANTONY PAUL', 'ROUND SOUTH', 'THRISSUR',
    1.0, 90, 'Paid', 'PP001', '9847012345', '1', 'Non', 'BOOKS', 500, 'MO', '17:40:00', '@DAY1@ 17:40:00.000',
    'Computer', 'CLERK', '@DAY1@ 17:40:00.000', 'COUNTER-3', 'MO', 680001, 'Normal', 0, '32AAAFK1234A1ZD', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, MOBILE_No, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50450106, 'MUMBAI', 'BOM', 'WEST', 'KERALA BOOK HOUSE', 'BROADWAY', 'GATEWAY IMPEX', 'FORT', 'MUMBAI',
    3.25, 420, 'Paid', 'PP001', '9847012345', '1+2', 'Non', 'BOOKS', 500, 'MO', '09:25:10', '@DAY0@ 09:25:10.000',
    'Computer', 'CLERK', '@DAY0@ 09:25:10.000', 'COUNTER-3', 'MO', 400001, 'Normal', 0, '32AAAFK1234A1ZD', 0);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, MOBILE_No, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50450107, 'NEW DELHI', 'DEL', 'NORTH', 'KERALA BOOK HOUSE', 'BROADWAY', 'CAPITAL BOOKS', 'CONNAUGHT PLACE', 'NEW DELHI',
    1.5, 260, 'Paid', 'PP001', '9847012345', '1', 'Non', 'BOOKS', 500, 'MO', '09:31:00', '@DAY0@ 09:31:00.000',
    'Computer', 'CLERK', '@DAY0@ 09:31:00.000', 'COUNTER-3', 'MO', 110001, 'Normal', 0, '29AAACB7788C1ZG', 0);
