-- The POD run of the concession counter: one machine's unprinted bookings of a day.
CREATE INDEX ix_Invoice_PodRun ON Invoice (BookingDate, Booked_Branch, PrintStatus, MachineID);
