/*
 * Prints the current calendar by day, grouped by line, with a footer for each line and a summary
 * for the run. Daily figures, the CU percentages among them, come straight from the row fields,
 * and the report sums the hours. Day counts are queried over the filter's period, whereas the
 * weighted CU figures and the notes are selected by runStamp, so both must be set before printing
 * and belong to the same rows. Just ppReport2 is built here; ppReport3 stays null, so
 * printShopPeriod must not be called on this form.
 */
#include "masterdata/linecalendar/prints/Tfrmdailyqn.h"

#include "masterdata/linecalendar/prints/lcprint_sql.h"
#include "platform/data/clientdataset.h"

FormVar<Tfrmdailyqn> frmdailyqn;

using namespace calprint;

namespace {

// The key bcu reads the field workert, so code that looks up the field must not use the column's
// key. The three CU columns carry their own number format with two decimals.
const Shape& qnShape()
{
    static const Shape s{{
                             {"line", "line", "Line", 8, Kind::Text},
                             {"secto", "secto", "QN", 6, Kind::Int, "#0;-#0"},
                             {"shft", "shft", "Shift", 4, Kind::Text},
                             {"tplant", "tplant", "Fty", 5, Kind::Text},
                             {"date1", "date1", "Date", 10, Kind::Date, "yy/MM/dd"},
                             {"nonprd", "", "Non|Prd|Date", 5, Kind::Text},
                             {"wkno", "wkno", "WK", 4, Kind::Int},
                             {"ottl", "ottl", "Optimum|Total", 7.5},
                             {"workero", "workero", "Bottom|Line", 7.5},
                             {"csect", "csect", "Default|Total", 7.5},
                             {"sectt", "sectt", "Normal1", 7.5},
                             {"sectt1", "sectt1", "Normal2", 7.5},
                             {"sectc", "sectc", "OT1", 7},
                             {"osect", "osect", "OT2", 7},
                             {"ttl", "ttl", "Net|TTL", 7.5},
                             {"gross", "csect", "Gross|TTL", 7.5},
                             {"workerc", "workerc", "Chase|Time|Sect|Hr|used", 7.5},
                             {"flag", "flag", "Consolidated 5 lost |elements of Line | on-hold time", 12, Kind::Text},
                             {"lsect", "lsect", "Line|on-hold|time", 7},
                             {"zsect", "zsect", "Linkage|Time", 7},
                             {"asect", "asect", "QN|time|GAP", 7},
                             {"rsect", "rsect", "Rest|time", 7},
                             {"esect", "esect", "Special|lost|time", 7},
                             {"ocu", "ocu", "OCU|%", 8, Kind::Pct, "#,0.00;-#,0.00"},
                             {"bcu", "workert", "BCU|%", 8, Kind::Pct, "#,0.00;-#,0.00"},
                             {"dcu", "dcu", "DCU|%", 8, Kind::Pct, "#,0.00;-#,0.00"},
                         },
                         {{"sectt", "gross", "Current Work Section Hr"}, {"lsect", "esect", "Capacity Loss (Sect Hr)"}},
                         5};
    return s;
}

QStringList qnSummed()
{
    // flag is a text column in the middle of the run from workerc to lsect, so it has to be taken
    // out before the keys are used for sums.
    QStringList l = keys(qnShape(), "ottl", "esect");
    l.removeAll(QStringLiteral("flag"));
    return l;
}

} // namespace

