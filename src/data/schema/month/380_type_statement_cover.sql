-- Monthly database: the booking-type statements' index of a type's days by branch and
-- mode carries what the cumulative and staff-wise statements read (the live mark, the
-- booking mode, the pickup staff and the amount), so a type's month is summed from the
-- index alone. Read a booking row each, a month of a million bookings' 40,000 Orvane rows
-- lay each on a page of its own: on PostgreSQL 29,000 pages, more than the server's
-- buffers hold, so the staff-wise statement read them all again each time (0.27-1.6 s,
-- 13x a month of a quarter of the size); from the index, 400 pages and 15-25 ms.
DROP INDEX ix_Stmt_TypeGroups;
CREATE INDEX ix_Stmt_TypeGroups ON Invoice (BOOKING_TYPE, BookingDate, BranchCode, TransactionMode, CancelStatus, BookingMode, PickUp, Amount);
