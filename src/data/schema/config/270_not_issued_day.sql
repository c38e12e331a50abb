-- Configuration database: the not-issued consignments of a range of transaction days.
CREATE INDEX ix_NotIssued_TranDate ON TBL_NOT_ISSUED_CONSIGNMENT_DET (TRAN_DATE, MF_Destination);
