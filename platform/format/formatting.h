#pragma once
// Display formats and date/number helpers of the old platform, in one place.
//
// Number patterns ("#,0.00;-#,0.00", "0.00;;''", "+#0.0;-#0.0", "0.00%"):
//   sections positive;negative;zero. A missing or empty negative section prints
//   the positive one with a leading "-"; an empty zero section prints nothing.
//   '0' digit, '#' optional digit, '.' decimal point, ',' thousands grouping,
//   '...' or "..." literal text; '%' and other characters are literal (no scaling);
//   "0.00E+00" scientific (E+ always signs the exponent, E- only when negative).
//   Output rounds halves away from zero (on the value's 15 significant digits).
// Date patterns (case-insensitive tokens): yyyy yy m mm mmm mmmm d dd ddd dddd
//   h hh n nn s ss z zzz am/pm a/p; "m"/"mm" right after an hour token means minutes.
//   The zero date 1899-12-30 (with no time) and a null date print as "".
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

// Number formatting with a display pattern. An empty pattern gives FloatToStr.
QString FormatFloat(const QString& pattern, double value);
// Date/time formatting with an old-style pattern.
QString FormatDateTime(const QString& pattern, const QDateTime& value);
QString FormatDateTime(const QString& pattern, const QDate& value);
QString FormatTime(const QString& pattern, const QTime& value);   // time only, never empty
// A value of any type with a display format: numbers through FormatFloat,
// dates through FormatDateTime (empty pattern = "yyyy-MM-dd", with " hh:nn:ss"
// when a date-time has a time), texts as they stand, null as "".
QString FormatVariant(const QVariant& value, const QString& pattern = QString());

// Plain text of a number: integers in decimal, fractions in the shortest form
// with up to 15 significant digits, point as decimal separator.
QString FloatToStr(double value);
QString DateToStr(const QDate& d);       // workstation short date; zero date -> ""

// Rounding of the old platform.
qint64 Round(double x);                  // halves to even (2.5 -> 2, 3.5 -> 4)
qint64 Trunc(double x);                  // toward zero
qint64 RoundUp(double x);                // Trunc(x) + 1 when x has a fraction
inline qint64 roundup(double x) { return RoundUp(x); }
double RoundHalfAway(double x, int decimals);   // the rounding of format output

// Zero date helpers (1899-12-30 = empty).
QDate ZeroDateValue();
bool IsEmptyDate(const QDate& d);        // null, invalid or on/before 1899-12-30
bool IsEmptyDate(const QDateTime& d);    // as above, and no time part

// Week arithmetic.
int calcdayno(int year, int month, int day);   // day of the year 1..366
int calcweekno(const QDate& d);                // Sunday-based, week holding 1 Jan = 1
int IsoWeekNo(const QDate& d, int* isoYear = nullptr);   // ISO 8601
int DayOfWeekSun(const QDate& d);              // 1 = Sunday .. 7 = Saturday

// Amount in English capitals, 0 to 999,999,999,999 (0, negatives and larger: "").
// 45 -> "FORTY-FIVE", 105 -> "ONE HUNDRED AND FIVE", 1000 -> "ONE THOUSAND ",
// 12,000,345 -> "TWELVE MILLION THREE HUNDRED AND FORTY-FIVE".
QString convertnumeric(qint64 n);
// One word: place 1 = 1..19, place 2 = tens 2..9, place 3 = hundreds 1..9; else "".
QString convert1(int d, int place);

// The debit notes' own words (not convertnumeric's): the word of a number at a
// place, in English capitals. Place 0: 0..19 ("O" for 0); place 1: tens digit
// 2..9; place 2: hundreds digit 1..9; place 3: thousands digit 1..9; else "".
QString placeword(int n, int place);
// A whole number in placeword's words: no "AND", no hyphen, "O" for 0;
// millions and negatives are spelled by the same rules ("MILLION", "MINUS").
QString placewordNumber(qint64 n);
// "SAY TOTAL VALUE " + currency + " " + the whole part, " POINT " + the cents
// with " CENT" when there are cents, then "*** "; the amount rounded to cents.
QString placewordAmount(double amount, const QString& currency);
