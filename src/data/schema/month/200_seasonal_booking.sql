-- Monthly database: the seasonal (mango) booking row in full. The table itself stands
-- in 160_statements.sql; these are the columns the seasonal save writes and the
-- season prints read and stamp. A new row is live (CancelStatus 0), counted by New
-- (MainStatus 1) and not yet printed (PrintStatus 0).
ALTER TABLE tbl_MInvoice ADD COLUMN Destination VARCHAR(50);
ALTER TABLE tbl_MInvoice ADD COLUMN Region @CI@;
ALTER TABLE tbl_MInvoice ADD COLUMN FromAddress1 VARCHAR(60);
ALTER TABLE tbl_MInvoice ADD COLUMN FromAddress2 VARCHAR(60);
ALTER TABLE tbl_MInvoice ADD COLUMN FromAddress3 VARCHAR(60);
ALTER TABLE tbl_MInvoice ADD COLUMN FromAddress4 VARCHAR(60);
ALTER TABLE tbl_MInvoice ADD COLUMN FromAddress5 VARCHAR(60);
ALTER TABLE tbl_MInvoice ADD COLUMN ToAddress1 VARCHAR(60);
ALTER TABLE tbl_MInvoice ADD COLUMN ToAddress2 VARCHAR(60);
ALTER TABLE tbl_MInvoice ADD COLUMN ToAddress3 VARCHAR(60);
ALTER TABLE tbl_MInvoice ADD COLUMN ToAddress4 VARCHAR(60);
ALTER TABLE tbl_MInvoice ADD COLUMN ToAddress5 VARCHAR(60);
ALTER TABLE tbl_MInvoice ADD COLUMN HubCode @CI@;
-- the number of boxes
ALTER TABLE tbl_MInvoice ADD COLUMN Pieces INTEGER;
ALTER TABLE tbl_MInvoice ADD COLUMN DocumentType VARCHAR(10);
ALTER TABLE tbl_MInvoice ADD COLUMN Contain1 VARCHAR(40);
ALTER TABLE tbl_MInvoice ADD COLUMN Contain2 VARCHAR(40);
ALTER TABLE tbl_MInvoice ADD COLUMN Contain3 VARCHAR(40);
ALTER TABLE tbl_MInvoice ADD COLUMN ContainValue NUMERIC(16,2);
ALTER TABLE tbl_MInvoice ADD COLUMN BookingTime VARCHAR(20);
ALTER TABLE tbl_MInvoice ADD COLUMN EntryDate TIMESTAMP;
ALTER TABLE tbl_MInvoice ADD COLUMN DeliveryStatus VARCHAR(5) DEFAULT 'N';
ALTER TABLE tbl_MInvoice ADD COLUMN CreateUser VARCHAR(50);
ALTER TABLE tbl_MInvoice ADD COLUMN CreateDate TIMESTAMP;
ALTER TABLE tbl_MInvoice ADD COLUMN MachineID VARCHAR(100);
ALTER TABLE tbl_MInvoice ADD COLUMN Booked_Branch @CI@;
-- the mango type (a category name)
ALTER TABLE tbl_MInvoice ADD COLUMN Booking_Type VARCHAR(30);
-- the weight of one box in kg (3 or 5)
ALTER TABLE tbl_MInvoice ADD COLUMN OBCShareAmount NUMERIC(14,2) DEFAULT 0;
ALTER TABLE tbl_MInvoice ADD COLUMN MainStatus SMALLINT NOT NULL DEFAULT 1;
ALTER TABLE tbl_MInvoice ADD COLUMN PrintStatus SMALLINT NOT NULL DEFAULT 0;
-- the season number and its origin, stamped by the season note prints
ALTER TABLE tbl_MInvoice ADD COLUMN Orv_ConsignNo BIGINT;
ALTER TABLE tbl_MInvoice ADD COLUMN Orv_Origin VARCHAR(10);

-- New proposes the branch's highest live "Computer" number.
CREATE INDEX ix_MInvoice_New ON tbl_MInvoice (BranchCode, BookingMode, MainStatus, ConsignmentNo);
-- The season reports read a range of days of live rows.
CREATE INDEX ix_MInvoice_DayLive ON tbl_MInvoice (BookingDate, CancelStatus);
-- The season prints look up a season number among the live rows.
CREATE INDEX ix_MInvoice_OrvNo ON tbl_MInvoice (Orv_ConsignNo);
