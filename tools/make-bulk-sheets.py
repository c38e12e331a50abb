#!/usr/bin/python3
"""Writes the spreadsheet fixtures of the bulk booking screens (.xls, the 97-2003 workbook).

Run by hand when a fixture changes (Debian's python3-xlwt); the build never runs it:
    tools/make-bulk-sheets.py
writes tests/fixtures/sheets/*.xls and demo/sheets/*.xls.
"""
import datetime
import os
import random
import struct

import xlwt

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FIXTURES = os.path.join(ROOT, "tests", "fixtures", "sheets")
DEMO = os.path.join(ROOT, "demo", "sheets")
DATE = xlwt.easyxf(num_format_str="DD-MM-YYYY")


def book(path, rows, start_row=0, start_col=0):
    wb = xlwt.Workbook()
    ws = wb.add_sheet("Sheet1")
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            if value is None:
                continue
            if isinstance(value, datetime.date):
                ws.write(start_row + r, start_col + c, value, DATE)
            else:
                ws.write(start_row + r, start_col + c, value)
    wb.add_sheet("Other").write(0, 0, "not read")
    wb.save(path)


class Formula:
    """A formula cell. xlwt keeps no result with it (as a workbook written without
    calculating); `cached`, a number or a text, is written as the result a spreadsheet
    program keeps beside the formula."""

    def __init__(self, text, cached=None):
        self.text = text
        self.cached = cached


def formula_book(path, rows):
    """A sheet whose Formula cells keep the results given. A number is written over the
    FORMULA record's result; a text of 11 characters takes the place of the number 1/3 in
    the next cell (a STRING record of the NUMBER record's length), which is left empty."""
    cells = []
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            if isinstance(value, Formula):
                row[c] = xlwt.Formula(value.text)
                if value.cached is not None:
                    cells.append((r, c, value.cached))
                    if isinstance(value.cached, str):
                        assert len(value.cached) == 11 and row[c + 1] is None
                        row[c + 1] = 1.0 / 3
    book(path, rows)
    with open(path, "rb") as src:
        data = bytearray(src.read())
    for r, c, cached in cells:
        at = -1
        for i in range(len(data) - 8):
            if data[i:i + 2] == b"\x06\x00" and struct.unpack_from("<HH", data, i + 4) == (r, c):
                at = i
                break
        assert at >= 0, "no FORMULA record at %d,%d" % (r, c)
        if isinstance(cached, str):
            data[at + 4 + 6:at + 4 + 14] = bytes([0, 0, 0, 0, 0, 0, 0xFF, 0xFF])
            following = at + 4 + struct.unpack_from("<H", data, at + 2)[0]
            assert struct.unpack_from("<HHHH", data, following) == (0x0203, 14, r, c + 1), "no NUMBER after the formula"
            data[following:following + 18] = struct.pack("<HHHB", 0x0207, 14, 11, 0) + cached.encode("latin-1")
        else:
            data[at + 4 + 6:at + 4 + 14] = struct.pack("<d", cached)
    with open(path, "wb") as out:
        out.write(data)


def protect(path, rows):
    """A workbook that asks for a password to open: the sheet's globals start with a
    FILEPASS record (XOR obfuscation), written over the interface records xlwt puts
    right after the globals' BOF, so no offset of the file moves."""
    book(path, rows)
    with open(path, "rb") as src:
        data = bytearray(src.read())
    bof = bytes.fromhex("0908100000060500")  # BOF of the workbook globals, BIFF8
    at = data.find(bof) + len(bof) + 12
    interface = bytes.fromhex("e1000200b004c10002000000e2000000")  # INTERFACEHDR, MMS, INTERFACEEND
    assert data[at:at + len(interface)] == interface, "xlwt wrote other records after the BOF"
    filepass = bytes.fromhex("2f000600" "0000" "3412" "7856")  # FILEPASS: XOR, key, verifier
    data[at:at + len(interface)] = filepass + bytes.fromhex("e1000200b004")
    with open(path, "wb") as out:
        out.write(data)


def credit_rows(first_no, count, bad_row=None):
    rows = []
    cities = [("MAA", "CHENNAI"), ("BLR", "BENGALURU"), ("TCR", "THRISSUR"), ("CLT", "KOZHIKODE")]
    for i in range(count):
        code, name = cities[i % len(cities)]
        rows.append([datetime.date(2026, 12, 5), first_no + i, "MO001", "MALABAR SPICES EXPORTS",
                     "CUSTOMER %d" % (i + 1), "STREET %d" % (i + 1), name, 0.5 + (i % 7) * 0.25, 0, "",
                     code, ""])
    if bad_row is not None:
        rows[bad_row][10] = "ZZZ"
    return rows


