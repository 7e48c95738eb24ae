/*
 * Builds and prints three reports: the profile of one line, the workforce summary and the
 * adaptability list. The constructor lays out the bands once; a print then loads the data, fills
 * named labels and calls Print(), during which the BeforePrint handlers fill in the rest.
 * ClientDataSet3 feeds both the first and the second report, so each print reopens it, and
 * ClientDataSet1 is a scratch query whose result lasts until the next OpenWith. Labels are found
 * by object name, so the names in the layout code and in the handlers must match.
 */
#include "masterdata/lineinfo/reports/TLineProfilePrints.h"

#include "masterdata/lineinfo/Tfrmlineinfo.h"
#include "masterdata/lineinfo/reports/Tfrmscxdy.h"
#include "masterdata/common/mdreport.h"
#include "platform/data/sqlquote.h"
#include "platform/format/formatting.h"
#include "platform/ui/messages.h"
#include "masterdata/lineinfo/lineinfo_sql.h"


namespace lineprints_detail {

// Builders of fixed layout text and field texts (Arial 8 unless told).
ReportDBText* fld(ReportBand* b, const QString& field, double x, double y, double w, const QString& format = QString(),
                  TextAlign a = TextAlign::Left, double pt = 8)
{
    // The object name is made from the field name, so a field placed twice in one report needs
    // another name for its second copy.
    ReportDBText* t = b->addDBText(QStringLiteral("ppDB") + field, field, x, y, w, 4, format);
    t->Alignment = a;
    t->Font.setPointSizeF(pt);
    return t;
}

ReportCheckBox* chk(ReportBand* b, const QString& field, double x, double y)
{
    // The box is 3.2 high and starts 0.3 below y, so it ends at 3.5 and stays inside a text row of
    // height 4.
    auto* c = b->add<ReportCheckBox>(QStringLiteral("ppDBCheckBox_") + field, x, y + 0.3, 3.2, 3.2);
    c->DataField = field;
    return c;
}

ReportSystemVariable* sysvar(ReportBand* b, const QString& name, ReportSystemVariable::VarKind k, double x, double y,
                             double w, const QString& format = QString())
{
    auto* v = b->add<ReportSystemVariable>(name, x, y, w, 4);
    v->VarType = k;
    v->DisplayFormat = format;
    return v;
}

double num(ClientDataSet* ds, const char* field)
{
    // A column the result does not have counts as 0 too, so sums and averages need no check of
    // their own, but a misspelt name shows up as a zero and not as an error.
    Field* f = ds->FindField(QLatin1String(field));
    return f ? f->AsFloat() : 0.0;   // null counts as 0
}

const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
const char* const kDays[] = {"Monday  ", "Tuesday  ", "Wednesday  ", "Thursday  ", "Friday  ", "Saturday  ", "Sunday  "};
// Stems of the label names in the working time table. Their order must match kRowTitles and the
// column pairs read in printLineProfile(), because one index runs through all three.
const char* const kRows[] = {"n1", "ltime", "n2", "dinn", "ot1", "ot2"};
const char* const kRowTitles[] = {"N1 ", "Break ", "N2 ", "Break ", "OT1 ", "OT2 "};

// Zero padding for label names: two(7) is "07", as in d07, and three(3) is "003", as in ot1003.
QString two(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }
QString three(int i) { return QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')); }

// "yyyy-MM-dd/0.0" of a date and its section hours.
QString dateAndSections(const QVariant& d, const QVariant& s)
{
    // Missing section hours convert to 0 and print as "/0.0".
    return FormatVariant(d, QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/') + FormatFloat(QStringLiteral("0.0"), s.toDouble());
}

// Both a null and an empty date value count as not set, which lets the header handler fall through
// to its next choice.
bool dateSet(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return false;
    return !IsEmptyDate(v.toDate());
}

} // namespace lineprints_detail

TLineProfilePrints::TLineProfilePrints(Tfrmlineinfo* f) : QObject(f), form(f)
{
    using namespace lineprints_detail;
    // of() finds this object by this name; without it each call would build another set of
    // reports.
    setObjectName(QStringLiteral("lineprints"));
    ClientDataSet1 = new ClientDataSet(this, QStringLiteral("ClientDataSet1"));
    ClientDataSet3 = new ClientDataSet(this, QStringLiteral("ClientDataSet3"));
    ClientDataSet4 = new ClientDataSet(this, QStringLiteral("ClientDataSet4"));
    ClientDataSet5 = new ClientDataSet(this, QStringLiteral("ClientDataSet5"));
    // A starting text: SpeedButton12Click sets another one before it opens the dataset.
    ClientDataSet5->CommandText = lineinfo_sql::sql("lcAdapt");
    DataSource2 = new DataSource(this, QStringLiteral("DataSource2"));
    // ClientDataSet3 reaches the reports through DataSource2 and ppBDEPipeline1, ClientDataSet5
    // through DataSource3 and ppDBPipeline1.
    DataSource2->setDataSet(ClientDataSet3);
    DataSource3 = new DataSource(this, QStringLiteral("DataSource3"));
    DataSource3->setDataSet(ClientDataSet5);
    ppBDEPipeline1 = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    ppBDEPipeline1->setDataSource(DataSource2);
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource3);
    // The builders come last because they hand the pipelines created above to their reports.
    buildReport1();
    buildReport2();
    buildReport3();
}

// Returns the form's existing print object or creates it on first use. The form is its parent and
// deletes it, so callers must not. Since the reports are reused, captions and visibility set by
// one print are still there at the next.
TLineProfilePrints* TLineProfilePrints::of(Tfrmlineinfo& f)
{
    using namespace lineprints_detail;
    auto* p = f.findChild<TLineProfilePrints*>(QStringLiteral("lineprints"), Qt::FindDirectChildrenOnly);
    return p ? p : new TLineProfilePrints(&f);
}

QString TLineProfilePrints::periodText(const QVariant& start, const QVariant& end)
{
    using namespace lineprints_detail;
    // In this format "nn" stands for minutes, so a period reads like "08:00 - 12:00".
    return FormatVariant(start, QStringLiteral("hh:nn")) + QStringLiteral(" - ") + FormatVariant(end, QStringLiteral("hh:nn"));
}

// ---- ppReport1: line profile of one line ---------------------------------------------

void TLineProfilePrints::buildReport1()
{
    using namespace lineprints_detail;
    // The page label shows the position in the whole page set, and the total is known only after a
    // first pass, hence TwoPass.
    Report* r = ppReport1 = mdr::lineReport(this, QStringLiteral("ppReport1"), QPageLayout::Portrait, PassSetting::TwoPass, ppBDEPipeline1);
    ReportBand* h = r->Header();
    const double W = r->contentWidth();

    // heading
    mdr::lineLabel(h, "ppLabel1", "Line Profile", 0, 0, W, 16, true, TextAlign::Center)->Height = 7;
    // Labels with an empty caption are slots that printLineProfile() or a BeforePrint handler
    // fills by name.
    mdr::lineLabel(h, "title001", "", 0, 7.5, W, 12, true, TextAlign::Center)->Height = 5;
    mdr::lineLabel(h, "ppLabel2", "Printed On", 140, 0, 20);
    sysvar(h, "ppSystemVariable1", ReportSystemVariable::PrintDate, 160, 0, 37, "yyyy-MM-dd");
    mdr::lineLabel(h, "ppLabel3", "Page", 140, 4, 20);
    sysvar(h, "ppSystemVariable2", ReportSystemVariable::PageSetDesc, 160, 4, 37);
    mdr::lineLabel(h, "ppLabel4", "Version 2.6.0", 140, 8, 40);
    mdr::lineLabel(h, "ppLabel5", "Grade  ", 140, 12, 20);
    fld(h, "grd", 160, 12, 20);

    // y is the running position down the band: each block draws at y and then adds its own height,
    // and the final value becomes the band height. A new row therefore needs its own increment, or
    // the next block is drawn over it.
    double y = 18;
    // identity
    mdr::lineLabel(h, "ppLabel6", "Factory", 0, y, 14);
    fld(h, "tplant", 14, y, 16);
    mdr::lineLabel(h, "ppLabel7", "Workshop", 32, y, 16);
    fld(h, "tshop", 48, y, 16);
    chk(h, "o1", 68, y);
    mdr::lineLabel(h, "ppLabel8", "Open ", 72, y, 10);
    chk(h, "b1", 82, y);
    mdr::lineLabel(h, "ppLabel9", "/ Booking ", 86, y, 16);
    chk(h, "r1", 103, y);
    mdr::lineLabel(h, "ppLabel10", "/ Reservation ", 107, y, 22);
    y += 5;
    fld(h, "ldesc", 0, y, 45);
    fld(h, "ldesc1", 46, y, 45);
    mdr::lineLabel(h, "ppLabel11", "Products", 95, y, 15);
    fld(h, "ttype", 110, y, 40);
    fld(h, "ttype1", 150, y, 40);
    y += 6;
    // status and run
    chk(h, "lactive", 0, y);
    mdr::lineLabel(h, "ppLabel12", "Line Status", 4, y, 20);
    mdr::lineLabel(h, "l01", "Planning start date/sect hr  ", 30, y, 48);
    mdr::lineLabel(h, "dt01", "", 78, y, 40);
    y += 4.5;
    mdr::lineLabel(h, "l02", "Projected end date/sect hr ", 30, y, 48);
    mdr::lineLabel(h, "dt02", "", 78, y, 40);
    y += 6;
    // direct work force
    mdr::lineLabel(h, "ppLabel13", "Direct Workforce (dWF) ", 0, y, 60, 9, true);
    y += 5;
    struct Block { const char* t1; const char* t2; const char* f[4]; };
    // The first three fields of a row are the ones directWorkforce() adds up and the fourth is the
    // stored total. Nothing is summed here, so the print shows what was saved.
    const Block dwf[] = {{"Stationed ", "(Default)  ", {"wf1", "wf2", "wf5", "workert"}},
                         {"Stationed ", "(Current) ", {"wf3", "wf4", "wf6", "workero"}}};
    const char* const dwfTitles[] = {"Machinist ", "Inspector ", "Hand worker ", "Total "};
    int n = 20;
    for (const Block& b : dwf) {
        mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), b.t1, 0, y, 18);
        mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), b.t2, 0, y + 4, 18);
        for (int i = 0; i < 4; ++i) {
            mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), dwfTitles[i], 20 + i * 40, y + 2, 22);
            fld(h, b.f[i], 42 + i * 40, y + 2, 14, QString(), TextAlign::Right);
        }
        y += 9;
    }
    mdr::lineLabel(h, "ppLabel14", "Adaptability (for ref.)  ", 0, y, 34);
    fld(h, "adpt", 34, y, 16, "#,0.00;-#,0.00", TextAlign::Right);
    mdr::lineLabel(h, "ppLabel15", "Over/Shortage ", 60, y, 22);
    fld(h, "gy", 82, y, 14, "+#,0;-#,0", TextAlign::Right);
    mdr::lineLabel(h, "ppLabel16", "dWF setting :  ", 110, y, 22);
    // This label and the next share one position; printLineProfile() shows one and hides the
    // other, depending on the plant.
    mdr::lineLabel(h, "dkb01", " 9226/7     ", 132, y, 25);
    mdr::lineLabel(h, "dsl01", " 9226/6", 132, y, 25);
    y += 6;
    // projected totals
    mdr::lineLabel(h, "ppLabel17", "(Projected Ttl dWF based on Def SWF ", 0, y, 90);
    mdr::lineLabel(h, "ppLabel18", "(Projected Ttl dWF based on Curr SWF ", 100, y, 90);
    y += 4.5;
    mdr::lineLabel(h, "ppLabel19", " = ", 0, y, 5);
    // workert is already printed above under its default name ppDBworkert, so this second copy
    // gets its own name; workero is treated likewise below.
    fld(h, "workert", 5, y, 8, QString(), TextAlign::Right)->setObjectName("ppDBworkert2");
    mdr::lineLabel(h, "x01", "", 14, y, 50);
    mdr::lineLabel(h, "tx01", "", 64, y, 14, 8, true);
    mdr::lineLabel(h, "ppLabel20", " )  ", 78, y, 8);
    mdr::lineLabel(h, "ppLabel21", " = ", 100, y, 5);
    fld(h, "workero", 105, y, 8, QString(), TextAlign::Right)->setObjectName("ppDBworkero2");
    mdr::lineLabel(h, "x02", "", 114, y, 50);
    mdr::lineLabel(h, "tx02", "", 164, y, 14, 8, true);
    mdr::lineLabel(h, "ppLabel22", " )  ", 178, y, 8);
    y += 7;
    // indirect work force at the line
    mdr::lineLabel(h, "ppLabel23", "Indirect Workforce(iWF) ", 0, y, 60, 9, true);
    y += 5;
    mdr::lineLabel(h, "ppLabel24", "@Line : -  ", 0, y, 20, 8, true);
    y += 4.5;
    struct LineBlock { const char* t2; const char* a; const char* b; const char* ttl; };
    // The pairs match leaderQualityDiff(): wf7 and wf10 are the default side, wf8 and wf9 the
    // current side, and wf11 below prints their difference.
    const LineBlock lines[] = {{"(Default) ", "wf7", "wf10", "ttlline01"}, {"(Current) ", "wf8", "wf9", "ttlline02"}};
    n = 40;
    for (const LineBlock& b : lines) {
        mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), "Stationed ", 0, y, 18);
        mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), b.t2, 18, y, 18);
        mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), "Line Leader ", 38, y, 22);
        fld(h, b.a, 60, y, 12, QString(), TextAlign::Right);
        mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), "Line QC(products) ", 76, y, 30);
        fld(h, b.b, 106, y, 12, QString(), TextAlign::Right);
        mdr::lineLabel(h, b.ttl, "", 124, y, 30);
        y += 4.5;
    }
    mdr::lineLabel(h, "ppLabel25", "Over/Shortage ", 0, y, 22);
    // The first part of the format serves positive values and zero, the second negative ones: 3
    // prints as "+3", 0 as "+0" and -2 as "-2".
    fld(h, "wf11", 22, y, 14, "+#,0;-#,0", TextAlign::Right);
    y += 5.5;
    // indirect work force at the workshop
    mdr::lineLabel(h, "ppLabel26", "@Workshop : -  ", 0, y, 30, 8, true);
    y += 4.5;
    const char* const wsTitles[] = {"Supervisor ", "Assistant Supervisor  ", "Line QC - Leader(products) ",
                                    "Mobile QC(WIP) ", "Sewing Mc Mechanic ", "Operator Assistant "};
    // The three arrays run in parallel: entry 2 is the line QC leader, with wf26 as default and
    // wf27 as current count. The header handler sums the same six fields per side, so a field
    // added here belongs there too.
    const char* const wsDef[] = {"wf12", "wf15", "wf26", "wf14", "wf13", "wf16"};
    const char* const wsCur[] = {"wf17", "wf20", "wf27", "wf19", "wf18", "wf21"};
    n = 60;
    for (int blk = 0; blk < 2; ++blk) {
        mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), "Stationed ", 0, y, 18);
        mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), blk == 0 ? "(Default) " : "(Current) ", 0, y + 4, 18);
        for (int i = 0; i < 6; ++i) {
            // Six entries fill three columns and two rows: i=4 lands at x = 20 + 58 = 78, one row
            // down.
            const double x = 20 + (i % 3) * 58, yy = y + (i / 3) * 4;
            mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), wsTitles[i], x, yy, 40);
            fld(h, blk == 0 ? wsDef[i] : wsCur[i], x + 40, yy, 12, QString(), TextAlign::Right);
        }
        // The total goes below the two rows of entries, which take up 8, and is filled by
        // ppHeaderBand1BeforePrint().
        mdr::lineLabel(h, blk == 0 ? "ttlwks01" : "ttlwks02", "", 20, y + 8, 40);
        y += 13;
    }
    mdr::lineLabel(h, "ppLabel27", "Over/Shortage ", 0, y, 22);
    fld(h, "wf28", 22, y, 14, "+#,0;-#,0", TextAlign::Right);
    y += 6;
    // LB and shop-floor system
    chk(h, "lbact", 0, y);
    mdr::lineLabel(h, "ppLabel28", "LB Active Date ", 4, y, 24);
    fld(h, "lbdt", 28, y, 22);
    chk(h, "rfids", 60, y);
    mdr::lineLabel(h, "ppLabel29", "Sorbane Start Date ", 64, y, 30);
    fld(h, "rfidd", 94, y, 22);
    mdr::lineLabel(h, "ppLabel30", "Phase ", 122, y, 12);
    fld(h, "rfidp", 134, y, 10);
    y += 6;
    // efficiency
    mdr::lineLabel(h, "ppLabel31", "GSD On-Std % ", 0, y, 24);
    fld(h, "teff", 24, y, 16, "#,0.00;-#,0.00", TextAlign::Right);
    mdr::lineLabel(h, "ppLabel32", "Def LB On-Std % (W/Ave) ", 46, y, 38);
    fld(h, "ysjhl", 84, y, 16, "#,0.00;-#,0.00", TextAlign::Right);
    mdr::lineLabel(h, "ppLabel33", "Def LB Opt Perf % (W/Ave) ", 106, y, 42);
    mdr::lineLabel(h, "ex03", "", 148, y, 16, 8, false, TextAlign::Right);
    y += 4.5;
    // The 97.00 is fixed text and corresponds to the factor 0.97 in ppHeaderBand1BeforePrint();
    // one should not change without the other.
    mdr::lineLabel(h, "ppLabel34", "Capacity Utilization %   97.00  ", 0, y, 44);
    mdr::lineLabel(h, "ppLabel35", "Curr LB On-Std % (W/Ave)  ", 46, y, 38);
    mdr::lineLabel(h, "ex01", "", 84, y, 16, 8, false, TextAlign::Right);
    mdr::lineLabel(h, "ppLabel36", "Curr LB Opt Perf % (W/Ave) ", 106, y, 42);
    mdr::lineLabel(h, "ex02", "", 148, y, 16, 8, false, TextAlign::Right);
    mdr::lineLabel(h, "ppLabel37", "(based on last 3 months) ", 166, y, 32, 7, true);
    y += 6;
    // optimum performance by phase
    mdr::lineLabel(h, "ppLabel38", "Default Opt Perf % by Phase  ", 0, y, 60, 8, true);
    y += 4.5;
    for (int i = 0; i < 10; ++i) {
        // Five phases per row: i=7, the eighth phase, stands at x = 2 * 39.5 = 79 on the second
        // row.
        const double x = (i % 5) * 39.5, yy = y + (i / 5) * 4.5;
        mdr::lineLabel(h, QStringLiteral("ppLabelPh%1").arg(i + 1), QLatin1String(kOrdinals[i]) + " Phase", x, yy, 17);
        fld(h, QStringLiteral("leff%1").arg(i + 1), x + 17, yy, 20, "#,0.00%;-#,0.00%", TextAlign::Right);
    }
    y += 9;
    mdr::lineLabel(h, "ppLabel39", "Weight Average", 0, y, 22);
    fld(h, "laeff", 22, y, 20, "#,0.00%;-#,0.00%", TextAlign::Right);
    mdr::lineLabel(h, "x09", "", 46, y, 80);
    y += 6;
    // section hours by phase
    mdr::lineLabel(h, "ppLabel40", "Default Section Hr by Phase/Days (based on line of ", 0, y, 78, 8, true);
    mdr::lineLabel(h, "x003", "", 78, y, 8, 8, true, TextAlign::Center);
    mdr::lineLabel(h, "ppLabel41", "sect hr / day)  ", 86, y, 30, 8, true);
    y += 4.5;
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 5; ++k) {
            // Row and column give the phase: row 1 and k=2 make i=7, which prints "8th Phase" over
            // learn8, d08 and p08.
            const int i = row * 5 + k;
            const double x = k * 39.5;
            mdr::lineLabel(h, QStringLiteral("ppLabelSh%1").arg(i + 1), QLatin1String(kOrdinals[i]) + " Phase", x, y, 30, 8, true);
            // The small column titles appear above the first row alone, which is why its values
            // sit lower (7.5 against 4) and the row takes 12 instead of 8.5.
            if (row == 0) {
                mdr::lineLabel(h, QStringLiteral("ppLabelT%1a").arg(k + 1), "Sect Hr ", x, y + 4, 11, 6);
                mdr::lineLabel(h, QStringLiteral("ppLabelT%1b").arg(k + 1), "Days ", x + 11, y + 4, 9, 6);
                mdr::lineLabel(h, QStringLiteral("ppLabelT%1c").arg(k + 1), "Period  ", x + 20, y + 4, 18, 6);
            }
            const double vy = y + (row == 0 ? 7.5 : 4);
            fld(h, QStringLiteral("learn%1").arg(i + 1), x, vy, 10, "#,0;-#,0", TextAlign::Right);
            // printLineProfile() looks up d01 to d10 and p01 to p10 by these names, so the padding
            // has to be the same in both places.
            mdr::lineLabel(h, QStringLiteral("d%1").arg(two(i + 1)), "", x + 10, vy, 10);
            mdr::lineLabel(h, QStringLiteral("p%1").arg(two(i + 1)), "", x + 20, vy, 19);
        }
        y += row == 0 ? 12 : 8.5;
    }
    mdr::lineLabel(h, "ppLabel42", "Total Sect Hr", 0, y, 22);
    mdr::lineLabel(h, "s01", "", 22, y, 12, 8, false, TextAlign::Right);
    mdr::lineLabel(h, "s02", "", 34, y, 60);
    y += 6;
    // working time
    mdr::lineLabel(h, "ppLabel43", "Working time: ", 0, y, 30, 8, true);
    y += 4.5;
    for (int d = 0; d < 7; ++d) {
        ReportLabel* l = mdr::lineLabel(h, QStringLiteral("ppLabelDay%1").arg(d + 1), kDays[d], 16 + d * 26, y, 25);
        l->Font.setUnderline(true);
    }
    y += 4.5;
    for (int rI = 0; rI < 6; ++rI) {
        // The title of the last row is named x001 so that the header handler can hide it together
        // with the row's seven day labels.
        mdr::lineLabel(h, rI == 5 ? QStringLiteral("x001") : QStringLiteral("ppLabelRow%1").arg(rI + 1), kRowTitles[rI], 0, y, 15);
        for (int d = 0; d < 7; ++d)
            mdr::lineLabel(h, QLatin1String(kRows[rI]) + three(d + 1), "", 16 + d * 26, y, 25, 7);
        y += 4;
    }
    y += 2;
    // setup and leaders
    mdr::lineLabel(h, "ppLabel44", "Line setup date ", 0, y, 26);
    fld(h, "ldate", 26, y, 22);
    mdr::lineLabel(h, "ppLabel45", "Workshop Supervisor  ", 60, y, 34);
    fld(h, "shpmgr", 94, y, 30);
    y += 4.5;
    mdr::lineLabel(h, "ppLabel46", "Line Leader ", 0, y, 26);
    fld(h, "thead", 26, y, 30);
    mdr::lineLabel(h, "ppLabel47", "Line Leader Assign Date", 60, y, 34);
    fld(h, "lxdate", 94, y, 22);
    y += 5;
    // The height comes from the running position, so the band grows with its contents.
    h->Height = y;
    // The handlers run while the report prints, after printLineProfile() has loaded
    // ClientDataSet3, whose row they read.
    h->BeforePrint = [this] { ppHeaderBand1BeforePrint(); };

    r->Detail()->Height = 0;   // the detail band shows nothing

    ReportBand* s = r->Summary();
    mdr::lineLabel(s, "ppLabel50", "Other iWF (W/Ave for @line)  -  (Default)  ", 0, 0, 90, 8, true);
    mdr::lineLabel(s, "wfty01", "", 0, 4.5, W, 6);
    mdr::lineLabel(s, "wshop01", "", 0, 8, W, 6);
    s->Height = 12;
    s->BeforePrint = [this] { ppSummaryBand1BeforePrint(); };

    ReportBand* f = r->Footer();
    mdr::lineLabel(f, "ppLabel51", "Prepared by", 0, 1, 20);
    mdr::lineLabel(f, "usr1", "", 20, 1, 50);
    mdr::lineLabel(f, "ppLabel52", "Approved by", 100, 1, 20);
    mdr::lineLabel(f, "usr2", "", 120, 1, 50);
    f->Height = 7;
    f->BeforePrint = [this] { ppFooterBand1BeforePrint(); };
}

