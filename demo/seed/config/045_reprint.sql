-- A branch manager: category "Administrator" (cancels and reprints without the time
-- limits of an operator; the Dummy POD run). Password set by tamsell-admin.
INSERT INTO LoginMaster (UserName, Password, BranchCode, ActiveStatus, Category, Paid, AccountParty, NotPaid, ToPay, IOC, BOM, Office,
    CollectionStatus, CounterBooking, BookingCancel, ManifestCancel, ManifestEdit, DailyReport, InvMismatch, InvQuery, InvManifest,
    ManifestReport, InvBackUp, AC_POD_Print)
VALUES ('MANAGER', '!', 'MO', 1, 'Administrator', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
