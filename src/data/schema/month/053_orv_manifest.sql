-- The premium documents manifest finds a premium booking by its premium number.
CREATE INDEX ix_OrvInvoice_ConsignNo ON Invoice (ORV_CONSIGNNO);
