/*
 * Builds six landscape reports from tables of columns and attaches the handlers that fill their
 * totals while they print. A Sheet turns one column table into header and detail parts at matching
 * positions, and group footers and summaries place their figures under the same columns. As a
 * detail row prints, its plant and workshop are stored in the form; the footer and summary
 * handlers read them afterwards and run their queries through one shared Handlers object. Those
 * queries all use the form's ClientDataSet2, so a result is copied out before the next query
 * opens. The form's pipelines must exist before build is called.
 */
#include "board/weekplan/weekplanlayouts.h"

#include "board/weekplan/Tfrmweeklysewingdata.h"
#include "board/weekplan/weekplan_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "ui_Tfrmweeklysewingdata.h"

#include <QApplication>

#include <memory>

namespace weekplanlayouts_cpp {

// One column of a sheet: a field, a check box, a label its handler fills, a
// fixed text or an empty cell; the lines of its head and its group head.
enum class Kind { Field, Check, Label, Fixed, Empty };
// One table of these drives heads, details and totals, so a column is added or moved in a single
// place. For Field and Check the name is the data field; for the other kinds it only names the
// component.
struct Col {
    QString name;
    QStringList heads;
    double width;
    QString format = {};
    Kind kind = Kind::Field;
    // Neighbouring columns with the same text share one group head; an empty text gives none.
    QString group = {};
};

const QString kQn = QStringLiteral("QN");
const double kHeadTop = 20;      // first line of the column heads
const double kLine = 2.6;        // height of a head line

QFont font(double pt, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

// Creates the frame common to all six reports: paper, margins, pipeline and the top header lines.
// The pipeline pointer is read here once, so ppDBPipeline1 has to be set on the form beforehand.
Report* newReport(Tfrmweeklysewingdata& f, int k)
{
    auto* r = new Report(&f, QStringLiteral("ppReport") + QString::number(k));
    r->Orientation = QPageLayout::Landscape;
    r->MarginTop = r->MarginBottom = 6.35;
    r->MarginLeft = r->MarginRight = 3.81;
    // The page text below includes the size of the page set, which is known only after a first
    // pass. Print handlers must therefore give the same result when they run again.
    r->Passes = PassSetting::TwoPass;
    r->setPipeline(f.ppDBPipeline1);
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.showMaximized();
        p.setZoomPercent(100);
    };
    // Header parts end in 00 and the report number, such as fty002 on the second report, so the
    // same part can be found on a given report by its number.
    const QString n = QStringLiteral("00") + QString::number(k);
    ReportBand* h = r->Header();
    // Leaves room for five head lines: the fifth starts at 20 + 4 * 2.6 = 30.4 and ends at 33,
    // above the rule at 39.5.
    h->Height = 40;
    auto* t = h->addLabel(QStringLiteral("title") + n, QString(), 0, 0, r->contentWidth(), 6);
    t->Font = font(12, true);
    t->Alignment = TextAlign::Center;
    h->addLabel(QStringLiteral("ftylbl") + n, QStringLiteral("工廠:  "), 0, 8, 12, 4)->Font = font(8);
    h->addLabel(QStringLiteral("fty") + n, QString(), 12, 8, 20, 4)->Font = font(8, true);
    h->addLabel(QStringLiteral("dtrange") + n, QString(), 40, 8, 110, 4)->Font = font(8);
    h->addLabel(QStringLiteral("printdt") + n, QString(), 160, 8, 70, 4)->Font = font(8);
    h->addLabel(QStringLiteral("pagelbl") + n, QStringLiteral("頁碼:   "), 240, 8, 12, 4)->Font = font(8);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("pageset") + n, 252, 8, 30, 4);
    pg->VarType = ReportSystemVariable::PageSetDesc;
    pg->Font = font(8);
    return r;
}

