-- Monthly database: what the manual consignment entry and the billing correction screen
-- read besides the booking row (all kept on the server, only read by the program), and
-- the indexes of the correction grid and of the second number of a booking.

-- Booking days locked against corrections (Lock_Status 1).
CREATE TABLE tab_Consignment_Entry (
    EntryDate TIMESTAMP NOT NULL,
    Lock_Status SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX ix_tab_Consignment_Entry_Date ON tab_Consignment_Entry (EntryDate, Lock_Status);

-- Ranges of numbers sold as concession paid notes and the day they are booked on.
CREATE TABLE Concession_PaidConNo (
    START_NO BIGINT NOT NULL,
    END_NO BIGINT NOT NULL,
    POD_DATE TIMESTAMP
);
CREATE INDEX ix_Concession_PaidConNo_Range ON Concession_PaidConNo (START_NO, END_NO);

-- The branch's share percentage of an amount above the weight-based part.
CREATE TABLE BranchShare (
    BranchCode @CI@ NOT NULL PRIMARY KEY,
    ShareValue NUMERIC(8,2) NOT NULL DEFAULT 0
);

-- The OBC share of a hub: Amount up to 0.25 kg, Addl_Amount per kg above.
CREATE TABLE OBCHub (
    BranchCode @CI@ NOT NULL,
    OBCHubCode @CI@ NOT NULL,
    Amount NUMERIC(14,2) NOT NULL DEFAULT 0,
    Addl_Amount NUMERIC(14,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (BranchCode, OBCHubCode)
);

-- Kinds of packing offered for a booking made with packing, in PACKING_TYPE_ID order.
CREATE TABLE PACKING_TYPE_MASTER (
    PACKING_TYPE_ID INTEGER NOT NULL PRIMARY KEY,
    Packing_Type VARCHAR(40) NOT NULL,
    Active_Status SMALLINT NOT NULL DEFAULT 1
);

-- The packing kind recorded for a booking (written by SP_INSERT_PACKING_TYPE; the
-- booking row's own PACKING_TYPE, which the bills read, is left as it is).
CREATE TABLE TBL_PACKING_TYPE_DET (
    ConsignmentNo BIGINT NOT NULL PRIMARY KEY,
    Packing_Type VARCHAR(40) NOT NULL,
    CreateUser VARCHAR(50),
    CreateDate TIMESTAMP
);

-- The correction grid: a branch's unbilled rows of a mode over a range of days.
CREATE INDEX ix_Invoice_Correction ON Invoice (BranchCode, BookingDate, TransactionMode, InvBillUpdate);
-- The second number of a booking (premium service or international).
CREATE INDEX ix_Invoice_OrvConsignNo ON Invoice (ORV_CONSIGNNO);
