-- Monthly database (PostgreSQL): the booking-type statements' index also carries the
-- number, city code, party and weight of each booking, so a type's detailed statement
-- (a line a booking) is read from the index alone as its sums are. Read a booking row
-- each, a month of a million bookings' 38,600 Orvane lines lie each on a page of its own,
-- more than the server's buffers hold, so the month's detailed statement read them
-- again from the system every time: 15-24 ms at 250,000 bookings, 154-172 ms at a
-- million (7 to 10 times); from the index, 142 and 549 buffers, 3-6 ms and 25-60 ms.
-- The entries of the bench's month of a million take 104 MB instead of 76 MB. SQLite
-- reads the rows through its memory map and keeps its own index.
@PG@ DROP INDEX ix_Stmt_TypeGroups;
@PG@ CREATE INDEX ix_Stmt_TypeGroups ON Invoice (BOOKING_TYPE, BookingDate, BranchCode, TransactionMode, CancelStatus, BookingMode, PickUp, Amount) INCLUDE (ConsignmentNo, CityCode, PartyCode, Weight);
