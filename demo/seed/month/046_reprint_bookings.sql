-- Counter bookings of the demo's working day for the reprint, cancel, POD and cash-bill
-- screens: paid (GTA region at the GTA weight, IGST customer with packing and an
-- e-invoice reference), account-party (POD parties, a local booking), delivered ones,
-- and an old one outside the reprint window.
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, API_STATUS, GST_IRN,
    VOL_METRIC_STATUS, TOT_WEIGHT)
VALUES ('@DAY0@ 00:00:00.000', 50450001, 'THIRUVANANTHAPURAM', 'TRV', 'KERALA', 'ANIL KUMAR', 'MARINE DRIVE', 'SREEJA MENON', 'PATTOM PALACE ROAD', 'PATTOM',
    1.2, 150, 'Paid', NULL, '1+2', 'Non', 'BOOKS', 450, 'MO', '10:05:09', '@DAY0@ 10:05:09.000',
    'Computer', 'CLERK', '@DAY0@ 10:05:09.000', 'COUNTER-1', 'MO', 695004, 'Normal', 0, NULL, 0, NULL, 0, NULL);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, API_STATUS, GST_IRN,
    VOL_METRIC_STATUS, TOT_WEIGHT)
VALUES ('@DAY0@ 00:00:00.000', 50450002, 'CHENNAI', 'MAA', 'SOUTH', 'LEELA THOMAS', 'KADAVANTHRA', 'R SUBRAMANIAN', 'T NAGAR', 'CHENNAI',
    0.5, 105, 'Paid', NULL, '1', 'Doc', NULL, 0, 'MO', '10:12:40', '@DAY0@ 10:12:40.000',
    'Computer', 'CLERK', '@DAY0@ 10:12:40.000', 'COUNTER-1', 'MO', 600017, 'Normal', 0, NULL, 0, NULL, 0, NULL);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, API_STATUS, GST_IRN,
    VOL_METRIC_STATUS, TOT_WEIGHT)
VALUES ('@DAY0@ 00:00:00.000', 50450003, 'BENGALURU', 'BLR', 'SOUTH', 'MALABAR SPICES EXPORTS', 'MG ROAD', 'KARNATAKA TRADERS', 'KR MARKET', 'BENGALURU',
    0.3, 0, 'Acct. Party', 'MO001', '1', 'Doc', NULL, 0, 'MO', '11:20:00', '@DAY0@ 11:20:00.000',
    'Computer', 'CLERK', '@DAY0@ 11:20:00.000', 'COUNTER-1', 'MO', 560002, 'Normal', 0, NULL, 0, NULL, 0, NULL);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, API_STATUS, GST_IRN,
    VOL_METRIC_STATUS, TOT_WEIGHT)
VALUES ('@DAY0@ 00:00:00.000', 50450004, 'MUMBAI', 'BOM', 'WEST', 'MALABAR SPICES EXPORTS', 'MG ROAD', 'GATEWAY IMPEX', 'FORT', 'MUMBAI',
    2.75, 0, 'Acct. Party', 'MO001', '1+4', 'Non', 'SAMPLES', 1200, 'MO', '11:25:30', '@DAY0@ 11:25:30.000',
    'Computer', 'CLERK', '@DAY0@ 11:25:30.000', 'COUNTER-2', 'MO', 400001, 'Normal', 0, NULL, 0, NULL, 0, NULL);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, API_STATUS, GST_IRN,
    VOL_METRIC_STATUS, TOT_WEIGHT)
VALUES ('@DAY0@ 00:00:00.000', 50450005, 'KOCHI', 'COK', 'Local', 'COCHIN SHIPYARD STAFF SOCIETY', 'THEVARA', 'PORT TRUST OFFICE', 'W ISLAND', 'KOCHI',
    0.2, 0, 'Acct. Party', 'MO002', '1', 'Doc', NULL, 0, 'MO', '11:40:00', '@DAY0@ 11:40:00.000',
    'Computer', 'CLERK', '@DAY0@ 11:40:00.000', 'COUNTER-1', 'MO', 682003, 'Normal', 0, NULL, 0, NULL, 0, NULL);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, API_STATUS, GST_IRN,
    VOL_METRIC_STATUS, TOT_WEIGHT)
