-- Demo masters of a monthly database: regions, destinations with hubs, post offices,
-- parties and their rates, the walk-in tariff, ODA pincodes and tax rates.
INSERT INTO RegionMaster (RegionCode, RegionName) VALUES ('KL', 'KERALA');
INSERT INTO RegionMaster (RegionCode, RegionName) VALUES ('ST', 'SOUTH');
INSERT INTO RegionMaster (RegionCode, RegionName) VALUES ('WT', 'WEST');
INSERT INTO RegionMaster (RegionCode, RegionName) VALUES ('NT', 'NORTH');
INSERT INTO RegionMaster (RegionCode, RegionName) VALUES ('ET', 'EAST');
INSERT INTO RegionMaster (RegionCode, RegionName) VALUES ('AN', 'ANDAMAN');

INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('COK', 'KOCHI', 'COK', 'KERALA', 'KERALA', 50, 'ERNAKULAM', '0484-2351100', '0484-2351199');
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('ALV', 'ALUVA', 'COK', 'KERALA', 'KERALA', 30, 'ERNAKULAM', '0484-2623300', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('TVM', 'THIRUVANANTHAPURAM', 'TVM', 'KERALA', 'KERALA', 50, 'THIRUVANANTHAPURAM', '0471-2330011', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('TCR', 'THRISSUR', 'COK', 'KERALA', 'KERALA', 40, 'THRISSUR', '0487-2420520', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('CLT', 'KOZHIKODE', 'CLT', 'KERALA', 'KERALA', 40, 'KOZHIKODE', '0495-2720123', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('IDK', 'THODUPUZHA', 'COK', 'KERALA', 'KERALA', 20, 'IDUKKI', '04862-222301', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('MAA', 'CHENNAI', 'MAA', 'SOUTH', 'TAMIL NADU', 50, 'CHENNAI', '044-25361234', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('CBE', 'COIMBATORE', 'MAA', 'SOUTH', 'TAMIL NADU', 40, 'COIMBATORE', '0422-2301234', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('BLR', 'BENGALURU', 'BLR', 'SOUTH', 'KARNATAKA', 50, 'BENGALURU URBAN', '080-22861234', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('HYD', 'HYDERABAD', 'HYD', 'SOUTH', 'TELANGANA', 50, 'HYDERABAD', '040-23451234', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('BOM', 'MUMBAI', 'BOM', 'WEST', 'MAHARASHTRA', 50, 'MUMBAI', '022-22621234', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('AMD', 'AHMEDABAD', 'BOM', 'WEST', 'GUJARAT', 40, 'AHMEDABAD', '079-26581234', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('DEL', 'NEW DELHI', 'DEL', 'NORTH', 'DELHI', 50, 'NEW DELHI', '011-23361234', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('CCU', 'KOLKATA', 'CCU', 'EAST', 'WEST BENGAL', 50, 'KOLKATA', '033-22481234', NULL);
INSERT INTO CityMaster (CityCode, CityName, HubCode, Region, State, MF_Docs, District, CONTACT_NO, ORV_CONTACT_NO) VALUES ('IXZ', 'PORT BLAIR', 'MAA', 'ANDAMAN', 'ANDAMAN AND NICOBAR', 10, 'SOUTH ANDAMAN', '03192-232123', NULL);

INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('KOCHI', 'COK');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('ERNAKULAM', 'COK');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('FORT KOCHI', 'COK');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('ALUVA', 'ALV');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('THIRUVANANTHAPURAM', 'TVM');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('TRIVANDRUM', 'TVM');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('THRISSUR', 'TCR');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('KOZHIKODE', 'CLT');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('CALICUT', 'CLT');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('THODUPUZHA', 'IDK');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('CHENNAI', 'MAA');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('COIMBATORE', 'CBE');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('BENGALURU', 'BLR');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('BANGALORE', 'BLR');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('HYDERABAD', 'HYD');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('MUMBAI', 'BOM');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('AHMEDABAD', 'AMD');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('NEW DELHI', 'DEL');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('DELHI', 'DEL');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('KOLKATA', 'CCU');
INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('PORT BLAIR', 'IXZ');

INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10011, '682011', 'ERNAKULAM', 'ERNAKULAM H.O', 'COK01', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10012, '682016', 'ERNAKULAM', 'ERNAKULAM SOUTH S.O', 'COK02', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10013, '682001', 'ERNAKULAM', 'FORT KOCHI S.O', 'COK03', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10014, '682024', 'ERNAKULAM', 'EDAPPALLY S.O', 'COK04', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10021, '683101', 'ERNAKULAM', 'ALUVA H.O', 'ALV01', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10031, '695001', 'THIRUVANANTHAPURAM', 'THIRUVANANTHAPURAM G.P.O', 'TVM01', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10032, '695014', 'THIRUVANANTHAPURAM', 'PATTOM PALACE S.O', 'TVM02', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10041, '680001', 'THRISSUR', 'THRISSUR H.O', 'TCR01', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10051, '673001', 'KOZHIKODE', 'KOZHIKODE H.O', 'CLT01', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10052, '673591', 'WAYANAD', 'MEPPADI S.O', 'CLT05', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10061, '685584', 'IDUKKI', 'THODUPUZHA H.O', 'IDK01', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10062, '685612', 'IDUKKI', 'MUNNAR S.O', 'IDK03', 'KERALA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (20011, '600001', 'CHENNAI', 'CHENNAI G.P.O', 'MAA01', 'TAMIL NADU');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (20012, '600017', 'CHENNAI', 'T NAGAR S.O', 'MAA02', 'TAMIL NADU');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (20021, '641001', 'COIMBATORE', 'COIMBATORE H.O', 'CBE01', 'TAMIL NADU');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (20031, '560001', 'BENGALURU URBAN', 'BANGALORE G.P.O', 'BLR01', 'KARNATAKA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (20032, '560034', 'BENGALURU URBAN', 'KORAMANGALA S.O', 'BLR02', 'KARNATAKA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (20041, '500001', 'HYDERABAD', 'HYDERABAD G.P.O', 'HYD01', 'TELANGANA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (30011, '400001', 'MUMBAI', 'MUMBAI G.P.O', 'BOM01', 'MAHARASHTRA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (30012, '400050', 'MUMBAI', 'BANDRA WEST S.O', 'BOM02', 'MAHARASHTRA');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (30021, '380001', 'AHMEDABAD', 'AHMEDABAD G.P.O', 'AMD01', 'GUJARAT');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (40011, '110001', 'NEW DELHI', 'NEW DELHI G.P.O', 'DEL01', 'DELHI');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (50011, '700001', 'KOLKATA', 'KOLKATA G.P.O', 'CCU01', 'WEST BENGAL');
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (60011, '744101', 'SOUTH ANDAMAN', 'PORT BLAIR H.O', 'IXZ01', 'ANDAMAN AND NICOBAR');

-- Account parties of the Main Office (MO003 has no customer number yet).
INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, Address4, PINCODE, CUST_CITY, MOBILE_NO, PHONE_NO, Customer_Id, BookingType, ServiceTax, ActiveStatus, POD_Status)
VALUES ('MO001', 'MALABAR SPICES EXPORTS', 'MO', '41/2204 MG ROAD', 'RAVIPURAM', 'KOCHI', 'KERALA', '682016', 'KOCHI', '9847011122', '0484-2361122', 310001, 'Normal', 1, 1, 1);
INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, Address4, PINCODE, CUST_CITY, MOBILE_NO, PHONE_NO, Customer_Id, BookingType, ServiceTax, ActiveStatus, POD_Status)
VALUES ('MO002', 'COCHIN SHIPYARD STAFF SOCIETY', 'MO', 'PERUMANOOR', 'THEVARA', 'KOCHI', 'KERALA', '682015', 'KOCHI', '9847022233', '0484-2501234', 310002, 'Normal', 1, 1, 0);
INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, Address4, PINCODE, CUST_CITY, MOBILE_NO, PHONE_NO, Customer_Id, BookingType, ServiceTax, ActiveStatus, POD_Status)
VALUES ('MO003', 'PERIYAR BOOK HOUSE', 'MO', 'BROADWAY', 'ERNAKULAM', 'KOCHI', 'KERALA', '682031', 'KOCHI', '9847033344', NULL, NULL, 'Normal', 0, 1, 0);
INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, Address4, PINCODE, CUST_CITY, MOBILE_NO, PHONE_NO, Customer_Id, BookingType, ServiceTax, ActiveStatus, POD_Status)
VALUES ('MO004', 'KAIRALI HANDLOOMS', 'MO', 'CHITTOOR ROAD', 'ERNAKULAM', 'KOCHI', 'KERALA', '682035', 'KOCHI', '9847044455', NULL, 310004, 'Normal', 0, 0, 1);
INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, Address4, PINCODE, CUST_CITY, MOBILE_NO, PHONE_NO, Customer_Id, BookingType, ServiceTax, ActiveStatus, POD_Status)
VALUES ('EK001', 'VYTTILA AUTO PARTS', 'EKM', 'NH BYPASS', 'VYTTILA', 'KOCHI', 'KERALA', '682019', 'KOCHI', '9847055566', NULL, 320001, 'Normal', 0, 1, 0);

-- Account-party rates: documents up to 500 g, then 500 g steps (method 1), or per kg above 5 kg (method 2).
INSERT INTO PartyRateMaster (PartyCode, Region, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, RateCalcMethod) VALUES ('MO001', 'KERALA', 0.5, 30, 0.5, 15, 5, 25, 10, 22, 25, 20, 0.5, 2);
INSERT INTO PartyRateMaster (PartyCode, Region, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, RateCalcMethod) VALUES ('MO001', 'SOUTH', 0.5, 45, 0.5, 25, 5, 40, 10, 36, 25, 32, 0.5, 2);
INSERT INTO PartyRateMaster (PartyCode, Region, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, RateCalcMethod) VALUES ('MO001', 'NORTH', 0.5, 70, 0.5, 40, 5, 60, 10, 55, 25, 50, 0.5, 2);
INSERT INTO PartyRateMaster (PartyCode, Region, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, RateCalcMethod) VALUES ('MO002', 'KERALA', 0.25, 25, 0.25, 10, 5, 30, 10, 28, 25, 25, 0.25, 1);
INSERT INTO PartyRateMaster (PartyCode, Region, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, RateCalcMethod) VALUES ('MO002', 'SOUTH', 0.25, 35, 0.25, 15, 5, 40, 10, 36, 25, 32, 0.25, 1);
INSERT INTO PartyRateMaster (PartyCode, Region, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, RateCalcMethod) VALUES ('MO003', 'KERALA', 0.5, 35, 0.5, 20, 5, 30, 10, 28, 25, 25, 0.5, 1);

-- Paid (concession) and bulk parties with their own slab rows.
INSERT INTO Paid_PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, Address4, Customer_Id, BookingType, ActiveStatus, POD_Status, RateCalcMethod)
VALUES ('PC001', 'ST TERESAS COLLEGE', 'MO', 'PARK AVENUE', 'ERNAKULAM', 'KOCHI', 'KERALA', 410001, 'Concession', 1, 0, 3);
INSERT INTO Paid_PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, Address4, Customer_Id, BookingType, ActiveStatus, POD_Status, RateCalcMethod)
VALUES ('PC002', 'LAKESHORE HOSPITAL', 'MO', 'NH 66', 'MARADU', 'KOCHI', 'KERALA', 410002, 'Orv Economic', 1, 1, 6);
INSERT INTO Paid_PartyRateMaster (PartyCode, Region, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound) VALUES ('PC001', 'KERALA', 0.5, 30, 0.5, 15, 5, 22, 10, 20, 25, 18, 0.5);
INSERT INTO Paid_PartyRateMaster (PartyCode, Region, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound) VALUES ('PC002', 'KERALA', 1, 40, 0.5, 35, 5, 32, 10, 30, 25, 28, 0.5);
INSERT INTO Bulk_PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, Address4, PINCODE, CUST_CITY, MOBILE_NO, PHONE_NO, Customer_Id, ActiveStatus, POD_Status, RateCalcMethod)
VALUES ('BK001', 'KERALA STATE LOTTERIES', 'MO', 'VIKAS BHAVAN', 'PALAYAM', 'THIRUVANANTHAPURAM', 'KERALA', '695033', 'THIRUVANANTHAPURAM', '9847066677', '0471-2305230', 510001, 1, 1, 5);
INSERT INTO Bulk_PartyRateMaster (PartyCode, Region, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound) VALUES ('BK001', 'KERALA', 0.5, 20, 0.5, 18, 5, 16, 10, 15, 25, 14, 0.5);
INSERT INTO Bulk_Booking_Date_Details (PartyCode, FromDate, ToDate, Active_Status) VALUES ('BK001', '2024-01-01 00:00:00', '2030-12-31 00:00:00', 1);

-- Walk-in tariff by region (all branches, all document types), revised on 2 Sep 2024;
-- parcels ("Non") to the north and east cost more; SPECIAL rate type for valuables;
-- premium service (ORVANE).
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'KERALA', 'ALL', 'NORMAL', '2024-04-01 00:00:00', 2, 0.5, 35, 0.5, 18, 10, 30, 25, 28, 50, 25, 0.5, 0, 0);
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'KERALA', 'ALL', 'NORMAL', '2024-09-02 00:00:00', 2, 0.5, 40, 0.5, 20, 10, 32, 25, 30, 50, 27, 0.5, 5000, 0.5);
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'SOUTH', 'ALL', 'NORMAL', '2024-04-01 00:00:00', 2, 0.5, 55, 0.5, 30, 10, 48, 25, 45, 50, 42, 0.5, 0, 0);
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'SOUTH', 'ALL', 'NORMAL', '2024-09-02 00:00:00', 2, 0.5, 60, 0.5, 32, 10, 50, 25, 47, 50, 44, 0.5, 5000, 0.5);
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'WEST', 'ALL', 'NORMAL', '2024-09-02 00:00:00', 2, 0.5, 75, 0.5, 45, 10, 70, 25, 65, 50, 60, 0.5, 5000, 0.5);
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'NORTH', 'ALL', 'NORMAL', '2024-09-02 00:00:00', 2, 0.5, 85, 0.5, 50, 10, 80, 25, 75, 50, 70, 0.5, 5000, 0.5);
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'NORTH', 'Non', 'NORMAL', '2024-09-02 00:00:00', 2, 0.5, 95, 0.5, 55, 10, 88, 25, 82, 50, 78, 0.5, 5000, 0.5);
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'EAST', 'ALL', 'NORMAL', '2024-09-02 00:00:00', 2, 0.5, 85, 0.5, 50, 10, 80, 25, 75, 50, 70, 0.5, 5000, 0.5);
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'ANDAMAN', 'ALL', 'NORMAL', '2024-09-02 00:00:00', 2, 0.5, 120, 0.5, 70, 10, 110, 25, 105, 50, 100, 0.5, 5000, 0.5);
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'KERALA', 'Non', 'SPECIAL', '2024-09-02 00:00:00', 2, 0.5, 60, 0.5, 30, 10, 45, 25, 42, 50, 40, 0.5, 0, 1);
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'KERALA', 'ALL', 'ORVANE', '2024-09-02 00:00:00', 1, 0.5, 90, 0.5, 45, 10, 80, 25, 75, 50, 70, 0.5, 2000, 1);
INSERT INTO TBL_PAID_TARIFF (BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT) VALUES ('ALL', 'SOUTH', 'ALL', 'ORVANE', '2024-09-02 00:00:00', 1, 0.5, 120, 0.5, 60, 10, 100, 25, 95, 50, 90, 0.5, 2000, 1);

