// The short text of an experience amount: the plain number below a thousand, else thousands,
// millions or billions with a K, M or B and two decimals unless the amount is whole. The
// results' survival message and every experience number of hero development use it.
#pragma once

#include <string>

// "%d" below 1000; "%dK" / "%0.2fK" up to 999999, then M up to 10^9 and B up to 10^12, in
// single precision. Values between 999999 and 1000000, above 10^12 or not a number give "".
// Whole is tested on the amount cut to a whole number (3 x 10^9 is "3B"); every other cut to an
// integer saturates at the int range.
std::string coverExp(float value);
