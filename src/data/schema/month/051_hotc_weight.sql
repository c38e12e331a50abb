-- Monthly database: weights taken at the HOTC weight register, one row per weighed
-- consignment. The scanner manifests read a consignment's weight here by origin and
-- number, whatever the day (a larger HOTC weight replaces the booked weight).
CREATE TABLE HotcWeight (
    HotcWeightId @ID@,
    Origin @CI@ NOT NULL,
    ConsignmentNo BIGINT NOT NULL,
    Weight NUMERIC(12,3) NOT NULL DEFAULT 0
);
CREATE INDEX ix_HotcWeight_Consign ON HotcWeight (ConsignmentNo, Origin);
