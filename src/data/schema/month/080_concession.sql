-- Monthly database: what the concession counter reads and leaves besides the booking
-- row: serviceable pincodes by area, SMS and COD masters, the weight rows of
-- manifested consignments, pincodes booked outside the service area and the queue of
-- e-invoice requests of paid bookings with a customer GST number.

-- Serviceable pincodes: one row per area and origin of a pincode. DOC_DELVY "DAILY"
-- (also stored as "DALIY") is daily document delivery.
CREATE TABLE TBL_ZIPCODE_MASTER (
    ZIPCODE_ID @ID@,
    PINCODE BIGINT NOT NULL,
    ORIGIN_CODE @CI@ NOT NULL,
    AREA_NAME VARCHAR(60),
    ACTIVE_STATUS SMALLINT NOT NULL DEFAULT 1,
    DOC_STATUS SMALLINT NOT NULL DEFAULT 1,
    DOC_DELVY VARCHAR(30),
    NONDOC_STATUS SMALLINT NOT NULL DEFAULT 1,
    NONDOC_DELVY VARCHAR(30)
);
CREATE INDEX ix_TBL_ZIPCODE_MASTER_Pincode ON TBL_ZIPCODE_MASTER (PINCODE, ACTIVE_STATUS, AREA_NAME);
CREATE INDEX ix_TBL_ZIPCODE_MASTER_Origin ON TBL_ZIPCODE_MASTER (ORIGIN_CODE);

-- Destination cities whose consignees get an SMS.
CREATE TABLE TBL_SMS_CITY_MASTER (
    CityCode @CI@ NOT NULL PRIMARY KEY
);

-- Cities that take COD bookings, with the fixed COD charge.
CREATE TABLE TBL_COD_City_Master (
    CityCode @CI@ NOT NULL,
    COD_Rate NUMERIC(10,2) NOT NULL DEFAULT 0,
    Active_Status SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX ix_TBL_COD_City_Master_City ON TBL_COD_City_Master (CityCode, Active_Status);

-- Account parties that may book COD: "Fixed" takes the city's charge, any other type
-- COD_Rate percent of the invoice amount.
CREATE TABLE TBL_COD_Party_Master (
    PartyCode @CI@ NOT NULL,
    BranchCode @CI@,
    Charge_Type VARCHAR(20) NOT NULL DEFAULT 'Fixed',
    COD_Rate NUMERIC(10,2) NOT NULL DEFAULT 0,
    Active_Status SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX ix_TBL_COD_Party_Master_Party ON TBL_COD_Party_Master (PartyCode, Active_Status);

-- How the weight of a manifested consignment was taken. Writers insert the eight
-- values in this column order.
CREATE TABLE TBL_MANIFEST_WEIGHT_DET (
    ManifestDate TIMESTAMP,
    OriginCode @CI@,
    ConsignmentNo BIGINT NOT NULL,
    Weight_Type VARCHAR(20),
    CreateDate VARCHAR(30),
    CreateUser VARCHAR(50),
    MachineID VARCHAR(100),
    Status SMALLINT DEFAULT 0
);
CREATE INDEX ix_TBL_MANIFEST_WEIGHT_DET_Consign ON TBL_MANIFEST_WEIGHT_DET (ConsignmentNo);

-- Bookings to pincodes the zip-code master does not know, for the service team.
CREATE TABLE TBL_NO_SERVICE_PINCODE (
    ConsignmentNo BIGINT NOT NULL PRIMARY KEY,
    PINCODE BIGINT NOT NULL,
    CreateUser VARCHAR(50),
    CreateDate TIMESTAMP NOT NULL DEFAULT @NOW@
);
CREATE INDEX ix_TBL_NO_SERVICE_PINCODE_Pincode ON TBL_NO_SERVICE_PINCODE (PINCODE);

-- E-invoice requests of paid bookings with a customer GST number, oldest first. The
-- sender marks a request done (STATUS 1) when it has filled Invoice.API_STATUS/GST_IRN.
CREATE TABLE TBL_GST_EINVOICE_QUEUE (
    QUEUE_ID @ID@,
    ConsignmentNo BIGINT NOT NULL,
    BookingDate TIMESTAMP,
    STATUS SMALLINT NOT NULL DEFAULT 0,
    ATTEMPTS INTEGER NOT NULL DEFAULT 0,
    LAST_ERROR VARCHAR(400),
    QUEUE_DATETIME TIMESTAMP NOT NULL DEFAULT @NOW@
);
CREATE UNIQUE INDEX ux_TBL_GST_EINVOICE_QUEUE_Consign ON TBL_GST_EINVOICE_QUEUE (ConsignmentNo);
CREATE INDEX ix_TBL_GST_EINVOICE_QUEUE_Status ON TBL_GST_EINVOICE_QUEUE (STATUS, QUEUE_ID);
