-- The main office's bookings above were made at its counter, the demo PC's centre (the
-- branch settings' SUB_BRANCH_CODE, MO): they carry its sub-branch as a counter stores it.
UPDATE Invoice SET SUB_BRANCHCODE = 'MO' WHERE SUB_BRANCHCODE IS NULL AND BranchCode = 'MO';
