-- Demo pickup areas of the main office and today's printed sheets.
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('MO', 'MG', 'MG ROAD', 'P001', 'ANAND TEXTILES');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('MO', 'MG', 'MG ROAD', 'P002', 'BHARAT ELECTRICALS');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('MO', 'MG', 'MG ROAD', 'P003', 'COCHIN SPICES');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('MO', 'KLR', 'KALOOR', 'P004', 'DEEPA AGENCIES');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('MO', 'KLR', 'KALOOR', 'P005', 'EASTERN TRADERS');
INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) VALUES ('EKM', 'NTH', 'NORTH', 'P006', 'FORTUNE BOOKS');

INSERT INTO PARTY_PICKUP_MASTER (PickupId, PickupDate, Branch, PickupAreaId, PickupAreaName, MachineName, CreateUser, Print_Status, EntryStatus) VALUES (1001, '@DAY0@', 'MO', 'MG', 'MG ROAD', 'DEMO-PC', 'ADMIN', 1, 0);
INSERT INTO PARTY_PICKUP_MASTER (PickupId, PickupDate, Branch, PickupAreaId, PickupAreaName, MachineName, CreateUser, Print_Status, EntryStatus) VALUES (1002, '@DAY0@', 'MO', 'KLR', 'KALOOR', 'DEMO-PC', 'ADMIN', 1, 0);
INSERT INTO PARTY_PICKUP_MASTER (PickupId, PickupDate, Branch, PickupAreaId, PickupAreaName, MachineName, CreateUser, Print_Status, EntryStatus) VALUES (1003, '@DAY0@', 'EKM', 'NTH', 'NORTH', 'DEMO-PC', 'ADMIN', 0, 0);
