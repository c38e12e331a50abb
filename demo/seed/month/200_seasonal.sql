-- The seasonal (mango) booking: two mango types with box rates of 3 and 5 kg in two
-- regions, each revised once; a rate dated in the future is not in force yet.
INSERT INTO tbl_Category_Master (Category_Id, Category_Name, Active_Status) VALUES (3, 'ALPHONSO', 1);
INSERT INTO tbl_Category_Master (Category_Id, Category_Name, Active_Status) VALUES (4, 'BANGANAPALLI', 1);
INSERT INTO tbl_Category_Master (Category_Id, Category_Name, Active_Status) VALUES (5, 'MALGOVA', 0);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (3, 'KERALA', '2024-03-01 00:00:00', 3, 80);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (3, 'KERALA', '2025-04-01 00:00:00', 3, 90);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (3, 'KERALA', '2024-03-01 00:00:00', 5, 112.5);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (3, 'KERALA', '2025-04-01 00:00:00', 5, 109.38);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (3, 'KERALA', '2099-01-01 00:00:00', 5, 999);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (3, 'SOUTH', '2024-03-01 00:00:00', 3, 100);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (3, 'SOUTH', '2025-04-01 00:00:00', 5, 150);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (4, 'KERALA', '2024-03-01 00:00:00', 3, 70);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (4, 'KERALA', '2025-04-01 00:00:00', 5, 100);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (4, 'SOUTH', '2024-03-01 00:00:00', 3, 85);
INSERT INTO tbl_Vendor_Rate_Master (Category_Id, Region, Effect_Date, WEIGHT, Booking_Rate) VALUES (4, 'SOUTH', '2025-04-01 00:00:00', 5, 125);
