-- Inventory database (premium-service flyer stock). Later files add the stock tables.
CREATE TABLE TBL_INVENTORY_INFO (
    INFO_NAME VARCHAR(50) NOT NULL PRIMARY KEY,
    INFO_VALUE VARCHAR(200)
);
