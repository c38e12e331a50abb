-- Monthly booking database: the register of consignment-number books handed to
-- staff, one row per book or cancelled number ("CANCEL", start = end), per entry
-- day and branch. The register names a row by EntryDate, BranchCode, ConsStartNo
-- and ConsEndNo together; there is no key column. EntryDate is a calendar day:
-- bind it as a date (never a date and time) so equality holds on both engines.
-- Writers: the book register screen (insert, edit, delete) and the book-number
-- report, which inserts runs of booked numbers and leaves BookingMode NULL.
-- RowVersion grows by one with every edit; an edit names the version it loaded,
-- so of two counters editing one row only the first is written.
CREATE TABLE ConNoBookMaster (
    EntryDate DATE NOT NULL,
    BranchCode @CI@ NOT NULL,
    StaffName VARCHAR(30),
    ConsStartNo BIGINT NOT NULL,
    ConsEndNo BIGINT NOT NULL,
    BookType VARCHAR(10),
    TotalDocs BIGINT NOT NULL DEFAULT 0,
    PaidAmount NUMERIC(14,2) NOT NULL DEFAULT 0,
    MachineId VARCHAR(100),
    CreateUser VARCHAR(50),
    CreateDate TIMESTAMP,
    BookingMode VARCHAR(20),
    ModiUser VARCHAR(50),
    ModiDate TIMESTAMP,
    Transfer_Status SMALLINT DEFAULT 0,
    RowVersion INTEGER NOT NULL DEFAULT 0,
    CHECK (ConsEndNo >= ConsStartNo)
);
CREATE INDEX ix_ConNoBookMaster_Day ON ConNoBookMaster (EntryDate, BranchCode, BookType);
CREATE INDEX ix_ConNoBookMaster_Start ON ConNoBookMaster (ConsStartNo);
CREATE INDEX ix_ConNoBookMaster_End ON ConNoBookMaster (ConsEndNo);
