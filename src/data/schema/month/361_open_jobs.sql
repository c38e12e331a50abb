-- The app jobs a machine has open and not held: a few at any time, however many the
-- day's done jobs are, so New's look for the machine's job and the allotment's test of
-- it stay one short index look-up whatever the table statistics say.
CREATE INDEX ix_JobAllocate_Open ON TBL_JOB_ALLOCATE (LOGIN_SYSTEM, TRAN_DATE) WHERE JOB_STATUS = 0 AND HOLD_STATUS = 0;
