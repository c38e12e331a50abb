-- Configuration database: what the manual-number counter reads besides the customer
-- books. The GST ids of counter customers by mobile number, as the server keeps them:
-- the sender's mobile number brings its GST id into the entry, and a GST id kept for
-- another number is told.
CREATE TABLE TBL_CUSTOMER_GST_MASTER (
    GST_MASTER_ID @ID@,
    Cust_GST_Id @CI@ NOT NULL,
    MOBILENO @CI@ NOT NULL,
    BranchCode @CI@,
    ACTIVE_STATUS SMALLINT NOT NULL DEFAULT 1,
    CREATE_DATETIME TIMESTAMP NOT NULL DEFAULT @NOW@
);
CREATE INDEX ix_Manual_CustomerGst_Mobile ON TBL_CUSTOMER_GST_MASTER (MOBILENO, ACTIVE_STATUS);
CREATE INDEX ix_Manual_CustomerGst_Id ON TBL_CUSTOMER_GST_MASTER (Cust_GST_Id, ACTIVE_STATUS);
