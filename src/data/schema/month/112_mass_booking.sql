-- Monthly database: the account parties' regional rates of the mass booking screen (per
-- half kilogram: the first, and each further started one) and the machine's numbers.
ALTER TABLE PartyMaster ADD COLUMN TN NUMERIC(14,2);
ALTER TABLE PartyMaster ADD COLUMN TN_Additional NUMERIC(14,2);
ALTER TABLE PartyMaster ADD COLUMN Kar_Ker NUMERIC(14,2);
ALTER TABLE PartyMaster ADD COLUMN Kar_Ker_Additional NUMERIC(14,2);
ALTER TABLE PartyMaster ADD COLUMN AP NUMERIC(14,2);
ALTER TABLE PartyMaster ADD COLUMN AP_Additional NUMERIC(14,2);
ALTER TABLE PartyMaster ADD COLUMN North NUMERIC(14,2);
ALTER TABLE PartyMaster ADD COLUMN North_Additional NUMERIC(14,2);
ALTER TABLE PartyMaster ADD COLUMN Local NUMERIC(14,2);
ALTER TABLE PartyMaster ADD COLUMN Local_Additional NUMERIC(14,2);
CREATE INDEX ix_Invoice_MachineModeNo ON Invoice (MachineID, BookingMode, ConsignmentNo);
