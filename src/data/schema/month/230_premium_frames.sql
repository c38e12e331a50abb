-- The premium counter's print frames list the day's bookings of one operator and machine
-- by their print mark (the POD run, the reprint's numbers of the day).
CREATE INDEX ix_Invoice_DayOperatorMachine ON Invoice (BookingDate, Booked_By, MachineID, PrintStatus);
