-- City-rate cash bulk booking: paid parties to book for, and a city whose only rate row is
-- no longer in force (found by its place name, refused by its code).
INSERT INTO PaidPartyMaster (PartyCode, PartyName, Address1, Address2, Address3) VALUES ('PP001', 'KERALA BOOK HOUSE', 'BROADWAY', 'ERNAKULAM', 'KOCHI 682031');
INSERT INTO PaidPartyMaster (PartyCode, PartyName, Address1, Address2, Address3) VALUES ('PP002', 'KAIRALI HANDLOOMS', 'MG ROAD', NULL, 'THRISSUR');
INSERT INTO PaidPartyMaster (PartyCode, PartyName, Address1, Address2, Address3) VALUES ('PP003', 'MALABAR SPICES', 'BAZAR ROAD', 'KOZHIKODE', NULL);
INSERT INTO tbl_City_Rate_Master (CityCode, Rate, Wgt_Round, Active_Status) VALUES ('KTM', 30, 0.5, 0);
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('KOTTAYAM', 'KTM');
