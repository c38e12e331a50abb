-- Monthly booking database: the booking row, the destination and pincode masters,
-- the party and rate masters, and the tariff and tax tables read by the booking
-- procedures and by this system's own server functions.

-- The booking row: one per consignment number (the key refuses a second one).
CREATE TABLE Invoice (
    ConsignmentNo BIGINT NOT NULL PRIMARY KEY,
    BookingDate TIMESTAMP,
    Destination VARCHAR(50),
    CityCode @CI@,
    Region @CI@,
    FromAddress1 VARCHAR(60), FromAddress2 VARCHAR(60), FromAddress3 VARCHAR(60),
    FromAddress4 VARCHAR(60), FromAddress5 VARCHAR(60),
    ToAddress1 VARCHAR(60), ToAddress2 VARCHAR(60), ToAddress3 VARCHAR(60),
    ToAddress4 VARCHAR(60), ToAddress5 VARCHAR(60),
    Weight NUMERIC(12,3),
    Amount NUMERIC(14,2),
    HubCode @CI@,
    TransactionMode VARCHAR(20),
    PartyCode @CI@,
    Pieces VARCHAR(10),
    DocumentType VARCHAR(10),
    Contain1 VARCHAR(40), Contain2 VARCHAR(40), Contain3 VARCHAR(40),
    ContainValue NUMERIC(16,2),
    BranchCode @CI@,
    BookingTime VARCHAR(20),
    EntryDate TIMESTAMP,
    BookingMode VARCHAR(20),
    DeliveryStatus VARCHAR(5) DEFAULT 'N',
    CreateUser VARCHAR(50),
    CreateDate TIMESTAMP,
    MachineID VARCHAR(100),
    Booked_Branch @CI@,
    Pincode BIGINT DEFAULT 0,
    Booked_By VARCHAR(60),
    -- status and bookkeeping
    CancelStatus SMALLINT NOT NULL DEFAULT 0,
    PrintStatus SMALLINT NOT NULL DEFAULT 0,
    MainStatus SMALLINT NOT NULL DEFAULT 1,
    ModiStatus SMALLINT DEFAULT 0,
    InvBillUpdate SMALLINT NOT NULL DEFAULT 0,
    Remarks VARCHAR(200),
    ModiUser VARCHAR(50),
    ModiDate TIMESTAMP,
    OBCShareAmount NUMERIC(14,2) DEFAULT 0,
    BrCorr_Amt NUMERIC(14,2),
    BrCorr_Status SMALLINT,
    CorrBranch @CI@,
    Appr_Status SMALLINT,
    Other_Rmks VARCHAR(100),
    -- full booking screens
    Weight_Type VARCHAR(20),
    BOOKING_TYPE VARCHAR(30),
    Pickup VARCHAR(60),
    SMS_Status SMALLINT,
    Emp_Code VARCHAR(30),
    COD_INV_AMOUNT NUMERIC(14,2),
    COD_CHARGES_AMOUNT NUMERIC(14,2),
    COD_CHARGE_TYPE VARCHAR(20),
    PACKING_TYPE VARCHAR(30),
    PACKING_CHARGE NUMERIC(14,2),
    CUST_GST_ID VARCHAR(20),
    IGST_STATUS SMALLINT,
    GTA_STATUS SMALLINT,
    MOBILE_No VARCHAR(20),
    CC_Priority SMALLINT,
    Ver_No VARCHAR(20),
    VOL_METRIC_STATUS SMALLINT,
    PAR_LENGTH NUMERIC(10,2), PAR_WIDTH NUMERIC(10,2), PAR_HEIGHT NUMERIC(10,2),
    VOL_WEIGHT NUMERIC(12,3),
    TOT_WEIGHT NUMERIC(12,3),
    ODA_CHARGE NUMERIC(14,2),
    SUB_BRANCHCODE @CI@,
    PAYMENT_TYPE VARCHAR(10),
    PAYMENT_REFNO VARCHAR(60),
    BOOKING_WEIGHT NUMERIC(12,3),
    DELIVERY_TYPE VARCHAR(40),
    RATE_TYPE VARCHAR(20),
    COMP_CODE VARCHAR(10),
    LOCAL_BOOKING_STATUS SMALLINT,
    -- premium service, international number, COD receipt
    ORV_CONSIGNNO BIGINT,
    ORV_ORIGIN VARCHAR(10),
    ORV_WEIGHT NUMERIC(12,3),
    COD_RECEIPT_NO VARCHAR(30),
    COD_UPDATE_STATUS SMALLINT,
    COD_UPDATE_USER VARCHAR(50),
    COD_UPDATE_DATETIME TIMESTAMP,
    COD_UPDATE_MACHINE VARCHAR(100),
    -- app copy
    PODDate TIMESTAMP, PODScanDate TIMESTAMP, PODRemarks VARCHAR(200),
    Book_Update SMALLINT DEFAULT 0, POD_Book_Update SMALLINT DEFAULT 0,
    Transfer_Status SMALLINT DEFAULT 0, Transfer_DateTime TIMESTAMP, Transfer_Branch @CI@,
    INS_STATUS SMALLINT DEFAULT 0, INSURANCE_STATUS SMALLINT DEFAULT 0, INSURE_AMOUNT NUMERIC(14,2) DEFAULT 0,
    EBNo_Upload_Date TIMESTAMP
);
-- The machine's next number: its last counted counter booking.
CREATE INDEX ix_Invoice_Machine ON Invoice (MachineID, BookingMode, MainStatus, BookingDate, BookingTime);
CREATE INDEX ix_Invoice_BranchDate ON Invoice (BranchCode, BookingDate);
CREATE INDEX ix_Invoice_Sender ON Invoice (FromAddress1);