// The heads, the detail texts and the columns of one sheet.
struct Sheet {
    Report* r;
    std::vector<Col> cols;
    BandColumns bc;
    // The band columns are made from the member cols, not from the parameter, which has been moved
    // from by then. This works because cols is declared before bc and so is initialised first.
    Sheet(Report* rep, std::vector<Col> c) : r(rep), cols(std::move(c)), bc(toBand(cols), rep->contentWidth()) {}
    static std::vector<BandColumn> toBand(const std::vector<Col>& cols)
    {
        // Yields one band column for each sheet column, so an index into cols is also valid in bc.
        // Columns that are not plain fields pass an empty field name but keep their width. The
        // last value is true for number formats: "#0" gives true, while "mm/dd" and an empty
        // format give false.
        std::vector<BandColumn> out;
        for (const Col& c : cols)
            out.push_back({c.kind == Kind::Field ? c.name : QString(), c.width, c.format,
                           !c.format.isEmpty() && !c.format.startsWith(QLatin1String("mm"))});
        return out;
    }
    // Finds a column by name without regard to case. Callers that place parts by column have to
    // handle the -1 or ask only for columns the sheet has.
    int index(const QString& name) const
    {
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
        return -1;
    }
    void heads(int k)
    {
        ReportBand* h = r->Header();
        const ColumnLook look{0, kLine, 5.5, false, true, 0.3};
        QString lastGroup;
        for (size_t i = 0; i < cols.size(); ++i) {
            const Col& c = cols[i];
            // A group head is made at the first column of a run and spans the widths of the
            // neighbours with the same text. On the main sheet PQTY, LASTQTY, CURRQTY and NEXTQTY
            // get one label. The column index in the label's name keeps two runs on one sheet
            // apart.
            if (!c.group.isEmpty() && c.group != lastGroup) {
                double w = 0;
                for (size_t j = i; j < cols.size() && cols[j].group == c.group; ++j) w += bc.width(j);
                auto* g = h->addLabel(QStringLiteral("grp%1_%2").arg(k).arg(i), c.group, bc.left(i), kHeadTop - 3, w, 3);
                g->Font = font(5.5, true);
                g->Alignment = TextAlign::Center;
            }
            // Set for ungrouped columns as well, so a group that comes back after a gap gets a new
            // head.
            lastGroup = c.group;
            for (int l = 0; l < c.heads.size(); ++l)
                bc.addLabel(h, i, QStringLiteral("h%1_%2_%3").arg(k).arg(i).arg(l), c.heads[l], kHeadTop + l * kLine, look,
                            TextAlign::Center);
        }
        auto* line = h->add<ReportLine>(QStringLiteral("hline%1").arg(k), 0, h->Height - 0.5, r->contentWidth(), 0.3);
        line->LinePosition = ReportLine::TopEdge;
    }
    void detail(int k)
    {
        ReportBand* d = r->Detail();
        d->Height = 3.6;
        const ColumnLook look{0.3, 3, 6, false, true, 0.4};
        for (size_t i = 0; i < cols.size(); ++i) {
            const Col& c = cols[i];
            // The report number and the field make the component name, such as d1_DSAH. The main
            // sheet's row handler looks its coloured texts up by these names.
            const QString name = QStringLiteral("d%1_").arg(k) + c.name;
            if (c.kind == Kind::Field) {
                // The cast relies on the column being of kind Field, because only those carry a
                // field name in bc.
                auto* t = static_cast<ReportDBText*>(bc.addText(d, i, name, look));
                // The workshop prints on the first of its rows and stays blank on the following
                // ones.
                if (c.name == QLatin1String("TSHOP")) t->SuppressRepeatedValues = true;
                continue;
            }
            if (c.kind == Kind::Check) {
                auto* cb = d->add<ReportCheckBox>(name, bc.left(i) + 0.5, 0.3, 2.6, 2.6);
                cb->DataField = c.name;
                continue;
            }
            // A Label keeps its bare name, such as adt001, because the row handler looks it up
            // that way. Fixed cells carry their text from here on, and Empty cells get a label
            // without text.
            bc.addLabel(d, i, c.kind == Kind::Label ? c.name : name,
                        c.kind == Kind::Fixed ? QStringLiteral("TBA  ") : QString(), 0.3, look);
        }
    }
    // Count labels under line, project, style, colour and QN, named <prefix><suffix>.
    void countLabels(ReportBand* b, const QStringList& names)
    {
        // The order has to match countNames and the columns x1 to x5 of the counts query, since
        // the three are paired by position alone.
        const char* const under[] = {"PLINE", "J_NO", "CSTYLE", "ACOL", "QN"};
        const ColumnLook look{0.5, 3, 6, true, true, 0.4};
        for (int i = 0; i < 5; ++i) {
            // The index is used unchecked, so each sheet must contain these five columns; keyCols
            // supplies them.
            const int at = index(QString::fromLatin1(under[i]));
            bc.addLabel(b, size_t(at), names[i], QString(), 0.5, look, TextAlign::Left);
        }
    }
    // Adds a running total under its own column. With a group it starts again for each workshop,
    // and with a null group it runs through the whole report. An invisible total still adds up and
    // can be read by a print handler.
    ReportDBCalc* sum(ReportBand* b, const QString& field, const QString& name, const QString& format, ReportGroup* g,
                      bool visible = true)
    {
        // A field without a column on the sheet is placed at the first column, so the index stays
        // in range.
        const int i = index(field);
        auto* c = b->add<ReportDBCalc>(name, bc.left(size_t(std::max(i, 0))), 0.5, bc.width(size_t(std::max(i, 0))) - 0.4, 3);
        c->DataField = field;
        c->DisplayFormat = format;
        c->ResetGroup = g;
        c->Font = font(6, true);
        c->Alignment = TextAlign::Right;
        c->Visible = visible;
        return c;
    }
    // Adds an empty label under a column for a figure that a print handler works out. The column
    // must exist, as the index is not checked here.
    ReportLabel* labelAt(ReportBand* b, const QString& field, const QString& name, double top, bool right = true)
    {
        const int i = index(field);
        auto* l = b->addLabel(name, QString(), bc.left(size_t(i)), top, bc.width(size_t(i)) - 0.4, 3);
        l->Font = font(6, true);
        // Keeps the label at the column's width, so right-aligned figures line up with the details
        // above.
        l->AutoSize = false;
        if (right) l->Alignment = TextAlign::Right;
        return l;
    }
};

// The leading columns of all six sheets. TSHOP carries the group break, and PLINE, J_NO, CSTYLE,
// ACOL and QN are needed by countLabels, so removing one of them breaks the totals.
std::vector<Col> keyCols()
{
    return {
        {QStringLiteral("TSHOP"), {QStringLiteral("組裝"), QStringLiteral("工場")}, 8},
        {QStringLiteral("PLINE"), {QStringLiteral("生產線")}, 9},
        {QStringLiteral("ELINE"), {QStringLiteral("後段"), QStringLiteral("針縫"), QStringLiteral("組")}, 7},
        {QStringLiteral("J_NO"), {QStringLiteral("工程編號")}, 14},
        {kQn, {QStringLiteral("數頁號")}, 22},
        {QStringLiteral("FLAG6"), {QString()}, 4},
        {QStringLiteral("CSTYLE"), {QStringLiteral("客戶款號")}, 15},
        {QStringLiteral("ACOL"), {QStringLiteral("色"), QStringLiteral("碼")}, 5},
    };
}

// Plant and workshop filters of the counts (see the board's workshop box).
struct CountFilter {
    QString where;   // "tplant='..' and tshop='..'" or the plant alone
    QString shop;    // the workshop filter appended
};

// Works out the figures that are not plain sums of the printed rows. It holds only a reference to
// the form, so the form has to outlive the reports whose handlers use it. Each query method closes
// ClientDataSet2, opens its own query and returns copies.
class Handlers {
public:
    explicit Handlers(Tfrmweeklysewingdata& f) : f_(f) {}

    QString plantOfRow() const { return f_.ppDBPipeline1->Value(QStringLiteral("tplant")).toString(); }
    QString shopOfRow() const { return f_.ppDBPipeline1->Value(QStringLiteral("tshop")).toString(); }

