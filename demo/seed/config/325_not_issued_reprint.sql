-- Consignments of the demo's printed manifest 32501 that were never issued (the reprint
-- lists them under the manifest).
INSERT INTO TBL_NOT_ISSUED_CONSIGNMENT_DET (Origin, ConsignmentNo, MF_DATE, MF_Destination, MF_No, MF_PKTNO, MF_SLNO, ENTRY_TIME, TRAN_DATE)
VALUES ('RWK', 53250009, '@DAY2@', 'IXZ', 32501, 1, 4, '09:05:00', '@DAY2@ 09:05:00.000');
INSERT INTO TBL_NOT_ISSUED_CONSIGNMENT_DET (Origin, ConsignmentNo, MF_DATE, MF_Destination, MF_No, MF_PKTNO, MF_SLNO, ENTRY_TIME, TRAN_DATE)
VALUES ('MAA', 53250008, '@DAY2@', 'IXZ', 32501, 1, 5, '09:06:00', '@DAY2@ 09:06:00.000');
