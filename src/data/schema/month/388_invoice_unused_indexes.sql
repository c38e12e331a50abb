-- Monthly database (PostgreSQL): every index of Invoice is written by each booking's insert
-- inside the save's transaction. Five go that no statement's plan reads and no key or
-- constraint needs (SQLite dropped the same four by 371 and 383 and keeps its sender
-- index, the range its search by sender reads):
-- - the two equal indexes of the premium number: every look-up compares ORV_CONSIGNNO with
--   a number, which a row without one never matches, so ix_Invoice_PremiumSet (the
--   bookings that carry one, by that number and then their own) serves them all, in the
--   order of the numbers the premium scan reads;
-- - the machine's numbers alone: the mass booking's proposed number is read from the
--   machine's numbers by mode (ix_Invoice_MachineModeNo), and the rows without a mode from
--   ix_Invoice_MachineNo;
-- - the branch's days: ix_Invoice_Correction begins with the same two columns (BranchCode,
--   BookingDate) and serves the same seeks, the day's count of a branch from that index
--   alone;
-- - the sender's name in capitals in the server's own order: the search by sender compares
--   a prefix (UPPER(FromAddress1) LIKE 'AB%'), which only the pattern index
--   ix_Query_Invoice_SenderPrefix serves under the server's collation (under the C
--   collation it serves it too), and no statement compares or sorts the name in capitals
--   otherwise.
@PG@ DROP INDEX IF EXISTS ix_OrvInvoice_ConsignNo;
@PG@ DROP INDEX IF EXISTS ix_Invoice_OrvConsignNo;
@PG@ DROP INDEX IF EXISTS ix_Invoice_MachineLastNo;
@PG@ DROP INDEX IF EXISTS ix_Invoice_BranchDate;
@PG@ DROP INDEX IF EXISTS ix_Query_Invoice_SenderUpper;