    // Counts of the QNs sewing in the week: line, project, style, colour, QN.
    QStringList counts(bool group, bool mainSheet)
    {
        const WeekPlanBoard b = f_.boardValues();
        const CountFilter c = filter(group, mainSheet);
        ClientDataSet* ds = f_.ClientDataSet2;
        ds->Close();
        // The period's last day is bound first and its first day second, which selects QNs that
        // overlap the week. For 9 to 14 March, a QN sewn from 6 to 10 March counts, as 6 <= 14 and
        // 10 >= 9; one from 2 to 7 March does not.
        ds->OpenWith(weekplan_sql::sql("counts").arg(c.where, c.shop), {b.last, b.first});
        QStringList out;
        // The list has five entries in any case, and a missing or null count becomes an empty
        // text.
        for (int i = 0; i < 5; ++i) out << (ds->IsEmpty() || ds->Fields(i)->IsNull() ? QString() : ds->Fields(i)->AsString());
        return out;
    }
    // "12Y+5N": QNs started before the week and still sewing, and QNs starting in it.
    QString confirmation(bool group)
    {
        const WeekPlanBoard b = f_.boardValues();
        const CountFilter c = filter(group, true);
        ClientDataSet* ds = f_.ClientDataSet2;
        ds->Close();
        // Both parameters are the first day: started before it and not finished before it. In the
        // week of 9 to 14 March, a QN from 6 to 10 March is a Y, and one that starts on 11 March
        // is an N in the second query.
        ds->OpenWith(weekplan_sql::sql("countBefore").arg(c.where, c.shop), {b.first, b.first});
        // Read now, because the second query reuses the same data set.
        const int a = ds->Fields(0)->AsInteger();
        // The starting count follows the workshop filter only when the board's box is SC.
        // Otherwise it leaves out the TT lines, even in a workshop footer, where the count before
        // the week leaves out the SC lines instead.
        const QString startShop =
            b.workshop == QLatin1String("SC") ? c.shop : QStringLiteral(" and substr(pline,1,2)<>'TT'");
        ds->Close();
        ds->OpenWith(weekplan_sql::sql("countStarting").arg(c.where, startShop), {b.first, b.last});
        const int n = ds->Fields(0)->AsInteger();
        // A count of zero is left out together with its plus sign: 12 and 5 give "12Y+5N", 0 and 5
        // give "5N", and two zeros give an empty text.
        QString t;
        if (a > 0) t = QString::number(a) + QLatin1Char('Y');
        if (n > 0) t += (t.isEmpty() ? QString() : QStringLiteral("+")) + QString::number(n) + QLatin1Char('N');
        return t;
    }
    // Sums of the run by class letter (B/U or K), of the workshop or of the plant.
    QStringList classSums(bool group, const QString& classes)
    {
        // The workshop comes from the row printed last, the plant from the board's box. The plant
        // condition is written for a column named tplant, which is called fty in the table queried
        // here, hence the replacement.
        const QString scope = group ? QStringLiteral("ws=") + QuotedStr(f_.rowShop_)
                                    : WeekPlan::plantCondition(f_.boardValues().plant).replace(QStringLiteral("tplant"), QStringLiteral("fty"));
        ClientDataSet* ds = f_.ClientDataSet2;
        ds->Close();
        // The stamp of the last printed row limits the sums to that run. Only the main sheet's
        // rows store it, so this method belongs to the main sheet's totals.
        ds->OpenWith(weekplan_sql::sql("classSums").arg(classes, scope), {f_.rowTm_});
        QStringList out;
        for (int i = 0; i < 8; ++i) {
            // Positions 4 and 6 are sum(defsah) and sum(asah), which print with one decimal; the
            // other six are whole quantities. In both formats the third section makes a zero print
            // as nothing.
            const bool sah = i == 4 || i == 6;
            out << (ds->IsEmpty() || ds->Fields(i)->IsNull()
                        ? QString()
                        : FormatFloat(sah ? QStringLiteral("#0.0;-#0.0;''") : QStringLiteral("#0;-#0;''"), ds->Fields(i)->AsFloat()));
        }
        return out;
    }
    double rwoTotal()
    {
        const WeekPlanBoard b = f_.boardValues();
        ClientDataSet* ds = f_.ClientDataSet2;
        ds->Close();
        ds->OpenWith(weekplan_sql::sql("rwoTotal"), {b.plant, b.first, b.last});
        return ds->IsEmpty() ? 0 : ds->Fields(0)->AsFloat();
    }
    // "<total> not on QN  +  <total> other weeks …" by workshop and remark.
    std::pair<double, QString> listGroups()
    {
        const WeekPlanBoard b = f_.boardValues();
        ClientDataSet* ds = f_.ClientDataSet2;
        ds->Close();
        ds->OpenWith(weekplan_sql::sql("listGroups"), {b.plant, b.first, b.last});
        // Adds up the groups and lists them at the same time. Quantities 30 and 20 with remarks A
        // and B give the total 50 and the text "30 A  +  20 B"; with no rows the total is 0 and
        // the text is empty.
        double total = 0;
        QStringList parts;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            total += ds->FieldByName(QStringLiteral("x1"))->AsFloat();
            parts << ds->FieldByName(QStringLiteral("x1"))->AsString() + QLatin1Char(' ')
                         + ds->FieldByName(QStringLiteral("rn"))->AsString();
            QApplication::processEvents();
        }
        return {total, parts.join(QStringLiteral("  +  "))};
    }

private:
    // Builds the two SQL pieces of the count queries. For plant SL and workshop 3A, where becomes
    // tplant='SL' and tshop='3A'; a summary leaves the workshop out. The second piece starts with
    // " and " because it is appended straight after the date conditions.
    CountFilter filter(bool group, bool mainSheet) const
    {
        const WeekPlanBoard b = f_.boardValues();
        CountFilter c;
        c.where = QStringLiteral("tplant=") + QuotedStr(f_.rowPlant_);
        if (group) c.where += QStringLiteral(" and tshop=") + QuotedStr(f_.rowShop_);
        // The order of the tests matters: the SC box wins over the rest and keeps only the SC
        // lines. Next, a workshop footer of the main sheet leaves the SC lines out, and the
        // remaining cases leave out lines that start with TT.
        if (b.workshop == QLatin1String("SC")) c.shop = QStringLiteral(" and pline in (select pline from tblline where tshop='SC')");
        else if (mainSheet && group) c.shop = QStringLiteral(" and pline not in (select pline from tblline where tshop='SC')");
        else c.shop = QStringLiteral(" and substr(pline,1,2)<>'TT'");
        return c;
    }
    Tfrmweeklysewingdata& f_;
};

void setCounts(Report* r, const QStringList& names, const QStringList& values)
{
    // value(i) returns an empty text past the end of the list, so a short list blanks its labels.
    // The names are looked up directly and must be five.
    for (int i = 0; i < 5; ++i) r->Component<ReportLabel>(names[i])->Caption = values.value(i);
}

// line<n>00<end> … qn<n>00<end>: report n+1's counts, end 1 the group footer, 2 the summary.
QStringList countNames(int n, int end)
{
    QStringList out;
    // With n 0 and end 1 the first name is line0001, on the main sheet's group footer; with n 1
    // and end 2 it is line1002, on the second report's summary.
    for (const char* p : {"line", "prj", "style", "clr", "qn"})
        out << QString::fromLatin1(p) + QString::number(n) + QStringLiteral("00") + QString::number(end);
    return out;
}

// ---- main sheet -------------------------------------------------------------

