#pragma once

#include <QString>

// A mobile number as an address block's mobile line takes it.
namespace booking {

// A text that reads as a number as a whole: blanks around it, a sign, digits with at most
// one decimal point, an exponent ("12", " -1.5 ", "1e3"; not "", "1 2", "12A", "inf").
bool readsAsNumber(const QString &text);
// Exactly `length` characters as typed (blanks count) that read as a number as a whole, so
// "9876543210" and " 987654321" pass, while "12345678A", nine digits and eleven do not.
bool isMobileNumber(const QString &text, int length = 10);

}  // namespace booking
