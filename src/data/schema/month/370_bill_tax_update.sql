-- Monthly booking database: who last recomputed the tax of an account-party bill, and when
-- (sp_InvoiceUpdate; the time as the server's text).
ALTER TABLE MonthlyInvoice1 ADD COLUMN ModiUser VARCHAR(20);
ALTER TABLE MonthlyInvoice1 ADD COLUMN ModiDate VARCHAR(30);