Tfrmdailyqn::Tfrmdailyqn(QWidget* parent)
    : TCalPrintForm(parent, QStringLiteral("Current Line Work Calendar by QN/Day"), QStringLiteral("ClientDataSet1"))
{
    const Shape& s = qnShape();
    Report* r = ppReport2 = build(this, QStringLiteral("ppReport2"), ppBDEPipeline1,
                                  QStringLiteral("Current Line Work Calendar by QN/Day"),
                                  {{"Line", "line01", 16}, {"Workshop", "tshop01", 16}, {"Date From", "date01", 18},
                                   {"To", "date02", 18}},
                                  s);
    // The component is looked up by the header band's name plus "_pd", so build must have run
    // first. The print then shows the time as well as the date.
    r->Component<ReportSystemVariable>(r->Header()->objectName() + QStringLiteral("_pd"))->VarType =
        ReportSystemVariable::PrintDateTime;
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("LINE"));
    g->Header()->Height = 0;
    ReportBand* f = g->Footer();
    f->Height = 10.5;
    // The shade goes in ahead of the texts laid over it. Its width of 187 is the sum of the column
    // widths in qnShape, and Memo1 below uses it too, so a changed column width affects both.
    auto* shade = f->add<ReportShape>(QStringLiteral("fshade"), 0, 0.2, 187, 10);
    shade->BrushColor = QColor(230, 230, 230);
    shade->Pen = false;
    const char* counts[][2] = {{"fw", "Working Day:"}, {"fs", "Sunday:"}, {"fh", "Public Holiday:"}};
    // The three counts stand below each other at 0.5, 3.8 and 7.1, inside the shade that ends at
    // 10.2.
    for (int i = 0; i < 3; ++i) {
        caption(f, QLatin1String(counts[i][0]) + QStringLiteral("_caption"), QLatin1String(counts[i][1]), 0, 0.5 + i * 3.3, 20, s.pt, true);
        caption(f, QLatin1String(counts[i][0]) + QStringLiteral("_cnt"), QString(), 20, 0.5 + i * 3.3, 10, s.pt, true);
    }
    // The sums stand on the Working Day line but cover the whole line group, not just the days
    // that line counts.
    sums(f, s, QStringLiteral("fw"), 0.5, qnSummed(), g, ReportDBCalc::Sum, true);
    cells(f, s, QStringLiteral("fw"), 0.5, {QStringLiteral("ocu"), QStringLiteral("bcu"), QStringLiteral("dcu")}, true);

    ReportBand* sb = r->Summary();
    sb->Height = 12;
    totalLine(sb, s, QStringLiteral("tt"), QStringLiteral("Total: "), 20, 0.5, qnSummed(), {});
    // Percentages cannot be totalled like the hours, so they get a separate line whose cells are
    // set from a query.
    totalLine(sb, s, QStringLiteral("wa"), QStringLiteral("W/Ave: "), 20, 4, {},
              {QStringLiteral("ocu"), QStringLiteral("bcu"), QStringLiteral("dcu")});
    caption(sb, QStringLiteral("n_caption"), QStringLiteral("Notepad of special lost time:"), 0, 7.5, 60, 6, true);
    memo(sb, QStringLiteral("Memo1"), 0, 10.5, 187, 6);
    f->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };
    sb->BeforePrint = [this] { ppSummaryBand2BeforePrint(); };
    r->BeforePrint = [this] { bands_.reset(); };
}

Tfrmdailyqn::~Tfrmdailyqn() = default;

// The line's day counts in the period of the run ("H" and the old "P" are
// public holidays) and its weighted CU figures.
void Tfrmdailyqn::ppGroupFooterBand1BeforePrint()
{
    const QString line = ClientDataSet3->FieldByName(QStringLiteral("line"))->AsString();
    // Each count is a query of its own over the period with one condition, so the counts may
    // overlap: a Sunday with csect above 0 is in both the Sunday and the Working Day count. The
    // condition goes into the SQL as fixed text, while the line is passed as a value.
    auto count = [&](const QString& condition) {
        SqlCriteria c(3);
        c.add(QStringLiteral("line="), line).addFixed(condition);
        return QString::number(bands_.week(filter.from, filter.to, c).count("cnt"));
    };
    set(ppReport2, QStringLiteral("fs_cnt"), count(QStringLiteral("wday='S'")));
    set(ppReport2, QStringLiteral("fh_cnt"), count(QStringLiteral("wday in ('H','P')")));
    set(ppReport2, QStringLiteral("fw_cnt"), count(QStringLiteral("csect>0")));
    // The SQL text has a place for an extra condition, filled here with the line. Its :x2 refers
    // to the second value in the list, so runStamp must stay first and line second.
    const Figures w = bands_.one(lcprint_sql::sql("runFigures").arg(QStringLiteral(" and line=:x2")), {runStamp, line});
    set(ppReport2, QStringLiteral("fw_ocu"), two(w.n("ocu")));
    set(ppReport2, QStringLiteral("fw_bcu"), two(w.n("bcu")));
    set(ppReport2, QStringLiteral("fw_dcu"), two(w.n("dcu")));
}

void Tfrmdailyqn::ppSummaryBand2BeforePrint()
{
    // The same query without the line condition needs runStamp alone and gives the averages of the
    // whole run. They are queried afresh because averaging the lines' percentages would lose their
    // weights.
    const Figures w = bands_.one(lcprint_sql::sql("runFigures").arg(QString()), {runStamp});
    set(ppReport2, QStringLiteral("wa_ocu"), two(w.n("ocu")));
    set(ppReport2, QStringLiteral("wa_bcu"), two(w.n("bcu")));
    set(ppReport2, QStringLiteral("wa_dcu"), two(w.n("dcu")));
    // The memo takes the notes of the same run, so the text matches the rows printed above it.
    ppReport2->Component<ReportMemo>(QStringLiteral("Memo1"))->Lines = bands_.notes(lcprint_sql::sql("runNotes"), {runStamp});
}
