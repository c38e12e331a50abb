-- A premium booking is found by its premium number among the few bookings that carry
-- one: this index holds those only, so the month's other bookings (no premium number)
-- do not make the planner walk the whole table in ConsignmentNo order.
CREATE INDEX ix_Invoice_PremiumSet ON Invoice (ORV_CONSIGNNO, ConsignmentNo) WHERE ORV_CONSIGNNO IS NOT NULL;
