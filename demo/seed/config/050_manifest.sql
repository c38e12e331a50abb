-- Demo manifest-number ranges: six-digit numbers for the main office, another
-- range for Ernakulam North.
INSERT INTO TBL_MANIFEST_NO_RANGE (BranchCode, START_NO, END_NO, LAST_NO) VALUES ('MO', 100001, 199999, 100000);
INSERT INTO TBL_MANIFEST_NO_RANGE (BranchCode, START_NO, END_NO, LAST_NO) VALUES ('EKM', 300001, 349999, 300000);
