-- Monthly database: the senders' index puts the booking day after the sender, so a cash
-- sender's statement reads only its own days (a month in runs of days side by side: each
-- run read every booking of the sender's month and kept its own; a day read every paid
-- booking of the day, a month of a million bookings some 9,000, for the sender's few
-- hundred). The look-ups by sender alone read it as before.
DROP INDEX ix_Invoice_Sender;
CREATE INDEX ix_Invoice_Sender ON Invoice (FromAddress1, BookingDate);