void TLineProfilePrints::SpeedButton2Click(bool listPage)
{
    using namespace lineprints_detail;
    WaitCursor wait;
    // The print reads the line from the database again, so an edit in progress has to be posted
    // first or it would be missing from the page.
    form->tblline->CheckBrowseMode();
    if (listPage) {
        OpenLineProfilePrintDialog();
        return;
    }
    printLineProfile();
}

// Loads the printed row into ClientDataSet3, fills the labels that depend on the shift and the
// phases, and starts the preview. The form's dataset supplies the line code and the shift code;
// everything else comes from the stored row. Without a current line, or when the line is not in
// the database, it returns without a message.
void TLineProfilePrints::printLineProfile()
{
    using namespace lineprints_detail;
    ClientDataSet* line = form->tblline;
    if (!line->Active() || line->IsEmpty()) return;
    const QString pline = line->FieldByName(QStringLiteral("pline"))->AsString();

    // 1. shift periods
    ClientDataSet1->OpenWith(lineinfo_sql::sql("shiftHours"), {line->FieldByName(QStringLiteral("sftc"))->AsString()});
    // The pairs stand in the order of the table rows: first period, break, second period, break
    // and the two overtime periods. Index i here is the row index used for periods_ further down.
    static const char* const cols[6][2] = {{"st01", "et01"}, {"lts01", "lte01"}, {"st02", "et02"},
                                           {"lts02", "lte02"}, {"st03", "et03"}, {"st04", "et04"}};
    // An unknown shift code is no error: the six periods then print as " - ".
    for (int i = 0; i < 6; ++i)
        periods_[i] = ClientDataSet1->IsEmpty()
                          ? QStringLiteral(" - ")
                          : periodText(ClientDataSet1->FieldByName(QLatin1String(cols[i][0]))->Value(),
                                       ClientDataSet1->FieldByName(QLatin1String(cols[i][1]))->Value());

    // 2. printed row
    ClientDataSet3->OpenWith(lineinfo_sql::sql("lineByName"), {pline});
    if (ClientDataSet3->IsEmpty()) return;

    // 3. phases
    const QString plant = ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString();
    const bool kb = plant == QLatin1String("KB");
    // K is the number of section hours in a day, by which hours are turned into days: 20 for plant
    // KB and 24 for other plants. It is printed in the section title as well.
    const double K = kb ? 20 : 24;
    const QString f1 = QStringLiteral("#0.0");
    double c = 0;
    // c holds the hours up to the current phase and before those up to the previous one. With K=24
    // and hours of 44 and 88, phase 1 shows " / 1.8" and "(0.0-1.8)", and phase 2 shows " / 3.7"
    // and "(1.8-5.5)". The division uses unrounded hours, so rounding errors do not build up from
    // phase to phase.
    for (int i = 1; i <= 10; ++i) {
        // A null phase counts as 0 hours here, unlike in weightedPhaseEff(), which puts in a
        // default. The byte array behind the pointer lives until the end of the statement, so the
        // pointer must not be stored.
        const double learn = num(ClientDataSet3, QStringLiteral("learn%1").arg(i).toLatin1().constData());
        const double before = c;
        c += learn;
        label(QStringLiteral("d%1").arg(two(i)).toLatin1().constData())->Caption = QStringLiteral(" / ") + FormatFloat(f1, learn / K);
        label(QStringLiteral("p%1").arg(two(i)).toLatin1().constData())->Caption =
            QStringLiteral("(") + FormatFloat(f1, before / K) + QLatin1Char('-') + FormatFloat(f1, c / K) + QLatin1Char(')');
    }
    label("s01")->Caption = FloatToStr(c);
    // A total of 968 hours gives 40.3 days at 24 hours a day and 48.4 days at 20.
    label("s02")->Caption = QStringLiteral(" / Total Working Days: ") + FormatFloat(f1, c / K);
    label("x09")->Caption = QStringLiteral("(from 1st phase / ") + FloatToStr(c) + QStringLiteral(" sect hr)");
    label("x003")->Caption = FloatToStr(K);
    label("title001")->Caption = QStringLiteral("-  ") + pline;

    // 4. working time: Monday to Friday all periods, Saturday the first three, Sunday n.a.
    for (int rI = 0; rI < 6; ++rI)
        for (int d = 1; d <= 7; ++d) {
            QString text;
            if (d <= 5) text = periods_[rI];
            else if (d == 6) text = rI < 3 ? periods_[rI] : QString();
            else text = QStringLiteral("n.a.");
            ppReport1->Component<ReportLabel>(QLatin1String(kRows[rI]) + three(d))->Caption = text;
        }

    // 5. dWF setting
    label("dkb01")->Visible = kb;
    label("dsl01")->Visible = !kb;

    // 6. preview
    ppReport1->Print();
}

