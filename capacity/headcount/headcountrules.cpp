/*
 * Compares a record's head counts with its planned ones, leaving a difference unset when its base
 * is not above zero.
 */
#include "capacity/headcount/headcountrules.h"

HeadcountDifferences headcountDifferences(double w1, double onlinewf, double ondutywf, double inhandwf)
{
    HeadcountDifferences d;
    // Guards the division. With w1 = 80 and inhandwf = 100, p3wf is 20 and p3 is 25.
    if (w1 > 0) {
        d.p1 = (onlinewf - w1) * 100 / w1;
        d.p3wf = inhandwf - w1;
        d.p3 = (inhandwf - w1) * 100 / w1;
    }
    if (onlinewf > 0)
        d.p2 = (ondutywf - onlinewf) * 100 / onlinewf;
    return d;
}
