// Convert.h -- decimal conversions of the class library: locale-independent, and they
// raise EConvertError on malformed text instead of returning garbage.
#pragma once
#include <cstdint>
#include <string>

// The decimal separator of "the locale". The game always uses '.', so model files read
// the same on every machine.
char DecimalSeparator();

// Optional sign and decimal digits, nothing else (no spaces); the value must fit 32 bits.
int32_t StrToInt(const std::string& s);
// Optional sign, digits with at most one DecimalSeparator(), optional exponent (e or E,
// optional sign, digits). Anything else raises EConvertError.
double StrToFloat(const std::string& s);
