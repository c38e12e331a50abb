-- Configuration database: consignments of a manifest that the server lists as not
-- issued (one row each). The server fills it; the manifest cancel empties a
-- cancelled manifest's rows by number and date.
CREATE TABLE TBL_NOT_ISSUED_CONSIGNMENT_DET (
    NotIssuedId @ID@,
    Origin @CI@,
    ConsignmentNo BIGINT NOT NULL,
    MF_DATE DATE NOT NULL,
    MF_Destination @CI@,
    MF_No BIGINT NOT NULL,
    MF_PKTNO INTEGER,
    MF_SLNO INTEGER,
    ENTRY_TIME VARCHAR(8),
    TRAN_DATE TIMESTAMP
);
CREATE INDEX ix_NotIssued_Manifest ON TBL_NOT_ISSUED_CONSIGNMENT_DET (MF_No, MF_DATE);