void buildMain(Tfrmweeklysewingdata& f, std::shared_ptr<Handlers> h)
{
    Report* r = newReport(f, 1);
    f.ppReport1 = r;
    // The shared columns stay in front, and the sheet's own follow. Totals find their place by
    // column name, so the order can change without touching them.
    std::vector<Col> cols = keyCols();
    const QString wk = QStringLiteral("跨週生產數頁");
    const QString mat = QStringLiteral("待用料程度 (輪制單倚靠)");
    const QString smp = QStringLiteral("批辦情況");
    const QString tel = QStringLiteral("數頁和輪制單之時間元素");
    const QString cap = QStringLiteral("此週總縫合產能分析");
    const std::vector<Col> more = {
        {QStringLiteral("QTY"), {QStringLiteral("輪製"), QStringLiteral("單數")}, 8, QStringLiteral("#0")},
        {QStringLiteral("SCQTY"), {QStringLiteral("數頁數")}, 8, QStringLiteral("#0")},
        {QStringLiteral("CFM"), {QStringLiteral("已確認(Y)"), QStringLiteral("或"), QStringLiteral("待確認(N)"), QStringLiteral("數頁")}, 9},
        {QStringLiteral("PQTY"), {QStringLiteral("上週"), QStringLiteral("預計"), QStringLiteral("完成"), QStringLiteral("(不計入)")}, 7, QStringLiteral("#0"), Kind::Field, wk},
        {QStringLiteral("LASTQTY"), {QStringLiteral("計數"), QStringLiteral("上週"), QStringLiteral("(計入)")}, 7, QStringLiteral("#0"), Kind::Field, wk},
        {QStringLiteral("CURRQTY"), {QStringLiteral("計數"), QStringLiteral("本週"), QStringLiteral("(待確認)")}, 7, QStringLiteral("#0"), Kind::Field, wk},
        {QStringLiteral("NEXTQTY"), {QStringLiteral("不計數"), QStringLiteral("下週"), QStringLiteral("(不計入)")}, 7, QStringLiteral("#0"), Kind::Field, wk},
        {QStringLiteral("WL_JHDT"), {QStringLiteral("計劃"), QStringLiteral("日期")}, 6, QStringLiteral("mm/dd"), Kind::Field, mat},
        {QStringLiteral("WL_JHP"), {QStringLiteral("%")}, 5, QStringLiteral("0.0;;''"), Kind::Field, mat},
        {QStringLiteral("WL_WC"), {QStringLiteral("完"), QStringLiteral("成")}, 4, QString(), Kind::Check, mat},
        {QStringLiteral("WL_WCP"), {QStringLiteral("%")}, 5, QStringLiteral("0.0;;''"), Kind::Field, mat},
        {QStringLiteral("PB_JHDT"), {QStringLiteral("計劃"), QStringLiteral("日期")}, 6, QStringLiteral("mm/dd"), Kind::Field, smp},
        {QStringLiteral("PB_WC"), {QStringLiteral("完"), QStringLiteral("成")}, 4, QString(), Kind::Check, smp},
        {QStringLiteral("KHZL1"), {QStringLiteral("開"), QStringLiteral("貨"), QStringLiteral("指"), QStringLiteral("令")}, 4, QString(), Kind::Check},
        {QStringLiteral("ZSECT"), {QStringLiteral("數頁縫合"), QStringLiteral("數據總節時"), QStringLiteral("(GSD)")}, 8, QStringLiteral("#0.0")},
        {QStringLiteral("FWDT"), {QStringLiteral("輪制單廠"), QStringLiteral("製作開始"), QStringLiteral("日期")}, 7, QStringLiteral("mm/dd"), Kind::Field, tel},
        {QStringLiteral("CFKSRQ"), {QStringLiteral("數頁開始"), QStringLiteral("日期"), QStringLiteral("計劃")}, 6, QStringLiteral("mm/dd"), Kind::Field, tel},
        {QStringLiteral("adt001"), {QStringLiteral("數頁開始"), QStringLiteral("日期"), QStringLiteral("實際")}, 6, QString(), Kind::Label, tel},
        {QStringLiteral("CFWCRQ"), {QStringLiteral("數頁 T2"), QStringLiteral("日期"), QStringLiteral("計劃")}, 6, QStringLiteral("mm/dd"), Kind::Field, tel},
        {QStringLiteral("adt002"), {QStringLiteral("數頁 T2"), QStringLiteral("日期"), QStringLiteral("實際")}, 6, QString(), Kind::Label, tel},
        {QStringLiteral("TTLSECT"), {QStringLiteral("數頁窗框"), QStringLiteral("(第一工序"), QStringLiteral("開始日期"), QStringLiteral("vs T2"), QStringLiteral("最後日期)")}, 8, QStringLiteral("#0.0"), Kind::Field, tel},
        {QStringLiteral("T3DT"), {QStringLiteral("輪制單"), QStringLiteral("T3"), QStringLiteral("日期")}, 6, QStringLiteral("mm/dd"), Kind::Field, tel},
        {QStringLiteral("ZWF"), {QStringLiteral("勞動力"), QStringLiteral("數據"), QStringLiteral("總人數")}, 6, QStringLiteral("#0")},
        {QStringLiteral("ZMC"), {QStringLiteral("衣車"), QStringLiteral("數據"), QStringLiteral("總數")}, 6, QStringLiteral("#0")},
        {QStringLiteral("DEFSAH"), {QStringLiteral("預設"), QStringLiteral("SAH")}, 8, QStringLiteral("#0.0;;''"), Kind::Field, cap},
        {QStringLiteral("DEFQTY"), {QStringLiteral("預設"), QStringLiteral("數量")}, 8, QStringLiteral("#0;;''"), Kind::Field, cap},
        {QStringLiteral("ASAH_1"), {QStringLiteral("現況"), QStringLiteral("SAH")}, 8, QStringLiteral("#0.0;;''"), Kind::Field, cap},
        {QStringLiteral("AQTY"), {QStringLiteral("現況"), QStringLiteral("數量")}, 8, QStringLiteral("#0;;''"), Kind::Field, cap},
        {QStringLiteral("DSAH"), {QStringLiteral("差額 (+/-)"), QStringLiteral("SAH")}, 8, QStringLiteral("#0.0;;''"), Kind::Field, cap},
        {QStringLiteral("DSP"), {QStringLiteral("差額"), QStringLiteral("%")}, 7, QStringLiteral("#0.0;;''"), Kind::Field, cap},
        {QStringLiteral("DQTY"), {QStringLiteral("差額"), QStringLiteral("數量")}, 8, QStringLiteral("#0;;''"), Kind::Field, cap},
        {QStringLiteral("DQP"), {QStringLiteral("差額"), QStringLiteral("%")}, 7, QStringLiteral("#0.0;;''"), Kind::Field, cap},
    };
    cols.insert(cols.end(), more.begin(), more.end());
    auto sheet = std::make_shared<Sheet>(r, cols);
    sheet->heads(1);
    sheet->detail(1);
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("TSHOP"));
    static const char* const reds[] = {"DSAH", "DQTY", "DSP", "DQP"};
    // Runs for each row and stores the plant, workshop and stamp that the footer and summary
    // handlers use as their scope. The form is captured by reference, so it must live as long as
    // the report.
    r->Detail()->BeforePrint = [&f, r] {
        f.rowPlant_ = f.ppDBPipeline1->Value(QStringLiteral("tplant")).toString();
        f.rowShop_ = f.ppDBPipeline1->Value(QStringLiteral("tshop")).toString();
        f.rowTm_ = f.ppDBPipeline1->Value(QStringLiteral("tm")).toDateTime();
        auto* a1 = r->Component<ReportLabel>(QStringLiteral("adt001"));
        auto* a2 = r->Component<ReportLabel>(QStringLiteral("adt002"));
        // The same two labels serve all rows, so without clearing them a row would show the dates
        // of the one before.
        a1->Caption.clear();
        a2->Caption.clear();
        const QVariant flag3 = f.ppDBPipeline1->Value(QStringLiteral("flag3"));
        if (!flag3.isNull()) {
            const QString s = flag3.toString();
            const QString start = FormatVariant(f.ppDBPipeline1->Value(QStringLiteral("cfksrq")), QStringLiteral("mm/dd"));
            // The letter s in flag3 shows only the start date; x shows the start and the finish.
            // The test for s comes first, so a flag with both letters shows the start alone. The
            // letters are matched in lower case only.
            if (s.contains(QLatin1Char('s'))) a1->Caption = start;
            else if (s.contains(QLatin1Char('x'))) {
                a1->Caption = start;
                a2->Caption = FormatVariant(f.ppDBPipeline1->Value(QStringLiteral("cfwcrq")), QStringLiteral("mm/dd"));
            }
        }
        // The sign of dqty colours all four difference columns, whatever their own signs. Black is
        // set again explicitly because the components are reused for the next row; a null quantity
        // counts as 0 and stays black.
        const bool neg = f.ppDBPipeline1->Value(QStringLiteral("dqty")).toDouble() < 0;
        for (const char* n : reds)
            r->Component<ReportDBText>(QStringLiteral("d1_") + QString::fromLatin1(n))->FontColor = neg ? Qt::red : Qt::black;
    };

    // Totals of the workshop (group footer) and of the plant (summary).
    auto totals = [sheet, h, r](ReportBand* b, bool group, const QString& tag, ReportGroup* reset) {
        // Builds the same totals twice, and the tag keeps the names apart: "g" for the workshop
        // footer and "s" for the summary, as in scqtysumg and scqtysums. Other handlers look these
        // names up, so a changed tag has to be changed there too.
        b->Height = 13;
        auto* cap = b->addLabel(QStringLiteral("tot") + tag, group ? QStringLiteral("小計:   ") : QStringLiteral("總計:   "), 0, 0.5, 16, 3);
        cap->Font = font(6, true);
        b->add<ReportLine>(QStringLiteral("rule") + tag, 0, 0, r->contentWidth(), 0.3);
        sheet->countLabels(b, countNames(0, group ? 1 : 2));
        // A workshop's QTY is added up from its rows, while the summary gets a label that is
        // filled from the rwoTotal query.
        if (group) sheet->sum(b, QStringLiteral("QTY"), QStringLiteral("qtysum") + tag, QStringLiteral("#0"), reset);
        else sheet->labelAt(b, QStringLiteral("QTY"), QStringLiteral("rwo001"), 0.5);
        sheet->sum(b, QStringLiteral("SCQTY"), QStringLiteral("scqtysum") + tag, QStringLiteral("#0"), reset);
        sheet->labelAt(b, QStringLiteral("CFM"), group ? QStringLiteral("cfm001") : QStringLiteral("cfm002"), 0.5, false);
        sheet->sum(b, QStringLiteral("PQTY"), QStringLiteral("pqtysum") + tag, QStringLiteral("#0"), reset);
        // This total and the next stay hidden. They exist so that the handler below can add them
        // into the one visible figure under CURRQTY.
        sheet->sum(b, QStringLiteral("LASTQTY"), QStringLiteral("lastsum") + tag, QStringLiteral("#0"), reset, false);
        sheet->sum(b, QStringLiteral("CURRQTY"), QStringLiteral("cursum") + tag, QStringLiteral("#0"), reset, false);
        sheet->labelAt(b, QStringLiteral("CURRQTY"), QStringLiteral("thisweek") + tag, 0.5);
        sheet->sum(b, QStringLiteral("NEXTQTY"), QStringLiteral("nextsum") + tag, QStringLiteral("#0"), reset);
        sheet->sum(b, QStringLiteral("ZSECT"), QStringLiteral("zsectsum") + tag, QStringLiteral("#0.0"), reset);
        for (const char* n : {"DEFSAH", "DEFQTY", "ASAH_1", "AQTY", "DSAH", "DQTY"}) {
            const QString fn = QString::fromLatin1(n);
            const bool sah = fn.contains(QLatin1String("SAH"));
            sheet->sum(b, fn, fn.toLower() + QStringLiteral("sum") + tag, sah ? QStringLiteral("#0.0;;''") : QStringLiteral("#0;;''"), reset);
        }
        // The B/U and K lines.
        const char* const lineCols[] = {"PQTY", "LASTQTY", "CURRQTY", "NEXTQTY", "DEFSAH", "DEFQTY", "ASAH_1", "AQTY"};
        // Two lines at 4.5 and 8.5, each 3 high, end at 11.5 and so fit the height of 13. Names
        // join line, position and tag: bu3g is the B/U figure under CURRQTY in a workshop footer.
        for (int l = 0; l < 2; ++l) {
            const QString which = l == 0 ? QStringLiteral("bu") : QStringLiteral("k");
            auto* lab = b->addLabel(which + QStringLiteral("lbl") + tag, l == 0 ? QStringLiteral("B/U: ") : QStringLiteral("K: "),
                                    sheet->bc.left(size_t(sheet->index(QStringLiteral("CFM")))), 4.5 + l * 4, 10, 3);
            lab->Font = font(6, true);
            for (int i = 0; i < 8; ++i)
                if (i != 1) sheet->labelAt(b, QString::fromLatin1(lineCols[i]), which + QString::number(i + 1) + tag, 4.5 + l * 4);
        }
        // Runs once the rows of its scope have printed, when the totals and the stored row values
        // are ready. It captures the shared Handlers by value, which keeps that object alive after
        // build has returned.
        b->BeforePrint = [h, r, group, tag] {
            const QStringList names = countNames(0, group ? 1 : 2);
            // Last week's counted quantity and this week's are shown as one: 300 and 500 print as
            // 800.
            const double thisWeek = r->Component<ReportDBCalc>(QStringLiteral("lastsum") + tag)->Value()
                                    + r->Component<ReportDBCalc>(QStringLiteral("cursum") + tag)->Value();
            r->Component<ReportLabel>(QStringLiteral("thisweek") + tag)->Caption = FormatFloat(QStringLiteral("#0"), thisWeek);
            // As in the rows, the quantity difference decides the colour of both visible
            // difference totals.
            const bool neg = r->Component<ReportDBCalc>(QStringLiteral("dqtysum") + tag)->Value() < 0;
            r->Component<ReportDBCalc>(QStringLiteral("dsahsum") + tag)->FontColor = neg ? Qt::red : Qt::black;
            r->Component<ReportDBCalc>(QStringLiteral("dqtysum") + tag)->FontColor = neg ? Qt::red : Qt::black;
            setCounts(r, names, h->counts(group, true));
            if (!group)
                r->Component<ReportLabel>(QStringLiteral("rwo001"))->Caption = FormatFloat(QStringLiteral("0"), h->rwoTotal());
            r->Component<ReportLabel>(group ? QStringLiteral("cfm001") : QStringLiteral("cfm002"))->Caption = h->confirmation(group);
            // The eight sums come back in the order of lineCols. Position 1, LASTQTY, has no
            // label, since position 2 already holds lastqty plus currqty; looking it up here would
            // find nothing.
            for (int l = 0; l < 2; ++l) {
                const QString which = l == 0 ? QStringLiteral("bu") : QStringLiteral("k");
                const QStringList v = h->classSums(group, l == 0 ? QStringLiteral("'B','U'") : QStringLiteral("'K'"));
                for (int i = 0; i < 8; ++i)
                    if (i != 1) r->Component<ReportLabel>(which + QString::number(i + 1) + tag)->Caption = v[i];
            }
        };
    };
    totals(g->Footer(), true, QStringLiteral("g"), g);
    ReportBand* s = r->Summary();
    // This sets the summary's height to 13, so the larger height for the list has to be assigned
    // after the call.
    totals(s, false, QStringLiteral("s"), nullptr);

    // The RWO against QN quantity list, three entries to a line, and the week note.
    s->Height = 30;
    // Starts at 13, directly below the totals, and has its own pipeline, so its detail runs
    // through the list's lines and not the sheet's rows.
    auto* sub = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 13, r->contentWidth(), 10);
    Report* lr = sub->SubReport();
    lr->setPipeline(f.listPipeline);
    ReportBand* t = lr->Title();
    t->Height = 5;
    auto* rn = t->addLabel(QStringLiteral("rn001"), QString(), 0, 0.5, r->contentWidth(), 3.5);
    rn->Font = font(7, true);
    // The heading reuses two figures of the main report's summary, so the summary's own handler
    // must have filled rwo001 before this one runs.
    t->BeforePrint = [h, r, lr] {
        // The figure after the equals sign is the total of the listed groups and is not subtracted
        // here. With 1200, 1150 and groups of 30 and 20 the line reads 1200 - 1150 = 50, followed
        // by the groups in brackets.
        const auto [total, list] = h->listGroups();
        const QString rwo = r->Component<ReportLabel>(QStringLiteral("rwo001"))->Caption;
        const double sc = r->Component<ReportDBCalc>(QStringLiteral("scqtysums"))->Value();
        lr->Component<ReportLabel>(QStringLiteral("rn001"))->Caption =
            QStringLiteral("輪制單數和數頁數相差 ") + rwo + QStringLiteral(" - ") + FormatFloat(QStringLiteral("0"), sc)
            + QStringLiteral(" = ") + FormatFloat(QStringLiteral("0"), total) + QStringLiteral("  [") + list + QLatin1Char(']');
    };
    ReportBand* d = lr->Detail();
    d->Height = 3.6;
    // Each list line holds three entries side by side, and the number at the end of a field name
    // tells which: qn2 is the QN of the middle entry.
    const double third = r->contentWidth() / 3;
    for (int c = 1; c <= 3; ++c) {
        const double x = (c - 1) * third;
        const struct { const char* cap; const char* field; double w; } parts[] = {
            {"工程編號 ", "j_no", 20}, {"數頁號 ", "qn", 30}, {"輪制單數 ", "qty", 13}, {"數頁數 ", "scqty", 12}, {"備註   ", "rn", 19}};
        double at = x;
        for (const auto& p : parts) {
            const QString fld = QString::fromLatin1(p.field) + QString::number(c);
            auto* l = d->addLabel(QStringLiteral("lc_") + fld, QString::fromUtf8(p.cap), at, 0.3, 9, 3);
            l->Font = font(5);
            auto* v = d->addDBText(QStringLiteral("lv_") + fld, fld, at + 8, 0.3, p.w - 8.5, 3);
            v->Font = font(5.5);
            v->DataPipeline = f.listPipeline;
            // 94 is the sum of the five widths 20, 30, 13, 12 and 19, so the parts together fill
            // one third of the page whatever the paper width.
            at += p.w * third / 94;
        }
    }
    ReportBand* ls = lr->Summary();
    ls->Height = 6;
    ls->addLabel(QStringLiteral("memolbl"), QStringLiteral("備註: -  "), 0, 1, 12, 3.5)->Font = font(7, true);
    auto* memo = ls->add<ReportMemo>(QStringLiteral("ppMemo1"), 12, 1, r->contentWidth() - 12, 4);
    // Lets the memo grow with the note instead of cutting it off at 4.
    memo->Stretch = true;
    memo->Font = font(7);
}

