-- The collection reports read a day's counter bookings by booking mode.
CREATE INDEX ix_Invoice_DateMode ON Invoice (BookingDate, BookingMode);