// Fills the header labels that need sums or further queries. ClientDataSet3 stays on the printed
// line, while ClientDataSet1 is opened in turn for the line dates, the line log and the
// efficiencies. Each OpenWith replaces the result before it, so a value must be read before the
// next query opens.
void TLineProfilePrints::ppHeaderBand1BeforePrint()
{
    using namespace lineprints_detail;
    ClientDataSet* row = ClientDataSet3;
    const QString pline = row->FieldByName(QStringLiteral("pline"))->AsString();
    const QString plant = row->FieldByName(QStringLiteral("tplant"))->AsString();
    const bool kb = plant == QLatin1String("KB");
    // Adds up the named columns, with nulls as 0, and prints a whole number: 1 and 2 give "TTL:
    // 3".
    auto ttl = [&](std::initializer_list<const char*> fields) {
        double s = 0;
        for (const char* f : fields) s += num(row, f);
        return QStringLiteral("TTL: ") + FormatFloat(QStringLiteral("#0"), s);
    };
    // 7. staff totals
    label("ttlline01")->Caption = ttl({"wf7", "wf10"});
    label("ttlline02")->Caption = ttl({"wf8", "wf9"});
    label("ttlwks01")->Caption = ttl({"wf12", "wf13", "wf14", "wf15", "wf16", "wf26"});
    label("ttlwks02")->Caption = ttl({"wf17", "wf18", "wf19", "wf20", "wf21", "wf27"});

    // 8. start and end
    label("dt01")->Caption.clear();
    label("dt02")->Caption.clear();
    if (row->FieldByName(QStringLiteral("lactive"))->AsBoolean()) {
        ClientDataSet1->OpenWith(lineinfo_sql::sql("lineDates"), {pline});
        const QVariant ks = ClientDataSet1->FieldByName(QStringLiteral("o_ksrq"))->Value();
        // The comparison is strict: a start date of today does not yet count as an actual start.
        if (dateSet(ks) && ks.toDate() < QDate::currentDate()) {
            label("l01")->Caption = QStringLiteral("Actual start date/sect hr ");
            label("dt01")->Caption = dateAndSections(ks, ClientDataSet1->FieldByName(QStringLiteral("o_ksjs"))->Value());
        }
    }
    // Opened for active and inactive lines alike, because the end date further down comes from the
    // log in both cases. It replaces the line dates, which have been read by now.
    ClientDataSet1->OpenWith(lineinfo_sql::sql("lineLog"), {pline});
    auto logValue = [&](const char* f) {
        // A line without a log row yields null values, so dateSet() fails and the branches below
        // end in a title without a date.
        return ClientDataSet1->IsEmpty() ? QVariant() : ClientDataSet1->FieldByName(QLatin1String(f))->Value();
    };
    if (!row->FieldByName(QStringLiteral("lactive"))->AsBoolean()) {
        // For an inactive line the start comes from the log: the actual date wins over the planned
        // one, and the title changes with the choice.
        if (dateSet(logValue("ast"))) {
            label("l01")->Caption = QStringLiteral("Actual start date/sect hr ");
            label("dt01")->Caption = dateAndSections(logValue("ast"), logValue("ast1"));
        } else if (dateSet(logValue("pst"))) {
            label("l01")->Caption = QStringLiteral("Planning start date/sect hr ");
            label("dt01")->Caption = dateAndSections(logValue("pst"), logValue("pst1"));
        } else {
            label("l01")->Caption = QStringLiteral("Planning start date/sect hr ");
        }
    }
    // The end date follows the same order, actual before projected, whether or not the line is
    // active.
    if (dateSet(logValue("aen"))) {
        label("l02")->Caption = QStringLiteral("Actual end date/sect hr ");
        label("dt02")->Caption = dateAndSections(logValue("aen"), logValue("aen1"));
    } else if (dateSet(logValue("pen"))) {
        label("l02")->Caption = QStringLiteral("Projected end date/sect hr ");
        label("dt02")->Caption = dateAndSections(logValue("pen"), logValue("pen1"));
    } else {
        label("l02")->Caption = QStringLiteral("Projected end date/sect hr ");
    }

    // 9. projected total direct work force
    const double D = kb ? 95 : 92;
    const double pDef[3] = {0.01, kb ? 0.04 : 0.07, kb ? 0.07 : 0.06};
    const double pCur[3] = {kb ? 0.01 : 0.02, kb ? 0.04 : 0.06, kb ? 0.07 : 0.06};
    // Grosses up the head count w to w*100/D, takes three shares of that and adds them to w. For a
    // plant other than KB and a default count of 46 the base is 50, the shares are 0.50, 3.50 and
    // 3.00, and the total is 53.00.
    auto projected = [&](double w, const double* p, const char* xl, const char* txl) {
        double a[3];
        QString text;
        for (int i = 0; i < 3; ++i) {
            a[i] = w * 100 / D * p[i];
            text += QStringLiteral(" + ") + FormatFloat(QStringLiteral("#0.00"), a[i]);
        }
        label(xl)->Caption = text + QStringLiteral(" = ");
        // The total is made from the unrounded shares, so it can differ in the last digit from the
        // sum of the printed ones.
        label(txl)->Caption = FormatFloat(QStringLiteral("0.00"), w + a[0] + a[1] + a[2]);
    };
    projected(num(row, "workert"), pDef, "x01", "tx01");
    projected(num(row, "workero"), pCur, "x02", "tx02");

    // 10. efficiencies
    label("ex03")->Caption = FormatFloat(QStringLiteral("0.00"), num(row, "ysjhl") * 0.97);
    // The two 0.00 captions remain when the query finds nothing to average: its sums are then
    // null, which the checks below test for.
    label("ex01")->Caption = QStringLiteral("0.00");
    label("ex02")->Caption = QStringLiteral("0.00");
    // The range begins 90 days ago and stops before today, because the statement compares the end
    // date with "less than".
    ClientDataSet1->OpenWith(lineinfo_sql::sql("lineEfficiencies"),
                             {pline, QDate::currentDate().addDays(-90), QDate::currentDate()});
    if (!ClientDataSet1->FieldByName(QStringLiteral("e1"))->IsNull())
        label("ex01")->Caption = FormatFloat(QStringLiteral("0.00"), ClientDataSet1->FieldByName(QStringLiteral("e1"))->AsFloat());
    if (!ClientDataSet1->FieldByName(QStringLiteral("e2"))->IsNull())
        label("ex02")->Caption = FormatFloat(QStringLiteral("0.00"), ClientDataSet1->FieldByName(QStringLiteral("e2"))->AsFloat());

    // 11. OT2 row
    label("x001")->Visible = !kb;
    for (int d = 1; d <= 7; ++d) ppReport1->Component<ReportLabel>(QStringLiteral("ot2") + three(d))->Visible = !kb;
}

