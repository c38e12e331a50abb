-- Monthly database (SQLite): the correction grid's index of a branch's days by mode also
-- carries the live mark and the amount, so the booking-type cumulative statement with no type
-- chosen (a month's bookings summed by day, branch and mode) is read from the index alone.
-- Its runs of days walked the index for the groups' order and read each booking's row for
-- the two: 0.55-0.7 s of the engine's time for each half of a month of a million
-- bookings, against 0.07 s from the index (0.16 s until the month's statistics name the
-- index's branches, when the index is walked whole). The index's seeks stay as they were.
-- An existing month builds it again when the program first opens it (about 2 s for a
-- million bookings). (SQLite drops no column an index holds: a change that drops one of
-- these drops this index first.)
@SQLITE@ DROP INDEX ix_Invoice_Correction;
@SQLITE@ CREATE INDEX ix_Invoice_Correction ON Invoice (BranchCode, BookingDate, TransactionMode, InvBillUpdate, CancelStatus, Amount);
