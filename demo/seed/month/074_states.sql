-- Demo states of the city master.
INSERT INTO StateMaster (State) VALUES ('ANDAMAN AND NICOBAR');
INSERT INTO StateMaster (State) VALUES ('DELHI');
INSERT INTO StateMaster (State) VALUES ('GUJARAT');
INSERT INTO StateMaster (State) VALUES ('KARNATAKA');
INSERT INTO StateMaster (State) VALUES ('KERALA');
INSERT INTO StateMaster (State) VALUES ('MAHARASHTRA');
INSERT INTO StateMaster (State) VALUES ('TAMIL NADU');
INSERT INTO StateMaster (State) VALUES ('TELANGANA');
INSERT INTO StateMaster (State) VALUES ('WEST BENGAL');
