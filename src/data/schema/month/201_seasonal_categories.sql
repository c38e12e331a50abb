-- Monthly database: the seasonal categories (the mango types) are offered while active.
ALTER TABLE tbl_Category_Master ADD COLUMN Active_Status SMALLINT NOT NULL DEFAULT 1;
