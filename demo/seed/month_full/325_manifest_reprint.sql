-- The manifest reprint's days before today: printed, numbered packets of two dates (two
-- Port Blair packets two days back; a HOTC and a Manual manifest yesterday, the Manual one
-- found only by its number) and Ernakulam's manifest 32505, which a branch does not find.
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY2@', 'IXZ', 53250001, 'RWK', 1, 1, 32501, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '09:01:00', 'CLERK', '@DAY2@ 09:01:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY2@', 'IXZ', 53250002, 'RWK', 2, 1, 32501, 'Computer', 'Normal', 0.25, 'FWD', 'ANIL', 'MO', '09:02:00', 'CLERK', '@DAY2@ 09:02:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY2@', 'IXZ', 53250003, 'RWK', 3, 1, 32501, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '09:03:00', 'CLERK', '@DAY2@ 09:03:00', 'COUNTER-2', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY2@', 'IXZ', 53250011, 'RWK', 1, 2, 32502, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '09:01:00', 'CLERK', '@DAY2@ 09:01:00', 'COUNTER-3', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY2@', 'IXZ', 53250012, 'RWK', 2, 2, 32502, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'MO', '09:02:00', 'CLERK', '@DAY2@ 09:02:00', 'COUNTER-3', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY1@', 'KVT', 53250021, 'RWK', 1, 1, 32503, 'HOTC', 'Normal', 0.25, 'HOTC', 'ANIL', 'MO', '09:01:00', 'CLERK', '@DAY1@ 09:01:00', 'COUNTER-5', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY1@', 'KVT', 53250022, 'RWK', 2, 1, 32503, 'HOTC', 'Normal', 0.25, 'HOTC', 'ANIL', 'MO', '09:02:00', 'CLERK', '@DAY1@ 09:02:00', 'COUNTER-5', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY1@', 'TCR', 53250031, 'RWK', 1, 1, 32504, 'Manual', 'Normal', 0.25, NULL, 'ANIL', 'MO', '09:01:00', 'CLERK', '@DAY1@ 09:01:00', 'COUNTER-6', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY1@', 'TCR', 53250032, 'RWK', 2, 1, 32504, 'Manual', 'Normal', 0.25, NULL, 'ANIL', 'MO', '09:02:00', 'CLERK', '@DAY1@ 09:02:00', 'COUNTER-6', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY1@', 'TCR', 53250041, 'RWK', 1, 2, 32505, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'EKM', '09:01:00', 'CLERK', '@DAY1@ 09:01:00', 'COUNTER-6', 1);
INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType,
    Weight, Remarks, ManifestBy, BranchCode, EntryTime, CreateUser, CreateDate, MachineID, PrintStatus)
VALUES ('@DAY1@', 'TCR', 53250042, 'RWK', 2, 2, 32505, 'Computer', 'Normal', 0.25, NULL, 'ANIL', 'EKM', '09:02:00', 'CLERK', '@DAY1@ 09:02:00', 'COUNTER-6', 1);
