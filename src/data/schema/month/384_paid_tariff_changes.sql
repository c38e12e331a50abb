-- Monthly database (SQLite): a count of the changes to the paid tariff rows, one up for
-- every row inserted, updated or deleted, by any connection (the triggers below). The
-- paid tariff look-up reads it first and keeps the row it found while the count is
-- unchanged, so a counter does not read and price the same rows again for each booking
-- (about a fifth of a booking's work), and a tariff loaded by another PC or tool is in
-- force at the next booking. PostgreSQL reads the rows each time.
@SQLITE@ CREATE TABLE IF NOT EXISTS paid_tariff_changes (id INTEGER PRIMARY KEY CHECK (id = 1), changes INTEGER NOT NULL);
@SQLITE@ INSERT OR IGNORE INTO paid_tariff_changes (id, changes) VALUES (1, 0);
@SQLITE@ CREATE TRIGGER IF NOT EXISTS tr_paid_tariff_inserted AFTER INSERT ON TBL_PAID_TARIFF BEGIN UPDATE paid_tariff_changes SET changes = changes + 1 WHERE id = 1; END;
@SQLITE@ CREATE TRIGGER IF NOT EXISTS tr_paid_tariff_updated AFTER UPDATE ON TBL_PAID_TARIFF BEGIN UPDATE paid_tariff_changes SET changes = changes + 1 WHERE id = 1; END;
@SQLITE@ CREATE TRIGGER IF NOT EXISTS tr_paid_tariff_deleted AFTER DELETE ON TBL_PAID_TARIFF BEGIN UPDATE paid_tariff_changes SET changes = changes + 1 WHERE id = 1; END;