// Spreads the staff counts stored on the printed line over the active lines of its factory and of
// its workshop, and writes the averages into two long captions.
void TLineProfilePrints::ppSummaryBand1BeforePrint()
{
    using namespace lineprints_detail;
    ClientDataSet* row = ClientDataSet3;
    const QString plant = row->FieldByName(QStringLiteral("tplant"))->AsString();
    const QString shop = row->FieldByName(QStringLiteral("tshop"))->AsString();
    // 12. active lines of the factory and of the workshop
    ClientDataSet1->OpenWith(lineinfo_sql::sql("activeLinesOfPlant"), {plant});
    // Saved at once, because the next OpenWith replaces the result.
    const double nF = num(ClientDataSet1, "cnt");
    ClientDataSet1->OpenWith(lineinfo_sql::sql("activeLinesOfShop"), {plant, shop});
    const double nW = num(ClientDataSet1, "cnt");
    // A factory or workshop without active lines shows 0.00 averages.
    auto avg = [&](const char* f, double n) {
        return FormatFloat(QStringLiteral("#0.00"), n > 0 ? num(row, f) / n : 0.0);
    };
    // 13. factory averages
    label("wfty01")->Caption = (plant == QLatin1String("KB") ? QStringLiteral("This Factory(incl 3 workshops):  ")
                                                              : QStringLiteral("This Factory(incl 7 workshops):  "))
                               + QStringLiteral("IE office: ") + avg("wf23", nF) + QStringLiteral("  QC office: ")
                               + avg("wf24", nF) + QStringLiteral("  Products technician: ") + avg("wf25", nF)
                               + QStringLiteral("  On-site IE: ") + avg("wf47", nF) + QStringLiteral("  Sample QC: ")
                               + avg("wf48", nF) + QStringLiteral("  ");
    // 14. workshop averages
    label("wshop01")->Caption = QStringLiteral("This Workshop(incl ") + FloatToStr(nW) + QStringLiteral(" lines):  ")
                                + QStringLiteral("Supervisor: ") + avg("wf17", nW)
                                + QStringLiteral("  Assistant Supervisor: ") + avg("wf20", nW)
                                + QStringLiteral("  Line QC - leader (products): ") + avg("wf27", nW)
                                + QStringLiteral("  Mobile QC (wip): ") + avg("wf19", nW)
                                + QStringLiteral("  Sewing Mc Mechanic: ") + avg("wf18", nW)
                                + QStringLiteral("  Operator Assistant: ") + avg("wf21", nW);
}

