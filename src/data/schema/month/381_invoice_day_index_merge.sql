-- Monthly database (SQLite): every index of Invoice is written by each booking's commit
-- (a page of the write-ahead log each, which the save's wait for the disk includes). Two
-- go: the premium counter's day index by operator and machine (no statement seeks a day's
-- bookings by operator; the day's reads go along the day's other indexes), and the POD
-- run's index of a day's unprinted bookings by branch and machine, whose columns now
-- follow the booking mode in the day index the day collection reports read: the POD run's
-- statements (the day, "Computer", Booked_Branch, PrintStatus 0, MachineID) seek it to the
-- machine, and the reports' (BookingDate, BookingMode) stay its first columns. PostgreSQL
-- keeps its own indexes.
@SQLITE@ DROP INDEX IF EXISTS ix_Invoice_DayOperatorMachine;
@SQLITE@ DROP INDEX IF EXISTS ix_Invoice_PodRun;
@SQLITE@ DROP INDEX IF EXISTS ix_Invoice_DateMode;
@SQLITE@ CREATE INDEX ix_Invoice_DateMode ON Invoice (BookingDate, BookingMode, Booked_Branch, PrintStatus, MachineID);
