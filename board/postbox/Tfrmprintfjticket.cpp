/*
 * Prints postbox marks, pay slips and workshop slips for the QN that is current on the open board.
 * The constructor builds the controls, datasets and pipelines and then all report layouts once; a
 * button later loads data, writes captions into named labels and prints. Query1 holds the
 * postboxes, ADOQuery1 the operations for the pay slips, and Query3 the rows of one cutting run,
 * each behind its own pipeline. A hidden label carries the mode, which decides between QN and
 * sample printing. The two menu functions at the end check the current QN, bind the form to the
 * board and set that mode.
 */
#include "board/postbox/Tfrmprintfjticket.h"

#include "board/postbox/postbox_sql.h"
#include "app/rights/rights.h"
#include "board/worksheet/Tworksheet1.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

FormVar<Tfrmprintfjticket> frmprintfjticket;

namespace {

QFont pbFont(double pt, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

// A column of the board's current QN (null without an open board with rows).
QVariant pbQn(const char* field)
{
    // Looked up on every call, so a value belongs to the QN that is current at that moment, not to
    // the one at opening. Column names are lower-cased because the row is keyed that way.
    const BoardContext* b = OpenBoardContext();
    const QnRef q = b ? b->currentQn() : QnRef();
    if (q.isNull()) return {};
    return b->qnRow(q).value(QString::fromLatin1(field).toLower());
}

// The height follows from the font size: 14 points give 14 / 2 + 1 = 8 units.
ReportLabel* pbLabel(ReportBand* b, const QString& name, const QString& caption, double l, double t, double pt,
                   bool bold = false, double w = 40)
{
    auto* x = b->addLabel(name, caption, l, t, w, pt / 2 + 1);
    x->Font = pbFont(pt, bold);
    return x;
}

ReportDBText* pbText(ReportBand* b, const QString& name, const QString& field, double l, double t, double pt,
                   bool bold = false, double w = 40, const QString& format = QString())
{
    auto* x = b->addDBText(name, field, l, t, w, pt / 2 + 1, format);
    x->Font = pbFont(pt, bold);
    return x;
}

Report* pbReport(QObject* owner, const char* name, bool landscape, double margin = 6.35)
{
    auto* r = new Report(owner, QString::fromLatin1(name));
    r->Orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    r->setMargins(margin);
    // The preview opens maximised at 100 percent in every report made here.
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.showMaximized();
        p.setZoomPercent(100);
    };
    return r;
}

// The order matches the buttons BitBtn3 to BitBtn5 and the label names in transitSlip; the second
// text of each pair is the one printed.
const char* const kPbTransitTicks[3][2] = {{"Pick", "Pick"},
                                         {"T1", "T1 (Received by sewing dept)"},
                                         {"T2", "T2 (Received by packing dept)"}};
// The order matches BitBtn6 to BitBtn9 and the label lists in workshopSlips. There is no
// terminating zero, so use single elements and never the array as a string.
const char kPbShops[4] = {'B', 'F', 'A', 'E'};

// Gives "[ X ]" or an empty pair of brackets in front of the text, which imitates a tick box in a
// plain label.
QString pbTick(bool on, const QString& what)
{
    return (on ? QStringLiteral("[ X ]       ") : QStringLiteral("[   ]       ")) + what;
}

} // namespace

