-- The outgoing manifest reports' day (the cut sheets, summaries, details): packets of
-- several hubs (COK, MAA, TVM, BLR), open (number 0) and numbered, in the modes Computer,
-- HOTC (remarks "HOTC FWD"/"HOTC RTN"), Manual and Auto, by two machines and two users;
-- a Computer packet whose remark begins with HOTC, and ZZX, a destination without a city row.
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640001, 'RWK', 1, 1, 0, 'Computer', 'Normal', 0.5, NULL, 'ANIL', 'MO', '09:01:00', 'CLERK', '@DAY0@ 09:01:00', 'COUNTER-1', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640002, 'RWK', 2, 1, 0, 'Computer', 'Normal', 0.5, NULL, 'ANIL', 'MO', '09:02:00', 'CLERK', '@DAY0@ 09:02:00', 'COUNTER-1', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640003, 'RWK', 3, 1, 0, 'Computer', 'Normal', 0.5, NULL, 'ANIL', 'MO', '09:03:00', 'CLERK', '@DAY0@ 09:03:00', 'COUNTER-1', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640004, 'RWK', 1, 1, 64001, 'Computer', 'Normal', 0.75, NULL, 'ANIL', 'MO', '09:04:00', 'CLERK', '@DAY0@ 09:04:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640005, 'RWK', 2, 1, 64001, 'Computer', 'Normal', 0.75, NULL, 'ANIL', 'MO', '09:05:00', 'CLERK', '@DAY0@ 09:05:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640006, 'RWK', 3, 1, 64001, 'Computer', 'Normal', 0.75, NULL, 'ANIL', 'MO', '09:06:00', 'CLERK', '@DAY0@ 09:06:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640007, 'RWK', 4, 1, 64001, 'Computer', 'Normal', 0.75, NULL, 'ANIL', 'MO', '09:07:00', 'CLERK', '@DAY0@ 09:07:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640008, 'RWK', 1, 1, 64002, 'Computer', 'Normal', 1.2, NULL, 'ANIL', 'MO', '09:08:00', 'ADMIN', '@DAY0@ 09:08:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640009, 'RWK', 2, 1, 64002, 'Computer', 'Normal', 1.2, NULL, 'ANIL', 'MO', '09:09:00', 'ADMIN', '@DAY0@ 09:09:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640010, 'RWK', 1, 1, 64003, 'HOTC', 'Normal', 2.5, 'HOTC FWD', 'ANIL', 'MO', '09:10:00', 'ADMIN', '@DAY0@ 09:10:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640011, 'RWK', 2, 1, 64003, 'HOTC', 'Normal', 2.5, 'HOTC FWD', 'ANIL', 'MO', '09:11:00', 'ADMIN', '@DAY0@ 09:11:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'COK', 50640012, 'RWK', 3, 1, 64003, 'HOTC', 'Normal', 2.5, 'HOTC FWD', 'ANIL', 'MO', '09:12:00', 'ADMIN', '@DAY0@ 09:12:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'ALV', 50640013, 'RWK', 1, 1, 64004, 'HOTC', 'Normal', 1.1, 'HOTC RTN', 'ANIL', 'MO', '09:13:00', 'ADMIN', '@DAY0@ 09:13:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'ALV', 50640014, 'RWK', 2, 1, 64004, 'HOTC', 'Normal', 1.1, 'HOTC RTN', 'ANIL', 'MO', '09:14:00', 'ADMIN', '@DAY0@ 09:14:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'ALV', 50640015, 'RWK', 1, 1, 0, 'HOTC', 'Normal', 0.9, 'HOTC FWD', 'ANIL', 'MO', '09:15:00', 'ADMIN', '@DAY0@ 09:15:00', 'COUNTER-2', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640016, 'RWK', 1, 1, 64005, 'Manual', 'Normal', 0.4, NULL, 'ANIL', 'MO', '09:16:00', 'CLERK', '@DAY0@ 09:16:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640017, 'RWK', 2, 1, 64005, 'Manual', 'Normal', 0.4, NULL, 'ANIL', 'MO', '09:17:00', 'CLERK', '@DAY0@ 09:17:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640018, 'RWK', 3, 1, 64005, 'Manual', 'Normal', 0.4, NULL, 'ANIL', 'MO', '09:18:00', 'CLERK', '@DAY0@ 09:18:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'IDK', 50640019, 'RWK', 1, 1, 64006, 'Auto', 'Normal', 0.3, NULL, 'ANIL', 'MO', '09:19:00', 'CLERK', '@DAY0@ 09:19:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'IDK', 50640020, 'RWK', 2, 1, 64006, 'Auto', 'Normal', 0.3, NULL, 'ANIL', 'MO', '09:20:00', 'CLERK', '@DAY0@ 09:20:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'MAA', 50640021, 'RWK', 1, 1, 64007, 'Computer', 'Normal', 0.6, NULL, 'ANIL', 'MO', '09:21:00', 'ADMIN', '@DAY0@ 09:21:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'MAA', 50640022, 'RWK', 2, 1, 64007, 'Computer', 'Normal', 0.6, NULL, 'ANIL', 'MO', '09:22:00', 'ADMIN', '@DAY0@ 09:22:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'MAA', 50640023, 'RWK', 3, 1, 64007, 'Computer', 'Normal', 0.6, NULL, 'ANIL', 'MO', '09:23:00', 'ADMIN', '@DAY0@ 09:23:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'MAA', 50640024, 'RWK', 4, 1, 64007, 'Computer', 'Normal', 0.6, NULL, 'ANIL', 'MO', '09:24:00', 'ADMIN', '@DAY0@ 09:24:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'MAA', 50640025, 'RWK', 5, 1, 64007, 'Computer', 'Normal', 0.6, NULL, 'ANIL', 'MO', '09:25:00', 'ADMIN', '@DAY0@ 09:25:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'MAA', 50640026, 'RWK', 1, 1, 64008, 'HOTC', 'Normal', 3.25, 'HOTC FWD', 'ANIL', 'MO', '09:26:00', 'ADMIN', '@DAY0@ 09:26:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'MAA', 50640027, 'RWK', 2, 1, 64008, 'HOTC', 'Normal', 3.25, 'HOTC FWD', 'ANIL', 'MO', '09:27:00', 'ADMIN', '@DAY0@ 09:27:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'CBE', 50640028, 'RWK', 1, 1, 0, 'Manual', 'Normal', 0.8, NULL, 'ANIL', 'MO', '09:28:00', 'CLERK', '@DAY0@ 09:28:00', 'COUNTER-1', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'CBE', 50640029, 'RWK', 2, 1, 0, 'Manual', 'Normal', 0.8, NULL, 'ANIL', 'MO', '09:29:00', 'CLERK', '@DAY0@ 09:29:00', 'COUNTER-1', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TVM', 50640030, 'RWK', 1, 1, 64009, 'Auto', 'Normal', 1.0, NULL, 'ANIL', 'MO', '09:30:00', 'ADMIN', '@DAY0@ 09:30:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TVM', 50640031, 'RWK', 2, 1, 64009, 'Auto', 'Normal', 1.0, NULL, 'ANIL', 'MO', '09:31:00', 'ADMIN', '@DAY0@ 09:31:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TVM', 50640032, 'RWK', 3, 1, 64009, 'Auto', 'Normal', 1.0, NULL, 'ANIL', 'MO', '09:32:00', 'ADMIN', '@DAY0@ 09:32:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'BLR', 50640033, 'RWK', 1, 1, 64010, 'Computer', 'Normal', 0.5, 'HOTC FWD', 'ANIL', 'MO', '09:33:00', 'CLERK', '@DAY0@ 09:33:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'BLR', 50640034, 'RWK', 2, 1, 64010, 'Computer', 'Normal', 0.5, 'HOTC FWD', 'ANIL', 'MO', '09:34:00', 'CLERK', '@DAY0@ 09:34:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'ZZX', 50640035, 'RWK', 1, 1, 64011, 'Computer', 'Normal', 0.7, NULL, 'ANIL', 'MO', '09:35:00', 'CLERK', '@DAY0@ 09:35:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'ZZX', 50640036, 'RWK', 2, 1, 64011, 'Computer', 'Normal', 0.7, NULL, 'ANIL', 'MO', '09:36:00', 'CLERK', '@DAY0@ 09:36:00', 'COUNTER-1', 1);
-- A second packet of fifteen to TCR: the day's details run to a second page.
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640041, 'RWK', 1, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:00:00', 'CLERK', '@DAY0@ 10:00:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640042, 'RWK', 2, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:01:00', 'CLERK', '@DAY0@ 10:01:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640043, 'RWK', 3, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:02:00', 'CLERK', '@DAY0@ 10:02:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640044, 'RWK', 4, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:03:00', 'CLERK', '@DAY0@ 10:03:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640045, 'RWK', 5, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:04:00', 'CLERK', '@DAY0@ 10:04:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640046, 'RWK', 6, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:05:00', 'CLERK', '@DAY0@ 10:05:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640047, 'RWK', 7, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:06:00', 'CLERK', '@DAY0@ 10:06:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640048, 'RWK', 8, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:07:00', 'CLERK', '@DAY0@ 10:07:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640049, 'RWK', 9, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:08:00', 'CLERK', '@DAY0@ 10:08:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640050, 'RWK', 10, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:09:00', 'CLERK', '@DAY0@ 10:09:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640051, 'RWK', 11, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:10:00', 'CLERK', '@DAY0@ 10:10:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640052, 'RWK', 12, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:11:00', 'CLERK', '@DAY0@ 10:11:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640053, 'RWK', 13, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:12:00', 'CLERK', '@DAY0@ 10:12:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640054, 'RWK', 14, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:13:00', 'CLERK', '@DAY0@ 10:13:00', 'COUNTER-1', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'TCR', 50640055, 'RWK', 15, 2, 64012, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '10:14:00', 'CLERK', '@DAY0@ 10:14:00', 'COUNTER-1', 1);
-- The regional office's outgoing consignments of the day (one to a destination without a city row).
INSERT INTO tbl_RO_Outgoing_Details (MFDate, Origin, ConsignNo, Destination, Weight, Amount) VALUES ('@DAY0@', 'RWK', 50649001, 'COK', 0.5, 60.00);
INSERT INTO tbl_RO_Outgoing_Details (MFDate, Origin, ConsignNo, Destination, Weight, Amount) VALUES ('@DAY0@', 'RWK', 50649002, 'COK', 2.75, 180.00);
INSERT INTO tbl_RO_Outgoing_Details (MFDate, Origin, ConsignNo, Destination, Weight, Amount) VALUES ('@DAY0@', 'TCR', 50649003, 'MAA', 1.2, 150.50);
INSERT INTO tbl_RO_Outgoing_Details (MFDate, Origin, ConsignNo, Destination, Weight, Amount) VALUES ('@DAY0@', 'RWK', 50649004, 'ZZX', 4.0, 320.00);
-- The weight types of the day's scans: the scale's ("Automatic") and typed ("Manual").
INSERT INTO TBL_MANIFEST_WEIGHT_DET (ManifestDate, OriginCode, ConsignmentNo, WeightType, CreateDate, CreateUser, MachineID, Status) VALUES ('@DAY0@', 'RWK', 50640004, 'Automatic', '@DAY0@ 09:04:00', 'CLERK', 'COUNTER-1', 0);
INSERT INTO TBL_MANIFEST_WEIGHT_DET (ManifestDate, OriginCode, ConsignmentNo, WeightType, CreateDate, CreateUser, MachineID, Status) VALUES ('@DAY0@', 'RWK', 50640005, 'Automatic', '@DAY0@ 09:05:00', 'CLERK', 'COUNTER-1', 0);
INSERT INTO TBL_MANIFEST_WEIGHT_DET (ManifestDate, OriginCode, ConsignmentNo, WeightType, CreateDate, CreateUser, MachineID, Status) VALUES ('@DAY0@', 'RWK', 50640006, 'Automatic', '@DAY0@ 09:06:00', 'CLERK', 'COUNTER-1', 0);
INSERT INTO TBL_MANIFEST_WEIGHT_DET (ManifestDate, OriginCode, ConsignmentNo, WeightType, CreateDate, CreateUser, MachineID, Status) VALUES ('@DAY0@', 'RWK', 50640008, 'Manual', '@DAY0@ 09:08:00', 'ADMIN', 'COUNTER-2', 0);
INSERT INTO TBL_MANIFEST_WEIGHT_DET (ManifestDate, OriginCode, ConsignmentNo, WeightType, CreateDate, CreateUser, MachineID, Status) VALUES ('@DAY0@', 'RWK', 50640010, 'Manual', '@DAY0@ 09:10:00', 'ADMIN', 'COUNTER-2', 0);
INSERT INTO TBL_MANIFEST_WEIGHT_DET (ManifestDate, OriginCode, ConsignmentNo, WeightType, CreateDate, CreateUser, MachineID, Status) VALUES ('@DAY0@', 'RWK', 50640026, 'Manual', '@DAY0@ 09:26:00', 'ADMIN', 'COUNTER-2', 0);