// Looks up the two signers by the plant of the printed row each time the handler runs. It opens
// its own query and does not rely on what the other handlers left in ClientDataSet1. A plant
// without an entry prints both names blank.
void TLineProfilePrints::ppFooterBand1BeforePrint()
{
    using namespace lineprints_detail;
    // 15. signers of the factory's profiles
    const QString plant = ClientDataSet3->Active() && !ClientDataSet3->IsEmpty()
                              ? ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString()
                              : QString();
    ClientDataSet1->OpenWith(lineinfo_sql::sql("approvers"), {plant});
    label("usr1")->Caption = ClientDataSet1->IsEmpty() ? QString() : ClientDataSet1->FieldByName(QStringLiteral("usr1"))->AsString();
    label("usr2")->Caption = ClientDataSet1->IsEmpty() ? QString() : ClientDataSet1->FieldByName(QStringLiteral("usr2"))->AsString();
}

// ---- ppReport2: work-force summary ------------------------------------------------------

void TLineProfilePrints::buildReport2()
{
    using namespace lineprints_detail;
    // This report shows no page count, so a single pass is enough.
    Report* r = ppReport2 = mdr::lineReport(this, QStringLiteral("ppReport2"), QPageLayout::Portrait, PassSetting::OnePass, ppBDEPipeline1);
    ReportBand* h = r->Header();
    h->setObjectName(QStringLiteral("ppHeaderBand2"));
    mdr::lineLabel(h, "ppLabel101", "Line Profile - dSWF Summary ", 0, 0, 120, 16, true)->Height = 7;
    mdr::lineLabel(h, "ppLabel102", "Factory", 0, 9, 16, 10, true);
    mdr::lineLabel(h, "fty001", "", 16, 9, 25, 10, true);
    mdr::lineLabel(h, "ppLabel103", "Workshop", 45, 9, 20, 10, true);
    mdr::lineLabel(h, "shop001", "", 65, 9, 25, 10, true);
    mdr::lineLabel(h, "ppLabel104", "Line # ", 95, 9, 15, 10, true);
    mdr::lineLabel(h, "line001", "", 110, 9, 25, 10, true);
    h->Height = 15;

    // A new group starts when ltype changes from one row to the next, so the workforceLines query
    // has to deliver the rows of a type together; its order by clause puts ltype before workshop
    // and line.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("ltype"));
    ReportBand* gh = g->Header();
    mdr::lineLabel(gh, "ppLabel105", "Workshop ", 0, 1, 25, 10, true);
    mdr::lineLabel(gh, "ppLabel106", "Line ", 30, 1, 25, 10, true);
    mdr::lineLabel(gh, "ppLabel107", "Default  ", 60, 1, 25, 10, true, TextAlign::Right);
    mdr::lineLabel(gh, "ppLabel108", "Current  ", 90, 1, 25, 10, true, TextAlign::Right);
    mdr::lineLabel(gh, "ppLabel109", "Over / Shortage   ", 120, 1, 40, 10, true, TextAlign::Right);
    gh->Height = 7;
    ReportBand* d = r->Detail();
    d->setObjectName(QStringLiteral("ppDetailBand2"));
    fld(d, "tshop", 0, 0, 25, QString(), TextAlign::Left, 10);
    fld(d, "pline", 30, 0, 25, QString(), TextAlign::Left, 10);
    fld(d, "workert", 60, 0, 25, QString(), TextAlign::Right, 10);
    fld(d, "workero", 90, 0, 25, QString(), TextAlign::Right, 10);
    fld(d, "gy", 120, 0, 40, "+#,0;-#,0", TextAlign::Right, 10);
    d->Height = 5;
    ReportBand* gf = g->Footer();
    // The caption is a placeholder that ppGroupFooterBand1BeforePrint() replaces with the
    // subtotal.
    mdr::lineLabel(gf, "line0002", "Total:", 0, 1, 190, 10, true);
    gf->Height = 7;
    gf->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };
    ReportBand* s = r->Summary();
    s->setObjectName(QStringLiteral("ppSummaryBand2"));
    mdr::lineLabel(s, "ppLabel110", "Total:", 0, 1, 14, 10, true);
    mdr::lineLabel(s, "line002", "# of lines ", 14, 1, 180, 10, true);
    s->Height = 7;
    s->BeforePrint = [this] { ppSummaryBand2BeforePrint(); };
}

