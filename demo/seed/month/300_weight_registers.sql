-- Hubs' display names for the piece and consignment labels.
INSERT INTO tbl_Van_Hub_Mapping (HubCode, Disp_Name) VALUES ('COK', 'KOCHI HUB');
INSERT INTO tbl_Van_Hub_Mapping (HubCode, Disp_Name) VALUES ('TVM', 'TRIVANDRUM HUB');
INSERT INTO tbl_Van_Hub_Mapping (HubCode, Disp_Name) VALUES ('CLT', 'CALICUT HUB');
INSERT INTO tbl_Van_Hub_Mapping (HubCode, Disp_Name) VALUES ('BLR', 'BANGALORE HUB');
INSERT INTO tbl_Van_Hub_Mapping (HubCode, Disp_Name) VALUES ('MAA', 'CHENNAI HUB');
INSERT INTO tbl_Van_Hub_Mapping (HubCode, Disp_Name) VALUES ('BOM', 'MUMBAI HUB');
INSERT INTO tbl_Van_Hub_Mapping (HubCode, Disp_Name) VALUES ('DEL', 'DELHI HUB');
INSERT INTO tbl_Van_Hub_Mapping (HubCode, Disp_Name) VALUES ('HYD', 'HYDERABAD HUB');
INSERT INTO tbl_Van_Hub_Mapping (HubCode, Disp_Name) VALUES ('CCU', 'KOLKATA HUB');
