-- A packet is numbered, printed and renumbered by its date, destination, mode and packet
-- number without a machine condition (packet numbers are unique across machines): the
-- older packet index has MachineID before PacketNo, so on a busy destination those
-- statements read every row of its day.
CREATE INDEX ix_Manifest_PacketKey ON Manifest (ManifestDate, Destination, ManifestMode, PacketNo);
