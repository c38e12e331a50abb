-- Configuration database: the counter's customers. Senders by mobile number, the
-- consignee address book, the GST numbers customers gave, the cache of GST-number
-- checks and the branches allowed to book parcels without a scale for a time.

-- Senders by mobile number. One number may have several active rows; the booking
-- screens take the earliest made. The save keeps the earliest active row of a number
-- current with the last sender booked under it.
CREATE TABLE TBL_CUSTOMER_MASTER (
    CUSTOMER_ID @ID@,
    MOBILENO @CI@ NOT NULL,
    Customer_Name VARCHAR(60),
    Address1 VARCHAR(60),
    Address2 VARCHAR(60),
    Address3 VARCHAR(60),
    Address4 VARCHAR(60),
    BranchCode @CI@,
    ACTIVE_STATUS SMALLINT NOT NULL DEFAULT 1,
    CREATE_DATETIME TIMESTAMP NOT NULL DEFAULT @NOW@,
    UPDATE_DATETIME TIMESTAMP
);
CREATE INDEX ix_TBL_CUSTOMER_MASTER_Mobile ON TBL_CUSTOMER_MASTER (MOBILENO, ACTIVE_STATUS, CREATE_DATETIME);

-- Consignee address book: one row per mobile number, destination, party and address
-- (lines stored trimmed, empty rather than Null, so equal addresses are one row).
-- Booking the same address again makes it the newest (CREATE_DATETIME); the searches
-- list newest first.
CREATE TABLE TBL_TO_CUSTOMER_MASTER (
    TO_CUSTOMER_ID @ID@,
    MOBILENO @CI@ NOT NULL,
    CITYCODE @CI@ NOT NULL DEFAULT '',
    PINCODE VARCHAR(10),
    Party_Code @CI@ NOT NULL DEFAULT '',
    Address1 VARCHAR(60) NOT NULL DEFAULT '',
    Address2 VARCHAR(60) NOT NULL DEFAULT '',
    Address3 VARCHAR(60) NOT NULL DEFAULT '',
    Address4 VARCHAR(60) NOT NULL DEFAULT '',
    BranchCode @CI@,
    ACTIVE_STATUS SMALLINT NOT NULL DEFAULT 1,
    CREATE_DATETIME TIMESTAMP NOT NULL DEFAULT @NOW@
);
CREATE UNIQUE INDEX ux_TBL_TO_CUSTOMER_MASTER_Address
    ON TBL_TO_CUSTOMER_MASTER (MOBILENO, CITYCODE, Party_Code, Address1, Address2, Address3, Address4);
CREATE INDEX ix_TBL_TO_CUSTOMER_MASTER_Search ON TBL_TO_CUSTOMER_MASTER (MOBILENO, ACTIVE_STATUS, CREATE_DATETIME);

-- GST numbers given by customers at the counter, with the mobile number they came with.
CREATE TABLE TBL_CUST_GST_DETAILS (
    CUST_GST_ID @ID@,
    GST_ID @CI@ NOT NULL,
    MOBILENO @CI@ NOT NULL DEFAULT '',
    BranchCode @CI@,
    CREATE_DATETIME TIMESTAMP NOT NULL DEFAULT @NOW@,
    UPDATE_DATETIME TIMESTAMP
);
CREATE UNIQUE INDEX ux_TBL_CUST_GST_DETAILS ON TBL_CUST_GST_DETAILS (GST_ID, MOBILENO);

-- Earlier checks of GST numbers. A row with GST_Flag 1 and ActiveStatus 'Active'
-- stands for a valid number from CHECK_FDATE to CHECK_TDATE (days included).
CREATE TABLE tbl_GST_Validation_Details (
    VALIDATION_ID @ID@,
    GST_Id @CI@ NOT NULL,
    GST_Flag SMALLINT NOT NULL DEFAULT 0,
    Message VARCHAR(400),
    ActiveStatus VARCHAR(20),
    TradeName VARCHAR(200),
    CHECK_FDATE TIMESTAMP,
    CHECK_TDATE TIMESTAMP,
    CreateUser VARCHAR(50),
    CreateDate TIMESTAMP DEFAULT @NOW@
);
CREATE INDEX ix_tbl_GST_Validation_Details_Id ON tbl_GST_Validation_Details (GST_Id, GST_Flag);

-- A branch may book parcels without a scale up to EXC_DATE while ActiveStatus is 1.
CREATE TABLE TBL_WGT_SCALE_EXCEPTION (
    EXCEPTION_ID @ID@,
    BranchCode @CI@ NOT NULL,
    EXC_DATE TIMESTAMP NOT NULL,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    Remarks VARCHAR(200)
);
CREATE INDEX ix_TBL_WGT_SCALE_EXCEPTION_Branch ON TBL_WGT_SCALE_EXCEPTION (BranchCode, ActiveStatus);
