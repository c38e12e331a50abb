-- The attendance report lists a range's live entries by day, branch, user, office and
-- entry: an index in that order gives them sorted (sorting a month of case-blind names
-- cost the report most of its time).
CREATE INDEX ix_tbl_Attendance_Entry_Report ON tbl_Attendance_Entry (Tran_Date, BranchCode, Login_UserName, Booking_Centre, Tran_Id) WHERE ActiveStatus = 1;
