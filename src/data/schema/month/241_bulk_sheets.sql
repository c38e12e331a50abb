-- Monthly database: the spreadsheet bulk bookings.
-- Pincodes to which the service is barred (kept on the server; read only): a pincode is
-- barred when an active row's range holds it, both ends included.
CREATE TABLE tbl_Exception_PinCode (
    Pincode_From BIGINT NOT NULL,
    PinCode_To BIGINT NOT NULL,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX ix_tbl_Exception_PinCode_Range ON tbl_Exception_PinCode (ActiveStatus, Pincode_From, PinCode_To);

-- The rest of a spreadsheet row's consignee address: pieces, packing, declared value, mail.
ALTER TABLE TBL_BULK_BOOKING_ADDRESS_DET ADD COLUMN NOOFPCS INTEGER DEFAULT 0;
ALTER TABLE TBL_BULK_BOOKING_ADDRESS_DET ADD COLUMN PACKTYPE VARCHAR(40);
ALTER TABLE TBL_BULK_BOOKING_ADDRESS_DET ADD COLUMN CONTVALUE NUMERIC(14,2) DEFAULT 0;
ALTER TABLE TBL_BULK_BOOKING_ADDRESS_DET ADD COLUMN EMAIL VARCHAR(100);
-- A customer reference is booked once, whichever counter books it.
CREATE UNIQUE INDEX ix_BulkAddr_BookedRef ON TBL_BULK_BOOKING_ADDRESS_DET (CUSTREF) WHERE PROCESSSTATUS = 1;