Tfrmprintfjticket::Tfrmprintfjticket(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Print Postbox Mark & Pay Slips"));
    resize(620, 420);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    // Has no connection yet; payslips gives it one when the first pay slips are printed.
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    DataSource1 = FormKit::dataSource(this, "DataSource2", Query1);
    DataSource3 = FormKit::dataSource(this, "DataSource3", Query3);
    DataSource4 = FormKit::dataSource(this, "DataSource4", ADOQuery1);
    // The pipelines must exist before buildReports, which ties the layouts to them: the first
    // feeds marks and pay slips, the second the operations, the third the workshop slips.
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource1);
    ppDBPipeline2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    ppDBPipeline2->setDataSource(DataSource4);
    ppDBPipeline3 = new DataPipeline(this, QStringLiteral("ppDBPipeline3"));
    ppDBPipeline3->setDataSource(DataSource3);

    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Caption and board column of each line. The fields have no data source until bindBoard gives
    // them the board's.
    const char* const fields[][2] = {{"Project # ", "J_no"}, {"WO # ", "J2_job"}, {"WOc # ", "CWO"},
                                     {"Cust Style  ", "CSTYLE"}, {"Color Code ", "Acol"}, {"CWO #  ", "RWO"},
                                     {"QN #  ", "FCCS"}};
    for (const auto& f : fields) {
        auto* t = new DBText(this);
        t->setObjectName(QStringLiteral("DBText_") + QString::fromLatin1(f[1]));
        t->setDataField(QString::fromLatin1(f[1]));
        form->addRow(QString::fromLatin1(f[0]), t);
    }
    sEdit1 = new QSpinBox(this);
    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    // The value goes as a parameter to the statements that build the postboxes and cut the QN, so
    // 1 to 500 is also the range those receive.
    sEdit1->setRange(1, 500);
    sEdit1->setValue(20);
    form->addRow(QStringLiteral("Postbox Quantity "), sEdit1);
    lay->addLayout(form);
    // Never shown: its text is the form's mode, set on opening and tested by qnMode.
    Label9 = new QLabel(QStringLiteral("QN"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->hide();
    // The object names matter, because the wiring below finds the buttons by name.
    auto button = [this](QBoxLayout* row, const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        row->addWidget(b);
        return b;
    };
    auto* top = new QHBoxLayout;
    button(top, "BitBtn1", QStringLiteral("Postbox Mark && Pay Slips").replace(QStringLiteral("&&"), QStringLiteral("&&&&")));
    lay->addLayout(top);
    // Adds a titled box to the form and returns its row, to which the button helper then adds.
    auto group = [&](const char* name, const QString& title) {
        auto* g = new QGroupBox(title, this);
        g->setObjectName(QString::fromLatin1(name));
        auto* row = new QHBoxLayout(g);
        lay->addWidget(g);
        return row;
    };
    QHBoxLayout* g1 = group("GroupBox1", QStringLiteral("Departmental Transit "));
    button(g1, "BitBtn3", QStringLiteral("Pick"));
    button(g1, "BitBtn4", QStringLiteral("T1"));
    button(g1, "BitBtn5", QStringLiteral("T2"));
    QHBoxLayout* g2 = group("GroupBox2", QStringLiteral("Daily Sewing Workshop Output, CU Loss && Eff.%"));
    button(g2, "BitBtn6", QStringLiteral("B Ws"));
    button(g2, "BitBtn7", QStringLiteral("F Ws"));
    button(g2, "BitBtn8", QStringLiteral("A Ws"));
    button(g2, "BitBtn9", QStringLiteral("E Ws"));
    QHBoxLayout* g3 = group("GroupBox3", QStringLiteral("Daily Sewing Workshop Output && Efficiency Summary"));
    button(g3, "BitBtn10", QStringLiteral("B Ws"));
    button(g3, "BitBtn11", QStringLiteral("F Ws"));
    button(g3, "BitBtn12", QStringLiteral("E Ws"));
    // The summary buttons are created and wired like the rest; hiding the box takes them off the
    // screen.
    findChild<QGroupBox*>(QStringLiteral("GroupBox3"))->hide();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    button(bottom, "BitBtn2", QStringLiteral("Exit"));
    lay->addLayout(bottom);

    FormKit::wire(this, {{"BitBtn1", &Tfrmprintfjticket::BitBtn1Click}});
    // One pass wires two sets: with i = 0 these are BitBtn3 for the Pick slip and BitBtn10 for the
    // B summary. The index is captured by value, so each button keeps its own.
    for (int i = 0; i < 3; ++i) {
        FormKit::connectClicked(FormKit::clickable(this, QStringLiteral("BitBtn%1").arg(3 + i).toLatin1().constData()),
                                this, [this, i] { transitSlip(i); });
        FormKit::connectClicked(FormKit::clickable(this, QStringLiteral("BitBtn%1").arg(10 + i).toLatin1().constData()),
                                this, [this, i] { summaryForm(i); });
    }
    // BitBtn6 to BitBtn9 become the indexes 0 to 3, that is the workshops B, F, A and E.
    for (int i = 0; i < 4; ++i)
        FormKit::connectClicked(FormKit::clickable(this, QStringLiteral("BitBtn%1").arg(6 + i).toLatin1().constData()),
                                this, [this, i] { workshopSlips(i); });
    FormKit::wireClose(this, "BitBtn2");
    // Comes last, because the layouts take the pipelines created above.
    buildReports();
}

void Tfrmprintfjticket::bindBoard(Tworksheet1& b)
{
    // Reaches every DBText by type, so a field added to the list in the constructor is bound
    // without a change here.
    for (DBText* t : findChildren<DBText*>()) t->setDataSource(b.DataSource1);
}

// Any text other than exactly "QN" counts as sample mode.
bool Tfrmprintfjticket::qnMode() const { return Label9->text() == QLatin1String("QN"); }

// Opens the postbox rows of the current QN; true when the first has a style.
bool Tfrmprintfjticket::boxes(bool sample)
{
    // Closed and opened again on every call, so a change of QN or quantity since the last print
    // takes effect. Both statements take the same three parameters: pline, seq and quantity.
    Query1->Close();
    Query1->OpenWith(sample ? postbox_sql::sql("sampleBoxes") : postbox_sql::sql("boxes"),
                     {pbQn("pline"), pbQn("seq"), sEdit1->value()});
    Query1->First();
    // A first row without a style counts as no data, the same as an empty result.
    return !Query1->IsEmpty() && !Query1->FieldByName(QStringLiteral("cstyle"))->AsString().isEmpty();
}

// The IE operations of the first postbox row, then the marks with pay slips.
void Tfrmprintfjticket::payslips()
{
    // Query1 must already be open, which the callers ensure by calling boxes first. The operations
    // are chosen from the first row alone, so all postboxes of one print share that style, class
    // and factory.
    Query1->First();
    const QVariantList args = {Query1->FieldByName(QStringLiteral("cstyle"))->Value(),
                               Query1->FieldByName(QStringLiteral("iecls"))->Value(),
                               Query1->FieldByName(QStringLiteral("fty"))->Value()};
    // The connection is created once, owned by the form and kept for later prints.
    if (!ADOQuery1->Connection()) {
        ownAdo_ = new AdoConnection(this, QStringLiteral("ADOConnection1"));
        ADOQuery1->setConnection(ownAdo_);
    }
    ADOQuery1->Close();
    ADOQuery1->SQL.setText(postbox_sql::sql("ieOps"));
    // Cleared before the three are created again; otherwise a second print would add to the
    // parameters of the first.
    ADOQuery1->Parameters().Clear();
    for (int i = 0; i < 3; ++i) ADOQuery1->Parameters().CreateParam(FieldType::String, QStringLiteral("x%1").arg(i + 1)).setValue(args[i]);
    ADOQuery1->Open();
    // The operations must be open by now, as the sub-report of ppReport1 reads them under each
    // postbox.
    ppReport1->Print();
}

// In QN mode the marks of ppReport7 are printed, and for plant RX the pay slips after them. In
// sample mode the pay slips are printed once, and for RX a second time.
void Tfrmprintfjticket::BitBtn1Click()
{
    WaitCursor wait;
    const bool rx = pbQn("tplant").toString() == QLatin1String("RX");
    if (sEdit1->value() <= 0) return;
    if (qnMode()) {
        if (boxes(false)) ppReport7->Print();
        // Calls boxes again, so the second report starts from freshly opened rows rather than from
        // where the first one left Query1.
        if (rx && boxes(false)) payslips();
        return;
    }
    if (boxes(true)) payslips();
    if (rx && boxes(true)) payslips();
}

// Cuts the QN into the slips' run `tm`; true when the run has rows.
bool Tfrmprintfjticket::cutRun(const QDateTime& tm)
{
    // Slips exist in QN mode only; in sample mode nothing is cut and the callers stop.
    if (sEdit1->value() <= 0 || !qnMode()) return false;
    Query2->Close();
    // The time is the key of the run: the cut receives it as its last parameter, and slipRows
    // finds the run by it alone. Both must therefore get the identical value.
    Query2->ExecuteWith(postbox_sql::sql("cut"), {pbQn("pline"), pbQn("seq"), sEdit1->value(), tm});
    Query3->Close();
    Query3->OpenWith(postbox_sql::sql("slipRows"), {tm});
    Query3->First();
    return !Query3->IsEmpty() && !Query3->FieldByName(QStringLiteral("pline"))->AsString().isEmpty();
}

void Tfrmprintfjticket::transitSlip(int which)
{
    WaitCursor wait;
    // Read once and passed on, since a second reading of the clock would name a different run.
    const QDateTime tm = QDateTime::currentDateTime();
    if (!cutRun(tm)) return;
    const char* const names[] = {"tp001", "t1001", "t2001"};
    // All three captions are written each time, because the report is reused and would otherwise
    // keep the tick of the previous print.
    for (int i = 0; i < 3; ++i)
        ppReport3->Component<ReportLabel>(QString::fromLatin1(names[i]))->Caption =
            pbTick(i == which, QString::fromLatin1(kPbTransitTicks[i][1]));
    ppReport3->Print();
}

// Prints two reports for one workshop from a single run: the output list first, then the loss and
// efficiency list.
void Tfrmprintfjticket::workshopSlips(int which)
{
    WaitCursor wait;
    const QDateTime tm = QDateTime::currentDateTime();
    // A null column reads as 0, so without a current QN the checks below stop B and F.
    const double sahB = pbQn("sah_b").toDouble(), pfsah = pbQn("pfsah").toDouble();
    // B needs hours of its own, and F needs some left after B: with pfsah 1.2 and sah_b 1.2
    // nothing remains and F prints nothing. A and E have no such check. The tests stand before
    // cutRun, so a refused slip cuts nothing.
    if (which == 0 && sahB == 0) return;
    if (which == 1 && !(pfsah - sahB > 0)) return;
    if (!cutRun(tm)) return;
    const char* const ticks1[] = {"tb001", "tf001", "ta001", "te001"};
    const char* const ticks2[] = {"tb002", "tf002", "ta002", "te002"};
    for (int i = 0; i < 4; ++i) {
        const QString t = pbTick(i == which, QString(QLatin1Char(kPbShops[i])));
        ppReport4->Component<ReportLabel>(QString::fromLatin1(ticks1[i]))->Caption = t;
        ppReport5->Component<ReportLabel>(QString::fromLatin1(ticks2[i]))->Caption = t;
    }
    ppReport4->Print();
    // Defaults for the captions set below. The balance text stays empty except for workshop A,
    // which also wipes what an earlier print left there.
    double wf = 0;
    QString lb;
    switch (which) {
    case 0: wf = pbQn("sah_bw").toDouble(); break;
    // F has no column of its own here: with pfrs_a 30 and sah_bw 12 it gets 18.
    case 1: wf = pbQn("pfrs_a").toDouble() - pbQn("sah_bw").toDouble(); break;
    case 2:
        wf = pbQn("awf").toDouble();
        // The value is a percentage already: 12.5 prints 12.50%.
        lb = FormatFloat(QStringLiteral("0.00"), pbQn("tbu").toDouble()) + QLatin1Char('%');
        break;
    default: wf = pbQn("ewf").toDouble(); break;
    }
    // Printed as a whole number; the style hours below keep four decimals.
    ppReport5->Component<ReportLabel>(QStringLiteral("wf001"))->Caption = FormatFloat(QStringLiteral("#0"), wf);
    ppReport5->Component<ReportLabel>(QStringLiteral("lb001"))->Caption = lb;
    ppReport5->Component<ReportLabel>(QStringLiteral("ss001"))->Caption =
        FormatFloat(QStringLiteral("0.0000"), pbQn("sah_ttl").toDouble());
    ppReport5->Print();
}

// Only the tick differs between these forms. The report runs on a fixed one-row pipeline, so no
// run is cut and no query opened. The list has no A, so index 2 means E here but A in
// workshopSlips.
void Tfrmprintfjticket::summaryForm(int which)
{
    const char* const names[] = {"tb003", "tf003", "te003"};
    const char shops[] = {'B', 'F', 'E'};
    for (int i = 0; i < 3; ++i)
        ppReport6->Component<ReportLabel>(QString::fromLatin1(names[i]))->Caption =
            pbTick(i == which, QString(QLatin1Char(shops[i])));
    ppReport6->Print();
}

void Tfrmprintfjticket::FormClose(CloseAction& action) { action = CloseAction::Free; }

// ---- layouts ----------------------------------------------------------------------

void Tfrmprintfjticket::buildReports()
{
    // Postbox marks: two page columns, one mark per postbox.
    {
        Report* r = ppReport7 = pbReport(this, "ppReport7", true, 4.35);
        r->MarginLeft = 5.35;
        r->MarginRight = 3.35;
        r->Columns = 2;
        // Worked out from the content width, so the orientation and margins have to be set before
        // this line.
        r->ColumnSpacing = 149.063 - 4.35 - (r->contentWidth() / 2);
        r->setPipeline(ppDBPipeline1);
        // A header is printed whenever bundle changes, and the header is the whole mark. Rows of
        // one bundle therefore have to follow each other, or the same box would get a second mark.
        ReportGroup* g = r->addGroup(QStringLiteral("ppGroup7"), QStringLiteral("bundle"));
        ReportBand* h = g->Header();
        h->Height = 92;
        pbLabel(h, "m_proj", "Proj#: ", 2, 2, 14, true, 20);
        pbText(h, "m_j_no", "j_no", 22, 2, 14, true, 60);
        pbLabel(h, "m_wo", "WO#: ", 2, 10, 10, false, 14);
        pbText(h, "m_j2_job", "j2_job", 16, 10, 10, false, 30);
        pbLabel(h, "m_sfx", "QN# Suffix: ", 62, 10, 10, false, 22);
        // Joins two fields and so cannot be a plain field text; BeforePrint fills it from the
        // current row, for example "C12 - 3" for cwo C12 and fccs 3.
        auto* sfx = h->add<ReportLabel>(QStringLiteral("m_cwo_fccs"), 84, 10, 50, 6);
        sfx->Font = pbFont(10);
        pbLabel(h, "m_style", "Cust Style:  ", 2, 17, 16, true, 36);
        pbText(h, "m_cstyle", "cstyle", 38, 17, 16, true, 90);
        pbLabel(h, "m_prtdd", "Box Mark print dd: ", 2, 27, 9, false, 32);
        auto* pd = h->add<ReportSystemVariable>(QStringLiteral("m_printdt"), 34, 27, 20, 5);
        pd->DisplayFormat = QStringLiteral("MM/DD");
        pd->Font = pbFont(9);
        pbLabel(h, "m_t2", "T2 target dd: ", 62, 26, 16, true, 42);
        pbText(h, "m_e_wcrq1", "e_wcrq1", 104, 26, 16, true, 30, QStringLiteral("MM/DD"));
        // An empty frame to be stamped by hand, like the three further shapes on this mark.
        h->add<ReportShape>(QStringLiteral("m_box1"), 2, 36, 64, 18);
        pbLabel(h, "m_t1stamp", "T1 (Sewing/dd Stamp) ", 3, 37, 8, false, 50);
        h->add<ReportShape>(QStringLiteral("m_box2"), 70, 36, 64, 18);
        pbLabel(h, "m_t2stamp", "T2 (Packing/dd Stamp) ", 71, 37, 8, false, 50);
        pbLabel(h, "m_line", "Line#: ", 2, 57, 14, true, 20);
        auto* line = pbText(h, "m_linev", "line", 22, 55, 32, true, 110);
        line->Alignment = TextAlign::Center;
        pbLabel(h, "m_boxno", "Box#: ", 2, 72, 12, true, 14);
        pbText(h, "m_bundle", "bundle", 16, 72, 12, true, 20);
        pbLabel(h, "m_qty", "Qty: ", 40, 72, 12, true, 12);
        pbText(h, "m_qtyv", "qty", 52, 72, 12, true, 20);
        pbLabel(h, "m_clr", "Color: ", 74, 72, 12, true, 16);
        pbText(h, "m_acol", "acol", 90, 72, 12, true, 16);
        pbLabel(h, "m_siz", "Size: ", 108, 72, 12, true, 14);
        pbText(h, "m_psiz", "psiz", 122, 72, 12, true, 16);
        h->add<ReportShape>(QStringLiteral("m_box3"), 2, 80, 64, 10);
        pbLabel(h, "m_fail", "FAILURE (QA/dd Stamp) ", 3, 81, 8, false, 50);
        h->add<ReportShape>(QStringLiteral("m_box4"), 70, 80, 64, 10);
        pbLabel(h, "m_pass", "PASS (QA/dd Stamp) ", 71, 81, 8, false, 50);
        h->BeforePrint = [this, sfx] {
            sfx->Caption = ppDBPipeline1->Value(QStringLiteral("cwo")).toString() + QStringLiteral(" - ")
                           + ppDBPipeline1->Value(QStringLiteral("fccs")).toString();
        };
        // The detail takes no room, so several rows of one bundle still give a single mark.
        r->Detail()->Height = 0;
        r->Detail()->Visible = false;
    }
    // Postbox marks with pay slips: a page per postbox, its operations under it.
    {
        Report* r = ppReport1 = pbReport(this, "ppReport1", false);
        r->setPipeline(ppDBPipeline1);
        ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("bundle"));
        // Each postbox starts a page of its own, which keeps its operations and stub together with
        // its heading.
        g->NewPage = true;
        ReportBand* h = g->Header();
        h->Height = 78;
        pbLabel(h, "p_title", "Postbox Mark", 80, 0, 18, true, 60);
        // Caption, field and position of each heading. A null field leaves the place free for
        // handwriting, apart from the CWO#-QN# line, whose value comes from the separate label
        // below at 100 + 55 = 155.
        const struct { const char* cap; const char* field; double x, y; } heads[] = {
            {"Project (工程):  ", "j_no", 0, 10}, {"WO(制單) : ", "j2_job", 100, 10},
            {"Cust Style(客款) : ", "cstyle", 0, 19}, {"CWO#-QN# : ", nullptr, 100, 19},
            {"Postbox#(郵箱號): ", "bundle", 0, 28}, {"生產線# : ", "line", 100, 28},
            {"Color Code(顏色): ", "acol", 0, 37}, {"執選 QA : ", nullptr, 100, 37},
            {"Size(尺碼) : ", "psiz", 0, 46}, {"915 完成日期: ", nullptr, 100, 46},
            {"Qty(數量) : ", "qty", 0, 55}, {"AQL Auditor :  ", nullptr, 100, 55}};
        int n = 0;
        for (const auto& x : heads) {
            // The number goes up for lines without a field too, so a value always carries the
            // number of its caption: p_v5 belongs to p_h5, and there is no p_v4.
            ++n;
            pbLabel(h, QStringLiteral("p_h%1").arg(n), QString::fromUtf8(x.cap), x.x, x.y, 18, true, 55);
            if (x.field) pbText(h, QStringLiteral("p_v%1").arg(n), QString::fromLatin1(x.field), x.x + 55, x.y, 18, true, 45);
        }
        auto* cq = h->add<ReportLabel>(QStringLiteral("p_cwofccs"), 155, 19, 45, 10);
        cq->Font = pbFont(18, true);
        h->BeforePrint = [this, cq] {
            cq->Caption = ppDBPipeline1->Value(QStringLiteral("cwo")).toString() + QStringLiteral(" - ")
                          + ppDBPipeline1->Value(QStringLiteral("fccs")).toString();
        };
        pbLabel(h, "p_cut", "請沿以下虛線剪開，此部份表頭隨貨走，虛線以下部份供計算工資用", 0, 64, 9, false, 190);
        // The cutting line: the part above travels with the goods, and the part below is used for
        // the wages.
        auto* dash = h->add<ReportLine>(QStringLiteral("p_dash"), 0, 69, r->contentWidth(), 0.3);
        dash->PenStyle = Qt::DashLine;
        // Two slips stand side by side. The left one has signature, style and work order, the
        // right one size and quantity; both repeat the operation number and name.
        const char* const left[] = {"工序號  ", "工序名稱  ", "簽名", "款號  ", "制單號  "};
        const char* const right[] = {"工序號  ", "工序名稱  ", "尺碼  ", "件數  "};
        // The operation texts further down repeat these offsets as plain numbers, so moving a
        // heading means moving its text as well.
        const double lx[] = {0, 22, 62, 76, 92}, rx[] = {110, 132, 170, 184};
        for (int i = 0; i < 5; ++i) pbLabel(h, QStringLiteral("p_lh%1").arg(i), QString::fromUtf8(left[i]), lx[i], 72, 8, true, 20);
        for (int i = 0; i < 4; ++i) pbLabel(h, QStringLiteral("p_rh%1").arg(i), QString::fromUtf8(right[i]), rx[i], 72, 8, true, 20);
        // The operations repeat under every postbox.
        ReportBand* d = r->Detail();
        d->Height = 5;
        auto* sub = d->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, r->contentWidth(), 5);
        // The inner report has its own pipeline, so the full list of operations runs through for
        // each row of the outer one.
        Report* ops = sub->SubReport();
        ops->setPipeline(ppDBPipeline2);
        ReportBand* od = ops->Detail();
        od->Height = 4.5;
        auto opText = [&](const char* name, const char* field, double x, double w) {
            auto* t = od->addDBText(QString::fromLatin1(name), QString::fromLatin1(field), x, 0.3, w, 4);
            t->Font = pbFont(8);
            t->DataPipeline = ppDBPipeline2;
        };
        opText("o_gxh", "gxh", 0, 8);
        // The box number, style, work order, size and quantity are labels rather than field texts,
        // since the operations pipeline does not supply them.
        auto* t1 = od->addLabel(QStringLiteral("tkt001"), QString(), 9, 0.3, 12, 4);
        t1->Font = pbFont(8);
        opText("o_gxm", "gxm", 22, 40);
        auto* lst = od->addLabel(QStringLiteral("o_style"), QString(), 76, 0.3, 16, 4);
        lst->Font = pbFont(8);
        auto* ljob = od->addLabel(QStringLiteral("o_job"), QString(), 92, 0.3, 16, 4);
        ljob->Font = pbFont(8);
        opText("o_gxh2", "gxh", 110, 8);
        auto* t2 = od->addLabel(QStringLiteral("tkt002"), QString(), 119, 0.3, 12, 4);
        t2->Font = pbFont(8);
        opText("o_gxm2", "gxm", 132, 38);
        auto* rsz = od->addLabel(QStringLiteral("o_psiz"), QString(), 170, 0.3, 14, 4);
        rsz->Font = pbFont(8);
        auto* rq = od->addLabel(QStringLiteral("o_qty"), QString(), 184, 0.3, 12, 4);
        rq->Font = pbFont(8);
        // Runs before each operation line and reads the postbox that the outer report stands on;
        // bundle 7 is printed as "(7)" on both halves.
        od->BeforePrint = [this, t1, t2, lst, ljob, rsz, rq] {
            const QString box = QStringLiteral("(") + ppDBPipeline1->Value(QStringLiteral("bundle")).toString() + QLatin1Char(')');
            t1->Caption = box;
            t2->Caption = box;
            lst->Caption = ppDBPipeline1->Value(QStringLiteral("cstyle")).toString();
            ljob->Caption = ppDBPipeline1->Value(QStringLiteral("j2_job")).toString();
            rsz->Caption = ppDBPipeline1->Value(QStringLiteral("psiz")).toString();
            rq->Caption = ppDBPipeline1->Value(QStringLiteral("qty")).toString();
        };
        ReportBand* f = g->Footer();
        f->Height = 22;
        // Three columns start at 0, 66 and 132, each with 30 for the caption and 34 for the value,
        // which leaves a gap of 2.
        const struct { const char* cap; const char* field; double x, y; } stub[] = {
            {"Project (工程):  ", "j_no", 0, 2}, {"WO(制單) : ", "j2_job", 66, 2}, {"CWO#-QN# : ", "fccs", 132, 2},
            {"Color Code(顏色) : ", "acol", 0, 8}, {"Cust Style(客款) : ", "cstyle", 66, 8}, {"供應站簽名 : ", nullptr, 132, 8},
            {"Postbox#(郵箱號): ", "bundle", 0, 14}, {"Size(尺碼) : ", "psiz", 66, 14}, {"Qty(數量) : ", "qty", 132, 14}};
        // Starts again for the stub; its names have the prefix s_, so they do not clash with those
        // of the heading.
        n = 0;
        for (const auto& x : stub) {
            ++n;
            pbLabel(f, QStringLiteral("s_h%1").arg(n), QString::fromUtf8(x.cap), x.x, x.y, 8, true, 30);
            if (x.field) pbText(f, QStringLiteral("s_v%1").arg(n), QString::fromLatin1(x.field), x.x + 30, x.y, 8, true, 34);
        }
        auto* pf = r->Footer()->add<ReportSystemVariable>(QStringLiteral("p_date"), 0, 0, 30, 4);
        pf->DisplayFormat = QStringLiteral("yyMMdd");
        pf->Font = pbFont(8);
        r->Footer()->Height = 5;
    }
    // The slips over a run of tbl_gxtkt: the header, one line per size, the blank columns.
    auto slip = [this](const char* name, const char* title, const char* const ticks[], int nTicks, const char* sizeLabel,
                       bool loss) {
        // Common builder of the three workshop slips. With loss set it adds the workforce line,
        // the balance and the style hours, and leaves out the transit columns. Captions left empty
        // here are written just before printing, so the names of the tick and size labels are part
        // of the contract with those methods.
        Report* r = pbReport(this, name, true);
        r->setPipeline(ppDBPipeline3);
        ReportBand* h = r->Header();
        // The additional 6 is the height of the workforce line, by which everything below it moves
        // down: the column headings stand at 29 without it and at 35 with it.
        h->Height = loss ? 52 : 46;
        pbLabel(h, QStringLiteral("%1_title").arg(QLatin1String(name)), QString::fromLatin1(title), 0, 0, 12, true, 250);
        for (int i = 0; i < nTicks; ++i)
            pbLabel(h, QString::fromLatin1(ticks[i]), QString(), 10 + i * 60, 8, 9, true, 58);
        double y = 15;
        if (loss) {
            pbLabel(h, "l_wfl", "# of def W.F.:", 0, y, 9, false, 26);
            // wf001, lb001 and ss001 are fixed names that workshopSlips looks up in ppReport5, the
            // one slip built with loss set.
            pbLabel(h, "wf001", QString(), 26, y, 9, true, 20);
            y += 6;
        }
        // Put in front of most label names, so that the same part has a different name in each
        // slip.
        const QString n = QLatin1String(name);
        pbLabel(h, n + "_po", "PO#: ", 0, y, 9, false, 12);
        pbText(h, n + "_custpo", "custpo", 12, y, 9, true, 40);
        pbLabel(h, n + "_qnq", "QN Qty: ", 60, y, 9, false, 16);
        pbText(h, n + "_scqty", "scqty", 76, y, 9, true, 20);
        pbLabel(h, n + "_nsz", "# of Size:", 100, y, 9, false, 18);
        pbLabel(h, QString::fromLatin1(sizeLabel), QString(), 118, y, 9, true, 12);
        pbLabel(h, n + "_iss", "Issued dd:", 140, y, 9, false, 18);
        auto* iss = h->add<ReportSystemVariable>(n + "_issdt", 158, y, 30, 5);
        iss->DisplayFormat = QStringLiteral("yyyy/mm/dd");
        iss->Font = pbFont(9, true);
        if (loss) {
            pbLabel(h, "l_lbl", "LB%:", 190, y, 9, false, 10);
            pbLabel(h, "lb001", QString(), 200, y, 9, true, 20);
            pbLabel(h, "l_ssl", "Style SAH:", 222, y, 9, false, 18);
            pbLabel(h, "ss001", QString(), 240, y, 9, true, 20);
        }
        y += 6;
        // The field name is also used for the component names, so a field may appear only once in
        // this list.
        const struct { const char* cap; const char* field; double x, w; } hd[] = {
            {"Line#:", "pline", 0, 30}, {"Proj#:", "j_no", 44, 40}, {"QN#:", "qn", 100, 50},
            {"Clr Code:", "acol", 166, 14}, {"Cust Style:", "cstyle", 196, 60}};
        for (const auto& x : hd) {
            pbLabel(h, n + "_" + x.field + "_h", x.cap, x.x, y, 9, false, 16);
            pbText(h, n + "_" + x.field, QString::fromLatin1(x.field), x.x + 16, y, 9, true, x.w);
        }
        y += 8;
        // The headings stand 14 apart, and the detail fields below use the same step and order:
        // b_box1, the last, is under "Box No." at 70.
        const char* const cols[] = {"Seq", "Sz", "Sz Qty", "No. of boxes", "Qty of @box", "Box No."};
        for (int i = 0; i < 6; ++i) pbLabel(h, n + QStringLiteral("_c%1").arg(i), cols[i], i * 14, y, 7, true, 14);
        if (!loss) {
            pbLabel(h, n + "_ts", "Transit Sequence", 90, y - 4, 8, true, 60);
            // Five empty columns numbered 1 to 5, at 90, 126, 162, 198 and 234.
            for (int k = 0; k < 5; ++k) pbLabel(h, n + QStringLiteral("_tg%1").arg(k), QString::number(k + 1), 90 + k * 36, y, 7, true, 10);
            pbLabel(h, n + "_comp", "Comp.", 272, y, 7, true, 12);
        }
        // Counts the sizes of the run being printed, identified by tm of the current row. Query2
        // is shared with cutRun, whose statement has finished by the time a report prints. The
        // captured label name outlives this builder because the callers pass string literals. When
        // no count comes back the caption keeps its former text.
        h->BeforePrint = [this, sizeLabel, r] {
            Query2->Close();
            Query2->OpenWith(postbox_sql::sql("sizeCount"), {ppDBPipeline3->Value(QStringLiteral("tm"))});
            if (!Query2->IsEmpty() && !Query2->Fields(0)->IsNull())
                r->Component<ReportLabel>(QString::fromLatin1(sizeLabel))->Caption = Query2->Fields(0)->AsString();
        };
        ReportBand* d = r->Detail();
        d->Height = 5;
        const char* const fields[] = {"b_seq", "psiz", "b_qty", "b_box", "qty", "b_box1"};
        for (int i = 0; i < 6; ++i) pbText(d, n + "_d_" + fields[i], QString::fromLatin1(fields[i]), i * 14, 0.5, 8, false, 14);
        return r;
    };
    static const char* const t3[] = {"tp001", "t1001", "t2001"};
    ppReport3 = slip("ppReport3", "Departmental Transit - T1 / T2 (QN dependent)", t3, 3, "sz001", false);
    static const char* const t4[] = {"tb001", "tf001", "ta001", "te001"};
    ppReport4 = slip("ppReport4", "Daily Sewing Workshops Output List - (QN dependent)", t4, 4, "sz002", false);
    {
        // Blank boxes for twenty days, filled in by hand under the printed sizes.
        ReportBand* s = ppReport4->Summary();
        s->Height = 30;
        pbLabel(s, "o_daily", "Daily Outputs (max. 20 days records)", 0, 2, 9, true, 120);
        const char* const rows[] = {"1-7", "8-14", "15-20"};
        for (int i = 0; i < 3; ++i) {
            pbLabel(s, QStringLiteral("o_row%1").arg(i), QString::fromLatin1(rows[i]), 0, 8 + i * 7, 8, true, 12);
            for (int c = 0; c < 7; ++c) {
                // Three rows of seven make 21 cells, one more than the twenty days allowed, so the
                // last is crossed out.
                const QString cell = i == 2 && c == 6 ? QStringLiteral("--") : QStringLiteral("dd      Qty      Sign");
                pbLabel(s, QStringLiteral("o_cell%1_%2").arg(i).arg(c), cell, 14 + c * 38, 8 + i * 7, 7, false, 36);
            }
        }
    }
    static const char* const t5[] = {"tb002", "tf002", "ta002", "te002"};
    ppReport5 = slip("ppReport5", "Daily Sewing Workshops Output, CU Loss & the efficiency List - (QN dependent)", t5, 4,
                     "sz003", true);
    {
        ReportBand* s = ppReport5->Summary();
        s->Height = 60;
        pbLabel(s, "l_cu", "Daily CU Loss % - Daily Non Productive S. hrs. divided by Working S. hrs%, happened due to "
                         "following reasons (max. 20 records)", 0, 2, 8, true, 280);
        pbLabel(s, "l_eff", "Daily line Efficiency % - Daily Output on SAH divided by Productive S. hrs. %, happened due to "
                          "following reasons (max. 20 records)", 0, 28, 8, true, 280);
        // Two blocks, loss above and efficiency below, each with ten entries in two columns. An
        // entry covers two records: i = 9 gives "19-20". Its place in the second block is x = 140
        // and y = 7 + 26 + 16 = 49, just above the notes at 54.
        for (int part = 0; part < 2; ++part)
            for (int i = 0; i < 10; ++i)
                pbLabel(s, QStringLiteral("l_r%1_%2").arg(part).arg(i), QStringLiteral("%1-%2").arg(i * 2 + 1).arg(i * 2 + 2),
                      (i % 2) * 140, 7 + part * 26 + (i / 2) * 4, 7, false, 12);
        pbLabel(s, "l_ps", "PS:-", 0, 54, 7, true, 10);
        pbLabel(s, "l_n1", "1). Output on Style SAH by Workshop = Output x Style SAH;", 10, 54, 7, false, 120);
        pbLabel(s, "l_n2", "2). Productive S. hrs = # of workforce by Workshop x in-line final S. hrs divided by two.", 130,
              54, 7, false, 150);
    }
    // The blank summary form of a workshop: one page without data.
    {
        // A pipeline of one dummy row makes the detail band, which is the entire form, print
        // exactly once.
        auto* one = new MemoryPipeline(this, QStringLiteral("ppBlank"));
        one->setFields({QStringLiteral("x")});
        one->addRow({1});
        Report* r = ppReport6 = pbReport(this, "ppReport6", true);
        r->setPipeline(one);
        ReportBand* d = r->Detail();
        d->Height = 180;
        pbLabel(d, "e_title", "Daily Sewing Workshops Output & the efficiency Summary - (Workshop dependent)", 0, 0, 11,
              true, 250);
        const char* const ticks[] = {"tb003", "tf003", "te003"};
        for (int i = 0; i < 3; ++i) pbLabel(d, QString::fromLatin1(ticks[i]), QString(), 10 + i * 50, 8, 8, true, 48);
        pbLabel(d, "e_iss", "Issued dd:", 170, 8, 8, false, 18);
        auto* iss = d->add<ReportSystemVariable>(QStringLiteral("e_issdt"), 188, 8, 30, 4);
        iss->DisplayFormat = QStringLiteral("yyyy/mm/dd");
        iss->Font = pbFont(8);
        pbLabel(d, "e_line", "Daily Efficiency % - Daily Output on Style SAH (Ws dependent) divided by Productive S. hrs %",
              0, 14, 8, false, 250);
        const char* const heads[] = {"Date", "dd", "Proj", "PO", "QN", "Style", "Clr", "AL", "In-line S.hrs (final)",
                                     "BOO", "Act.", "Out- put", "SAH by Ws (weighted ave.)", "In-line Eff.%"};
        // The headings are repeated for the right half, which starts at index 1 and so leaves out
        // "Date". Subtracting half moves "dd" to the very start of that half, at 142.
        for (int half = 0; half < 2; ++half)
            for (int i = half; i < 14; ++i)
                pbLabel(d, QStringLiteral("e_h%1_%2").arg(half).arg(i), QString::fromLatin1(heads[i]), half * 142 + (i - half) * 10.5,
                      20, 6, true, 10);
        // Thirteen lines of two entries each, from "1-2" at height 28 to "25-26" at 100.
        for (int i = 0; i < 13; ++i)
            pbLabel(d, QStringLiteral("e_r%1").arg(i), QStringLiteral("%1-%2").arg(i * 2 + 1).arg(i * 2 + 2), 0, 28 + i * 6, 7,
                  false, 10);
        const char* const box[] = {"Month:-", "Total:-", "Wt. Ave:-"};
        for (int i = 0; i < 3; ++i) pbLabel(d, QStringLiteral("e_b%1").arg(i), QString::fromLatin1(box[i]), 142, 108 + i * 5, 7, true, 20);
        pbLabel(d, "e_ps", "P.S.:", 0, 126, 7, true, 10);
        pbLabel(d, "e_n1", "1). Output on Style SAH by Workshop = Output x Style SAH;", 10, 126, 7, false, 120);
        pbLabel(d, "e_n2", "2). Productive S. hrs = # of workforce by Workshop x in-line final S. hrs divided by two.", 10,
              130, 7, false, 150);
        pbLabel(d, "e_ex", "QN Output Breakdown (just for example)", 0, 136, 8, true, 80);
        // Fixed sample figures that show how to fill in the form; they are printed as they stand
        // and nothing is calculated from them.
        const char* const ex[][8] = {{"13-Dec", "a", "19.5", "6", "5.14", "100", "0.5", "89.79"},
                                     {"", "b", "", "5", "4.29", "100", "0.2", "47.81"},
                                     {"", "c", "", "3", "2.57", "100", "0.2", "79.81"}};
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 8; ++c)
                pbLabel(d, QStringLiteral("e_x%1_%2").arg(i).arg(c), QString::fromLatin1(ex[i][c]), c * 14, 142 + i * 4, 7,
                      false, 13);
    }
}

