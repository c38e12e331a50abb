-- The manual consignment entry and the corrections: the day before yesterday locked
-- against corrections, a range of concession paid notes booked on the working day, the
-- kinds of packing, and an International counter booking waiting for its international
-- number.
INSERT INTO tab_Consignment_Entry (EntryDate, Lock_Status) VALUES ('@DAY2@ 00:00:00.000', 1);
INSERT INTO Concession_PaidConNo (START_NO, END_NO, POD_DATE) VALUES (88100000, 88100999, '@DAY0@ 00:00:00.000');
INSERT INTO PACKING_TYPE_MASTER (PACKING_TYPE_ID, Packing_Type, Active_Status) VALUES (1, 'CARTON BOX', 1);
INSERT INTO PACKING_TYPE_MASTER (PACKING_TYPE_ID, Packing_Type, Active_Status) VALUES (2, 'GUNNY BAG', 1);
INSERT INTO PACKING_TYPE_MASTER (PACKING_TYPE_ID, Packing_Type, Active_Status) VALUES (3, 'WOODEN CRATE', 1);
INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, ToAddress1, Weight, Amount,
    TransactionMode, Pieces, DocumentType, BranchCode, BookingTime, EntryDate, BookingMode, CreateUser, CreateDate, MachineID,
    Booked_Branch, BOOKING_TYPE, PAYMENT_TYPE, CancelStatus)
VALUES ('@DAY0@ 00:00:00.000', 50469901, 'SINGAPORE', 'COK', 'KERALA', 'KERALA SPICE TRADERS', 'LIM HOCK SENG', 1.5, 2400,
    'Paid', '1', 'Non', 'MO', '10:05:00', '@DAY0@ 10:05:00.000', 'Computer', 'CLERK', '@DAY0@ 10:05:00.000', 'COUNTER-3',
    'MO', 'International', 'Cash', 0);
-- The branch's OBC share: 40 % of the amount above the hub's own charge, 30.00 up to
-- 0.25 kg and 20.00 a kilogram above (used while the branch share is switched on).
INSERT INTO BranchShare (BranchCode, ShareValue) VALUES ('MO', 40);
INSERT INTO OBCHub (BranchCode, OBCHubCode, Amount, Addl_Amount) VALUES ('MO', 'COK', 30, 20);
INSERT INTO OBCHub (BranchCode, OBCHubCode, Amount, Addl_Amount) VALUES ('MO', 'MAA', 30, 20);
