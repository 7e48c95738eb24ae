// The two printed layouts of the air-freight request: ppReport1 with the
// project lines and their totals, ppReport2 with the shipment only. Both
// print the reason, remarks, the three signatures, the debit note and the
// stage history; the report selection fills their rows and history.
#include "delivery/airfreight/Tfrmairrequestform.h"

#include "delivery/airfreight/airfreight_sql.h"
#include "platform/report/signatures.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

namespace airprint {

// Gives labels, fields and memos of both layouts the same typeface, so a change of font is made in
// this one place.
QFont printFont(int pt, bool bold = false)
{
    QFont f(QStringLiteral("Arial"), pt);
    f.setBold(bold);
    return f;
}

// Keeps the component names of the two layouts apart: n("fty") gives fty001 in ppReport1 and
// fty002 in ppReport2. The print handlers look components up through the same n(), so a base name
// has to be spelled alike where it is built and where it is filled.
struct Twin {
    QString s;   // "001" or "002"
    QString n(const char* base) const { return QString::fromLatin1(base) + s; }
};

// The height is fixed at 4, enough for the usual 7 to 9 point text. The new label is returned so
// that the caller can still change its height, alignment or visibility.
ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double l, double t, double w, int pt = 8,
                   bool bold = false)
{
    ReportLabel* x = b->addLabel(name, caption, l, t, w, 4);
    x->Font = printFont(pt, bold);
    return x;
}

// Here f is the dataset column to print, whereas label() takes the finished text. An empty format
// leaves the value without a display pattern.
ReportDBText* field(ReportBand* b, const QString& name, const char* f, double l, double t, double w, int pt = 8,
                    const QString& format = QString(), TextAlign a = TextAlign::Left)
{
    ReportDBText* x = b->addDBText(name, QString::fromLatin1(f), l, t, w, 4, format);
    x->Font = printFont(pt);
    x->Alignment = a;
    return x;
}

// The columns of the project lines: title lines, field, left, width, format.
struct Column { const char* t1; const char* t2; const char* f; double l, w; const char* fmt; };
// The columns adjoin: each left plus width is the next left, as in 56 + 14 = 70, and the last ends
// at 174 + 23 = 197, the width of the boxes. The order matters, because columns from index 3 on
// are right-aligned. An empty field name marks the one column that is calculated while printing.
// The totals in the summary repeat these lefts and widths, so move both together.
const Column kColumns[] = {
    {"Project#", "", "J_NO", 0, 20, ""},
    {"Cust Style ", "", "CSTYLE", 20, 24, ""},
    {"Clr Code", "", "ACOL", 44, 12, ""},
    {"Actual ", "Shipped", "T4QTY", 56, 14, ""},
    {"No. of ", "pkgs ", "BOX", 70, 12, ""},
    {"Chargeable ", "Vol Weight ", "VWGHT1", 82, 18, "#,0.00;-#,0.00"},
    {"Air freight  ", "Rate ", "AIRRATE", 100, 16, "#,0.0000;-#,0.0000"},
    {"Air freight  ", "Cost ", "", 116, 20, "#,0.00;-#,0.00"},
    {"Other  ", "Charge ", "OCHARGE", 136, 18, "#,0.00;-#,0.00"},
    {"Sea freight  ", "Deduction ", "BCHARGE", 154, 20, "#,0.00;-#,0.00"},
    {"Total Air   ", "Freight Cost ", "RCHARGE", 174, 23, "#,0.00;-#,0.00"},
};

} // namespace airprint

using namespace airprint;

