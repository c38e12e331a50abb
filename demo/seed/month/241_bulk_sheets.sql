-- Spreadsheet bulk bookings: barred pincode ranges (one no longer in force) and pincodes
-- of places the city master does not name.
INSERT INTO tbl_Exception_PinCode (Pincode_From, PinCode_To, ActiveStatus) VALUES (744101, 744304, 1);
INSERT INTO tbl_Exception_PinCode (Pincode_From, PinCode_To, ActiveStatus) VALUES (685501, 685515, 1);
INSERT INTO tbl_Exception_PinCode (Pincode_From, PinCode_To, ActiveStatus) VALUES (682001, 682002, 0);
