-- The open packet a consignment joins (ManifestNo 0) is looked for by date, destination,
-- machine and mode from the highest packet down: with only the packet index, a packet
-- just numbered sends that search through every closed row of the machine's day.
CREATE INDEX ix_Manifest_OpenPacket ON Manifest (ManifestDate, Destination, MachineID, ManifestMode, PacketNo) WHERE ManifestNo = 0;
