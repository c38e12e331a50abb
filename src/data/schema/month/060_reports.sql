-- Monthly booking database: what the statements and daily summaries read.
-- Statements select a transaction mode over a range of booking days, the daily
-- reports a branch's day, the cancel report a day's cancelled rows.
CREATE INDEX ix_Invoice_ModeDate ON Invoice (TransactionMode, BookingDate);
CREATE INDEX ix_Invoice_DateNo ON Invoice (BookingDate, ConsignmentNo);
CREATE INDEX ix_Invoice_PartyDate ON Invoice (PartyCode, BookingDate);