VALUES ('@DAY0@ 00:00:00.000', 50450006, 'ALUVA', 'ALV', 'KERALA', 'JOSEPH VARGHESE', 'PALARIVATTOM', 'MARY JOSEPH', 'BANK JUNCTION', 'ALUVA',
    0.4, 60, 'Paid', NULL, '1', 'Doc', NULL, 0, 'MO', '08:30:00', '@DAY0@ 08:30:00.000',
    'Computer', 'CLERK', '@DAY0@ 08:30:00.000', 'COUNTER-1', 'MO', 683101, 'Normal', 0, NULL, 0, NULL, 0, NULL);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, API_STATUS, GST_IRN,
    VOL_METRIC_STATUS, TOT_WEIGHT)
VALUES ('@DAY0@ 00:00:00.000', 50450007, 'KOLLAM', 'QLN', 'KERALA', 'SUNIL DAS', 'EDAPPALLY', 'BINDU S', 'CHINNAKADA', 'KOLLAM',
    0.4, 60, 'Paid', NULL, '1', 'Doc', NULL, 0, 'MO', '08:35:00', '@DAY0@ 08:35:00.000',
    'Computer', 'CLERK', '@DAY0@ 08:35:00.000', 'COUNTER-1', 'MO', 691001, 'Normal', 0, NULL, 0, NULL, 0, NULL);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, API_STATUS, GST_IRN,
    VOL_METRIC_STATUS, TOT_WEIGHT)
VALUES ('@DAY0@ 00:00:00.000', 50450010, 'NEW DELHI', 'DEL', 'NORTH', 'KAIRALI HANDLOOMS', 'CHITTOOR ROAD', 'KERALA HOUSE', 'JANPATH', 'NEW DELHI',
    3.1, 1416, 'Paid', NULL, '1+1', 'Non', 'HANDLOOM', 5000, 'MO', '12:02:44', '@DAY0@ 12:02:44.000',
    'Computer', 'CLERK', '@DAY0@ 12:02:44.000', 'COUNTER-2', 'MO', 110001, 'Normal', 216, '07AAACK1234L1Z5', 1,
    'a3f1c9e27b5d4f0e8c6a1b2d3e4f5a6b7c8d9e0f1a2b3c4d5e6f7a8b9c0d1e2f', 1, 3.4);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, API_STATUS, GST_IRN,
    VOL_METRIC_STATUS, TOT_WEIGHT)
VALUES ('@DAY2@ 00:00:00.000', 50450011, 'THRISSUR', 'TCR', 'KERALA', 'ANIL KUMAR', 'MARINE DRIVE', 'GEETHA NAIR', 'ROUND NORTH', 'THRISSUR',
    0.8, 85, 'Paid', NULL, '1', 'Doc', NULL, 0, 'MO', '16:45:00', '@DAY2@ 16:45:00.000',
    'Computer', 'CLERK', '@DAY2@ 16:45:00.000', 'COUNTER-1', 'MO', 680001, 'Normal', 0, NULL, 0, NULL, 0, NULL);
-- 50450008 is in an open outgoing packet (no manifest number yet): no cancel.
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress5,
    Weight, Amount, TransactionMode, PartyCode, Pieces, DocumentType, Contain1, ContainValue, BranchCode, BookingTime, EntryDate,
    BookingMode, CreateUser, CreateDate, MachineID, Booked_Branch, Pincode, BOOKING_TYPE, PACKING_CHARGE, CUST_GST_ID, API_STATUS, GST_IRN,
    VOL_METRIC_STATUS, TOT_WEIGHT)
VALUES ('@DAY0@ 00:00:00.000', 50450008, 'KOTTAYAM', 'KTM', 'KERALA', 'RAJAN PILLAI', 'VYTTILA', 'ANNAMMA JOHN', 'BASELIUS ROAD', 'KOTTAYAM',
    0.6, 60, 'Paid', NULL, '1', 'Doc', NULL, 0, 'MO', '09:10:00', '@DAY0@ 09:10:00.000',
    'Computer', 'CLERK', '@DAY0@ 09:10:00.000', 'COUNTER-1', 'MO', 686001, 'Normal', 0, NULL, 0, NULL, 0, NULL);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, BranchCode, EntryTime, CreateUser, MachineID)
VALUES ('@DAY0@', 'KTM', 50450008, 'RWK', 1, 1, 0, 'Computer', 'Normal', 0.6, 'MO', '09:30:00', 'CLERK', 'COUNTER-1');
