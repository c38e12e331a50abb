-- The regional office's records of yesterday's demo bookings (month_full seed): two run-
-- sheet rows of one consignment (the later one delivered, the other heavier), one of the
-- other, and its incoming-manifest record.
INSERT INTO RO_DrFile (TDATE, ORIGIN, CNO, DRSNO, RCODE, DTIME, WEIGHT, UDATE) VALUES
    (CURRENT_DATE, 'RWK', 77010101, 'DRS1', 'NA', '09:00:00', 1.500, '2020-01-01 09:00:00'),
    (CURRENT_DATE, 'RWK', 77010101, 'DRS2', 'DE', '15:00:00', 1.200, '2020-01-01 15:00:00'),
    (CURRENT_DATE, 'RWK', 77010102, 'DRS2', 'DE', '15:05:00', 0.400, '2020-01-01 15:05:00');
INSERT INTO RO_CnFile (ORIGIN, CNO, TDATE, WEIGHT) VALUES ('RWK', 77010101, CURRENT_DATE, 1.250);
