-- Premium-service counter: Ernakulam North may type a parcel's weight without its scale
-- until the end of 2030 (its scale is away for repair), and a consignee kept for a
-- premium booking to Kochi (its mobile number opens the address book at the counter).
INSERT INTO TBL_WGT_SCALE_EXCEPTION (BranchCode, EXC_DATE, ActiveStatus, Remarks)
VALUES ('EKM', '2030-12-31 00:00:00', 1, 'Scale away for repair');
INSERT INTO TBL_TO_CUSTOMER_MASTER (MOBILENO, CITYCODE, PINCODE, Party_Code, Address1, Address2, Address3, Address4, BranchCode, ACTIVE_STATUS, CREATE_DATETIME)
VALUES ('9447033333', 'COK', '682016', '', 'ANNA JOSEPH', 'PANAMPILLY NAGAR', 'KOCHI', 'KERALA', 'MO', 1, '2024-06-04 10:30:00');
