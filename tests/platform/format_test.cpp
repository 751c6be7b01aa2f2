/*
 * Holds the number formatters to one table of doubles and expected texts: F1 and F2 write one and
 * two decimals without grouping, and N0 writes a whole number with commas between thousands. The
 * table runs once under the current locale and once under one with a decimal comma, and both must
 * give the same text. A further test covers the largest finite doubles, whose length is checked
 * rather than spelled out.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

using platform::FormatF1;
using platform::FormatF2;
using platform::FormatN0;

// One value with the exact text expected from each of the three formatters.
struct Case {
  double value;
  const char* f1;
  const char* f2;
  const char* n0;
};

// Halves round away from zero as the decimal the game computed, not as the nearest double below it
// (12.35 is held as 12.3499999...), and nothing that rounds to zero shows a minus sign.
const Case kCases[] = {
    {0.0, "0.0", "0.00", "0"},
    {-0.0, "0.0", "0.00", "0"},
    {12.34, "12.3", "12.34", "12"},
    {12.35, "12.4", "12.35", "12"},
    {0.05, "0.1", "0.05", "0"},
    {0.15, "0.2", "0.15", "0"},
    {0.25, "0.3", "0.25", "0"},
    {-0.04, "0.0", "-0.04", "0"},
    {-0.05, "-0.1", "-0.05", "0"},
    {-0.004, "0.0", "0.00", "0"},
    {-0.005, "0.0", "-0.01", "0"},
    {2.675, "2.7", "2.68", "3"},
    {1.005, "1.0", "1.01", "1"},
    {0.125, "0.1", "0.13", "0"},
    {-0.125, "-0.1", "-0.13", "0"},
    {0.1 + 0.2, "0.3", "0.30", "0"},
    {1.0 / 3.0, "0.3", "0.33", "0"},
    {2.0 / 3.0, "0.7", "0.67", "1"},
    {9.95, "10.0", "9.95", "10"},
    {0.995, "1.0", "1.00", "1"},
    {99.96, "100.0", "99.96", "100"},
    {0.5, "0.5", "0.50", "1"},
    {-0.5, "-0.5", "-0.50", "-1"},
    {-0.4, "-0.4", "-0.40", "0"},
    {2.5, "2.5", "2.50", "3"},
    {123.0, "123.0", "123.00", "123"},
    {999.5, "999.5", "999.50", "1,000"},
    {-999.5, "-999.5", "-999.50", "-1,000"},
    {1000.0, "1000.0", "1000.00", "1,000"},
    {-1234.0, "-1234.0", "-1234.00", "-1,234"},
    {100000.0, "100000.0", "100000.00", "100,000"},
    {123456.4, "123456.4", "123456.40", "123,456"},
    {1234567.0, "1234567.0", "1234567.00", "1,234,567"},
    {1234567.89, "1234567.9", "1234567.89", "1,234,568"},
    {2147483648.0, "2147483648.0", "2147483648.00", "2,147,483,648"},
    {1e15, "1000000000000000.0", "1000000000000000.00", "1,000,000,000,000,000"},
    {1e20, "100000000000000000000.0", "100000000000000000000.00", "100,000,000,000,000,000,000"},
    {1e-9, "0.0", "0.00", "0"},
    {-1e-300, "0.0", "0.00", "0"},
    {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN", "NaN"},
    {std::numeric_limits<double>::infinity(), "Infinity", "Infinity", "Infinity"},
    {-std::numeric_limits<double>::infinity(), "-Infinity", "-Infinity", "-Infinity"},
};

// Shared by the plain and the locale test. In the table 2.675, held just below that decimal, must
// still give "2.68", and -0.005 gives "-0.01" with two decimals but "0.0" without a sign with one.
void ExpectTable() {
  std::string line = "TIME: ";  // appended to, case after case, as a kept caption is
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatF1(c.value), c.f1);
    EXPECT_EQ(FormatF2(c.value), c.f2);
    EXPECT_EQ(FormatN0(c.value), c.n0);
    // Six is the length of "TIME: ", so this cuts off the previous number and keeps the caption.
    // AppendF1 must add to what is there and not replace it.
    line.resize(6);
    platform::AppendF1(line, c.value);
    EXPECT_EQ(line, std::string("TIME: ") + c.f1);
  }
}

TEST(Format, Table) { ExpectTable(); }

// The largest doubles have 309 digits before the point: all of them are written, past the 15 that count.
TEST(Format, LargestDoublesShowEveryDigit) {
  for (const double value : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
    const std::string f1 = FormatF1(value), f2 = FormatF2(value), n0 = FormatN0(value);
    // A minus sign shifts each digit by one place and adds one to each length.
    const size_t sign = value < 0 ? 1 : 0;
    // 309 digits, the point and one decimal make 311 characters, or 312 with the sign.
    EXPECT_EQ(f1.size(), sign + 309 + 2);
    // The digits begin 17976931348623157, and rounding to 15 of them turns the final 231 into 232.
    // Zeros fill the places after that.
    EXPECT_EQ(f1.substr(sign, 15), "179769313486232");
    EXPECT_EQ(f1.substr(f1.size() - 4), "00.0");
    EXPECT_EQ(f2.substr(f2.size() - 3), ".00");
    // 309 digits form 103 groups of three, with 102 commas between them.
    EXPECT_EQ(n0.size(), sign + 309 + 102);  // a comma between every three digits
    EXPECT_EQ(n0.substr(sign, 4), "179,");
  }
}

TEST(Format, IgnoresTheProcessLocale) {
  // Systems differ in which locales they install and how they spell the names, so the first that
  // loads and has a decimal comma is used.
  const char* const commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"};
  // Copied into a string, because later setlocale calls may overwrite the buffer it returns.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  bool switched = false;
  for (const char* name : commaLocales)
    if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
      switched = true;
      break;
    }
  if (!switched) {
    // Restored before the skip, which returns from the test at once. The search may have switched
    // to a locale that did not have the comma.
    std::setlocale(LC_ALL, previous.c_str());
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  ExpectTable();
  // The locale belongs to the whole process, so later tests would inherit it. Failed EXPECT checks
  // do not return early, so this line is still reached after a mismatch.
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
