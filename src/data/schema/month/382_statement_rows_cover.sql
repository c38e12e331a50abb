-- Monthly database (PostgreSQL): the rows of a cash sender's and of a party's statements
-- kept together, each in an index that carries what the statement, its print and its
-- page count read, so a month's statement is read from the index alone. Read a booking
-- row each, a sender's 25,000 rows of a month of a million bookings lie on 25,000 of the
-- table's 29,500 pages, more than the server's buffers hold: each statement read nearly
-- the whole table from the system again (the cash-sender print 116 ms at a million
-- bookings, 6.8 times a quarter of the month; the bulk-party print 190 ms, 3.6 times);
-- from the indexes, 39 ms and 148 ms, 2.2 and 3.7 times a quarter's.
-- Only the bookings those statements read (live, not keyed from a hand-written book; a
-- sender's paid ones, a party's of any mode) are in them: on the bench's month of a
-- million, 310,000 and 207,000 entries, 23 MB and 17 MB (the consignees' names, empty
-- there, add their length). SQLite reads the rows through its memory map and keeps its
-- own indexes.
@PG@ CREATE INDEX ix_Invoice_SenderRows ON Invoice (FromAddress1, BookingDate) INCLUDE (ConsignmentNo, ToAddress1, ToAddress2, CityCode, Weight, Amount) WHERE TransactionMode = 'Paid' AND CancelStatus = 0 AND BookingMode <> 'Manual';
@PG@ CREATE INDEX ix_Invoice_PartyRows ON Invoice (PartyCode, BookingDate) INCLUDE (ConsignmentNo, TransactionMode, ToAddress1, ToAddress2, CityCode, Weight, Amount) WHERE CancelStatus = 0 AND BookingMode <> 'Manual' AND PartyCode IS NOT NULL;
