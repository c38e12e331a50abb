-- Mobile-application database: the bookings made in the app and on branch devices
-- (written outside this system; it reads them and sets their download marks), and
-- the app users who made them.
CREATE TABLE tbl_apps_booking_details (
    TRAN_ID @ID@,
    REF_NO @CI@,
    BOOKING_DATE DATE,
    BOOKING_TYPE VARCHAR(30),
    CUSTOMER_ID BIGINT,
    CREATED_BY @CI@,
    NO_OF_PICES INTEGER,
    Address1 VARCHAR(60),
    Amount NUMERIC(14,2),
    Weight NUMERIC(12,3),
    Img_Down_Path VARCHAR(260),
    IMGE_PATH VARCHAR(260),
    IMG_DOWN_STATUS SMALLINT,
    IMG_DOWN_DATE TIMESTAMP,
    DOWNLOAD_STATUS SMALLINT,
    DOWNLOAD_TIME TIMESTAMP
);
CREATE INDEX ix_AppsBooking_Day ON tbl_apps_booking_details (BOOKING_DATE, TRAN_ID);
CREATE INDEX ix_AppsBooking_Ref ON tbl_apps_booking_details (REF_NO);

CREATE TABLE tbl_apps_branch_booking (
    TRAN_ID @ID@,
    CONSIGN_NO BIGINT,
    Tran_Date DATE,
    Created_By @CI@,
    Branch_Code @CI@,
    entry_type VARCHAR(30),
    Img_Down_Path VARCHAR(260),
    IMG_DOWN_STATUS SMALLINT,
    IMG_DOWN_DATE TIMESTAMP,
    DOWNLOAD_STATUS SMALLINT,
    DOWNLOAD_ON TIMESTAMP
);
CREATE INDEX ix_AppsBranchBooking_Day ON tbl_apps_branch_booking (Tran_Date, TRAN_ID);
CREATE INDEX ix_AppsBranchBooking_Consign ON tbl_apps_branch_booking (CONSIGN_NO);

CREATE TABLE TBL_EMPLOYEE_MASTER (
    EMP_CODE @CI@ NOT NULL PRIMARY KEY,
    Emp_Name VARCHAR(60)
);
