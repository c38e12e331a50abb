-- The service prints' demo rows of every month: Orvane bookings waiting for their premium
-- number and flyer, COD bookings waiting for their receipt, a season booking of four boxes,
-- automation bulk bookings of party MO001 with their consignee rows, consignee rows that
-- were not booked, and the partner courier's pincodes.
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, FromAddress5,
    ToAddress1, ToAddress2, ToAddress5, Weight, Amount, TransactionMode, Pieces, DocumentType, Contain1, ContainValue,
    BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch, BOOKING_TYPE, CancelStatus, MachineID)
VALUES ('@DAY0@ 00:00:00.000', 50220001, 'THIRUVANANTHAPURAM', 'TRV', 'KERALA', 'ORVANE TRADERS', 'MG ROAD', '9847012345',
    'SREEJA MENON', 'PATTOM', '9447000111', 0.5, 150, 'Paid', '1', 'Non', 'SAMPLES', 1200, 'MO', '10:05:00',
    '@DAY0@ 10:05:00.000', 'Computer', 'MO', 'Orvane', 0, 'COUNTER-1'),
       ('@DAY0@ 00:00:00.000', 50220002, 'KOZHIKODE', 'CLT', 'KERALA', 'ANIL KUMAR', 'MARINE DRIVE', '9847000002',
    'LATHA MENON', 'BEACH ROAD', '9447000222', 1.2, 220, 'Paid', '1', 'Non', 'BOOKS', NULL, 'MO', '10:15:00',
    '@DAY0@ 10:15:00.000', 'Computer', 'MO', 'Orvane', 0, 'COUNTER-1');
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, FromAddress2, ToAddress1, ToAddress2,
    Weight, Amount, TransactionMode, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch,
    BOOKING_TYPE, CancelStatus, COD_INV_AMOUNT, MachineID)
VALUES ('@DAY0@ 00:00:00.000', 50220011, 'THRISSUR', 'TCR', 'KERALA', 'KERALA BOOK HOUSE', 'BROADWAY', 'JOSEPH KURIAN', 'ROUND NORTH',
    0.8, 120, 'Paid', '1', 'Non', 'MO', '11:00:00:120', '@DAY0@ 11:00:00.000', 'Computer', 'MO', 'COD', 0, 1500.50, 'COUNTER-1'),
       ('@DAY1@ 00:00:00.000', 50220012, 'KOCHI', 'COK', 'KERALA', 'SPICE MART', 'JEW TOWN', 'ASHA VARGHESE', 'KADAVANTHRA',
    1.5, 160, 'Paid', '1', 'Non', 'MO', '12:30:00:450', '@DAY1@ 12:30:00.000', 'Computer', 'MO', 'COD', 0, 45678.90, 'COUNTER-1');
INSERT INTO tbl_MInvoice (BookingDate, ConsignmentNo, BranchCode, CityCode, Weight, Amount, TransactionMode, BookingMode, CancelStatus,
    Destination, FromAddress1, FromAddress2, ToAddress1, ToAddress2, ToAddress3, Pieces, DocumentType, Contain1, BookingTime, MachineID,
    Booking_Type)
VALUES ('@DAY0@ 00:00:00.000', 50220021, 'MO', 'TRV', 20.0, 1200, 'Paid', 'Computer', 0, 'THIRUVANANTHAPURAM', 'MANGO FARMS',
    'MUTHALAMADA', 'SREEJA MENON', 'PATTOM PALACE', 'TRIVANDRUM', 4, 'Non', 'MANGOES', '09:30:00', 'COUNTER-1', 'ALPHONSO');
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, ToAddress1, Weight, Amount,
    TransactionMode, PartyCode, Pieces, DocumentType, Contain2, BranchCode, BookingTime, EntryDate, BookingMode, Booked_Branch,
    Booked_By, BOOKING_TYPE, CancelStatus, PrintStatus)
