-- The pickup sheets' number range (shared by every branch): 2001 to 9999.
INSERT INTO TBL_NUMBER_COUNTER (COUNTER_NAME, LAST_NO, START_NO, END_NO) VALUES ('HO|Pickup', 0, 2001, 9999);
