-- The weight row's fourth column is WeightType, as the weight-type report and every writer
-- name it; the rows already stored keep their values under the new name.
ALTER TABLE TBL_MANIFEST_WEIGHT_DET RENAME COLUMN Weight_Type TO WeightType;
