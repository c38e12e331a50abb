-- Monthly database: the automatic-number counter proposes this machine's highest
-- "Computer" number of the month at New.
CREATE INDEX ix_Invoice_MachineNo ON Invoice (MachineID, BookingMode, MainStatus, ConsignmentNo);
