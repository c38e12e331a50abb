-- Monthly booking database: who created and last changed a city or place name
-- (times of day as text), and the states the city master offers.
ALTER TABLE CityMaster ADD COLUMN CreateUser VARCHAR(50);
ALTER TABLE CityMaster ADD COLUMN CreateDate VARCHAR(30);
ALTER TABLE CityMaster ADD COLUMN ModiUser VARCHAR(50);
ALTER TABLE CityMaster ADD COLUMN ModiDate VARCHAR(30);
ALTER TABLE ServiceCityMaster ADD COLUMN CreateUser VARCHAR(50);
ALTER TABLE ServiceCityMaster ADD COLUMN CreateDate VARCHAR(30);
ALTER TABLE ServiceCityMaster ADD COLUMN ModiUser VARCHAR(50);
ALTER TABLE ServiceCityMaster ADD COLUMN ModiDate VARCHAR(30);

CREATE TABLE StateMaster (
    State VARCHAR(40) NOT NULL PRIMARY KEY
);
