/*
 * Turns raw sums into axis bounds, signed texts and a colour, keeping no state between calls. The
 * report line and the colour share one target test, so a figure cannot be marked as reached in one
 * and missed in the other.
 */
#include "masterdata/cuanalysis/curules.h"

#include "platform/format/formatting.h"

namespace curules {

namespace {
constexpr double kTarget = 97;
// Integer division cuts toward zero: 57 gives 50, and -13 gives -10.
int tens(qint64 v) { return int(v / 10 * 10); }
// As printed: a figure that shows 97.00 has reached the target.
bool reached(double v) { return RoundHalfAway(v, 2) >= kTarget; }
}

// 62.4 becomes 57.4, then 57, then 50; 3 stays 3 and gives 0.
int axisLower(double min) { return tens(Round(min >= 5 ? min - 5 : min)); }

int axisUpper(double max) { return tens(Round(max + 10)); }

QString lossText(double deflt, double net)
{
    const QString d = FormatFloat(QStringLiteral("+0.0;-0.0"), net - deflt);
    const QString p = deflt > 0 ? FormatFloat(QStringLiteral("+0.00%;-0.00%"), net * 100 / deflt - 100) : QStringLiteral("0.00%");
    return QStringLiteral("(%1 sect hr, %2)").arg(d, p);
}

ReportLine reportLine(double optimum, double bottom, double deflt, double net)
{
    const QString one = QStringLiteral("0.0"), signedOne = QStringLiteral("+0.0;-0.0");
    ReportLine r;
    r.optimum = FormatFloat(one, optimum);
    r.bottom = FormatFloat(one, bottom);
    r.deflt = FormatFloat(one, deflt);
    r.net = FormatFloat(one, net);
    r.diffOptimum = FormatFloat(signedOne, deflt - optimum);
    r.diffBottom = FormatFloat(signedOne, deflt - bottom);
    r.loss = FormatFloat(signedOne, net - deflt);
    // Guards the division. With default 200 and net 190 the average is 95.00, to target -2.00 and
    // loss -5.00.
    if (deflt > 0) {
        const double a = net * 100 / deflt;
        r.average = FormatFloat(QStringLiteral("0.00"), a);
        r.toTarget = FormatFloat(QStringLiteral("+0.00;-0.00"), a - kTarget);
        r.actualLoss = FormatFloat(QStringLiteral("+0.00;-0.00"), a - 100);
        r.averageReached = reached(a);
    } else {
        r.average = r.toTarget = r.actualLoss = QStringLiteral("--");
    }
    return r;
}

QColor targetColour(double value) { return reached(value) ? QColor(0, 128, 0) : QColor(255, 0, 0); }

} // namespace curules