// ---- attachments ----------------------------------------------------------------

Col f4(const char* name, const char* h1, const char* h2, const QString& fmt, const QString& group)
{
    // Names and formats are plain Latin text, but the heads hold Chinese and have to be read as
    // UTF-8.
    return {QString::fromLatin1(name), {QString::fromUtf8(h1), QString::fromUtf8(h2)}, 8, fmt, Kind::Field, group};
}

// The six groups' heads in print order.
const char* const kGroupHeads[6][2] = {{"前段", "針縫組"}, {"前段", "粘縫組"}, {"做", "肩帶組"},
                                       {"移印和", "熔接組"}, {"組裝線", "針縫組"}, {"後段", "針縫組"}};

// Builds one attachment: the shared columns, then the given figures, then a workshop footer and a
// summary with the five counts. Fields listed in sums also get totals; without them the footers
// show only the counts.
void buildAttachment(Tfrmweeklysewingdata& f, std::shared_ptr<Handlers> h, int k, const std::vector<Col>& figures,
                     const std::vector<QString>& sums = {})
{
    Report* r = newReport(f, k);
    (k == 2 ? f.ppReport2 : k == 3 ? f.ppReport3 : k == 4 ? f.ppReport4 : k == 5 ? f.ppReport5 : f.ppReport6) = r;
    std::vector<Col> cols = keyCols();
    cols.insert(cols.end(), figures.begin(), figures.end());
    auto sheet = std::make_shared<Sheet>(r, cols);
    sheet->heads(k);
    sheet->detail(k);
    // The footers need only plant and workshop for their counts. The stamp is not stored, because
    // the attachments print no class sums.
    r->Detail()->BeforePrint = [&f] {
        f.rowPlant_ = f.ppDBPipeline1->Value(QStringLiteral("tplant")).toString();
        f.rowShop_ = f.ppDBPipeline1->Value(QStringLiteral("tshop")).toString();
    };
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup") + QString::number(k), QStringLiteral("TSHOP"));
    const int n = k - 1;
    for (int end = 1; end <= 2; ++end) {
        ReportBand* b = end == 1 ? g->Footer() : r->Summary();
        b->Height = 5;
        auto* cap = b->addLabel(QStringLiteral("tot%1_%2").arg(k).arg(end), end == 1 ? QStringLiteral("小計:   ") : QStringLiteral("總計:   "),
                                0, 0.5, 16, 3);
        cap->Font = font(6, true);
        b->add<ReportLine>(QStringLiteral("rule%1_%2").arg(k).arg(end), 0, 0, r->contentWidth(), 0.3);
        const QStringList names = countNames(n, end);
        sheet->countLabels(b, names);
        // ZSECT shows n.a. for a zero total, and the other fields leave it blank. Report and end
        // are part of the name, as in ct_sectsum2_1 for the workshop footer of report 2.
        for (const QString& s : sums)
            sheet->sum(b, s, s.toLower() + QStringLiteral("sum%1_%2").arg(k).arg(end),
                       s == QLatin1String("ZSECT") ? QStringLiteral("0.0;;'n.a.'") : QStringLiteral("0.0;;''"),
                       end == 1 ? g : nullptr);
        // Passing false for the main sheet makes the workshop footers leave out the TT lines
        // instead of the SC lines, unless the board's box is SC.
        b->BeforePrint = [h, r, names, end] { setCounts(r, names, h->counts(end == 1, false)); };
    }
}

