-- Monthly database: the booking-type statements' index of a type's days by branch and
-- mode carries what the cumulative and staff-wise statements read (the live mark, the
-- booking mode, the pickup staff and the amount), so a type's month is summed from the
-- index alone. Read a booking row each, a month of a million bookings' 40,000 Orvane rows
-- lie each on a page of its own: on PostgreSQL 29,000 pages, more than the server's
-- buffers hold, so each statement read them again from the system every time (the
-- staff-wise 0.22 s, six times a month of a quarter of the size); from the index, 400
-- pages and 40-50 ms. (SQLite drops no column an index holds: a change that drops one
-- of these drops this index first.)
DROP INDEX ix_Stmt_TypeGroups;
CREATE INDEX ix_Stmt_TypeGroups ON Invoice (BOOKING_TYPE, BookingDate, BranchCode, TransactionMode, CancelStatus, BookingMode, PickUp, Amount);
