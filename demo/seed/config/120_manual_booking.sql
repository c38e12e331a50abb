-- Manual-number counter booking: the issued stock of MO's hand-numbered book
-- (CPOD-Manual, 70200000-70200499): its first twenty notes, every fifth one from the
-- fifth used already, and the book's last note.
INSERT INTO tab_Consignment_Master (ConsignmentNo, BranchCode, ISSUE_DATE, Acct_Status) VALUES
(70200000, 'MO', '2024-06-03 00:00:00', 0),
(70200001, 'MO', '2024-06-03 00:00:00', 0),
(70200002, 'MO', '2024-06-03 00:00:00', 0),
(70200003, 'MO', '2024-06-03 00:00:00', 0),
(70200004, 'MO', '2024-06-03 00:00:00', 0),
(70200005, 'MO', '2024-06-03 00:00:00', 1),
(70200006, 'MO', '2024-06-03 00:00:00', 0),
(70200007, 'MO', '2024-06-03 00:00:00', 0),
(70200008, 'MO', '2024-06-03 00:00:00', 0),
(70200009, 'MO', '2024-06-03 00:00:00', 0),
(70200010, 'MO', '2024-06-03 00:00:00', 1),
(70200011, 'MO', '2024-06-03 00:00:00', 0),
(70200012, 'MO', '2024-06-03 00:00:00', 0),
(70200013, 'MO', '2024-06-03 00:00:00', 0),
(70200014, 'MO', '2024-06-03 00:00:00', 0),
(70200015, 'MO', '2024-06-03 00:00:00', 1),
(70200016, 'MO', '2024-06-03 00:00:00', 0),
(70200017, 'MO', '2024-06-03 00:00:00', 0),
(70200018, 'MO', '2024-06-03 00:00:00', 0),
(70200019, 'MO', '2024-06-03 00:00:00', 0),
(70200499, 'MO', '2024-06-03 00:00:00', 0);

-- A sender whose GST id is kept (the entry fills both), and a GST id kept for another
-- number than the one that brings it.
INSERT INTO TBL_CUSTOMER_MASTER (MOBILENO, Customer_Name, Address1, Address2, Address3, Address4, BranchCode, ACTIVE_STATUS, CREATE_DATETIME)
VALUES ('9847066677', 'THOMAS VARGHESE', 'CHAKKARAPARAMBU', 'VYTTILA', 'KOCHI', NULL, 'MO', 1, '2024-06-01 09:00:00');
INSERT INTO TBL_CUSTOMER_GST_MASTER (Cust_GST_Id, MOBILENO, BranchCode, ACTIVE_STATUS, CREATE_DATETIME)
VALUES ('32AAKCS4521M1Z8', '9847066677', 'MO', 1, '2024-06-01 09:00:00');
