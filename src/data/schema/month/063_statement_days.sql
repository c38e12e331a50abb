-- A statement of a month is read a few days at a time side by side: the booking day
-- follows the branch, mode and party, so each run of days finds its own bookings.
DROP INDEX ix_Invoice_BranchModeParty;
CREATE INDEX ix_Invoice_BranchModeParty ON Invoice (BranchCode, TransactionMode, PartyCode, BookingDate);
