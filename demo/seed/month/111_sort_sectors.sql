-- The sector of every demo sort code, printed under the sort code on the city-rate
-- screen's note (COK01, TVM01 and MAA01 are mapped with the booking masters).
INSERT INTO SectorMaster (SectorCode, Short_Desc, SectorName) VALUES ('KL-N', 'KLN', 'KERALA NORTH');
INSERT INTO SectorMaster (SectorCode, Short_Desc, SectorName) VALUES ('KA', 'KA', 'KARNATAKA');
INSERT INTO SectorMaster (SectorCode, Short_Desc, SectorName) VALUES ('MH', 'MH', 'MAHARASHTRA');
INSERT INTO SectorMaster (SectorCode, Short_Desc, SectorName) VALUES ('GJ', 'GJ', 'GUJARAT');
INSERT INTO SectorMaster (SectorCode, Short_Desc, SectorName) VALUES ('DL', 'DL', 'DELHI');
INSERT INTO SectorMaster (SectorCode, Short_Desc, SectorName) VALUES ('WB', 'WB', 'WEST BENGAL');
INSERT INTO SectorMaster (SectorCode, Short_Desc, SectorName) VALUES ('TS', 'TS', 'TELANGANA');
INSERT INTO SectorMaster (SectorCode, Short_Desc, SectorName) VALUES ('AN', 'AN', 'ANDAMAN');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('COK02', 'KL-C');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('COK03', 'KL-C');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('COK04', 'KL-C');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('ALV01', 'KL-C');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('TCR01', 'KL-C');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('IDK01', 'KL-C');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('IDK03', 'KL-C');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('TVM02', 'KL-S');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('CLT01', 'KL-N');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('CLT05', 'KL-N');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('MAA02', 'TN');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('CBE01', 'TN');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('BLR01', 'KA');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('BLR02', 'KA');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('BOM01', 'MH');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('BOM02', 'MH');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('AMD01', 'GJ');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('DEL01', 'DL');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('CCU01', 'WB');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('HYD01', 'TS');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('IXZ01', 'AN');
-- The city-rate screen finds post offices whose sort code is the city code: one for
-- KOCHI, and the sectors of the city-rate cities.
INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE) VALUES (10015, '682018', 'ERNAKULAM', 'KALOOR S.O', 'COK', 'KERALA');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('COK', 'KL-C');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('ALV', 'KL-C');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('TVM', 'KL-S');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('MAA', 'TN');
INSERT INTO Sector_Destn_Mapping (CityCode, SECTORCODE) VALUES ('BLR', 'KA');