CREATE TABLE RegionMaster (
    RegionCode @CI@ NOT NULL PRIMARY KEY,
    RegionName @CI@ NOT NULL
);

CREATE TABLE CityMaster (
    CityCode @CI@ NOT NULL PRIMARY KEY,
    CityName VARCHAR(50) NOT NULL,
    HubCode @CI@,
    Region @CI@,
    State VARCHAR(40),
    MF_Docs INTEGER,
    District VARCHAR(40),
    CONTACT_NO VARCHAR(40),
    ORV_CONTACT_NO VARCHAR(40)
);
CREATE INDEX ix_CityMaster_Name ON CityMaster (CityName);

-- Place names of the destinations; several names may map to one city.
CREATE TABLE ServiceCityMaster (
    SCityName @CI@ NOT NULL,
    CityCode @CI@ NOT NULL,
    PRIMARY KEY (SCityName, CityCode)
);
CREATE INDEX ix_ServiceCityMaster_City ON ServiceCityMaster (CityCode);

-- Post offices. SORT_CODE begins with the city code of the destination it belongs to.
CREATE TABLE TBL_PINCODE_MASTER (
    POST_ID BIGINT NOT NULL PRIMARY KEY,
    PINCODE VARCHAR(6),
    DISTRICT @CI@,
    POSTOFFICENAME VARCHAR(60),
    SORT_CODE @CI@,
    STATE VARCHAR(40)
);
CREATE INDEX ix_TBL_PINCODE_MASTER_Pin ON TBL_PINCODE_MASTER (PINCODE);
CREATE INDEX ix_TBL_PINCODE_MASTER_District ON TBL_PINCODE_MASTER (DISTRICT, PINCODE);
CREATE INDEX ix_TBL_PINCODE_MASTER_Sort ON TBL_PINCODE_MASTER (SORT_CODE);

-- Pincodes accepted at the counter although the pincode master lacked them.
CREATE TABLE tbl_Missing_pincode (
    ConsignmentNo BIGINT,
    CityCode @CI@,
    Pincode BIGINT,
    BranchCode @CI@,
    EntryDate TIMESTAMP
);

