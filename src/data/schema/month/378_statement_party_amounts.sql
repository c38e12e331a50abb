-- Monthly database: the statements' index of a branch's bookings by mode, party and day
-- carries each booking's amount, so the account-party outstanding sums a month's
-- account-party bookings from the index alone. Read a booking row each, a branch's
-- 200,000 of a month of a million bookings took 0.3 s on SQLite and 1.1-1.9 s on
-- PostgreSQL, growing faster than the month (the rows lie across the whole table, and on
-- PostgreSQL its pages outgrow the server's buffers); from the index, 40-60 ms and
-- 0.17 s. The index's other reads stop before the amount. One number more in an entry
-- each booking writes.
DROP INDEX ix_Invoice_BranchModeParty;
CREATE INDEX ix_Invoice_BranchModeParty ON Invoice (BranchCode, TransactionMode, PartyCode, BookingDate, Amount);
