-- Mass booking: the account parties' regional rates (first half kilogram, each further
-- started one) of the pairs the branch settings' [MASS_BOOKING] RATE_REGIONS name.
UPDATE PartyMaster SET TN = 40, TN_Additional = 25, Kar_Ker = 35, Kar_Ker_Additional = 20, AP = 45,
    AP_Additional = 30, North = 60, North_Additional = 40, Local = 25, Local_Additional = 15
WHERE PartyCode = 'MO001';