VALUES ('@DAY0@ 00:00:00.000', 50220031, 'KOCHI', 'COK', 'SOUTH', 'RUDRA EXPORTS', 'ASHA MENON', 0.2, 60, 'Acct. Party', 'MO001', '1',
    'Non', 'ORD-1001', 'MO', '08:00:00', '@DAY0@ 08:00:00.000', 'Computer', 'MO', 'Automation', 'Bulk Party', 0, 0),
       ('@DAY0@ 00:00:00.000', 50220032, 'CHENNAI', 'MAA', 'SOUTH', 'RUDRA EXPORTS', 'RAVI SHANKAR', 0.2, 60, 'Acct. Party', 'MO001', '1',
    'Non', 'ORD-1002', 'MO', '08:00:05', '@DAY0@ 08:00:05.000', 'Computer', 'MO', 'Automation', 'Bulk Party', 0, 0),
       ('@DAY0@ 00:00:00.000', 50220033, 'DELHI', 'DEL', 'NORTH', 'RUDRA EXPORTS', 'PRIYA SHARMA', 0.2, 60, 'Acct. Party', 'MO001', '1',
    'Non', 'ORD-1003', 'MO', '08:00:10', '@DAY0@ 08:00:10.000', 'Computer', 'MO', 'Automation', 'Bulk Party', 0, 0);
INSERT INTO TBL_BULK_BOOKING_ADDRESS_DET (TRANDate, CUSTREF, TOADDRESS1, TOADDRESS2, TOADDRESS3, TOADDRESS4, STATE, DESTINATION,
    PINCODE, TELEPHONE, MOBILE, WEIGHT, NOOFRUNDRA, CONSIGNNO, CourierName, PRINT_STATUS, PROCESSSTATUS)
VALUES ('@DAY0@ 08:00:00.000', 'ORD-1001', 'ASHA MENON', 'FLAT 4B, SEA VIEW APARTMENTS', 'MARINE DRIVE', NULL, 'KERALA', 'KOCHI',
    '682031', NULL, '9847000101', 0.2, '3', '50220031', 'ZAVONEX', 0, 1),
       ('@DAY0@ 08:00:05.000', 'ORD-1002', 'RAVI SHANKAR', '12 GANDHI STREET', 'T NAGAR', NULL, 'TAMIL NADU', 'CHENNAI',
    '600017', '04424340000', '9840000102', 0.2, '1', '50220032', 'ZAVONEX', 0, 1),
       ('@DAY0@ 08:00:10.000', 'ORD-1003', 'PRIYA SHARMA', 'C-22 DEFENCE COLONY', NULL, NULL, 'DELHI', 'NEW DELHI',
    '110024', NULL, '9810000103', 0.2, '5', '50220033', 'ZAVONEX', 0, 1),
       ('@DAY0@ 09:00:00.000', 'ORD-1004', 'MEERA NAIR', 'KOWDIAR', NULL, NULL, 'KERALA', 'THIRUVANANTHAPURAM',
    '695003', NULL, '9447000104', 0.3, '2', '0', 'VELMORA', 0, 0),
       ('@DAY0@ 09:00:05.000', 'ORD-1005', 'ARJUN RAO', 'JAYANAGAR 4TH BLOCK', NULL, NULL, 'KARNATAKA', 'BENGALURU',
    '560011', NULL, '9880000105', 0.5, '1', '0', 'VELMORA', 0, 0),
       ('@DAY0@ 09:00:10.000', 'ORD-1006', 'FATHIMA BEEVI', 'MAIN ROAD', 'NEAR MOSQUE', NULL, 'KERALA', 'KOLLAM',
    '691001', NULL, '9447000106', 0.4, '4', '0', 'KORVEL', 0, 0),
       ('@DAY0@ 09:00:15.000', 'ORD-1007', 'JOHN MATHEW', 'PARK AVENUE', NULL, NULL, 'KERALA', 'KOCHI',
    '682011', NULL, '9847000107', 1.0, '2', '0', 'VELMORA', 0, 0);
INSERT INTO TBL_VELMORA_PINCODE (PINCODE) VALUES ('682011'), ('695003'), ('560011');
