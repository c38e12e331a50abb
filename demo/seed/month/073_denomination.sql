-- A counted day: the month's first.
INSERT INTO DENOMINATION (DenominationDate, Thousand, FiveHundred, Hundred, Fifty, Twenty, Ten, Five, Two, One,
    FiftyPaise, TwentyFivePaise, TwentyPaise, TenPaise, FivePaise, TotalAmount)
VALUES ('@MONTH_START@', 0, 12, 37, 20, 15, 30, 8, 10, 7, 2, 0, 0, 0, 3, 11368.15);
