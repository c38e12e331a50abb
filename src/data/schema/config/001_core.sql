-- Configuration database: company, branches and centres, logins and rights,
-- published program version and feature settings.
-- Codes and logins are stored trimmed and compared without regard to case.

CREATE TABLE CompanyMaster (
    CompanyCode @CI@ NOT NULL PRIMARY KEY,
    CompanyName VARCHAR(100),
    Address1 VARCHAR(100),
    Address2 VARCHAR(100),
    city VARCHAR(50),
    Phoneno VARCHAR(50),
    GST_ID VARCHAR(20)
);

CREATE TABLE BranchMaster (
    BranchCode @CI@ NOT NULL PRIMARY KEY,
    BranchName VARCHAR(100),
    Address1 VARCHAR(100),
    Address2 VARCHAR(100),
    Phoneno VARCHAR(50),
    ServiceTaxNo VARCHAR(30),
    Fixed_Rate SMALLINT DEFAULT 0,
    MobileNo1 VARCHAR(20),
    MobileNo VARCHAR(20),
    MainBranch SMALLINT DEFAULT 0,
    SD SMALLINT,
    HUB_Code @CI@,
    RegionCode @CI@,
    ActiveStatus SMALLINT DEFAULT 1
);

CREATE TABLE TBL_SUB_BRANCH_MASTER (
    BRANCH_CODE @CI@ NOT NULL,
    SUB_BRANCH_CODE @CI@ NOT NULL,
    SUB_BRANCH_NAME VARCHAR(100),
    BRANCH_TYPE VARCHAR(30),
    ACTIVE_STATUS SMALLINT DEFAULT 1,
    PRIMARY KEY (BRANCH_CODE, SUB_BRANCH_CODE)
);

CREATE TABLE TBL_BRANCH_GATEWAY_DET (
    BRANCHCODE @CI@ NOT NULL,
    SUB_BRANCH @CI@ NOT NULL,
    ACTIVE_STATUS SMALLINT DEFAULT 1,
    PAYMENT_LINK VARCHAR(500)
);

CREATE TABLE VERSION_MASTER (
    SOFT_NAME @CI@ NOT NULL PRIMARY KEY,
    VER_NO VARCHAR(20) NOT NULL,
    Exp_Date TIMESTAMP
);

CREATE TABLE tab_Settings (
    SettingId @ID@,
    Software @CI@ NOT NULL,
    Description VARCHAR(100) NOT NULL,
    Status SMALLINT DEFAULT 0,
    Remarks VARCHAR(200)
);

-- Password holds an Argon2id hash (libsodium's crypto_pwhash_str text), never the password.
CREATE TABLE LoginMaster (
    UserName @CI@ NOT NULL PRIMARY KEY,
    Password VARCHAR(200) NOT NULL,
    BranchCode @CI@,
    ActiveStatus SMALLINT DEFAULT 1,
    Category VARCHAR(50),
    Paid SMALLINT DEFAULT 0,
    AccountParty SMALLINT DEFAULT 0,
    NotPaid SMALLINT DEFAULT 0,
    ToPay SMALLINT DEFAULT 0,
    IOC SMALLINT DEFAULT 0,
    BOM SMALLINT DEFAULT 0,
    Office SMALLINT,
    CollectionStatus SMALLINT DEFAULT 0,
    CounterBooking SMALLINT DEFAULT 0,
    BookingCancel SMALLINT DEFAULT 0,
    ManifestCancel SMALLINT DEFAULT 0,
    ManifestEdit SMALLINT DEFAULT 0,
    DailyReport SMALLINT DEFAULT 0,
    InvMismatch SMALLINT DEFAULT 0,
    InvQuery SMALLINT DEFAULT 0,
    InvManifest SMALLINT DEFAULT 0,
    ManifestReport SMALLINT DEFAULT 0,
    InvBackUp SMALLINT DEFAULT 0,
    AC_POD_Print SMALLINT DEFAULT 0
);

-- Server-side settings of this system's own server functions (first GST month, ...).
CREATE TABLE TBL_SERVER_SETTINGS (
    SETTING_NAME @CI@ NOT NULL PRIMARY KEY,
    SETTING_VALUE VARCHAR(200)
);

-- Generic counters for numbers that the server issues (one row per series). A series
-- with a range issues START_NO to END_NO ("HO|Pickup": the pickup sheets).
CREATE TABLE TBL_NUMBER_COUNTER (
    COUNTER_NAME @CI@ NOT NULL PRIMARY KEY,
    LAST_NO BIGINT NOT NULL DEFAULT 0,
    START_NO BIGINT,
    END_NO BIGINT
);
