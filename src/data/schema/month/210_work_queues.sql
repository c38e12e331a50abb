-- Monthly database: the work queues of the app and branch bookings.
--
-- Keyed mobile-application bookings, one row per reference number. The query logs
-- created a narrow table of the columns they read; it is rebuilt here with every
-- column of the keying, the manifest-destination queue and the weight entry, and an
-- identity key. Rows already there keep their values.
CREATE TABLE Apps_Invoice_Keyed (
    EntryId @ID@,
    BookingDate DATE,
    REF_NO @CI@ NOT NULL,
    Destination VARCHAR(50),
    CityCode @CI@,
    Region @CI@,
    FromAddress1 VARCHAR(60), FromAddress2 VARCHAR(60), FromAddress3 VARCHAR(60),
    FromAddress4 VARCHAR(60), FromAddress5 VARCHAR(60),
    ToAddress1 VARCHAR(60), ToAddress2 VARCHAR(60), ToAddress3 VARCHAR(60),
    ToAddress4 VARCHAR(60), ToAddress5 VARCHAR(60),
    Weight NUMERIC(12,3) DEFAULT 0,
    Amount NUMERIC(14,2) DEFAULT 0,
    HubCode @CI@,
    TransactionMode VARCHAR(20),
    PartyCode @CI@,
    Pickup VARCHAR(60),
    Pieces INTEGER,
    DocumentType VARCHAR(10),
    Contain1 VARCHAR(40), Contain2 VARCHAR(40), Contain3 VARCHAR(40),
    ContainValue NUMERIC(16,2) DEFAULT 0,
    BranchCode @CI@,
    BookingTime VARCHAR(20),
    EntryDate TIMESTAMP,
    BookingMode VARCHAR(20),
    CreateUser VARCHAR(50),
    CreateDate TIMESTAMP,
    MachineID VARCHAR(100),
    Booked_Branch @CI@,
    BOOKING_TYPE VARCHAR(30),
    SMS_STATUS SMALLINT NOT NULL DEFAULT 0,
    EMP_CODE VARCHAR(30),
    BOOKED_BY VARCHAR(60),
    COD_INV_AMOUNT NUMERIC(14,2) DEFAULT 0,
    COD_CHARGES_AMOUNT NUMERIC(14,2) DEFAULT 0,
    COD_CHARGE_TYPE VARCHAR(20),
    PACKING_TYPE VARCHAR(30),
    PACKING_CHARGE NUMERIC(14,2) DEFAULT 0,
    MF_CityCode @CI@,
    MF_CityNAME VARCHAR(50),
    MF_REMARKS VARCHAR(30),
    MOB_TRAN_ID BIGINT,
    -- later steps: 1 once the manifest destination is saved; 1 once weighed;
    -- cancelled outside the system; the number given by the weight entry
    BookingStatus SMALLINT NOT NULL DEFAULT 0,
    MF_Status SMALLINT NOT NULL DEFAULT 0,
    CancelStatus SMALLINT NOT NULL DEFAULT 0,
    ConsignmentNo BIGINT,
    ModiUser VARCHAR(50),
    ModiDate TIMESTAMP,
    PrintStatus SMALLINT NOT NULL DEFAULT 0,
    Remarks VARCHAR(200)
);
INSERT INTO Apps_Invoice_Keyed (REF_NO, BookingDate, ConsignmentNo, PartyCode, CityCode, Destination,
                                FromAddress1, ToAddress1, ToAddress2, Pieces, MF_CityCode, MF_CityNAME)
SELECT REF_NO, BookingDate, ConsignmentNo, PartyCode, CityCode, Destination,
       FromAddress1, ToAddress1, ToAddress2, Pieces, MF_CityCode, MF_CityNAME
FROM Apps_Invoice;
DROP TABLE Apps_Invoice;
ALTER TABLE Apps_Invoice_Keyed RENAME TO Apps_Invoice;
CREATE UNIQUE INDEX ix_Query_AppsInvoice_Ref ON Apps_Invoice (REF_NO);
CREATE INDEX ix_AppsInvoice_DayStatus ON Apps_Invoice (BookingDate, BookingStatus, MF_Status);
CREATE INDEX ix_AppsInvoice_Consign ON Apps_Invoice (ConsignmentNo);

