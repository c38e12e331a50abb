-- The live bookings that carry a pincode, by day and number, with every field the
-- sorting-code and pincode lists and the sorting comparison read of them: a month of
-- those lists reads this index alone instead of a booking row per entry.
CREATE INDEX ix_Invoice_PincodeDay ON Invoice (BookingDate, ConsignmentNo, Pincode, Weight, CityCode, Region, BookingMode, BranchCode,
    TransactionMode, Destination, CancelStatus) WHERE CancelStatus = 0 AND Pincode IS NOT NULL;
