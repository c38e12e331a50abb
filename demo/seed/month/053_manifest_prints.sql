-- Manifest print front-ends demo: Kavaratti's open HOTC packets and open bulk packets of two
-- other counters (the HOTC and bulk print screens take every counter's).
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'KVT', 53100001, 'RWK', 1, 11, 0, 'HOTC', 'Normal', 0.25, 'HOTC', 'ANIL', 'MO', '10:01:00', 'CLERK', '@DAY0@ 10:01:00', 'COUNTER-5', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'KVT', 53100002, 'RWK', 2, 11, 0, 'HOTC', 'Normal', 0.25, 'HOTC', 'ANIL', 'MO', '10:02:00', 'CLERK', '@DAY0@ 10:02:00', 'COUNTER-5', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'KVT', 53100003, 'MAA', 1, 12, 0, 'HOTC', 'Normal', 0.25, 'HOTC FWD', 'ANIL', 'MO', '10:01:00', 'CLERK', '@DAY0@ 10:01:00', 'COUNTER-6', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'KVT', 53100011, 'RWK', 1, 11, 0, 'Computer', 'Bulk', 0.25, NULL, 'ANIL', 'MO', '10:01:00', 'CLERK', '@DAY0@ 10:01:00', 'COUNTER-5', 0);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY0@', 'KVT', 53100012, 'RWK', 1, 12, 0, 'Computer', 'Bulk', 0.25, NULL, 'ANIL', 'MO', '10:01:00', 'CLERK', '@DAY0@ 10:01:00', 'COUNTER-6', 0);
