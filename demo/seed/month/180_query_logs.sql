-- Queries and logs of every demo month.
-- Deleted entries of each screen type (one creation text that is no date).
INSERT INTO tab_Deleted (TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser, CreateDate) VALUES (900001, '@DAY0@ 00:00:00.000', 'MO', 50450001, 'Scanner Manifest', 'ManifestNo 101', 'DEMO-PC', 'ADMIN', '@DAY0_MDY@ 10:15:20 AM');
INSERT INTO tab_Deleted (TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser, CreateDate) VALUES (900002, '@DAY0@ 00:00:00.000', 'MO', 50450002, 'Scanner Manifest - Bulk', NULL, 'DEMO-PC', 'ADMIN', '@DAY0_MDY@ 11:02:03 AM');
INSERT INTO tab_Deleted (TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser, CreateDate) VALUES (900003, '@DAY0@ 00:00:00.000', '', 50450003, 'HOTC - Manifest Scanner', '', 'DEMO-PC', 'RAVI', '@DAY0_MDY@ 02:30:00 PM');
INSERT INTO tab_Deleted (TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser, CreateDate) VALUES (900004, '@DAY1@ 00:00:00.000', 'EKM', 50450004, 'HOTC Weight Entry', NULL, 'DEMO-PC2', 'ADMIN', '@DAY0_MDY@ 04:45:10 PM');
INSERT INTO tab_Deleted (TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser, CreateDate) VALUES (900005, '@DAY1@ 00:00:00.000', 'MO', 50450005, 'Booking Docs. Weight Entry', NULL, 'DEMO-PC', 'ADMIN', 'yesterday evening');
INSERT INTO tab_Deleted (TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser, CreateDate) VALUES (900006, '@DAY2@ 00:00:00.000', 'MO', 50450006, 'Computer Manifest', 'ManifestNo 102', 'DEMO-PC', 'ADMIN', '@DAY0_MDY@ 09:00:00 AM');
INSERT INTO tab_Deleted (TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser, CreateDate) VALUES (900007, '@DAY2@ 00:00:00.000', 'MO', 50450007, 'HOTC Manifest', NULL, 'DEMO-PC', 'ADMIN', '@DAY0_MDY@ 09:30:00 AM');

-- Keyed app bookings and their corrections of the count of pieces (one without an app booking).
INSERT INTO Apps_Invoice (REF_NO, BookingDate, ConsignmentNo, PartyCode, CityCode, Destination, FromAddress1, ToAddress1, Pieces) VALUES ('APP100001', '@DAY0@', 50460001, 'MO001', 'TVM', 'THIRUVANANTHAPURAM', 'MALABAR SPICES EXPORTS', 'SREE AGENCIES', 3);
INSERT INTO Apps_Invoice (REF_NO, BookingDate, ConsignmentNo, PartyCode, CityCode, Destination, FromAddress1, ToAddress1, Pieces) VALUES ('APP100002', '@DAY0@', NULL, 'MO003', 'CLT', 'KOZHIKODE', 'PERIYAR BOOK HOUSE', 'CITY BOOKS', 5);
INSERT INTO TBL_SET_PIECES_UPDATE_LOG (TRAN_DATE, REF_NO, CONSIGNMENTNO, EXISTING_PCS, NEW_PCS, CREATE_USER, CREATE_DATETIME, CREATE_MACHINE) VALUES ('@DAY1@', 'APP099999', 0, 1, 2, 'ADMIN', '@DAY1@ 17:20:00.000', 'DEMO-PC');
INSERT INTO TBL_SET_PIECES_UPDATE_LOG (TRAN_DATE, REF_NO, CONSIGNMENTNO, EXISTING_PCS, NEW_PCS, CREATE_USER, CREATE_DATETIME, CREATE_MACHINE) VALUES ('@DAY0@', 'APP100001', 50460001, 2, 3, 'ADMIN', '@DAY0@ 10:05:00.000', 'DEMO-PC');
INSERT INTO TBL_SET_PIECES_UPDATE_LOG (TRAN_DATE, REF_NO, CONSIGNMENTNO, EXISTING_PCS, NEW_PCS, CREATE_USER, CREATE_DATETIME, CREATE_MACHINE) VALUES ('@DAY0@', 'APP100002', 0, 4, 5, 'RAVI', '@DAY0@ 11:40:00.000', 'DEMO-PC2');