void buildAttachments(Tfrmweeklysewingdata& f, std::shared_ptr<Handlers> h)
{
    const QString sahF = QStringLiteral("0.0000;;'n.a.'"), pct = QStringLiteral("0.00;;'n.a.'"), one = QStringLiteral("0.0;;'n.a.'");
    const QString comp = QStringLiteral("組件加工課"), ae = QStringLiteral("A&E 針縫課");
    // Turns eight field names into columns: six work groups and two percentages. The names must
    // come in exactly this order, with the percentages at positions 4 and 7.
    auto groupCols = [&](const char* const names[8], const QString& fmt, const QString& block) {
        std::vector<Col> out;
        for (int i = 0; i < 8; ++i) {
            const bool p = i == 4 || i == 7;
            // Skips the percentage at position 4 when picking the head: positions 0 to 3 use heads
            // 0 to 3, position 5 uses head 4 and position 6 uses head 5.
            const int gi = i < 4 ? i : i - 1;
            out.push_back(p ? f4(names[i], "%", "", pct, block + (i < 4 ? QStringLiteral(" ") + comp : QStringLiteral(" ") + ae))
                            : f4(names[i], kGroupHeads[gi][0], kGroupHeads[gi][1], fmt,
                                 block + (i < 4 ? QStringLiteral(" ") + comp : QStringLiteral(" ") + ae)));
        }
        return out;
    };
    // Attachment 1: standard minutes, output per section, section hours.
    {
        const char* const sah[8] = {"CT_SAH", "BD_SAH", "SS_SAH", "PP_SAH", "SAH_P1", "TMU", "SP_SAH", "SAH_P2"};
        const char* const op[8] = {"CT_OP", "BD_OP", "SS_OP", "PP_OP", "OP_P1", "A_OP", "SP_OP", "OP_P2"};
        const char* const sect[8] = {"CT_SECT", "BD_SECT", "SS_SECT", "PP_SECT", "SECT_P1", "A_SECT", "SP_SECT", "SECT_P2"};
        std::vector<Col> c = groupCols(sah, sahF, QStringLiteral("預設標準工時"));
        c.push_back({QStringLiteral("ZWF"), {QStringLiteral("工序"), QStringLiteral("個數"), QStringLiteral("- 總數")}, 7, QStringLiteral("#0")});
        for (const Col& x : groupCols(op, one, QStringLiteral("預設每節產量"))) c.push_back(x);
        for (const Col& x : groupCols(sect, one, QStringLiteral("總節時 (GSD)"))) c.push_back(x);
        c.push_back({QStringLiteral("ZSECT"), {QStringLiteral("總數")}, 8, one});
        // The section hours are totalled, but the two percentage columns are left out, since
        // percentages of single rows cannot be added up.
        buildAttachment(f, h, 2, c, {QStringLiteral("CT_SECT"), QStringLiteral("BD_SECT"), QStringLiteral("SS_SECT"),
                                      QStringLiteral("PP_SECT"), QStringLiteral("A_SECT"), QStringLiteral("SP_SECT"),
                                      QStringLiteral("ZSECT")});
    }
    // Attachment 2: time elements, default (k 3) and current (k 5).
    for (int k : {3, 5}) {
        // Only the four component groups switch fields, from CT_DT1 to CT_DT01 for instance. The
        // other date columns read the same fields in both reports.
        const bool cur = k == 5;
        const QString md = QStringLiteral("mm/dd");
        const QString st = QStringLiteral("數頁開始日期"), fb = QStringLiteral("數頁首批貨 T2 日期"), t2 = QStringLiteral("數頁 T2 日期");
        std::vector<Col> c;
        c.push_back({QStringLiteral("A_DT1"), {QStringLiteral("數頁組裝線"), QStringLiteral("針縫組"), QStringLiteral("開始日期"), QStringLiteral("(初步階段,"), QStringLiteral("僅供參考)")}, 9, md});
        const char* const s1[4] = {"CT_DT1", "BD_DT1", "SS_DT1", "PP_DT1"};
        const char* const s01[4] = {"CT_DT01", "BD_DT01", "SS_DT01", "PP_DT01"};
        const char* const e2[4] = {"CT_DT2", "BD_DT2", "SS_DT2", "PP_DT2"};
        const char* const e02[4] = {"CT_DT02", "BD_DT02", "SS_DT02", "PP_DT02"};
        for (int i = 0; i < 4; ++i) c.push_back(f4(cur ? s01[i] : s1[i], kGroupHeads[i][0], kGroupHeads[i][1], md, st));
        c.push_back(f4("CFKSRQ", kGroupHeads[4][0], kGroupHeads[4][1], md, st));
        c.push_back(f4("SP_DT1", kGroupHeads[5][0], kGroupHeads[5][1], md, st));
        for (int i = 0; i < 4; ++i)
            c.push_back({QStringLiteral("tba%1_%2").arg(k).arg(i), {QString::fromUtf8(kGroupHeads[i][0]), QString::fromUtf8(kGroupHeads[i][1])}, 7, {}, Kind::Fixed, fb});
        for (int i = 0; i < 4; ++i) c.push_back(f4(cur ? e02[i] : e2[i], kGroupHeads[i][0], kGroupHeads[i][1], md, t2));
        c.push_back(f4("CFWCRQ", kGroupHeads[4][0], kGroupHeads[4][1], md, t2));
        c.push_back(f4("SP_DT2", kGroupHeads[5][0], kGroupHeads[5][1], md, t2));
        c.push_back({QStringLiteral("TTLSECT"), {QStringLiteral("數頁窗框"), QStringLiteral("(第一工序"), QStringLiteral("開始日期"), QStringLiteral("vs T2"), QStringLiteral("最後日期)")}, 8, QStringLiteral("0.0")});
        const QString rwo = QStringLiteral("輪制單之時間元素 日期");
        // The report number in the name keeps the fixed columns of reports 3 and 5 apart. They
        // read no data field and print the same text on each row.
        c.push_back({QStringLiteral("tbaw%1").arg(k), {QStringLiteral("縫合開"), QStringLiteral("始日期")}, 7, {}, Kind::Fixed, rwo});
        c.push_back(f4("LWDT", "A&E 針縫", "開始日期", md, rwo));
        c.push_back(f4("T3DT", "T3 日期", "", md, rwo));
        const QString adv = QStringLiteral("提前/推遲數頁之時間元素");
        c.push_back({QStringLiteral("tbad%1").arg(k), {QStringLiteral("縫合開"), QStringLiteral("始日期")}, 7, {}, Kind::Fixed, adv});
        c.push_back(f4("DTDIFF1", "A&E 針縫", "開始日期", QStringLiteral("#0"), adv));
        c.push_back(f4("DTDIFF2", "T3 vs T2", "日期", QStringLiteral("#0"), adv));
        buildAttachment(f, h, k, c);
    }
    // Attachment 3: labour and machines, default (k 4) and current (k 6, figures empty).
    for (int k : {4, 6}) {
        // The two reports share one layout and differ in the block names, LB3 and LB4 against LB4
        // and LB5, and in whether figures are printed.
        const bool cur = k == 6;
        const QString b1 = cur ? QStringLiteral("LB4") : QStringLiteral("LB3");
        const QString b2 = cur ? QStringLiteral("LB5") : QStringLiteral("LB4");
        const QString lab = QStringLiteral("勞動力數據 "), mc = QStringLiteral("衣車數據 ");
        std::vector<Col> c;
        auto add = [&](const QString& name, const char* h1, const char* h2, const QString& block, bool filled) {
            // The pointer refers to a temporary that lives until the end of this statement; f4
            // copies the name before that.
            Col x = f4(name.toLatin1().constData(), h1, h2, QStringLiteral("#0"), block);
            // An unfilled column keeps its head and width but becomes Empty, so its cells print
            // blank.
            if (!filled) {
                x.kind = Kind::Empty;
                x.name = QStringLiteral("e%1_").arg(k) + block.right(3) + name;
            }
            c.push_back(x);
        };
        const char* const wf[6] = {"CT_WF", "BD_WF", "SS_WF", "PP_WF", "A_WF", "SP_WF"};
        for (int part = 0; part < 2; ++part) {
            const QString block = lab + (part == 0 ? b1 : b2);
            // Only the first block of the default report is filled. Its second block and the whole
            // current report stay blank.
            for (int i = 0; i < 6; ++i) add(QString::fromLatin1(wf[i]), kGroupHeads[i][0], kGroupHeads[i][1], block, !cur && part == 0);
            add(QStringLiteral("ZWF"), "總人數", "", block, !cur && part == 0);
        }
        const char* const mcs[4] = {"CT_WF", "BD_WF", "A_MC", "SP_MC"};
        // The machine blocks cover four of the six groups, so this maps them to heads 0, 1, 4 and
        // 5.
        const int mg[4] = {0, 1, 4, 5};
        for (int part = 0; part < 2; ++part) {
            const QString block = mc + (part == 0 ? b1 : b2);
            for (int i = 0; i < 4; ++i)
                add(QString::fromLatin1(mcs[i]), kGroupHeads[mg[i]][0], kGroupHeads[mg[i]][1], block, !cur && part == 0);
            add(QStringLiteral("ZMC"), "總數", "", block, !cur && part == 0);
        }
        buildAttachment(f, h, k, c);
    }
}

} // namespace weekplanlayouts_cpp

// Creates all six reports and stores them in the form. It is meant to run once for a form, after
// ppDBPipeline1 and listPipeline are set; a second call would make another set and point the
// members at it.
void WeekPlanLayouts::build(Tfrmweeklysewingdata& f)
{
    using namespace weekplanlayouts_cpp;
    // One object serves all the reports. The print handlers hold shared copies, so it lasts as
    // long as any of them.
    auto h = std::make_shared<Handlers>(f);
    buildMain(f, h);
    buildAttachments(f, h);
}

// Maps the report number used in component names to the form's member. k must lie between 1 and 6,
// as it is not checked, and before build has run the result is null.
Report* WeekPlanLayouts::report(Tfrmweeklysewingdata& f, int k)
{
    Report* const all[] = {f.ppReport1, f.ppReport2, f.ppReport3, f.ppReport4, f.ppReport5, f.ppReport6};
    return all[k - 1];
}