INSERT INTO TBL_RATE_TYPE_RULE (DocumentType, MIN_VALUE, RATE_TYPE) VALUES ('ALL', 0, 'NORMAL');
INSERT INTO TBL_RATE_TYPE_RULE (DocumentType, MIN_VALUE, RATE_TYPE) VALUES ('Non', 10000, 'SPECIAL');

INSERT INTO TBL_PACKING_RATE (PACKING_TYPE, EffectDate, MIN_CHARGE) VALUES ('NORMAL', '2024-01-01 00:00:00', 30);
INSERT INTO TBL_PACKING_RATE (PACKING_TYPE, EffectDate, MIN_CHARGE) VALUES ('NORMAL', '2024-09-02 00:00:00', 35);
INSERT INTO TBL_PACKING_RATE (PACKING_TYPE, EffectDate, MIN_CHARGE) VALUES ('WOODEN BOX', '2024-01-01 00:00:00', 250);

-- Out-of-delivery-area pincodes: hill and island post offices.
INSERT INTO TBL_ODA_MASTER (PINCODE, EffectDate, MIN_CHARGE, PER_KG, ACTIVE_STATUS) VALUES ('685612', '2024-01-01 00:00:00', 50, 10, 1);
INSERT INTO TBL_ODA_MASTER (PINCODE, EffectDate, MIN_CHARGE, PER_KG, ACTIVE_STATUS) VALUES ('673591', '2024-01-01 00:00:00', 40, 8, 1);
INSERT INTO TBL_ODA_MASTER (PINCODE, EffectDate, MIN_CHARGE, PER_KG, ACTIVE_STATUS) VALUES ('744301', '2024-01-01 00:00:00', 150, 25, 1);