-- Idle parties: active, never booked nor on a pickup sheet (one inactive, never listed).
INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, ActiveStatus) VALUES ('MO091', 'SILENT TRADERS, KOCHI', 'MO', 'MARKET ROAD', 'ERNAKULAM', 'KOCHI', 1);
INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, ActiveStatus) VALUES ('EK091', 'D''SOUZA EXPORTS', 'EKM', 'VYTTILA', NULL, 'KOCHI', 1);
INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, ActiveStatus) VALUES ('MO092', 'CLOSED ACCOUNT', 'MO', 'BROADWAY', NULL, NULL, 0);

-- Consignments to trace (on the month's first day): 50490001 delivered after a
-- non-delivery entry, with incoming and HOTC rows of this region; 50490002 cancelled
-- though marked delivered; 50490003 only in an outgoing manifest. Mixed-case senders
-- for the invoice query's prefix search.
INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, BranchCode, TransactionMode, BookingMode, FromAddress1, FromAddress2, FromAddress3, FromAddress4, ToAddress1, ToAddress2, ToAddress3, Destination, CityCode, Weight, Amount, Pieces, DocumentType, PickUp, CancelStatus, DeliveryStatus, PODDate) VALUES (50490001, '@MONTH_START@ 00:00:00.000', '10:15:00', 'MO', 'Paid', 'Computer', 'Malabar Spices Exports', 'MG ROAD', 'ERNAKULAM', NULL, 'SREE AGENCIES', 'MAIN ROAD', 'THRISSUR', 'THRISSUR', 'TCR', 0.750, 120.00, '1', 'Doc', 'SURESH', 0, 'D', '@DAY0@ 00:00:00.000');
INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, BranchCode, TransactionMode, BookingMode, FromAddress1, FromAddress2, FromAddress3, FromAddress4, ToAddress1, ToAddress2, ToAddress3, Destination, CityCode, Weight, Amount, Pieces, DocumentType, PickUp, CancelStatus, DeliveryStatus) VALUES (50490002, '@MONTH_START@ 00:00:00.000', '11:00:00', 'MO', 'Acct. Party', 'Computer', 'malabar traders', 'BROADWAY', 'KOCHI', '', 'CITY BOOKS', 'PALAYAM', NULL, 'THIRUVANANTHAPURAM', 'TVM', 2.500, 310.00, '2', 'Non', NULL, 1, 'D');
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, Weight, MachineID) VALUES ('@MONTH_START@', 'THRISSUR', 50490001, 'MO', 1, 1, 880001, 'Computer', 0.750, 'DEMO-PC');
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, Weight, Remarks, MachineID) VALUES ('@MONTH_START@', 'KOZHIKODE', 50490003, 'MO', 2, 1, 880001, 'Computer', 1.000, 'FWD', 'DEMO-PC');
INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DL', 'DOOR LOCKED');
INSERT INTO OutgoingNonDelvy (ConsignmentNo, TransDate, RemainderNo, Destination, ReasonCode, EntryStatus, FDestination, Status, Remarks) VALUES (50490001, '@MONTH_START@ 00:00:00.000', '1', 'THRISSUR', 'DL', 'RDO', NULL, NULL, 'CALL BEFORE DELIVERY');
INSERT INTO OutgoingNonDelvy (ConsignmentNo, TransDate, RemainderNo, Destination, ReasonCode, EntryStatus, FDestination, Status, Remarks) VALUES (50490001, '@DAY1@ 00:00:00.000', NULL, 'THRISSUR', 'XX', NULL, NULL, 'OPEN', NULL);
INSERT INTO Run_Manifest (ConsignmentNo, Origin, ManifestDate, Destination, ManifestNo, Status, Remarks) VALUES (50490001, 'RWK', '@DAY1@ 00:00:00.000', 'THRISSUR', 'IM55', 'RECEIVED', NULL);
INSERT INTO Run_HotcManifest (ConsignmentNo, Origin, ManifestDate, OTCVehicle, ManifestNo, Status, Remarks) VALUES (50490001, 'RWK', '@DAY0@ 00:00:00.000', 'KL07 AB 1234', 'H12', 'RECEIVED', 'OTC');
