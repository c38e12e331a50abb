-- Closed days, GTA regions, local POD parties and run-sheet lines of the demo.
-- @DAY0@ is the month's working day (today in the current month), @DAY1@ and @DAY2@ the
-- days before it (never before the month's first day).

-- The head office has processed the month's first day for both branches, and the day
-- before the working day for EKM only (closed there, still open at MO).
INSERT INTO TBL_PROCESS_DETAILS (BDate, BCode) VALUES ('@MONTH_START@ 00:00:00.000', 'MO');
INSERT INTO TBL_PROCESS_DETAILS (BDate, BCode) VALUES ('@MONTH_START@ 00:00:00.000', 'EKM');
INSERT INTO TBL_PROCESS_DETAILS (BDate, BCode)
SELECT '@DAY2@ 00:00:00.000', 'MO' WHERE '@DAY2@' <> '@MONTH_START@';
INSERT INTO TBL_PROCESS_DETAILS (BDate, BCode)
SELECT '@DAY1@ 00:00:00.000', 'EKM' WHERE '@DAY1@' <> '@MONTH_START@';

-- Paid consignments to these regions take the GTA rate from the GTA weight on.
INSERT INTO GTA_REGION (Region) VALUES ('SOUTH');
INSERT INTO GTA_REGION (Region) VALUES ('NORTH');

-- MO001's local bookings still get a POD page; MO004's row is no longer active.
INSERT INTO tbl_Local_POD_Print_Party (PartyCode, ActiveStatus) VALUES ('MO001', 1);
INSERT INTO tbl_Local_POD_Print_Party (PartyCode, ActiveStatus) VALUES ('MO004', 0);

-- Run-sheet lines: 50450006 delivered by this region's run sheet (no cancel), 50450007
-- delivered on another region's sheet, 50450008 attempted (door locked), 50450009 not
-- yet reported.
INSERT INTO RunSheetDetails (RunsheetDate, AreaCode, StaffCode, RunsheetNo, ConsignmentNo, Origin, ReasonCode)
VALUES ('@DAY0@ 00:00:00.000', 'EKN', 'ST01', '1', 50450006, 'RWK', 'DE');
INSERT INTO RunSheetDetails (RunsheetDate, AreaCode, StaffCode, RunsheetNo, ConsignmentNo, Origin, ReasonCode)
VALUES ('@DAY0@ 00:00:00.000', 'TVM', 'ST07', '3', 50450007, 'TRV', 'DE');
INSERT INTO RunSheetDetails (RunsheetDate, AreaCode, StaffCode, RunsheetNo, ConsignmentNo, Origin, ReasonCode)
VALUES ('@DAY0@ 00:00:00.000', 'EKN', 'ST01', '1', 50450008, 'RWK', 'DL');
INSERT INTO RunSheetDetails (RunsheetDate, AreaCode, StaffCode, RunsheetNo, ConsignmentNo, Origin, ReasonCode)
VALUES ('@DAY0@ 00:00:00.000', 'EKN', 'ST02', '2', 50450009, 'RWK', NULL);