INSERT INTO tbl_City_Rate_Master (CityCode, Rate, Wgt_Round, Active_Status) VALUES ('COK', 25, 0.5, 1);
INSERT INTO tbl_City_Rate_Master (CityCode, Rate, Wgt_Round, Active_Status) VALUES ('ALV', 30, 0.5, 1);
INSERT INTO tbl_City_Rate_Master (CityCode, Rate, Wgt_Round, Active_Status) VALUES ('TVM', 35, 0.5, 1);
INSERT INTO tbl_City_Rate_Master (CityCode, Rate, Wgt_Round, Active_Status) VALUES ('MAA', 60, 1, 1);
INSERT INTO tbl_City_Rate_Master (CityCode, Rate, Wgt_Round, Active_Status) VALUES ('BLR', 40, 0, 1);

INSERT INTO tbl_Category_Master (Category_Id, Category_Name) VALUES (1, 'MANGO');
INSERT INTO tbl_Category_Master (Category_Id, Category_Name) VALUES (2, 'LITCHI');
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (1, 'KERALA', '2024-03-01 00:00:00', 5, 120);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (1, 'SOUTH', '2024-03-01 00:00:00', 5, 160);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (1, 'KERALA', '2024-03-01 00:00:00', 10, 210);

INSERT INTO TBL_GTA_WEIGHT (TRANMODE, GTA_DATE, WEIGHT) VALUES ('Paid', '2018-01-01 00:00:00', 0.5);
INSERT INTO TBL_GTA_WEIGHT (TRANMODE, GTA_DATE, WEIGHT) VALUES ('Acct. Party', '2018-01-01 00:00:00', 0.501);

