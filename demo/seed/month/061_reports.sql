-- The daily overall and cumulative reports, the outstanding statement and the statement
-- booking of every demo month: printed run sheets for the delivery lines of the day
-- (one sheet left unprinted, one area left out of the counts), local manifests,
-- miscellaneous documents and the account parties' bills.
INSERT INTO runsheetmaster (RunsheetDate, BranchCode, AreaCode, StaffCode, RunsheetNo, RunsheetPrintStatus)
VALUES ('@DAY0@ 00:00:00.000', 'MO', 'EKN', 'ST01', '1', 1);
INSERT INTO runsheetmaster (RunsheetDate, BranchCode, AreaCode, StaffCode, RunsheetNo, RunsheetPrintStatus)
VALUES ('@DAY0@ 00:00:00.000', 'MO', 'EKN', 'ST02', '2', 1);
INSERT INTO runsheetmaster (RunsheetDate, BranchCode, AreaCode, StaffCode, RunsheetNo, RunsheetPrintStatus)
VALUES ('@DAY0@ 00:00:00.000', 'EKM', 'TVM', 'ST07', '3', 0);
INSERT INTO RUN_LED_EXCEPTION_AREA (AREACODE) VALUES ('XXA');

INSERT INTO Run_LocalManifest (ManifestDate, BranchCode, ManifestNo, ConsignmentNo) VALUES ('@DAY0@ 09:00:00.000', 'MO', 'LM1', 50450006);
INSERT INTO Run_LocalManifest (ManifestDate, BranchCode, ManifestNo, ConsignmentNo) VALUES ('@DAY0@ 09:00:00.000', 'MO', 'LM1', 50450008);
INSERT INTO Run_LocalManifest (ManifestDate, BranchCode, ManifestNo, ConsignmentNo) VALUES ('@DAY1@ 09:00:00.000', 'EKM', 'LM2', 50450009);
INSERT INTO Run_Branch_LocalManifest (ManifestDate, BranchCode, ManifestNo, ConsignmentNo) VALUES ('@DAY0@ 10:00:00.000', 'MO', 'BL1', 50450007);
INSERT INTO Misscellaneous (PendingDate, BranchCode, ConsignmentNo, Remarks) VALUES ('@DAY0@ 11:00:00.000', 'MO', 50450009, 'ADDRESS NOT FOUND');

INSERT INTO MonthlyInvoice (PartyCode, BillNo, BranchCode, BillDate, Amount) VALUES ('MO001', 'MO/B/0001', 'MO', '@MONTH_START@ 00:00:00.000', 1250.00);
INSERT INTO MonthlyInvoice (PartyCode, BillNo, BranchCode, BillDate, Amount) VALUES ('MO002', 'MO/B/0002', 'MO', '@MONTH_START@ 00:00:00.000', 860.50);
INSERT INTO MonthlyInvoice1 (PartyCode, BranchCode, BillNo, Amount, ServiceTaxAmount) VALUES ('MO001', 'MO', 'MO/B/0001', 1250.00, 0);
INSERT INTO MonthlyInvoice1 (PartyCode, BranchCode, BillNo, Amount, ServiceTaxAmount) VALUES ('MO002', 'MO', 'MO/B/0002', 860.50, 0);
INSERT INTO MonthlyInvoice1 (PartyCode, BranchCode, BillNo, Amount, ServiceTaxAmount) VALUES ('MO003', 'MO', 'MO/B/0003', 420.00, 0);
INSERT INTO MonthlyInvoice1 (PartyCode, BranchCode, BillNo, Amount, ServiceTaxAmount) VALUES ('EK001', 'EKM', 'EK/B/0001', 310.00, 0);