// Turns the stored filter into criteria with numbered parameters, leaving out empty parts. With a
// workshop and a line and firstParam 2 the clauses use :x2 and :x3, and values() supplies workshop
// and line in that order. Text and values must come from the same object, or numbers and values
// drift apart.
SqlCriteria TLineProfilePrints::filterClauses(int firstParam) const
{
    using namespace lineprints_detail;
    SqlCriteria c(firstParam);
    const std::pair<const QString*, const char*> parts[] = {
        {&summaryFilter_.plant, "tplant="}, {&summaryFilter_.workshop, "tshop="}, {&summaryFilter_.line, "pline="}};
    for (const auto& [value, clause] : parts)
        if (!value->isEmpty()) c.add(QLatin1String(clause), *value);
    return c;
}

// Prints the summary for the filter passed in. An empty result, or a first row without a plant,
// ends it without a preview.
void TLineProfilePrints::SpeedButton9Click(const LineFilter& filter)
{
    using namespace lineprints_detail;
    WaitCursor wait;
    // Posts a pending edit first, as the summary is read from the database and not from the form's
    // dataset.
    form->tblline->CheckBrowseMode();
    // Stored before filterClauses() is called, and kept because the footer and summary handlers
    // build their totals from it during Print(); rows and totals thus cover the same filter.
    summaryFilter_ = filter;
    const SqlCriteria c = filterClauses();
    ClientDataSet3->OpenWith(lineinfo_sql::sql("workforceLines").arg(c.text()), c.values());
    if (ClientDataSet3->IsEmpty() || ClientDataSet3->FieldByName(QStringLiteral("tplant"))->IsNull()) return;
    const QString& fty = filter.plant;
    const QString& shop = filter.workshop;
    const QString& line = filter.line;
    auto* fty001 = ppReport2->Component<ReportLabel>(QStringLiteral("fty001"));
    auto* shop001 = ppReport2->Component<ReportLabel>(QStringLiteral("shop001"));
    // A typed factory is shown as typed. If it is empty but a workshop or line was given, the
    // factory is taken from the first row; with no filter at all the heading stays blank, since
    // the list may span several factories.
    if (!fty.isEmpty()) fty001->Caption = fty;
    else if (!shop.isEmpty() || !line.isEmpty()) fty001->Caption = ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString();
    else fty001->Caption.clear();
    // Same idea one level down: with a line alone, factory and workshop both come from the first
    // row.
    if (!shop.isEmpty()) shop001->Caption = shop;
    else if (!line.isEmpty()) shop001->Caption = ClientDataSet3->FieldByName(QStringLiteral("tshop"))->AsString();
    else shop001->Caption.clear();
    ppReport2->Component<ReportLabel>(QStringLiteral("line001"))->Caption = line;
    ppReport2->Print();
}