namespace Postbox {

void registerForms() { RegisterForm(QStringLiteral("Tfrmprintfjticket"), frmprintfjticket, {{FormOwner::None, ShowAs::Show}}); }

namespace {
void openWith(Tworksheet1& board, const QString& mode)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // The setup binds the fields to the calling board and sets the mode; the print buttons depend
    // on both, as the mode decides which statements and reports they use.
    OpenForm(frmprintfjticket, o, [&](Tfrmprintfjticket& f) {
        f.bindBoard(board);
        f.Label9->setText(mode);
    });
}
} // namespace

void PrintTicketforFJ1Click(Tworksheet1& board)
{
    // For plant KB the form is not opened.
    if (pbQn("tplant").toString() == QLatin1String("KB")) return;
    openWith(board, QStringLiteral("QN"));
}

void Printticketforbulksample1Click(Tworksheet1& board)
{
    if (!board.tblshedule->Active() || board.tblshedule->IsEmpty()) return;
    const QVariant eyc = pbQn("eyc");
    // A sample print needs a sample quantity above zero in eyc; null is tested first, though it
    // would also read as 0.
    if (eyc.isNull() || !(eyc.toDouble() > 0)) return;
    board.ClientDataSet2->Close();
    // The sample rows are generated before the plant is tested, so for KB they are made as well
    // although no form opens. The form's sample statement then runs with the same pline and seq.
    board.ClientDataSet2->ExecuteWith(postbox_sql::sql("genSample"), {pbQn("pline"), pbQn("seq")});
    if (pbQn("tplant").toString() == QLatin1String("KB")) return;
    openWith(board, QStringLiteral("SMPL"));
}

} // namespace Postbox