// Builds both reports in one loop, since they share everything but the project lines, the totals
// and the cost split. Only the components are created here; the texts that depend on data are set
// later by the BeforePrint handlers, which find their components by name.
void Tfrmairrequestform::buildLayout()
{
    // One pipeline feeds both reports, so they print from the same rows. DataSource2 is handed
    // over here and therefore has to be assigned before this method runs.
    ppBDEPipeline1 = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    ppBDEPipeline1->setDataSource(DataSource2);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    for (int k = 0; k < 2; ++k) {
        Report* r = k == 0 ? ppReport1 : ppReport2;
        const bool lines = k == 0;
        const Twin t{k == 0 ? QStringLiteral("001") : QStringLiteral("002")};
        r->setPipeline(ppBDEPipeline1);
        r->PaperSize = QPageSize::A4;
        r->Orientation = QPageLayout::Portrait;
        // A4 is 210 mm wide, so two margins of 6.35 leave 197.3 mm; that is why the boxes and the
        // last column stop at 197.
        r->setMargins(6.35);
        // The page label shows "Page 1 of 3", and the total is known only after a first pass has
        // laid out all pages.
        r->Passes = PassSetting::TwoPass;
        r->DocumentTitle = QStringLiteral("Air-freight Request Form - Ship Mode Change   ");

        // Page header
        ReportBand* h = r->Header();
        // Layout 1 needs the extra height for the column titles, whose second line ends at 60 + 4
        // = 64. In layout 2 the shipment box, ending at 31 + 16 = 47, is the lowest item.
        h->Height = lines ? 72 : 58;
        // Text of 16 points is about 5.6 mm high and would not fit the default label height of 4.
        label(h, QStringLiteral("title") + t.s, QStringLiteral("Air-freight Request Form - Ship Mode Change   "), 0, 0,
              150, 16, true)->Height = 8;
        label(h, QStringLiteral("from") + t.s, QStringLiteral("From : ZIDE "), 0, 10, 30);
        label(h, t.n("fty"), QString(), 40, 10, 50);
        label(h, QStringLiteral("subm") + t.s, QStringLiteral("Submission Date  "), 100, 10, 28);
        auto* date = h->add<ReportSystemVariable>(QStringLiteral("sdate") + t.s, 128, 10, 30, 4);
        date->DisplayFormat = QStringLiteral("yyyy-MM-dd");
        date->Font = printFont(8);
        auto* page = h->add<ReportSystemVariable>(QStringLiteral("page") + t.s, 170, 10, 27, 4);
        page->VarType = ReportSystemVariable::PageNoDesc;
        page->DisplayFormat = QStringLiteral("Page %1 of %2");
        page->Font = printFont(8);
        label(h, QStringLiteral("lkesto") + t.s, QStringLiteral("Kesto#  "), 0, 15, 14);
        field(h, QStringLiteral("kesto") + t.s, "KESTO", 14, 15, 30);
        label(h, QStringLiteral("lvoyn") + t.s, QStringLiteral("Manifest#  "), 46, 15, 18);
        label(h, t.n("voyn"), QString(), 64, 15, 20);
        label(h, QStringLiteral("lafrno") + t.s, QStringLiteral("AR#  "), 86, 15, 10);
        field(h, QStringLiteral("afrno") + t.s, "AFRNO", 96, 15, 24);
        label(h, QStringLiteral("lstage") + t.s, QStringLiteral("Stage Code "), 124, 15, 18);
        field(h, QStringLiteral("stage") + t.s, "STAGECODE", 142, 15, 20);
        label(h, t.n("stgdesc"), QString(), 124, 20, 73, 6);

        label(h, QStringLiteral("lship") + t.s, QStringLiteral("Shipment Details: - "), 0, 26, 60, 9, true);
        auto* box = h->add<ReportShape>(QStringLiteral("shipbox") + t.s, 0, 31, 197, 16);
        (void)box;
        // Two title lines per column, printed at 32 and 36 above the values at 41. "Ex-fty Date /
        // Time" is written once and serves both the Plan column at 38 and the Actual column at 58.
        struct Head { const char* a; const char* b; double l; };
        const Head heads[] = {{"Ship Mode", "", 1},
                              {"Flight No.", "", 18},
                              {"Ex-fty Date / Time", "Plan ", 38},
                              {"", "Actual  ", 58},
                              {"Closing ", lines ? "Date/Time  " : "Date / Time", 78},
                              {"Departure ", "", 98},
                              {"Port of Loading ", "", 116},
                              {"Destination ", "", 138},
                              {"Forwarder ", "", 158},
                              {"MAWB#  ", "", 180}};
        int hi = 0;
        for (const Head& x : heads) {
            label(h, QStringLiteral("sh%1a").arg(hi) + t.s, QString::fromLatin1(x.a), x.l, 32, 22, 7);
            // The counter moves on only with the second label, so both lines of a title share a
            // number, such as sh0a and sh0b.
            label(h, QStringLiteral("sh%1b").arg(hi++) + t.s, QString::fromLatin1(x.b), x.l, 36, 22, 7);
        }
        field(h, QStringLiteral("shpm") + t.s, "SHPM", 1, 41, 17, 7);
        field(h, QStringLiteral("vess") + t.s, "VESS", 18, 41, 20, 7);
        // Date and time are separate labels side by side under one title: the date takes 38 to 50
        // and the time 50 to 58, where the next pair starts. They stay empty until the header's
        // BeforePrint fills them.
        label(h, t.n("pdt"), QString(), 38, 41, 12, 7);
        label(h, t.n("ptm"), QString(), 50, 41, 8, 7);
        label(h, t.n("adt"), QString(), 58, 41, 12, 7);
        label(h, t.n("atm"), QString(), 70, 41, 8, 7);
        label(h, t.n("idt"), QString(), 78, 41, 12, 7);
        label(h, t.n("itm"), QString(), 90, 41, 8, 7);
        field(h, QStringLiteral("ondt") + t.s, "ONDT", 98, 41, 18, 7, QStringLiteral("yy-MM-dd"));
        field(h, QStringLiteral("lport") + t.s, "LPORT", 116, 41, 22, 7);
        field(h, QStringLiteral("dest") + t.s, "DEST", 138, 41, 20, 7);
        field(h, QStringLiteral("fwd") + t.s, "FORWARDERNAME", 158, 41, 22, 7);
        field(h, QStringLiteral("mawb") + t.s, "MAWB", 180, 41, 17, 7);
        // These titles exist in layout 1 alone, so their names need no suffix from t.
        if (lines) {
            label(h, QStringLiteral("lsum001"), QStringLiteral("Summary Report: - "), 0, 50, 60, 9, true);
            int ci = 0;
            for (const Column& c : kColumns) {
                label(h, QStringLiteral("ch%1a").arg(ci), QString::fromLatin1(c.t1), c.l, 56, c.w, 7);
                label(h, QStringLiteral("ch%1b").arg(ci++), QString::fromLatin1(c.t2), c.l, 60, c.w, 7);
            }
        }
        // The handler runs long after the loop has ended, so r and t are captured by value;
        // references to these loop variables would dangle.
        h->BeforePrint = [this, r, t] {
            auto L = [r, t](const char* base) { return r->Component<ReportLabel>(t.n(base)); };
            // Cleared first because the manifest block below may be skipped; otherwise the dates
            // and times of an earlier print would remain.
            for (const char* b : {"pdt", "ptm", "adt", "atm"})
                L(b)->Caption.clear();
            L("fty")->Caption = QStringLiteral("Factory :  ") + noticeString(QStringLiteral("tplant"));
            // The presence of voyn stands for the whole manifest record: the helpers below use
            // exfty, extm, actdt and acttm without testing the field pointer, and test only for a
            // null value.
            if (manifestField(QStringLiteral("voyn"))) {
                auto date = [this](const char* f) {
                    Field* x = manifestField(QString::fromLatin1(f));
                    return x->IsNull() ? QString() : FormatDateTime(QStringLiteral("yy-MM-dd"), x->AsDate());
                };
                // In this pattern nn stands for the minutes, while MM in the date pattern is the
                // month.
                auto time = [this](const char* f) {
                    Field* x = manifestField(QString::fromLatin1(f));
                    return x->IsNull() ? QString() : FormatTime(QStringLiteral("hh:nn"), x->Value().toTime());
                };
                L("pdt")->Caption = date("exfty");
                L("ptm")->Caption = time("extm");
                L("adt")->Caption = date("actdt");
                L("atm")->Caption = time("acttm");
            }
            // The closing date and time come from the packing rows of the request being printed,
            // found by the SEQ and SEQ1 of the pipeline's current row. Field 0 is indt and field 1
            // is intm, as in the select list.
            ClientDataSet q;
            q.OpenWith(airfreight_sql::sql("closing"),
                       {ppBDEPipeline1->Value(QStringLiteral("SEQ")).toInt(),
                        ppBDEPipeline1->Value(QStringLiteral("SEQ1")).toInt()});
            // Without a packing row, or with a null value, the label is set to an empty text, so
            // nothing from an earlier print survives.
            const bool any = !q.IsEmpty();
            L("idt")->Caption = any && !q.Fields(0)->IsNull()
                                    ? FormatDateTime(QStringLiteral("yy-MM-dd"), q.Fields(0)->AsDate())
                                    : QString();
            L("itm")->Caption = any && !q.Fields(1)->IsNull()
                                    ? FormatTime(QStringLiteral("hh:nn"), q.Fields(1)->Value().toTime())
                                    : QString();
            const QString desc = airStageDescription(ppBDEPipeline1->Value(QStringLiteral("STAGECODE")).toString());
            if (!desc.isEmpty())
                L("stgdesc")->Caption = desc;
        };

        // Detail: one boxed row per project line (layout 1); nothing visible in layout 2.
        ReportBand* d = r->Detail();
        if (lines) {
            // The box is as high as the band, so the boxes of successive rows touch. The cells
            // start at 0.5 and are 4 high, ending at 4.5 inside it.
            d->Height = 5;
            d->add<ReportShape>(QStringLiteral("rowbox001"), 0, 0, 197, 5);
            int ci = 0;
            for (const Column& c : kColumns) {
                // The first three columns hold codes and read from the left; the rest are figures
                // and line up on the right.
                const TextAlign a = ci >= 3 ? TextAlign::Right : TextAlign::Left;
                // A column without a field gets the empty label x001, which the band's BeforePrint
                // fills row by row. The width less 1 keeps a gap between neighbouring cells.
                if (*c.f)
                    field(d, QStringLiteral("d%1").arg(ci), c.f, c.l, 0.5, c.w - 1, 7, QString::fromLatin1(c.fmt), a);
                else
                    label(d, QStringLiteral("x001"), QString(), c.l, 0.5, c.w - 1, 7)->Alignment = a;
                // The calculated column is counted too, so the field names run d0 to d6 and then
                // d8 to d10.
                ++ci;
            }
            // Works the freight cost back from the stored total, which is cost plus other charge
            // less sea freight deduction. With a total of 1000, a deduction of 200 and an other
            // charge of 50 the cost is 1000 + 200 - 50 = 1150. A null value counts as 0.
            d->BeforePrint = [this, r] {
                auto v = [this](const char* f) { return ppBDEPipeline1->Value(QString::fromLatin1(f)).toDouble(); };
                r->Component<ReportLabel>(QStringLiteral("x001"))->Caption =
                    FormatFloat(QStringLiteral("#,0.00"), v("RCHARGE") + v("BCHARGE") - v("OCHARGE"));
            };
        } else {
            // The pipeline may still deliver several rows; with no height they take no room on the
            // page.
            d->Height = 0;
        }

        // Summary
        ReportBand* s = r->Summary();
        // Top of the part common to both layouts. It stays 0 in layout 2 and moves below the
        // totals and the cost split in layout 1.
        double y = 0;
        if (lines) {
            label(s, QStringLiteral("ltotal001"), QStringLiteral("Total: - "), 0, 1, 20, 8, true);
            struct Sum { const char* f; double l, w; const char* fmt; };
            // The rate is left out because adding rates has no meaning, and the freight cost is
            // left out because it has no field to add up; x002 shows it instead.
            const Sum sums[] = {{"T4QTY", 56, 14, "#,0"},
                                {"BOX", 70, 12, "#,0"},
                                {"VWGHT1", 82, 18, "#,0.00;-#,0.00"},
                                {"OCHARGE", 136, 18, "#,0.00;-#,0.00"},
                                {"BCHARGE", 154, 20, "#,0.00;-#,0.00"},
                                {"RCHARGE", 174, 23, "#,0.00;-#,0.00"}};
            for (const Sum& x : sums) {
                // The name is "sum" plus the field, for example sumRCHARGE, and the summary's
                // BeforePrint reads the totals back under that name.
                auto* c = s->add<ReportDBCalc>(QStringLiteral("sum") + QString::fromLatin1(x.f), x.l, 1, x.w - 1, 4);
                c->DataField = QString::fromLatin1(x.f);
                c->DisplayFormat = QString::fromLatin1(x.fmt);
                c->Alignment = TextAlign::Right;
                c->Font = printFont(7, true);
            }
            // Stands right under x001 in the rows, with the same left and the same width of 20 - 1
            // = 19.
            label(s, QStringLiteral("x002"), QString(), 116, 1, 19, 7, true)->Alignment = TextAlign::Right;
            label(s, QStringLiteral("lact001"), QStringLiteral("Freight cost defference on (actual HK$) :   "), 0, 8,
                  70, 8, true);
            struct Act { const char* cap; const char* f; double l; };
            // Each group takes 40, a caption of 20 and a value of 20, so the fourth ends at 120 +
            // 40 = 160.
            const Act acts[] = {{"Head office :   ", "HEADOFFICE_ACTCOST", 0},
                                {"Customer :   ", "BUYER_ACTCOST", 40},
                                {"Supplier :   ", "SUPPLIER_ACTCOST", 80},
                                {"Other :   ", "OTHER_ACTCOST", 120}};
            int ai = 0;
            for (const Act& a : acts) {
                label(s, QStringLiteral("la%1").arg(ai), QString::fromLatin1(a.cap), a.l, 13, 20);
                field(s, QStringLiteral("fa%1").arg(ai++), a.f, a.l + 20, 13, 20, 8, QStringLiteral("#,0.00;-#,0.00"));
            }
            label(s, QStringLiteral("lfty001"), QStringLiteral("Factory :   "), 0, 18, 20);
            field(s, QStringLiteral("ffty001"), "FACTORY_ACTCOST", 20, 18, 22, 8, QStringLiteral("#,0.00;-#,0.00"));
            label(s, QStringLiteral("lsl001"), QStringLiteral(" ( SL: "), 42, 18, 12);
            field(s, QStringLiteral("fsl001"), "SL02", 54, 18, 20, 8, QStringLiteral("#,0.00;-#,0.00"));
            label(s, QStringLiteral("lkb001"), QStringLiteral("RX: "), 74, 18, 8);
            field(s, QStringLiteral("fkb001"), "KB02", 82, 18, 20, 8, QStringLiteral("#,0.00;-#,0.00"));
            // The hidden GG pair occupies the same place as the CL pair below. Making it visible
            // needs a new position for one of them, or they print over each other.
            label(s, QStringLiteral("lgg001"), QStringLiteral("GG: "), 102, 18, 8)->Visible = false;
            field(s, QStringLiteral("fgg001"), "FJ02", 110, 18, 20, 8, QStringLiteral("#,0.00;-#,0.00"))->Visible = false;
            label(s, QStringLiteral("lcl001"), QStringLiteral("CL: "), 102, 18, 8);
            field(s, QStringLiteral("fcl001"), "CL02", 110, 18, 20, 8, QStringLiteral("#,0.00;-#,0.00"));
            label(s, QStringLiteral("lend001"), QStringLiteral(" ) "), 130, 18, 6);
            // The factory line ends at 18 + 4 = 22, so 25 leaves a small gap.
            y = 25;
        }
        label(s, QStringLiteral("lreason") + t.s, QStringLiteral("Reason of ship mode change: - "), 0, y, 60, 9, true);
        field(s, QStringLiteral("rcode") + t.s, "RCODE", 60, y, 15);
        auto* eng = s->add<ReportDBMemo>(QStringLiteral("rdesc") + t.s, 76, y, 121, 8);
        eng->DataField = QStringLiteral("RDESC");
        eng->Font = printFont(8);
        // The two layouts use unrelated names for this memo, ppMemo1 and Memo2, and BeforePrint
        // makes the same choice to find it. It lies just below the description from RDESC, which
        // ends at y + 8.
        auto* chn = s->add<ReportMemo>(lines ? QStringLiteral("ppMemo1") : QStringLiteral("Memo2"), 76, y + 9, 121, 8);
        chn->Font = printFont(8);
        label(s, QStringLiteral("lremark") + t.s, QStringLiteral("Remarks: - "), 0, y + 19, 30, 9, true);
        auto* remark = s->add<ReportDBMemo>(QStringLiteral("remark") + t.s, 30, y + 19, 167, 10);
        remark->DataField = QStringLiteral("REASONMEMO");
        remark->Font = printFont(8);
        // The remarks end at y + 29. The signatures therefore start at 25 + 32 = 57 in layout 1
        // and at 32 in layout 2.
        const double sy = y + 32;
        const char* const tops[] = {"Prepared by: ", "Confirmed by: ", "Approved by: "};
        const char* const roles[] = {"ZIDE Manager ", "Factory GM ", "HK GM "};
        for (int i = 0; i < 3; ++i) {
            // The three blocks start at 0, 66 and 132; the last signature line ends at 132 + 55 =
            // 187, inside the page width.
            const double l = i * 66;
            label(s, QStringLiteral("ls%1").arg(i) + t.s, QString::fromLatin1(tops[i]), l, sy, 30);
            // The pictures are numbered through both layouts: 1 to 3 in the first and 4 to 6 in
            // the second, where k = 1 and i = 2 give 3 + 2 + 1 = 6. The picture ends at sy + 23,
            // just above the signature line.
            auto* img = s->add<ReportImage>(QStringLiteral("ppImage%1").arg(k * 3 + i + 1), l, sy + 5, 50, 18);
            // Signature pictures of any proportion are scaled into the 50 by 18 frame without
            // distortion.
            img->MaintainAspectRatio = true;
            s->add<ReportLine>(QStringLiteral("sl%1").arg(i) + t.s, l, sy + 24, 55, 1);
            label(s, QStringLiteral("sd%1").arg(i) + t.s, QStringLiteral("Date: "), l, sy + 25, 30);
            label(s, QStringLiteral("sr%1").arg(i) + t.s, QString::fromLatin1(roles[i]), l, sy + 30, 40);
        }
        const double ay = sy + 37;
        label(s, QStringLiteral("lacc") + t.s, QStringLiteral("For accounts dept use: - "), 0, ay, 60, 9, true);
        s->add<ReportShape>(QStringLiteral("accbox") + t.s, 0, ay + 5, 197, 7);
        label(s, QStringLiteral("ldebit") + t.s, QStringLiteral("Debit to  "), 1, ay + 6.5, 16);
        field(s, QStringLiteral("dvndr") + t.s, "DEBIT_VNDR", 17, ay + 6.5, 60);
        label(s, QStringLiteral("ldn") + t.s, QStringLiteral("D/N #   "), 80, ay + 6.5, 14);
        field(s, QStringLiteral("dno") + t.s, "DEBIT_NO", 94, ay + 6.5, 35);
        label(s, QStringLiteral("lamt") + t.s, QStringLiteral("Amount(HKD)   "), 132, ay + 6.5, 24);
        label(s, t.n("damt"), QString(), 156, ay + 6.5, 40);
        // Memo2 and ppMemo2 are two different memos of layout 2: the first holds the reason, this
        // one the history.
        auto* hist = s->add<ReportMemo>(lines ? QStringLiteral("ppMemo3") : QStringLiteral("ppMemo2"), 0, ay + 15, 120, 24);
        hist->Font = printFont(8);
        // Set last, when the offsets are known: the history ends at ay + 39, which makes the band
        // 134 high in layout 1 and 109 in layout 2.
        s->Height = ay + 40;

        s->BeforePrint = [this, r, t, lines] {
            auto v = [this](const char* f) { return ppBDEPipeline1->Value(QString::fromLatin1(f)); };
            const QVariant cost = v("DEBIT_AIRFRTCOST"), charge = v("DEBIT_CHARGE");
            // The charge is a percentage of the air freight cost: a cost of 2000 with a charge of
            // 75 prints 2000 * 75 / 100 = 1,500.00. If either is null the label shows 0.00.
            r->Component<ReportLabel>(t.n("damt"))->Caption =
                cost.isNull() || charge.isNull()
                    ? QStringLiteral("0.00")
                    : FormatFloat(QStringLiteral("#,0.00"), cost.toDouble() * charge.toDouble() / 100);
            if (lines) {
                // The totals are complete only once the rows have been counted, so they are read
                // here in the summary and not in the detail band.
                auto sum = [r](const char* f) {
                    return r->Component<ReportDBCalc>(QStringLiteral("sum") + QString::fromLatin1(f))->Value();
                };
                // The same formula as in the rows, applied to the totals. As it only adds and
                // subtracts, the result equals the sum of the rows' costs, apart from rounding in
                // the printed figures.
                r->Component<ReportLabel>(QStringLiteral("x002"))->Caption =
                    FormatFloat(QStringLiteral("#,0.00"), sum("RCHARGE") + sum("BCHARGE") - sum("OCHARGE"));
            }
            // The Chinese explanation of the reason; none without a reason code.
            auto* chn = r->Component<ReportMemo>(lines ? QStringLiteral("ppMemo1") : QStringLiteral("Memo2"));
            // Emptied before the lookup, so a request without a code, or a code without an
            // explanation, does not show the text of an earlier print.
            chn->Lines.clear();
            const QString rcode = v("RCODE").toString();
            if (!rcode.isEmpty()) {
                ClientDataSet q;
                q.OpenWith(airfreight_sql::sql("reasonChinese"), {rcode});
                if (!q.IsEmpty() && !q.Fields(0)->IsNull())
                    chn->Lines = q.Fields(0)->AsString().split(QLatin1Char('\n'));
            }
            // The approvers' signature pictures.
            ClientDataSet q;
            // The select list gives oa_signed, fty_signed and hk_signed in the order of the blocks
            // ZIDE Manager, Factory GM and HK GM, so the field index is also the block index.
            // Changing one order means changing the other.
            q.OpenWith(airfreight_sql::sql("signatures"), {v("SEQ").toInt(), v("SEQ1").toInt()});
            // Has to match the numbering used when the pictures were created: ppImage1 to ppImage3
            // or ppImage4 to ppImage6.
            const int first = lines ? 1 : 4;
            for (int i = 0; i < 3; ++i) {
                auto* img = r->Component<ReportImage>(QStringLiteral("ppImage%1").arg(first + i));
                // Cleared before any test, so a missing signature leaves the space above the line
                // blank instead of showing the previous picture.
                img->Clear();
                if (q.IsEmpty() || q.Fields(i)->IsNull())
                    continue;
                // An empty file name means there is no picture to load, and the frame stays blank
                // although the approval is recorded.
                const QString file = SignatureFile(q.Fields(i)->AsString());
                if (!file.isEmpty())
                    img->LoadFromFile(file);
            }
        };
        // The handler is deliberately empty in effect: neither layout changes anything on the
        // preview window.
        r->OnPreviewFormCreate = [](ReportPreviewForm&) {};
    }
}