void TLineProfilePrints::ppGroupFooterBand1BeforePrint()
{
    using namespace lineprints_detail;
    // The statement uses :x1 for the line type, so the filter starts at :x2 and its values follow
    // the type in the list.
    const SqlCriteria c = filterClauses(2);
    ClientDataSet1->OpenWith(lineinfo_sql::sql("workforceOfType").arg(c.text()),
                             QVariantList{ClientDataSet3->FieldByName(QStringLiteral("ltype"))->AsString()} + c.values());
    auto* l = ppReport2->Component<ReportLabel>(QStringLiteral("line0002"));
    if (ClientDataSet1->FieldByName(QStringLiteral("c1"))->IsNull()) {
        l->Caption.clear();
        return;
    }
    // The subtotal comes from a query of its own over the type and the filter; it is not added up
    // from the printed rows. s1 is the default count, s2 the current one and s3 their stored
    // difference, printed with a sign.
    l->Caption = QStringLiteral("Sub-total  # of lines:") + ClientDataSet1->FieldByName(QStringLiteral("c1"))->AsString()
                 + QStringLiteral("  ttl default dSWF: ") + ClientDataSet1->FieldByName(QStringLiteral("s1"))->AsString()
                 + QStringLiteral("  ttl current dSWF: ") + ClientDataSet1->FieldByName(QStringLiteral("s2"))->AsString()
                 + QStringLiteral("  ttl over/shortage: ") + FormatFloat(QStringLiteral("+#,0;-#,0"), num(ClientDataSet1, "s3"));
}

