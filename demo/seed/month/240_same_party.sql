-- Same-party bulk booking: the consignee books of two account parties of Main Office,
-- both holding a consignee coded 'C001' (a code typed into consignee line 1 alone takes
-- the first row of the book).
INSERT INTO ToPartyMaster (BranchCode, AcctPartyCode, PartyCode, PartyName, Address1, Address2, Address3, Address4, Destination, CityCode) VALUES ('MO', 'MO001', 'C001', 'SPICE TRADERS CHENNAI', '12 ANNA SALAI', 'T NAGAR', 'CHENNAI', '600017', 'CHENNAI', 'MAA');
INSERT INTO ToPartyMaster (BranchCode, AcctPartyCode, PartyCode, PartyName, Address1, Address2, Address3, Address4, Destination, CityCode) VALUES ('MO', 'MO001', 'C002', 'SPICE HOUSE BENGALURU', '4 MG ROAD', NULL, 'BENGALURU', NULL, 'BENGALURU', 'BLR');
INSERT INTO ToPartyMaster (BranchCode, AcctPartyCode, PartyCode, PartyName, Address1, Address2, Address3, Address4, Destination, CityCode) VALUES ('MO', 'MO001', 'C003', 'SPICE MART THRISSUR', 'ROUND NORTH', 'THRISSUR', NULL, NULL, 'THRISSUR', 'TCR');
INSERT INTO ToPartyMaster (BranchCode, AcctPartyCode, PartyCode, PartyName, Address1, Address2, Address3, Address4, Destination, CityCode) VALUES ('MO', 'MO002', 'C001', 'SHIPYARD GUEST HOUSE', 'BEACH ROAD', 'KOZHIKODE', NULL, NULL, 'KOZHIKODE', 'CLT');
