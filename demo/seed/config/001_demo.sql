-- Demo masters of the configuration database. Passwords are set afterwards by
-- tamsell-admin (hashed); the placeholder here can never match a login.
INSERT INTO CompanyMaster (CompanyCode, CompanyName, Address1, Address2, city, Phoneno, GST_ID)
VALUES ('ZVN', 'Zevana Couriers Pvt Ltd', '14 Harbour Road', 'Marine Lines', 'Kochi', '0484-2351100', '32AABCZ1234F1ZT');

INSERT INTO BranchMaster (BranchCode, BranchName, Address1, Address2, Phoneno, ServiceTaxNo, Fixed_Rate, MobileNo1, MobileNo, MainBranch, SD, HUB_Code, RegionCode, ActiveStatus)
VALUES ('MO', 'Main Office Kochi', '14 Harbour Road', 'Marine Lines', '0484-2351100', 'AABCZ1234FST001', 0, '9847000001', '9847000002', 1, 1, 'COK', 'RWK', 1);
INSERT INTO BranchMaster (BranchCode, BranchName, Address1, Address2, Phoneno, ServiceTaxNo, Fixed_Rate, MobileNo1, MobileNo, MainBranch, SD, HUB_Code, RegionCode, ActiveStatus)
VALUES ('EKM', 'Ernakulam North', '22 Banerji Road', 'Kacheripady', '0484-2399120', 'AABCZ1234FST002', 0, '9847000011', '9847000012', 0, 0, 'COK', 'RWK', 1);

INSERT INTO TBL_SUB_BRANCH_MASTER (BRANCH_CODE, SUB_BRANCH_CODE, SUB_BRANCH_NAME, BRANCH_TYPE, ACTIVE_STATUS)
VALUES ('MO', 'MO', 'Main Office Counter', 'BRANCH', 1);
INSERT INTO TBL_SUB_BRANCH_MASTER (BRANCH_CODE, SUB_BRANCH_CODE, SUB_BRANCH_NAME, BRANCH_TYPE, ACTIVE_STATUS)
VALUES ('MO', 'MOCC1', 'Fort Kochi Collection Centre', 'COLLECTION CENTRE', 1);
INSERT INTO TBL_SUB_BRANCH_MASTER (BRANCH_CODE, SUB_BRANCH_CODE, SUB_BRANCH_NAME, BRANCH_TYPE, ACTIVE_STATUS)
VALUES ('MO', 'MOPBO', 'Vyttila Booking Office', 'PBO', 1);

INSERT INTO TBL_BRANCH_GATEWAY_DET (BRANCHCODE, SUB_BRANCH, ACTIVE_STATUS, PAYMENT_LINK)
VALUES ('MO', 'MO', 1, 'upi://pay?pa=zevana@upi&pn=Zevana&tn=#CONNO#&am=#AMOUNT#');

INSERT INTO VERSION_MASTER (SOFT_NAME, VER_NO, Exp_Date) VALUES ('INVOICE', '1.0.38', '2099-12-31 00:00:00');

INSERT INTO tab_Settings (Software, Description, Status, Remarks) VALUES ('Invoice', 'Cash Booking Conditions Print', 1, NULL);
INSERT INTO tab_Settings (Software, Description, Status, Remarks) VALUES ('Invoice', 'Counter Booking Status', 1, NULL);
INSERT INTO tab_Settings (Software, Description, Status, Remarks) VALUES ('Invoice', 'Concession Booking', 1, NULL);
INSERT INTO tab_Settings (Software, Description, Status, Remarks) VALUES ('Invoice', 'Orvane Booking', 1, NULL);
INSERT INTO tab_Settings (Software, Description, Status, Remarks) VALUES ('Invoice', 'Cash Bulk Booking', 1, 'MO');
INSERT INTO tab_Settings (Software, Description, Status, Remarks) VALUES ('Invoice', 'VOLUME METRIC WEIGHT', 1, 'CUSTOM');

INSERT INTO LoginMaster (UserName, Password, BranchCode, ActiveStatus, Category, Paid, AccountParty, NotPaid, ToPay, IOC, BOM, Office,
    CollectionStatus, CounterBooking, BookingCancel, ManifestCancel, ManifestEdit, DailyReport, InvMismatch, InvQuery, InvManifest,
    ManifestReport, InvBackUp, AC_POD_Print)
VALUES ('ADMIN', '!', 'MO', 1, 'Super Administrator', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO LoginMaster (UserName, Password, BranchCode, ActiveStatus, Category, Paid, AccountParty, NotPaid, ToPay, IOC, BOM, Office,
    CollectionStatus, CounterBooking, BookingCancel, ManifestCancel, ManifestEdit, DailyReport, InvMismatch, InvQuery, InvManifest,
    ManifestReport, InvBackUp, AC_POD_Print)
VALUES ('CLERK', '!', 'MO', 1, 'Operator', 1, 0, 0, 1, 0, 0, NULL, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0);

INSERT INTO TBL_SERVER_SETTINGS (SETTING_NAME, SETTING_VALUE) VALUES ('GST_START_MONTH', '2017-07');
