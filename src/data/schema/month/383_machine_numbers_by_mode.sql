-- Monthly database (SQLite): the mass booking screen's proposed number (a machine's highest
-- of any mode) is read from the machine's numbers by mode, one seek a mode
-- (ix_Invoice_MachineModeNo), so the index of the machine's numbers alone goes: one index
-- page fewer in each booking's commit. PostgreSQL keeps it.
@SQLITE@ DROP INDEX IF EXISTS ix_Invoice_MachineLastNo;
