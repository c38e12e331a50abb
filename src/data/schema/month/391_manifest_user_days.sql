-- Monthly database (SQLite): every index of Manifest is written by each manifest row's
-- commit (a page of the write-ahead log each, about 1.1 with its page splits). The index of
-- a day's users goes: the day's users and a user's rows (the entry-time and summary
-- reports, day reports only) are read from the day's rows by the indexes led by the day
-- (ix_Manifest_Consign, ix_Manifest_PacketKey), so a user's report reads what the same
-- report of the whole day reads: in a month of a million manifest rows (32,000 a day) the
-- day's summary takes 9-18 ms and its entry times by packet 30-68 ms. PostgreSQL keeps it.
@SQLITE@ DROP INDEX IF EXISTS ix_MfRep_ManifestUser;
