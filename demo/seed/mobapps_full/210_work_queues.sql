-- Today's bookings of the mobile application and of the branch devices, and the app
-- users who made them. The images lie in the demo's images folder ([APP_IMAGES]).
INSERT INTO TBL_EMPLOYEE_MASTER (EMP_CODE, Emp_Name) VALUES ('101', 'RAJESH K');
INSERT INTO TBL_EMPLOYEE_MASTER (EMP_CODE, Emp_Name) VALUES ('102', 'SUNITHA MENON');
INSERT INTO TBL_EMPLOYEE_MASTER (EMP_CODE, Emp_Name) VALUES ('201', 'THOMAS VARGHESE');
INSERT INTO tbl_apps_booking_details (REF_NO, BOOKING_DATE, BOOKING_TYPE, CUSTOMER_ID, CREATED_BY, NO_OF_PICES, Address1, Amount, Weight, Img_Down_Path, IMGE_PATH, IMG_DOWN_STATUS, IMG_DOWN_DATE, DOWNLOAD_STATUS)
VALUES ('APP2610001', '@DAY0@', 'Credit', 310001, '101', 2, 'SREE AGENCIES', 250, 1.5, 'D:\AppImages\APP2610001.png', 'uploads/APP2610001.png', 1, '@DAY0@ 08:05:00', 0);
INSERT INTO tbl_apps_booking_details (REF_NO, BOOKING_DATE, BOOKING_TYPE, CUSTOMER_ID, CREATED_BY, NO_OF_PICES, Address1, Amount, Weight, Img_Down_Path, IMGE_PATH, IMG_DOWN_STATUS, IMG_DOWN_DATE, DOWNLOAD_STATUS)
VALUES ('APP2610002', '@DAY0@', 'COD', 310002, '102', 1, 'LULU TRADERS', 1850, 0.75, 'D:\AppImages\APP2610002.png', 'uploads/APP2610002.png', 1, '@DAY0@ 08:12:00', 0);
INSERT INTO tbl_apps_booking_details (REF_NO, BOOKING_DATE, BOOKING_TYPE, CUSTOMER_ID, CREATED_BY, NO_OF_PICES, Address1, Amount, Weight, Img_Down_Path, IMGE_PATH, IMG_DOWN_STATUS, IMG_DOWN_DATE, DOWNLOAD_STATUS)
VALUES ('APP2610003', '@DAY0@', 'Orvane', 310004, '101', 1, 'MARINE DRIVE STUDIO', 400, NULL, 'D:\AppImages\APP2610003.png', 'uploads/APP2610003.png', 1, '@DAY0@ 08:30:00', 0);
INSERT INTO tbl_apps_booking_details (REF_NO, BOOKING_DATE, BOOKING_TYPE, CUSTOMER_ID, CREATED_BY, NO_OF_PICES, Address1, Amount, Weight, Img_Down_Path, IMGE_PATH, IMG_DOWN_STATUS, IMG_DOWN_DATE, DOWNLOAD_STATUS)
VALUES ('APP2610004', '@DAY0@', 'Credit', 310001, '102', 3, NULL, 120, 4.2, NULL, 'uploads/APP2610004.png', 0, NULL, 0);
INSERT INTO tbl_apps_booking_details (REF_NO, BOOKING_DATE, BOOKING_TYPE, CUSTOMER_ID, CREATED_BY, NO_OF_PICES, Address1, Amount, Weight, Img_Down_Path, IMGE_PATH, IMG_DOWN_STATUS, IMG_DOWN_DATE, DOWNLOAD_STATUS)
VALUES ('APP2610005', '@DAY0@', 'Credit', 310004, '101', 1, 'GREEN LEAF ORGANICS', 90, 0.5, 'D:\AppImages\APP2610005.png', 'uploads/APP2610005.png', 1, '@DAY0@ 09:02:00', 0);
-- Two bookings keyed already (the app-booking reports' keyed rows): never given out again.
INSERT INTO tbl_apps_booking_details (REF_NO, BOOKING_DATE, BOOKING_TYPE, CUSTOMER_ID, CREATED_BY, NO_OF_PICES, Address1, Amount, Weight, Img_Down_Path, IMGE_PATH, IMG_DOWN_STATUS, IMG_DOWN_DATE, DOWNLOAD_STATUS)
VALUES ('APP2610901', '@DAY0@', 'Credit', 310001, '101', 2, 'CITY BOOKS', 250, 1.5, NULL, 'uploads/APP2610901.png', 1, '@DAY0@ 07:40:00', 1);
INSERT INTO tbl_apps_booking_details (REF_NO, BOOKING_DATE, BOOKING_TYPE, CUSTOMER_ID, CREATED_BY, NO_OF_PICES, Address1, Amount, Weight, Img_Down_Path, IMGE_PATH, IMG_DOWN_STATUS, IMG_DOWN_DATE, DOWNLOAD_STATUS)
VALUES ('APP2610902', '@DAY0@', 'Credit', 310002, '102', 1, 'PERIYAR BOOK HOUSE', 160, 1.5, NULL, 'uploads/APP2610902.png', 1, '@DAY0@ 07:45:00', 1);
INSERT INTO tbl_apps_branch_booking (CONSIGN_NO, Tran_Date, Created_By, Branch_Code, entry_type, Img_Down_Path, IMG_DOWN_STATUS, IMG_DOWN_DATE, DOWNLOAD_STATUS)
VALUES (77100001, '@DAY0@', '201', 'MO', 'MOBILE', 'D:\BranchImages\77100001.png', 1, '@DAY0@ 08:40:00', 0);
INSERT INTO tbl_apps_branch_booking (CONSIGN_NO, Tran_Date, Created_By, Branch_Code, entry_type, Img_Down_Path, IMG_DOWN_STATUS, IMG_DOWN_DATE, DOWNLOAD_STATUS)
VALUES (77100002, '@DAY0@', '201', 'MO', 'MOBILE', 'D:\BranchImages\77100002.png', 1, '@DAY0@ 08:55:00', 0);
