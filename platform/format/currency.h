#pragma once
// The old platform's Currency: a fixed-point number with four decimals. Every
// product and quotient is rounded to the nearest 0.0001, ties to even, before
// the next step, so a chain of steps gives the figures the old reports gave
// (1.23456 x 1,000 / 7 = 176.3657; x 1,000,000 / 6,000 = 29394.2833).
#include <QtGlobal>

class Currency {
public:
    Currency() = default;
    static Currency fromDouble(double v);            // rounded to 0.0001
    static Currency fromUnits(qint64 units) { Currency c; c.units_ = units; return c; }
    // a x b rounded once: the first step of a chain on plain numbers.
    static Currency product(double a, double b);

    Currency operator*(double b) const;
    Currency operator/(double b) const;              // b must not be 0
    Currency operator+(Currency o) const { return fromUnits(units_ + o.units_); }
    Currency operator-(Currency o) const { return fromUnits(units_ - o.units_); }
    bool operator==(Currency o) const { return units_ == o.units_; }

    qint64 units() const { return units_; }          // ten-thousandths
    double toDouble() const { return double(units_) / 10000.0; }

private:
    qint64 units_ = 0;
};
