-- Not-issued consignments of the demo's numbered Thrissur manifest 99001 (today's, which
-- the manifest cancel removes with it) and of an older manifest of the same number.
INSERT INTO TBL_NOT_ISSUED_CONSIGNMENT_DET (Origin, ConsignmentNo, MF_DATE, MF_Destination, MF_No, MF_PKTNO, MF_SLNO, ENTRY_TIME, TRAN_DATE)
VALUES ('RWK', 50510014, CURRENT_DATE, 'TCR', 99001, 1, 4, '08:33:00', '@DAY0@ 08:33:00.000');
INSERT INTO TBL_NOT_ISSUED_CONSIGNMENT_DET (Origin, ConsignmentNo, MF_DATE, MF_Destination, MF_No, MF_PKTNO, MF_SLNO, ENTRY_TIME, TRAN_DATE)
VALUES ('RWK', 50410014, '2020-01-15', 'TCR', 99001, 1, 1, '08:33:00', '2020-01-15 08:33:00.000');
