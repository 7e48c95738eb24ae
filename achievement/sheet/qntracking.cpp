/*
 * Builds the text that describes how a QN passed through its picked, T1, sewn and T2 stages.
 * QnTrackingText runs the server calculations, reads a date window for each stage, and records
 * dated events under the caller's stamp. It then reads those events back as two flow lines. The
 * stage codes come from the QN's flag4, and the stages still open decide which events are
 * recorded.
 */
#include "achievement/sheet/qntracking.h"

#include "achievement/sheet/sheet_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"

#include <QDate>
#include <vector>

namespace {

// Day zero of Delphi date values; dates up to and including it count as no date.
const QDate kTrackZero(1899, 12, 30);

// A stage's first and last dates, each as a date (zero when none) and a text.
struct StageWindow {
    QDate first = kTrackZero, last = kTrackZero;
    QString firstText, lastText;
    // Tests the first date only, so code that needs the last date has to check lastText.
    bool has() const { return !firstText.isEmpty(); }
};

QString trackDay(const QDate& d) { return d.isValid() && d > kTrackZero ? FormatDateTime(QStringLiteral("yy/MM/dd"), d) : QString(); }

StageWindow readStageWindow(ClientDataSet& q, const SqlText& sql, const QVariantList& key)
{
    q.OpenWith(sql, key);
    StageWindow w;
    if (!q.IsEmpty()) {
        const QDate a = q.FieldByName(QStringLiteral("dt1"))->AsDate();
        const QDate b = q.FieldByName(QStringLiteral("dt2"))->AsDate();
        // Each end is checked separately, so a window can have a start and no end; the missing end
        // stays at day zero with an empty text.
        if (a.isValid() && a > kTrackZero) { w.first = a; w.firstText = trackDay(a); }
        if (b.isValid() && b > kTrackZero) { w.last = b; w.lastText = trackDay(b); }
    }
    q.Close();
    return w;
}

// Shows only the first and last events the query returns, five spaces apart. A single event
// appears once, and no events give an empty text.
QString trackFlowLine(ClientDataSet& q, const SqlText& sql, const QVariantList& key)
{
    q.OpenWith(sql, key);
    auto event = [&q] {
        return FormatDateTime(QStringLiteral("yy/MM/dd"), q.FieldByName(QStringLiteral("dt"))->AsDate()) + QLatin1Char(' ')
               + q.FieldByName(QStringLiteral("flg"))->AsString();
    };
    QString out;
    if (!q.IsEmpty()) {
        q.First();
        out = event();
        if (q.RecordCount() > 1) {
            q.Last();
            out += QStringLiteral("     ") + event();
        }
    }
    q.Close();
    return out;
}

} // namespace

// The first letter sets the picked and T1 codes, the second the sewn and T2 codes. "DG" gives
// picked B, T1 D, sewn F and T2 G, while "bf" gives picked b and sewn f and leaves the others
// empty. Values sorting before "B" give no codes.
TrackingCodes TrackingCodesOf(const QString& flag4)
{
    TrackingCodes c;
    if (flag4.isEmpty() || flag4 < QLatin1String("B")) return c;
    const QChar a = flag4.at(0);
    const QChar b = flag4.size() > 1 ? flag4.at(1) : QChar();
    if (a == u'b') c.picked = QStringLiteral("b");
    else if (a == u'B') c.picked = QStringLiteral("B");
    else if (a == u'd') { c.picked = QStringLiteral("b"); c.t1 = QStringLiteral("d"); }
    else if (a == u'D') { c.picked = QStringLiteral("B"); c.t1 = QStringLiteral("D"); }
    else if (a == u'E') { c.picked = QStringLiteral("B"); c.t1 = QStringLiteral("E"); }
    if (b == u'f') c.sewn = QStringLiteral("f");
    else if (b == u'F') c.sewn = QStringLiteral("F");
    else if (b == u'g') { c.sewn = QStringLiteral("f"); c.t2 = QStringLiteral("g"); }
    else if (b == u'G') { c.sewn = QStringLiteral("F"); c.t2 = QStringLiteral("G"); }
    else if (b == u'H') { c.sewn = QStringLiteral("F"); c.t2 = QStringLiteral("H"); }
    return c;
}

