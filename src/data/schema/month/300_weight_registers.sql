-- Monthly database: the HOTC weight register and the booked-documents weight register.
-- One row per weighed consignment and manifest date, serial-numbered 1..n within the
-- date over all machines. A serial is taken and its row inserted in one transaction
-- under a lock of the date; a delete closes the serials up in the same transaction.
-- Rows written before the register kept dates have a Null ManifestDate (the scanner
-- manifests still read their weights by origin and number).
ALTER TABLE HotcWeight ADD COLUMN ManifestDate DATE;
ALTER TABLE HotcWeight ADD COLUMN SerialNo INTEGER;
ALTER TABLE HotcWeight ADD COLUMN NoOfPcs INTEGER;
ALTER TABLE HotcWeight ADD COLUMN Remarks VARCHAR(100);
ALTER TABLE HotcWeight ADD COLUMN CityCode @CI@;
ALTER TABLE HotcWeight ADD COLUMN EntryTime VARCHAR(8);
ALTER TABLE HotcWeight ADD COLUMN MachineId VARCHAR(100);
ALTER TABLE HotcWeight ADD COLUMN CreateUser VARCHAR(50);
ALTER TABLE HotcWeight ADD COLUMN CreateDate TIMESTAMP;
ALTER TABLE HotcWeight ADD COLUMN BRANCHCODE @CI@;
ALTER TABLE HotcWeight ADD COLUMN HUB_CODE @CI@;
ALTER TABLE HotcWeight ADD COLUMN ModiUser VARCHAR(50);
ALTER TABLE HotcWeight ADD COLUMN ModiDate TIMESTAMP;
CREATE UNIQUE INDEX ux_HotcWeight_Serial ON HotcWeight (ManifestDate, SerialNo);
CREATE UNIQUE INDEX ux_HotcWeight_Consign ON HotcWeight (ManifestDate, Origin, ConsignmentNo);

CREATE TABLE BookingDocWeight (
    BookingDocWeightId @ID@,
    ManifestDate DATE NOT NULL,
    SerialNo INTEGER NOT NULL,
    Origin @CI@ NOT NULL,
    ConsignmentNo BIGINT NOT NULL,
    Weight NUMERIC(12,3) NOT NULL DEFAULT 0,
    Remarks VARCHAR(100),
    EntryTime VARCHAR(8),
    MachineId VARCHAR(100),
    CreateUser VARCHAR(50),
    CreateDate TIMESTAMP
);
CREATE UNIQUE INDEX ux_BookingDocWeight_Serial ON BookingDocWeight (ManifestDate, SerialNo);
CREATE UNIQUE INDEX ux_BookingDocWeight_Consign ON BookingDocWeight (ManifestDate, Origin, ConsignmentNo);

-- Hubs' display names printed on the piece and consignment labels; kept on the server.
CREATE TABLE tbl_Van_Hub_Mapping (
    HubCode @CI@ NOT NULL PRIMARY KEY,
    Disp_Name VARCHAR(50)
);
