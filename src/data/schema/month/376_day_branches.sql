-- Monthly database (PostgreSQL): the branches that booked on a day, read from the index
-- alone (the daily collection report fills its branch list from them as it opens and on
-- the date's Enter: a day of a month of a million bookings is some 30,000 rows, each read
-- from the table without it, 0.35 s to open, 0.42 s at the date's Enter). SQLite reads
-- them in 0.2 s through ix_Invoice_DateMode and keeps its commits free of one more index.
@PG@ CREATE INDEX ix_Invoice_DayBranches ON Invoice (BookingDate, BookingMode, BranchCode, Booked_Branch);