QString QnTrackingText(ClientDataSet& q, const QString& line, int seq, const QDateTime& stamp)
{
    using namespace sheet_sql;
    const QVariantList qn = {line, seq};
    auto flag4 = [&] {
        q.OpenWith(sql("flag4"), qn);
        const QString f = q.IsEmpty() ? QString() : q.Fields(0)->AsString();
        q.Close();
        return f;
    };
    // Taken before the calculations run; the final text reads flag4 again and shows its value at
    // that time.
    const TrackingCodes code = TrackingCodesOf(flag4());

    const QVariantList run = {line, seq, stamp, QVariant(kTrackZero)};
    const QVariantList sewRun = {line, seq, stamp};
    // Each calculation runs before the windows read after it, with the same line, seq and stamp,
    // so this order must stay.
    q.ExecuteWith(sql("calcDates"), {line, seq, stamp, QStringLiteral("1")});
    const StageWindow picked = readStageWindow(q, sql("pickedWindow"), run);
    const StageWindow t1 = readStageWindow(q, sql("t1Window"), run);
    q.ExecuteWith(sql("calcSewn"), sewRun);
    StageWindow sewn = readStageWindow(q, sql("sewnWindow"), sewRun);
    // Only the text is cleared: has() stays true, and the empty lastText later marks sewing as
    // unfinished.
    if (sewn.last >= QDate::currentDate()) sewn.lastText.clear();   // sewing still going on
    q.ExecuteWith(sql("calcDates"), {line, seq, stamp, QStringLiteral("2")});
    const StageWindow t2 = readStageWindow(q, sql("t2Window"), run);

    auto exists = [&](const SqlText& text) {
        q.OpenWith(text, qn);
        const bool any = !q.IsEmpty();
        q.Close();
        return any;
    };
    const bool pickedOpen = exists(sql("pickedOpen"));
    const bool t1Open = exists(sql("t1Open"));

    auto ev = [&](const QDate& day, const QString& state) {
        q.ExecuteWith(sql("trackEvent"), {stamp, line, seq, day, state});
    };
    const QString b = QStringLiteral("b"), d = QStringLiteral("d"), D = QStringLiteral("D"), f = QStringLiteral("f"),
                  g = QStringLiteral("g"), G = QStringLiteral("G");
    // While picking is open, each stage gets one event, its current code on its first day.
    if (pickedOpen) {
        if (picked.has()) ev(picked.first, code.picked);
        if (t1.has()) ev(t1.first, code.t1);
        if (sewn.has()) ev(sewn.first, code.sewn);
        if (t2.has()) ev(t2.first, code.t2);
    } else if (t1Open) {
        if (picked.has()) { ev(picked.first, b); ev(picked.last, code.picked); }
        if (t1.has()) {
            // The yy/MM/dd texts sort by date within a century. With picking from 03/01 to 03/05
            // and T1 starting on 03/03, T1 gets d on 03/03 and its own code on 03/05, when picking
            // ended.
            if (picked.lastText > t1.firstText) { ev(t1.first, d); ev(picked.last, code.t1); }
            else ev(t1.first, code.t1);
        }
        if (sewn.has()) ev(sewn.first, code.sewn);
        if (t2.has()) ev(t2.first, code.t2);
    } else {
        if (picked.has()) { ev(picked.first, b); ev(picked.last, code.picked); }
        if (t1.has()) {
            // T1 is closed here, so its code moves to its last day. If it ended on 03/08 in that
            // example, the events are d on 03/03, D on 03/05 and the code on 03/08.
            if (picked.lastText > t1.firstText) { ev(t1.first, d); ev(picked.last, D); ev(t1.last, code.t1); }
            else { ev(t1.first, D); ev(t1.last, code.t1); }   // the T1 code on T1's own last day
        }
        if (!sewn.lastText.isEmpty()) {
            ev(sewn.first, f);
            ev(sewn.last, code.sewn);
            // The same overlap rule for sewing and T2: sewing that ends after T2 began adds a G on
            // the last sewing day.
            if (sewn.last > t2.first) { ev(t2.first, g); ev(sewn.last, G); ev(t2.last, code.t2); }
            else { ev(t2.first, g); ev(t2.last, code.t2); }
        } else {
            if (sewn.has()) ev(sewn.first, code.sewn);
            ev(t2.first, g);
            ev(t2.last, code.t2);
        }
    }

    // The stamp limits both flow lines to the events of this run, which must all be written by
    // now.
    const QVariantList key = {stamp, line, seq};
    const QString flow1 = trackFlowLine(q, sql("flow1"), key);
    const QString flow2 = trackFlowLine(q, sql("flow2"), key);
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("QN Transit Process - Time/Status Records : -             FLAG CODE:  ") + flag4() + crlf
           + QStringLiteral("Flow 1:  ") + flow1 + QStringLiteral(" ") + crlf + QStringLiteral("Flow 2:  ") + flow2
           + QStringLiteral(" ") + crlf;
}
