-- Counter customers: a known sender, a consignee of the address book and a GST number
-- whose check is cached until 2030.
INSERT INTO TBL_CUSTOMER_MASTER (MOBILENO, Customer_Name, Address1, Address2, Address3, Address4, BranchCode, ACTIVE_STATUS, CREATE_DATETIME)
VALUES ('9847012345', 'ANIL KUMAR', '12 MG ROAD', 'RAVIPURAM', NULL, NULL, 'MO', 1, '2024-06-01 10:00:00');
INSERT INTO TBL_TO_CUSTOMER_MASTER (MOBILENO, CITYCODE, PINCODE, Party_Code, Address1, Address2, Address3, Address4, BranchCode, ACTIVE_STATUS, CREATE_DATETIME)
VALUES ('9447055555', 'KTM', '686001', '', 'MEERA THOMAS', 'BAKER JUNCTION', 'KOTTAYAM', 'KERALA', 'MO', 1, '2024-06-02 11:00:00');
INSERT INTO tbl_GST_Validation_Details (GST_Id, GST_Flag, Message, ActiveStatus, TradeName, CHECK_FDATE, CHECK_TDATE)
VALUES ('32AAKCS4521M1Z8', 1, 'Valid GSTIN', 'Active', 'ST TERESAS COLLEGE', '2024-01-01 00:00:00', '2030-12-31 00:00:00');
