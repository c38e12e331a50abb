-- Monthly database (SQLite): every index of Invoice is written by each booking's commit
-- (a page of the write-ahead log each). The indexes another one serves as well go:
-- the two on the premium number (ix_Invoice_PremiumSet holds every booking that carries
-- one, and each look-up compares the number, which a row without one never matches), the
-- branch's days (ix_Invoice_Correction begins with BranchCode, BookingDate) and the
-- machine's numbers by status (the automatic counter's highest "Computer" number is found
-- from the top of ix_Invoice_MachineModeNo, its status read from the first rows).
@SQLITE@ DROP INDEX IF EXISTS ix_OrvInvoice_ConsignNo;
@SQLITE@ DROP INDEX IF EXISTS ix_Invoice_OrvConsignNo;
@SQLITE@ DROP INDEX IF EXISTS ix_Invoice_BranchDate;
@SQLITE@ DROP INDEX IF EXISTS ix_Invoice_MachineNo;
