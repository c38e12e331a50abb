-- The scanner manifests look a hand-over weight up by origin and number.
CREATE INDEX ix_HotcWeight_Origin ON HotcWeight (Origin, ConsignmentNo);