void TLineProfilePrints::ppSummaryBand2BeforePrint()
{
    using namespace lineprints_detail;
    // The same filter as for the rows but without the line type, so the result covers all groups;
    // its numbering needs no room for a leading parameter.
    const SqlCriteria c = filterClauses();
    ClientDataSet1->OpenWith(lineinfo_sql::sql("workforceTotal").arg(c.text()), c.values());
    ppReport2->Component<ReportLabel>(QStringLiteral("line002"))->Caption =
        QStringLiteral("# of lines: ") + ClientDataSet1->FieldByName(QStringLiteral("c1"))->AsString()
        + QStringLiteral("    ttl default dSWF: ") + ClientDataSet1->FieldByName(QStringLiteral("s1"))->AsString()
        + QStringLiteral("    ttl current dSWF: ") + ClientDataSet1->FieldByName(QStringLiteral("s2"))->AsString()
        + QStringLiteral("    ttl over/shortage: ") + FormatFloat(QStringLiteral("+#,0;-#,0"), num(ClientDataSet1, "s3"));
}

// ---- ppReport3: adaptability for LC ------------------------------------------------------

void TLineProfilePrints::buildReport3()
{
    using namespace lineprints_detail;
    // Two passes again for the page count. The rows come from ClientDataSet5 through
    // ppDBPipeline1.
    Report* r = ppReport3 = mdr::lineReport(this, QStringLiteral("ppReport3"), QPageLayout::Portrait, PassSetting::TwoPass, ppDBPipeline1);
    ReportBand* h = r->Header();
    h->setObjectName(QStringLiteral("ppHeaderBand3"));
    mdr::lineLabel(h, "ppLabel201", "Adaptability for LC by Product Type and Customer  ", 0, 0, 130, 14)->Height = 6;
    mdr::lineLabel(h, "ppLabel202", "Factory ", 0, 8, 15);
    mdr::lineLabel(h, "factory001", "", 15, 8, 20);
    mdr::lineLabel(h, "ppLabel203", "Printed On  ", 140, 0, 20);
    sysvar(h, "ppSystemVariable1", ReportSystemVariable::PrintDate, 160, 0, 37, "yyyy-MM-dd");
    mdr::lineLabel(h, "ppLabel204", "Page  ", 140, 4, 20);
    sysvar(h, "ppSystemVariable2", ReportSystemVariable::PageSetDesc, 160, 4, 37);
    mdr::lineLabel(h, "ppLabel205", "Customer  ", 0, 14, 28);
    mdr::lineLabel(h, "ppLabel206", "Prod  ", 30, 14, 14);
    mdr::lineLabel(h, "ppLabel207", "Type  ", 30, 18, 14);
    mdr::lineLabel(h, "ppLabel208", "Adaptability: ", 46, 14, 14, 5);
    mdr::lineLabel(h, "ppLabel209", "# of line:  ", 46, 18, 14, 5);
    // The twelve column headings are data fields, ap1 to ap12, read from the result and not fixed
    // texts. Heading i and value a(i) in the detail band use the same formula, so both loops must
    // change together; i=3 stands at x = 58 + 2 * 9.5 = 77.
    for (int i = 1; i <= 12; ++i)
        fld(h, QStringLiteral("ap%1").arg(i), 58 + (i - 1) * 9.5, 14, 9.5, "#,0.00;-#,0.00", TextAlign::Right, 6);
    mdr::lineLabel(h, "ppLabel210", "# of line  ", 170, 12, 13, 6, false, TextAlign::Right);
    mdr::lineLabel(h, "ppLabel211", "(Involve) ", 170, 15.5, 13, 6, false, TextAlign::Right);
    mdr::lineLabel(h, "ppLabel212", "Adaptability  ", 184, 12, 13, 6, false, TextAlign::Right);
    mdr::lineLabel(h, "ppLabel213", "(W/Ave)  ", 184, 15.5, 13, 6, false, TextAlign::Right);
    h->Height = 23;
    ReportBand* d = r->Detail();
    d->setObjectName(QStringLiteral("ppDetailBand3"));
    fld(d, "cust", 0, 0, 28);
    fld(d, "ptyp", 30, 0, 14);
    for (int i = 1; i <= 12; ++i)
        fld(d, QStringLiteral("a%1").arg(i), 58 + (i - 1) * 9.5, 0, 9.5, QString(), TextAlign::Right);
    fld(d, "ttl", 170, 0, 13, QString(), TextAlign::Right);
    fld(d, "ave", 184, 0, 13, "#,0.00;-#,0.00", TextAlign::Right);
    d->Height = 4.5;
    r->Footer()->Height = 5;   // empty
}

// Runs the procedure that is given a time stamp and a plant, reads the rows carrying that stamp
// and previews them. Execute() has to come before Open(), and both must use the same stamp.
void TLineProfilePrints::SpeedButton12Click()
{
    using namespace lineprints_detail;
    WaitCursor wait(CursorKind::SQLWait);
    // Taken once and used as the key of this run: a second call to the clock would give another
    // value and the query on tm would not match.
    const QDateTime stamp = QDateTime::currentDateTime();
    ClientDataSet4->Close();
    ClientDataSet4->params().Clear();
    ClientDataSet4->params().CreateParam(FieldType::DateTime, QStringLiteral("x1")).setAsDateTime(stamp);
    // With no open or no current line the plant is passed as an empty text, and the run still goes
    // ahead.
    ClientDataSet4->params().CreateParam(FieldType::String, QStringLiteral("x2"))
        .setAsString(form->tblline->Active() && !form->tblline->IsEmpty()
                         ? form->tblline->FieldByName(QStringLiteral("tplant"))->AsString()
                         : QString());
    ClientDataSet4->CommandText = lineinfo_sql::sql("genLcAdapt");
    ClientDataSet4->Execute();
    ClientDataSet5->Close();
    // The dataset keeps its parameters between runs, so the old stamp is removed before the new
    // one is added.
    ClientDataSet5->params().Clear();
    ClientDataSet5->params().CreateParam(FieldType::DateTime, QStringLiteral("x1")).setAsDateTime(stamp);
    ClientDataSet5->CommandText = lineinfo_sql::sql("lcAdaptOfRun");
    ClientDataSet5->Open();
    // A run that yields no rows ends here without a preview or a message.
    if (ClientDataSet5->IsEmpty() || ClientDataSet5->FieldByName(QStringLiteral("tm"))->IsNull()) return;
    // The heading repeats the plant that was passed to the procedure, so it matches the run and
    // not the form's row at this moment.
    ppReport3->Component<ReportLabel>(QStringLiteral("factory001"))->Caption =
        ClientDataSet4->params().ParamByName(QStringLiteral("x2")).Value().toString();
    ppReport3->Print();
}