def new_rows(count, prefix="REF", refused=True):
    rows = []
    places = [("CHENNAI", "TAMIL NADU", "600017"), ("BENGALURU", "KARNATAKA", "560001"),
              ("THRISSUR", "KERALA", "680001"), ("KOZHIKODE", "KERALA", "673001")]
    for i in range(count):
        dest, state, pin = places[i % len(places)]
        rows.append(["%s%05d" % (prefix, i + 1), "O'NEIL %d" % (i + 1), "HOUSE %d" % (i + 1), "MAIN ROAD",
                     "NEAR TEMPLE", dest, state, pin, "0484-2350000", "98470%05d" % i, 1, 0.5, "BOX", 250, "",
                     108])
    if refused and rows:
        # An island pincode behind a barred range, with a place the city master lacks.
        rows[1] = ["%s%05d" % (prefix, 2), "ANDAMAN TRADERS", "ABERDEEN BAZAR", "", "", "PORT BLAIR",
                   "ANDAMAN", "744101", "", "9474200000", 2.5, 1.25, "BOX", 0, "", 0]
    return rows


def main():
    os.makedirs(FIXTURES, exist_ok=True)
    os.makedirs(DEMO, exist_ok=True)
    f = lambda name: os.path.join(FIXTURES, name)
    # The used range from C3, a heading row, numbers, a date, a tab and a line break.
    book(f("cells.xls"), [["CRefNo", "Weight", "CNo.", "Bk_Date"],
                          ["R1", 12.5, 1234567890123, datetime.date(2026, 12, 5)],
                          ["R2", 3, -2.25, "x\ty"],
                          ["line\nbreak", 0.1 + 0.2, 1e20, None]], start_row=2, start_col=2)
    book(f("one_row.xls"), [["ONE", 1]])
    book(f("credit.xls"), credit_rows(60100001, 3))
    book(f("credit_bad.xls"), credit_rows(60100001, 3, bad_row=1))
    book(f("credit_100.xls"), credit_rows(60100001, 100))
    book(f("credit_few_columns.xls"), [row[:5] for row in credit_rows(60100001, 2)])
    wild = credit_rows(60100001, 2)
    wild[0][0] = "not a date"
    wild[1][1] = "99999999999999999999"
    book(f("credit_cells.xls"), wild)
    book(f("new.xls"), new_rows(4))
    book(f("update.xls"), [["REF00002", " XP123456 ", 1, " EXPRESS PARCELS "],
                           ["REF99999", "XP999999", 999, "EXPRESS PARCELS"],
                           ["REF00002", "XP777777", "1 (again)", "OTHER LINES"]])
    # Rows the counter would refuse beside rows it takes: weights below, at and above its
    # range, none and not a number, formulas with and without a kept result, texts longer
    # than their boxes.
    faults = credit_rows(60100001, 11)
    for row, weight in ((1, -2.5), (2, 0), (3, None), (4, Formula("1+2")), (5, Formula("1+2", 3)), (7, "abc"),
                        (8, 1e9)):
        faults[row][7] = weight
    faults[6][4] = "X" * 10000
    faults[9][5] = "A" * 31
    faults[10][5] = "A" * 30
    formula_book(f("credit_faults.xls"), faults)
    faults = new_rows(8, prefix="FLT", refused=False)
    for row, weight in ((1, -2.5), (2, 0), (3, Formula("1+2")), (4, Formula("1+2", 3))):
        faults[row][11] = weight
    faults[5][1] = "X" * 10000
    faults[6][1] = Formula('"RAJ"&" TRADERS"', "RAJ TRADERS")
    faults[6][2] = None
    faults[7][4] = "L" * 31
    formula_book(f("new_faults.xls"), faults)
    formula_book(f("update_faults.xls"), [["ORD-1004", "XP123456", 4, "EXPRESS PARCELS"],
                                          ["ORD-1004", "X" * 10000, 4, "EXPRESS PARCELS"],
                                          ["ORD-1004", "XP123457", 4, "C" * 41],
                                          ["ORD-1004", Formula('"XP"&"9"'), 4, "EXPRESS PARCELS"],
                                          ["ORD-1004", "XP123458", Formula("2+2", 4), "EXPRESS PARCELS"]])
    big = credit_rows(70100001, 2000)
    book(f("credit_2000.xls"), big)
    book(f("new_2000.xls"), new_rows(2000, prefix="BIG", refused=False))
    # Broken files named .xls.
    open(f("empty.xls"), "wb").close()
    with open(f("credit.xls"), "rb") as src:
        head = src.read(1500)
    with open(f("truncated.xls"), "wb") as out:
        out.write(head)
    with open(f("text.xls"), "w") as out:
        out.write("CRefNo\tConsigneeName\nREF1\tSOMEONE\n")
    with open(f("workbook.xls"), "wb") as out:  # a newer workbook (a zip) under the old name
        out.write(b"PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00" + bytes(64))
    protect(f("protected.xls"), credit_rows(60100001, 3))
    # A sheet used to its last row (65,536): a booking on the first and on the last row,
    # nothing between.
    full = credit_rows(60100001, 2)
    book(f("rows_65536.xls"), [full[0]] + [[]] * 65534 + [full[1]])
    # The demo's sheets.
    book(os.path.join(DEMO, "credit.xls"), credit_rows(60100001, 3))
    book(os.path.join(DEMO, "new.xls"), new_rows(4))
    # An unprocessed row of the demo month (ORD-1004, Tran Id 4) handed to another courier.
    book(os.path.join(DEMO, "update.xls"), [["ORD-1004", "XP123456", 4, "EXPRESS PARCELS"]])


if __name__ == "__main__":
    random.seed(7)
    main()