-- Party masters.
CREATE TABLE PartyMaster (
    PartyCode @CI@ NOT NULL PRIMARY KEY,
    PartyName @CI@ NOT NULL,
    BranchCode @CI@,
    Address1 VARCHAR(60), Address2 VARCHAR(60), Address3 VARCHAR(60), Address4 VARCHAR(60),
    PINCODE VARCHAR(6),
    CUST_CITY VARCHAR(40),
    MOBILE_NO VARCHAR(20),
    PHONE_NO VARCHAR(20),
    Customer_Id INTEGER,
    BookingType VARCHAR(20) DEFAULT 'Normal',
    ServiceTax SMALLINT DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    POD_Status SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX ix_PartyMaster_Branch ON PartyMaster (BranchCode, ActiveStatus, PartyName);
CREATE INDEX ix_PartyMaster_Name ON PartyMaster (PartyName);

CREATE TABLE Paid_PartyMaster (
    PartyCode @CI@ NOT NULL PRIMARY KEY,
    PartyName @CI@ NOT NULL,
    BranchCode @CI@,
    Address1 VARCHAR(60), Address2 VARCHAR(60), Address3 VARCHAR(60), Address4 VARCHAR(60),
    Customer_Id INTEGER,
    BookingType VARCHAR(20) DEFAULT 'Concession',
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    POD_Status SMALLINT NOT NULL DEFAULT 0,
    RateCalcMethod SMALLINT
);
CREATE INDEX ix_Paid_PartyMaster_Name ON Paid_PartyMaster (PartyName);

CREATE TABLE Bulk_PartyMaster (
    PartyCode @CI@ NOT NULL PRIMARY KEY,
    PartyName @CI@ NOT NULL,
    BranchCode @CI@,
    Address1 VARCHAR(60), Address2 VARCHAR(60), Address3 VARCHAR(60), Address4 VARCHAR(60),
    PINCODE VARCHAR(6),
    CUST_CITY VARCHAR(40),
    MOBILE_NO VARCHAR(20),
    PHONE_NO VARCHAR(20),
    Customer_Id INTEGER,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    POD_Status SMALLINT NOT NULL DEFAULT 0,
    RateCalcMethod SMALLINT
);
CREATE INDEX ix_Bulk_PartyMaster_Name ON Bulk_PartyMaster (PartyName);

CREATE TABLE Bulk_Booking_Date_Details (
    PartyCode @CI@ NOT NULL,
    FromDate TIMESTAMP,
    ToDate TIMESTAMP,
    Active_Status SMALLINT DEFAULT 1
);
CREATE INDEX ix_Bulk_Booking_Date_Details_Party ON Bulk_Booking_Date_Details (PartyCode);

-- Rate masters: one row per party and destination region, slab columns as the six
-- calculation methods read them. PartyRateMaster.RateCalcMethod is read only by the
-- account-party server function (the other two take the method from their party master).
CREATE TABLE PartyRateMaster (
    PartyCode @CI@ NOT NULL,
    Region @CI@ NOT NULL,
    DocWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAddlWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAddlAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight1 NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount1 NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight2 NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount2 NUMERIC(12,2) NOT NULL DEFAULT 0,
    WeightRound NUMERIC(10,3) NOT NULL DEFAULT 0,
    RateCalcMethod SMALLINT NOT NULL DEFAULT 1,
    PRIMARY KEY (PartyCode, Region)
);

CREATE TABLE Paid_PartyRateMaster (
    PartyCode @CI@ NOT NULL,
    Region @CI@ NOT NULL,
    DocWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAddlWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAddlAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight1 NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount1 NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight2 NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount2 NUMERIC(12,2) NOT NULL DEFAULT 0,
    WeightRound NUMERIC(10,3) NOT NULL DEFAULT 0,
    PRIMARY KEY (PartyCode, Region)
);

CREATE TABLE Bulk_PartyRateMaster (
    PartyCode @CI@ NOT NULL,
    Region @CI@ NOT NULL,
    DocWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAddlWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAddlAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight1 NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount1 NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight2 NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount2 NUMERIC(12,2) NOT NULL DEFAULT 0,
    WeightRound NUMERIC(10,3) NOT NULL DEFAULT 0,
    PRIMARY KEY (PartyCode, Region)
);

-- Walk-in ("Paid") tariff read by UDF_Get_Paid_Party_Amount(_Manual) and the premium
-- service tariff (RATE_TYPE 'ORVANE'). BranchCode and DocumentType 'ALL' match any
-- branch / document type; a row of the branch or type itself wins over 'ALL'. The row in
-- force is the latest EffectDate on or before the booking date. FOV_PERCENT of the
-- declared value above FOV_LIMIT is added by the rate-typed function.
CREATE TABLE TBL_PAID_TARIFF (
    TARIFF_ID @ID@,
    BranchCode @CI@ NOT NULL DEFAULT 'ALL',
    Region @CI@ NOT NULL,
    DocumentType @CI@ NOT NULL DEFAULT 'ALL',
    RATE_TYPE @CI@ NOT NULL DEFAULT 'NORMAL',
    EffectDate TIMESTAMP NOT NULL,
    RateCalcMethod SMALLINT NOT NULL DEFAULT 1,
    DocWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAddlWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAddlAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight1 NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount1 NUMERIC(12,2) NOT NULL DEFAULT 0,
    DocAboveWeight2 NUMERIC(10,3) NOT NULL DEFAULT 0,
    DocAboveAmount2 NUMERIC(12,2) NOT NULL DEFAULT 0,
    WeightRound NUMERIC(10,3) NOT NULL DEFAULT 0,
    FOV_LIMIT NUMERIC(14,2) NOT NULL DEFAULT 0,
    FOV_PERCENT NUMERIC(6,3) NOT NULL DEFAULT 0
);
CREATE INDEX ix_TBL_PAID_TARIFF_Find ON TBL_PAID_TARIFF (Region, RATE_TYPE, EffectDate);

-- Rate type of a paid booking by document type and declared value: the row of the
-- document type (or 'ALL') with the highest MIN_VALUE not above the value; none = NORMAL.
CREATE TABLE TBL_RATE_TYPE_RULE (
    DocumentType @CI@ NOT NULL,
    MIN_VALUE NUMERIC(16,2) NOT NULL,
    RATE_TYPE @CI@ NOT NULL,
    PRIMARY KEY (DocumentType, MIN_VALUE)
);

-- Minimum packing charge by packing type from a date on.
CREATE TABLE TBL_PACKING_RATE (
    PACKING_TYPE @CI@ NOT NULL,
    EffectDate TIMESTAMP NOT NULL,
    MIN_CHARGE NUMERIC(12,2) NOT NULL,
    PRIMARY KEY (PACKING_TYPE, EffectDate)
);

-- Out-of-delivery-area pincodes: charge = max(MIN_CHARGE, PER_KG x weight rounded up
-- to whole kg) from EffectDate on, while ACTIVE_STATUS is 1.
CREATE TABLE TBL_ODA_MASTER (
    PINCODE VARCHAR(6) NOT NULL,
    EffectDate TIMESTAMP NOT NULL,
    MIN_CHARGE NUMERIC(12,2) NOT NULL DEFAULT 0,
    PER_KG NUMERIC(12,2) NOT NULL DEFAULT 0,
    ACTIVE_STATUS SMALLINT NOT NULL DEFAULT 1,
    PRIMARY KEY (PINCODE, EffectDate)
);

-- Flat city tariff: Rate per step of Wgt_Round kg (per kg when Wgt_Round is 0).
CREATE TABLE tbl_City_Rate_Master (
    CityCode @CI@ NOT NULL,
    Rate NUMERIC(12,2) NOT NULL,
    Wgt_Round NUMERIC(10,3) NOT NULL DEFAULT 0,
    Active_Status SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX ix_tbl_City_Rate_Master_City ON tbl_City_Rate_Master (CityCode, Active_Status);

CREATE TABLE tbl_Category_Master (
    Category_Id SMALLINT NOT NULL PRIMARY KEY,
    Category_Name @CI@ NOT NULL
);

CREATE TABLE tbl_Vendor_Rate_Master (
    Category_Id SMALLINT NOT NULL,
    Region @CI@ NOT NULL,
    Effect_Date TIMESTAMP NOT NULL,
    WEIGHT NUMERIC(10,3) NOT NULL,
    Booking_Rate NUMERIC(12,2)
);
CREATE INDEX ix_tbl_Vendor_Rate_Master_Find ON tbl_Vendor_Rate_Master (Category_Id, Region, WEIGHT, Effect_Date);

CREATE TABLE TBL_GTA_WEIGHT (
    TRANMODE VARCHAR(20) NOT NULL,
    GTA_DATE TIMESTAMP NOT NULL,
    WEIGHT NUMERIC(10,3) NOT NULL,
    PRIMARY KEY (TRANMODE, GTA_DATE)
);

-- Tax rates before GST, and GST rates, from EffectDate on (percent).
CREATE TABLE ServiceTax (
    EffectDate TIMESTAMP NOT NULL PRIMARY KEY,
    TaxRate NUMERIC(6,3) NOT NULL DEFAULT 0,
    OtherTaxRate NUMERIC(6,3) NOT NULL DEFAULT 0,
    SurchargeStatus SMALLINT NOT NULL DEFAULT 0
);

CREATE TABLE GST_MASTER (
    EffectDate TIMESTAMP NOT NULL PRIMARY KEY,
    IGST NUMERIC(6,3) NOT NULL,
    CGST NUMERIC(6,3) NOT NULL,
    SGST NUMERIC(6,3) NOT NULL
);

-- GST rates of the goods-transport-agency treatment, from EffectDate on (percent).
CREATE TABLE TBL_GTA_RATE (
    EffectDate TIMESTAMP NOT NULL PRIMARY KEY,
    IGST NUMERIC(6,3) NOT NULL,
    CGST NUMERIC(6,3) NOT NULL,
    SGST NUMERIC(6,3) NOT NULL
);

CREATE TABLE tbl_Party_Discount_Det (
    PartyCode @CI@ NOT NULL,
    Active_Status SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX ix_tbl_Party_Discount_Det_Party ON tbl_Party_Discount_Det (PartyCode);

CREATE TABLE tbl_Cash_Party_GST_Master (
    PartyCode @CI@ NOT NULL,
    GST_No VARCHAR(20) NOT NULL,
    Active_Status SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX ix_tbl_Cash_Party_GST_Master_Party ON tbl_Cash_Party_GST_Master (PartyCode);

CREATE TABLE SectorMaster (
    SectorCode @CI@ NOT NULL PRIMARY KEY,
    Short_Desc VARCHAR(20),
    SectorName VARCHAR(60)
);

CREATE TABLE Sector_Destn_Mapping (
    CityCode @CI@ NOT NULL PRIMARY KEY,
    SECTORCODE @CI@ NOT NULL
);