INSERT INTO ServiceTax (EffectDate, TaxRate, OtherTaxRate, SurchargeStatus) VALUES ('2015-06-01 00:00:00', 14, 0, 0);
INSERT INTO ServiceTax (EffectDate, TaxRate, OtherTaxRate, SurchargeStatus) VALUES ('2016-06-01 00:00:00', 14, 1, 1);
INSERT INTO GST_MASTER (EffectDate, IGST, CGST, SGST) VALUES ('2017-07-01 00:00:00', 18, 9, 9);
INSERT INTO TBL_GTA_RATE (EffectDate, IGST, CGST, SGST) VALUES ('2017-07-01 00:00:00', 5, 2.5, 2.5);

INSERT INTO tbl_Party_Discount_Det (PartyCode, Active_Status) VALUES ('MO001', 1);
INSERT INTO tbl_Party_Discount_Det (PartyCode, Active_Status) VALUES ('MO002', 0);
INSERT INTO tbl_Cash_Party_GST_Master (PartyCode, GST_No, Active_Status) VALUES ('PC001', '32AAKCS4521M1Z8', 1);

INSERT INTO SectorMaster (SectorCode, Short_Desc, SectorName) VALUES ('KL-C', 'KLC', 'KERALA CENTRAL');
INSERT INTO SectorMaster (SectorCode, Short_Desc, SectorName) VALUES ('KL-S', 'KLS', 'KERALA SOUTH');
INSERT INTO SectorMaster (SectorCode, Short_Desc, SectorName) VALUES ('TN', 'TN', 'TAMIL NADU');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('COK01', 'KL-C');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('TVM01', 'KL-S');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('MAA01', 'TN');
