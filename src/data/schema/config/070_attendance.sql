-- Configuration database: staff attendance, one row per in/out pair. Tran_Date
-- is a calendar day, bound as a date.
CREATE TABLE tbl_Attendance_Entry (
    Tran_Id @ID@,
    Tran_Date DATE NOT NULL,
    Login_UserName @CI@ NOT NULL,
    BranchCode @CI@,
    Booking_Centre VARCHAR(60),
    Attendance_InTime TIMESTAMP,
    Attendance_OutTime TIMESTAMP,
    Attendance_Type VARCHAR(10),
    Remarks VARCHAR(500),
    Attendance_Status INTEGER NOT NULL DEFAULT 0,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    CreateUser VARCHAR(50), CreateDate TIMESTAMP, CreateMachine VARCHAR(100),
    ModiUser VARCHAR(50), ModiDate TIMESTAMP, ModiMachine VARCHAR(100)
);
CREATE INDEX ix_tbl_Attendance_Entry_User ON tbl_Attendance_Entry (Tran_Date, Login_UserName, ActiveStatus);
CREATE INDEX ix_tbl_Attendance_Entry_Branch ON tbl_Attendance_Entry (Tran_Date, BranchCode);
