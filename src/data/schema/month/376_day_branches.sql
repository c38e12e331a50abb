-- Monthly database: the branches that booked on a day, read from the index alone (the daily
-- collection report fills its branch list from them as it opens and on the date's Enter:
-- a day of a month of a million bookings is some 30,000 rows, each read from the table
-- without it, 0.35 s on PostgreSQL).
CREATE INDEX ix_Invoice_DayBranches ON Invoice (BookingDate, BookingMode, BranchCode, Booked_Branch);