-- Jobs of the app bookings, allotted to machines by the allotment procedures: the
-- keying queue (LOGIN_SYSTEM, HOLD_STATUS, JOB_STATUS) and, once keyed, the
-- manifest-destination queue (MF_SYSTEM, MF_HOLD_STATUS, MF_STATUS). One job per app
-- booking, so no booking is ever given to two machines.
CREATE TABLE TBL_JOB_ALLOCATE (
    TRAN_ID @ID@,
    REF_NO @CI@,
    BK_TRANID BIGINT NOT NULL,
    TRAN_DATE TIMESTAMP NOT NULL,
    LOGIN_SYSTEM @CI@,
    LOGIN_USER VARCHAR(50),
    JOB_STATUS SMALLINT NOT NULL DEFAULT 0,
    HOLD_STATUS SMALLINT NOT NULL DEFAULT 0,
    JOB_COMP_TIME TIMESTAMP,
    MF_SYSTEM @CI@,
    MF_USER VARCHAR(50),
    MF_STATUS SMALLINT NOT NULL DEFAULT 0,
    MF_HOLD_STATUS SMALLINT NOT NULL DEFAULT 0,
    MF_COMP_TIME TIMESTAMP
);
CREATE UNIQUE INDEX ix_JobAllocate_Booking ON TBL_JOB_ALLOCATE (BK_TRANID);
CREATE INDEX ix_JobAllocate_Machine ON TBL_JOB_ALLOCATE (LOGIN_SYSTEM, JOB_STATUS, HOLD_STATUS, TRAN_DATE);
CREATE INDEX ix_JobAllocate_MfMachine ON TBL_JOB_ALLOCATE (MF_SYSTEM, MF_STATUS, MF_HOLD_STATUS, TRAN_DATE);
CREATE INDEX ix_JobAllocate_Day ON TBL_JOB_ALLOCATE (TRAN_DATE, JOB_STATUS, MF_STATUS);
CREATE INDEX ix_JobAllocate_Ref ON TBL_JOB_ALLOCATE (REF_NO);

-- Jobs of the branch bookings (one per branch booking); a release gives the job back
-- to no machine.
CREATE TABLE TBL_BRANCH_JOB_ALLOCATE (
    TRAN_ID @ID@,
    BK_TRANID BIGINT NOT NULL,
    CONSIGN_NO BIGINT,
    TRAN_DATE TIMESTAMP NOT NULL,
    LOGIN_SYSTEM @CI@,
    LOGIN_USER VARCHAR(50),
    JOB_STATUS SMALLINT NOT NULL DEFAULT 0,
    HOLD_STATUS SMALLINT NOT NULL DEFAULT 0,
    MF_STATUS SMALLINT NOT NULL DEFAULT 0,
    JOB_COMP_TIME TIMESTAMP
);
CREATE UNIQUE INDEX ix_BranchJobAllocate_Booking ON TBL_BRANCH_JOB_ALLOCATE (BK_TRANID);
CREATE INDEX ix_BranchJobAllocate_Machine ON TBL_BRANCH_JOB_ALLOCATE (LOGIN_SYSTEM, JOB_STATUS, HOLD_STATUS, TRAN_DATE);
CREATE INDEX ix_BranchJobAllocate_Day ON TBL_BRANCH_JOB_ALLOCATE (TRAN_DATE, JOB_STATUS);
CREATE INDEX ix_BranchJobAllocate_Consign ON TBL_BRANCH_JOB_ALLOCATE (CONSIGN_NO);

-- Manifest destinations of branch bookings. A consignment saved again adds a row;
-- readers take the first by TranId.
CREATE TABLE tbl_Branch_Booking_Manifest (
    TranId @ID@,
    MF_Date DATE,
    ConsignmentNo BIGINT NOT NULL,
    MF_CityCode @CI@,
    MF_Destination VARCHAR(50),
    MF_Remarks VARCHAR(30),
    MF_Status SMALLINT NOT NULL DEFAULT 0,
    Create_User VARCHAR(50),
    Create_Date TIMESTAMP,
    Create_Machine VARCHAR(100)
);
CREATE INDEX ix_BranchBookingManifest_Consign ON tbl_Branch_Booking_Manifest (ConsignmentNo, TranId);
CREATE INDEX ix_BranchBookingManifest_Day ON tbl_Branch_Booking_Manifest (MF_Date, TranId);
