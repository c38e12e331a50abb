-- Monthly database: a machine's highest number of the month, whatever its booking mode (the
-- mass booking screen proposes the next one as it opens and after each save). Without it
-- the server walks the numbers from the top until it meets one of the machine's, the whole
-- month for a machine that booked nothing yet (0.6 s in a month of a million bookings).
CREATE INDEX ix_Invoice_MachineLastNo ON Invoice (MachineID, ConsignmentNo);
