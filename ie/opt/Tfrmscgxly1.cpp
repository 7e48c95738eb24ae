/*
 * Builds the landscape operation-list report in code and fills the parts that cannot be bound
 * straight to a field. The constructor makes the data sets first, then the data source on zygx,
 * and runs build() last, because the pipeline hangs on that source. Rows run from zygx through
 * DataSource1 and ppBDEPipeline1 to the bound texts, memos and ticks, while BeforePrint handlers
 * write label captions for the class chosen in frmscgxdy. Components are found again by name, so
 * the names given in build() are a contract with the other methods.
 */
#include "ie/opt/Tfrmscgxly1.h"

#include "ie/common/iesource.h"
#include "ie/opt/Tfrmscgxdy.h"
#include "ie/opt/classes.h"
#include "ie/opt/opt_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <QApplication>

namespace {
const QColor kMoneyGreen(192, 220, 192);
// Marks of each class: the radio index, tick, legend highlight, column highlight.
struct Mark { int index; const char* tick; const char* legend; const char* column; const char* caption; const char* head; };
// A row ties one class index to the names of its three report components and to its two texts.
// build() creates the components from this table, and resetMarks and markClass find them by the
// same names. Position matters too: row k becomes legend entry k and class column k, and
// kRowFlags[k] supplies that column's tick, so both tables must keep ten entries in the same
// order.
const Mark kMarks[] = {
    {-1, "myCb5", "Shape13", "Shape14", "U) Unclassified BOO  ", " U "},
    {0, "myCb6", "Shape15", "Shape16", "1) Clr/Sz Independent ", " 1 "},
    {1, "myCb1", "Shape5", "Shape9", "2a) Medium Clr/General Sz Dependent ", "2a"},
    {2, "myCb4", "Shape8", "Shape12", "2b) Medium Clr/Big Sz Dependent ", "2b"},
    {3, "myCb2", "Shape6", "Shape10", "2c) Light Clr/General Sz Dependent ", "2c"},
    {4, "myCb3", "Shape7", "Shape11", "2d) Light Clr/Big Sz Dependent ", "2d"},
    {5, "myCb7", "Shape17", "Shape30", "3a) Medium Clr Dependent ", "3a"},
    {6, "myCb8", "Shape18", "Shape31", "3b) Light Clr Dependent ", "3b"},
    {7, "myCb9", "Shape19", "Shape40", "4a) General Sz Dependent ", "4a"},
    {8, "myCb10", "Shape20", "Shape41", "4b) Big Sz Dependent ", "4b"},
};
// The operation's flag shown under each column head, in the order of kMarks.
const char* kRowFlags[] = {"xz07", "xz04_1", "xz01_1", "xz06", "xz03_1", "xz05", "xz30", "xz31", "xz40", "xz41"};
}

Tfrmscgxly1::Tfrmscgxly1(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmscgxly1"));
    hide();
    zygx = FormKit::dataSet(this, "zygx");
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    ClientDataSet2 = FormKit::dataSet(this, "ClientDataSet2");
    // The three data sets share one handler. Opening ClientDataSet1 or ClientDataSet2 during the
    // print therefore sets the same formats on zygx again, which changes nothing.
    for (ClientDataSet* d : {zygx, ClientDataSet1, ClientDataSet2}) {
        ie::UseIeSource(*d);
        d->AfterOpen = [this](ClientDataSet&) { zygxAfterOpen(); };
    }
    DataSource1 = FormKit::dataSource(this, "DataSource1", zygx);
    build();
}

void Tfrmscgxly1::zygxAfterOpen()
{
    // The handler also fires for the two helper data sets, which may open while zygx is closed.
    if (!zygx->Active())
        return;
    // The null test lets a name pass that the opened row set does not have, so the lists may be
    // wider than the select.
    auto format = [this](std::initializer_list<const char*> fields, const QString& f) {
        for (const char* n : fields)
            if (Field* fld = zygx->FindField(QLatin1String(n)))
                fld->DisplayFormat = f;
    };
    format({"mb", "zsl", "mbxs", "sdz", "ssz", "ssb", "sjg", "sdc", "srs", "sqt"}, QStringLiteral("#####0;;'"));
    format({"wcqj", "gzxl", "sxrs", "dz", "sz", "rz", "snz", "jg", "rs", "qt"}, QStringLiteral("#####0.00;;'"));
    format({"dj"}, QStringLiteral("#####0.000;;'"));
}

// Without the option form the print falls back to the unclassified operations. The leading space
// and the "and" belong to the value, because it is put straight after "seq=:x1" in the footer
// statements.
QString Tfrmscgxly1::classFilter() const
{
    return frmscgxdy ? frmscgxdy->classFilter() : QStringLiteral(" and xz07=1");
}

// Run this before markClass, which switches marks on but never off; otherwise the previous class
// would stay highlighted beside the new one.
void Tfrmscgxly1::resetMarks()
{
    for (const Mark& m : kMarks) {
        ppReport1->Component<ReportCheckBox>(QLatin1String(m.tick))->Checked = false;
        ppReport1->Component<ReportShape>(QLatin1String(m.legend))->Visible = false;
        ppReport1->Component<ReportShape>(QLatin1String(m.column))->Visible = false;
    }
}

// Compares with the index stored in kMarks, not with the row position: -1 finds row 0, and 3 finds
// row 4, the "2c" column with Shape6 and Shape10. A value outside -1 to 8 matches no row and
// changes nothing.
void Tfrmscgxly1::markClass(int index)
{
    for (const Mark& m : kMarks)
        if (m.index == index) {
            ppReport1->Component<ReportCheckBox>(QLatin1String(m.tick))->Checked = true;
            ppReport1->Component<ReportShape>(QLatin1String(m.legend))->Visible = true;
            ppReport1->Component<ReportShape>(QLatin1String(m.column))->Visible = true;
        }
}

// Switches the four footer values, not the captions beside them. The footer's BeforePrint computes
// the sums whether or not the labels are visible.
void Tfrmscgxly1::showFooterSah(bool on)
{
    for (const char* n : {"abc004", "abc005", "abc006", "abc007"})
        ppReport1->Component<ReportLabel>(QLatin1String(n))->Visible = on;
}

// The classes fall into families: 1 to 4, 5 and 6, 7 and 8, with 0 alone. The table lists the rest
// of the chosen class's family, and cls is the position in both sum arrays. For index 5 the one
// relative is class 6, so entry 0 shows all[6] and entry 3 shows line[6], for instance "Lig Clr
// Dependent: 0.5000 / 0.6200", and the other four strings stay empty.
QStringList Tfrmscgxly1::otherClassLines(int index, const double (&all)[9][2], const double (&line)[9][2])
{
    struct Other { const char* label; int cls; };
    static const std::vector<std::vector<Other>> table = {
        {},
        {{"Med Clr/Big Sz Dependent: ", 2}, {"Lig Clr/Gen Sz Dependent: ", 3}, {"Lig Clr/Big Sz Dependent: ", 4}},
        {{"Med Clr/Gen Sz Dependent: ", 1}, {"Lig Clr/Gen Sz Dependent: ", 3}, {"Lig Clr/Big Sz Dependent: ", 4}},
        {{"Med Clr/Gen Sz Dependent: ", 1}, {"Med Clr/Big Sz Dependent: ", 2}, {"Lig Clr/Big Sz Dependent: ", 4}},
        {{"Med Clr/Gen Sz Dependent: ", 1}, {"Med Clr/Big Sz Dependent: ", 2}, {"Lig Clr/Gen Sz Dependent: ", 3}},
        {{"Lig Clr Dependent: ", 6}},
        {{"Med Clr Dependent: ", 5}},
        {{"Lar Sz Dependent: ", 8}},
        {{"Gen Sz Dependent: ", 7}},
    };
    // Starts with six empty strings, so the caller can index six entries even for class 0, which
    // has no relatives, and for -1 or 9, which the range test turns away before the table is read.
    QStringList out(6);
    if (index < 0 || index >= 9)
        return out;
    const auto& others = table[size_t(index)];
    auto text = [](const char* label, const double (&v)[2]) {
        return QString::fromUtf8(label) + FormatFloat(QStringLiteral("0.0000"), v[0]) + QStringLiteral(" / ")
               + FormatFloat(QStringLiteral("0.0000"), v[1]);
    };
    // A table row has at most three entries, so k + 3 stays at 5 or below.
    for (size_t k = 0; k < others.size(); ++k) {
        out[int(k)] = text(others[k].label, all[others[k].cls]);
        out[int(k) + 3] = text(others[k].label, line[others[k].cls]);
    }
    return out;
}

// Decides once per row whether the operation belongs to the chosen class, then formats either its
// six fields or six zeros. An operation of another class thus shows 0.0000 and 0.00 in its figure
// columns.
QStringList Tfrmscgxly1::lineFigures() const
{
    bool on = false;
    if (frmscgxdy) {
        const int i = frmscgxdy->unclassified() ? -1 : frmscgxdy->classIndex();
        // ieClass(-1) is the unclassified BOO, so a negative index may pass only when
        // unclassified() is true. With neither choice made, on stays false and the line shows
        // zeros.
        if (frmscgxdy->unclassified() || i >= 0)
            on = zygx->FieldByName(QLatin1String(opt::ieClass(i).rowFlag))->AsInteger() == 1;
    }
    auto f = [this, on](const char* field, const char* pattern) {
        return FormatFloat(QLatin1String(pattern), on ? zygx->FieldByName(QLatin1String(field))->AsFloat() : 0.0);
    };
    return {f("sj", "0.0000"), f("bzsj2", "0.0000"), f("sjdj", "0.0000"), f("sjdj2", "0.0000"), f("jscl", "0.00"),
            f("jscl1", "0.00")};
}

// Copies lineFigures() by position, so the names must follow its order: sj, bzsj2, sjdj, sjdj2,
// jscl, jscl1. Reordering one list alone would print figures under the wrong heads.
void Tfrmscgxly1::ppDetailBand1BeforePrint()
{
    const QStringList v = lineFigures();
    const char* names[] = {"sj0001", "sj0002", "sjdj0001", "sjdj0002", "jscl0001", "jscl0002"};
    for (int k = 0; k < 6; ++k)
        ppReport1->Component<ReportLabel>(QLatin1String(names[k]))->Caption = v[k];
}

void Tfrmscgxly1::ppSummaryBand1BeforePrint()
{
    // The line-balance grid of the selected class (none selected: the cells stay).
    if (!frmscgxdy || frmscgxdy->classIndex() < 0)
        return;
    const int v = zygx->FieldByName(QStringLiteral("seq"))->AsInteger();
    // The rows are keyed by the seq of the row zygx stands on at this moment and by the class
    // code, for example "2b" for index 2.
    ClientDataSet2->OpenWith(opt_sql::sql("lineBalance"),
                             {v, QString::fromUtf8(opt::ieClass(frmscgxdy->classIndex()).code)});
    for (ClientDataSet2->First(); !ClientDataSet2->Eof(); ClientDataSet2->Next()) {
        const QString tag = ClientDataSet2->FieldByName(QStringLiteral("opt"))->AsString();
        // Stays empty for a tag that matches none of the three texts, and that row is skipped.
        // Otherwise the letter plus 01 to 04 names the target label, so "GSD" fills g01 to g04.
        QString col;
        if (tag == QLatin1String("GSD"))
            col = QStringLiteral("g");
        else if (tag == QString::fromUtf16(u"\u839E\uF43E"))
            col = QStringLiteral("c");
        else if (tag == QString::fromUtf16(u"\u003F\u8D99"))
            col = QStringLiteral("y");
        if (!col.isEmpty()) {
            // The number k is the grid row, in the order of rowHeads in build(): bsah goes beside
            // Bottleneck, zrs beside Work force, wsta beside Work station and lb beside LB.
            auto set = [&](int k, const char* field, const char* pattern) {
                ppReport1->Component<ReportLabel>(col + QStringLiteral("0%1").arg(k))->Caption =
                    FormatFloat(QLatin1String(pattern), ClientDataSet2->FieldByName(QLatin1String(field))->AsFloat());
            };
            set(1, "bsah", "0.0000");
            set(2, "zrs", "#0");
            set(3, "wsta", "#0");
            set(4, "lb", "0.00");
        }
        // Pending events are handled between rows while ClientDataSet2 is still open and
        // positioned. A handler reached from here must leave that data set alone, or the loop
        // loses its place.
        QApplication::processEvents();
    }
    ClientDataSet2->Close();
}

// Lays out the bands in order: page header, group header, detail line, group footer and summary.
// In the group header y is the running top edge and moves on after a block, so a changed step
// shifts what lies below it. Texts with a field name get their value from the pipeline; labels
// made with an empty caption wait to be filled by name.
void Tfrmscgxly1::build()
{
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    ppBDEPipeline1 = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    ppBDEPipeline1->setDataSource(DataSource1);
    r->setPipeline(ppBDEPipeline1);
    auto bold = [](ReportLabel* l) { l->Font.setBold(true); return l; };

    ReportBand* ph = r->Header();
    bold(ph->addLabel(QStringLiteral("ppLabelHead"), QStringLiteral("Boo & Spec Engineering"), 0, 0, 60, 6))->Font.setPointSize(12);
    bold(ph->addLabel(QStringLiteral("title01"), QString(), 70, 0, 140, 6))->Font.setPointSize(12);
    ph->Height = 8;

    // Grouping on seq starts a new page, with its own header and footer, for a new version. The
    // rows must arrive sorted by seq; scattered rows of one version would print as several groups.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq"));
    g->NewPage = true;
    ReportBand* gh = g->Header();
    double y = 0;
    const struct { const char* caption; const char* field; double x; } ident[] = {
        {"Cust Style", "Zd", 0}, {"Quorin Style", "Kh", 50}, {"Sample Style", "bkh", 100}, {"Product Code", "Spmc", 150},
        {"Version", "flag2", 200}};
    // Numbers a caption and its text alike: the label uses n, the text uses it and then steps on,
    // giving ppLabelId0 with ppDBTextId0 and so on up to 4.
    int n = 0;
    for (const auto& c : ident) {
        gh->addLabel(QStringLiteral("ppLabelId%1").arg(n), QString::fromUtf8(c.caption), c.x, y, 22, 4);
        gh->addDBText(QStringLiteral("ppDBTextId%1").arg(n++), QLatin1String(c.field), c.x + 22, y, 27, 4);
    }
    auto* active = gh->add<ReportCheckBox>(QStringLiteral("ppDBCheckActiv"), 228, y, 4, 4);
    active->DataField = QStringLiteral("activ");
    gh->addLabel(QStringLiteral("ppLabelActive"), QStringLiteral("Active"), 233, y, 12, 4);
    y += 5;
    gh->addLabel(QStringLiteral("ppLabelRq"), QStringLiteral("Prepared On"), 0, y, 22, 4);
    gh->addDBText(QStringLiteral("ppDBTextRq"), QStringLiteral("Rq"), 22, y, 27, 4, QStringLiteral("yyyy-MM-dd"));
    gh->addLabel(QStringLiteral("ppLabelFty"), QStringLiteral("Factory "), 50, y, 16, 4);
    double x = 66;
    // Unlike the Active tick above, these have no DataField, so the data row does not drive them;
    // they are reached by name.
    for (const auto& [name, cap] : {std::pair{"ckfty01", "SL "}, std::pair{"ckfty02", "KB "}, std::pair{"ckfty03", "SL/KB "}}) {
        gh->add<ReportCheckBox>(QLatin1String(name), x, y, 4, 4);
        gh->addLabel(QStringLiteral("ppLabel_") + QLatin1String(name), QLatin1String(cap), x + 5, y, 12, 4);
        x += 18;
    }
    gh->addLabel(QStringLiteral("ppLabelMedian"), QStringLiteral("Size Median"), 130, y, 20, 4);
    gh->addLabel(QStringLiteral("ppLabelBase"), QStringLiteral("Base (SM)/Upper (UM)"), 152, y, 34, 4);
    gh->addDBText(QStringLiteral("ppDBTextBsiz"), QStringLiteral("bsiz"), 188, y, 15, 4);
    gh->addDBText(QStringLiteral("ppDBTextSizr"), QStringLiteral("sizr"), 205, y, 20, 4);
    y += 5;
    gh->addLabel(QStringLiteral("ppLabelUpx"), QStringLiteral("SAH UPX"), 0, y, 16, 4);
    gh->addDBText(QStringLiteral("ppDBTextBzdj"), QStringLiteral("bzdj"), 16, y, 18, 4, QStringLiteral("0.0000"));
    const struct { const char* caption; const char* a; const char* b; double x; } totals[] = {
        {"Total SAH", "zsj01", "zsj02", 36}, {"Total Line SAH", "zsj03", "zsj04", 92},
        {"Total SAH Cost", "zdj01", "zdj02", 148}, {"Total Line SAH Cost", "zdj03", "zdj04", 204}};
    // A block is 55 wide: caption 30, first value 12, a gap of 1, second value 12. The first runs
    // from 36 to 91 and the next begins at 92.
    for (const auto& t : totals) {
        gh->addLabel(QStringLiteral("ppLabel_") + QLatin1String(t.a), QString::fromUtf8(t.caption), t.x, y, 30, 4);
        gh->addLabel(QLatin1String(t.a), QString(), t.x + 30, y, 12, 4);
        gh->addLabel(QLatin1String(t.b), QString(), t.x + 43, y, 12, 4);
    }
    gh->addLabel(QStringLiteral("ppLabelPrinted"), QStringLiteral("Printed On"), 250, y, 16, 4);
    auto* pd = gh->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 266, y, 18, 4);
    pd->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    y += 6;
    // The class legend.
    x = 0;
    // Six entries go on the first line and four on the second. Entry 0 sits at 0 and entries 1 to
    // 5 start at 40, 88, 136, 184 and 232. Entries 6 to 9 start again at 40, 5 lower, so k = 7
    // lands at 88; the left end of that line is kept for the "Classified BOO" caption.
    for (int k = 0; k < 10; ++k) {
        const Mark& m = kMarks[k];
        const double lx = k < 6 ? (k == 0 ? 0 : 40 + (k - 1) * 48) : 40 + (k - 6) * 48;
        const double ly = k < 6 ? y : y + 5;
        auto* shape = gh->add<ReportShape>(QLatin1String(m.legend), lx, ly, 47, 4);
        shape->BrushColor = kMoneyGreen;
        shape->Pen = false;
        gh->add<ReportCheckBox>(QLatin1String(m.tick), lx, ly, 4, 4);
        gh->addLabel(QStringLiteral("ppLegend%1").arg(k), QString::fromUtf8(m.caption), lx + 5, ly, 42, 4);
    }
    gh->addLabel(QStringLiteral("ppLegendClassified"), QStringLiteral("Classified BOO  "), 0, y + 5, 38, 4);
    y += 11;
    // GSD, line-balancing and optimum boxes.
    const struct { const char* title; const char* wf; const char* ws; const char* pct; const char* pctLabel; double x; } boxes[] = {
        {"GSD:", "Zrs", "yczs", "lsteff", "ULB%", 0}, {"Line Balancing:", "sjzrs01", "yczs01", "lsteff01", "LBU%", 95},
        {"Optimum:", "sjzrs02", "yczs02", "lsteff02", "LBU%", 190}};
    // Work force and work station are bound to fields, but the percentage is a plain label because
    // its value has to be scaled first. The label bears the field's own name, so the header's
    // BeforePrint can use one string both to find the label and to read the field.
    for (const auto& b : boxes) {
        bold(gh->addLabel(QStringLiteral("ppBox_") + QLatin1String(b.wf), QLatin1String(b.title), b.x, y, 25, 4));
        gh->addLabel(QStringLiteral("ppWf_") + QLatin1String(b.wf), QStringLiteral("Work force"), b.x, y + 4, 18, 4);
        gh->addDBText(QStringLiteral("ppDBText_") + QLatin1String(b.wf), QLatin1String(b.wf), b.x + 18, y + 4, 10, 4);
        gh->addLabel(QStringLiteral("ppWs_") + QLatin1String(b.ws), QStringLiteral("Work station(Machine+table)"), b.x + 29, y + 4, 38, 4);
        gh->addDBText(QStringLiteral("ppDBText_") + QLatin1String(b.ws), QLatin1String(b.ws), b.x + 67, y + 4, 8, 4);
        gh->addLabel(QStringLiteral("ppPct_") + QLatin1String(b.pct), QLatin1String(b.pctLabel), b.x + 76, y + 4, 8, 4);
        gh->addLabel(QLatin1String(b.pct), QString(), b.x + 84, y + 4, 11, 4);
    }
    y += 9;
    gh->addLabel(QStringLiteral("ppLabelWsd"), QStringLiteral("Work station distribution"), 0, y, 38, 4);
    x = 38;
    for (const auto& [name, cap] : {std::pair{"mychk01", "GSD"}, std::pair{"mychk02", "Line Balancing"}, std::pair{"mychk03", "Optimum"}}) {
        gh->add<ReportCheckBox>(QLatin1String(name), x, y, 4, 4);
        gh->addLabel(QStringLiteral("ppLabel_") + QLatin1String(name), QLatin1String(cap), x + 5, y, 22, 4);
        x += 28;
    }
    const struct { const char* cap; const char* field; } counts[] = {
        {"SN", "Sdz"}, {"DN", "Ssz"}, {"OV", "Sjg"}, {"ZZ", "Ssb"}, {"3ZZ", "Srz"}, {"CS", "Sdc"}, {"CSC", "Skc"},
        {"BT", "Szc"}, {"ST", "Shc"}, {"SP", "Sqt"}, {"HW", "Srs"}};
    x = 125;
    // Eleven pairs of a 7 wide caption and a 7 wide count run from 125 to 279.
    for (const auto& c : counts) {
        gh->addLabel(QStringLiteral("ppCnt_") + QLatin1String(c.field), QLatin1String(c.cap), x, y, 7, 4);
        gh->addDBText(QStringLiteral("ppDBTextCnt_") + QLatin1String(c.field), QLatin1String(c.field), x + 7, y, 7, 4);
        x += 14;
    }
    y += 6;
    // Column heads of the operation lines.
    const struct { const char* name; const char* caption; double x, w; } heads[] = {
        {"hGrp", "Grp No", 0, 9}, {"hSeq", "Opt Seq", 9, 9}, {"hCode", "Opt  Code", 18, 14}, {"hDesc", "Opt Description", 32, 40},
        {"hSah", "GSD SAH/Opt SM/UM", 122, 16}, {"hUpx", "Opt UPX SM/UM", 138, 16}, {"hOut", "Sect O/P  SM/UM", 154, 14},
        {"hCfm", "Work shop Cfm", 168, 9}, {"hMc", "M/C Type", 177, 16}, {"hAtt", "M/Attach", 193, 14},
        {"hThr", "Thread Upper / Under", 207, 16}, {"hNs", "Needle Size", 223, 8}, {"hSt", "Stiches per", 231, 9},
        {"hNg", "Needle Gauge", 240, 9}, {"hNt", "Needle Throw", 249, 9}, {"hSa", "Seam Allow", 258, 9},
        {"hTrim", "Trim off", 267, 7}, {"hSpec", "Specification", 274, 10}};
    for (const auto& h : heads) {
        ReportLabel* l = bold(gh->addLabel(QLatin1String(h.name), QLatin1String(h.caption), h.x, y, h.w, 7));
        // Wrapping needs a fixed width, so AutoSize goes off; otherwise a long head such as "GSD
        // SAH/Opt SM/UM" could run over its neighbour.
        l->WordWrap = true;
        l->AutoSize = false;
        l->Font.setPointSize(6);
    }
    // The ten class columns fill the gap between Opt Description, which ends at 72, and the SAH
    // head at 122. The shape behind a column is the one markClass shows: k = 3, the "2b" column,
    // lies from 87 to 92.
    for (int k = 0; k < 10; ++k) {
        const double cx = 72 + k * 5;
        auto* shape = gh->add<ReportShape>(QLatin1String(kMarks[k].column), cx, y, 5, 7);
        shape->BrushColor = kMoneyGreen;
        shape->Pen = false;
        gh->addLabel(QStringLiteral("ppHead%1").arg(k), QString::fromUtf8(kMarks[k].head), cx, y, 5, 4)->Font.setPointSize(6);
    }
    // Empty labels in the lower part of four heads, at the same x as Stiches per, Needle Gauge,
    // Needle Throw and Seam Allow.
    for (const auto& [name, x0] : {std::pair{"C43", 231.0}, std::pair{"C45", 240.0}, std::pair{"C47", 249.0}, std::pair{"C49", 258.0}})
        gh->addLabel(QLatin1String(name), QString(), x0, y + 4, 9, 3)->Font.setPointSize(6);
    // Here y is 42, the sum of the steps 5, 5, 6, 11, 9 and 6. The band becomes 50 high, and the
    // heads, 7 high, end 1 above its lower edge.
    gh->Height = y + 8;

    ReportBand* d = r->Detail();
    d->setObjectName(QStringLiteral("ppDetailBand1"));
    d->addDBText(QStringLiteral("ppDBTextZb"), QStringLiteral("Zb_1"), 0, 0, 9, 4);
    d->addDBText(QStringLiteral("ppDBTextGxh"), QStringLiteral("Gxh"), 9, 0, 9, 4);
    d->addDBText(QStringLiteral("ppDBTextGxdh"), QStringLiteral("Gxdh"), 18, 0, 14, 4);
    auto* desc = d->add<ReportDBMemo>(QStringLiteral("ppDBMemoEgxm"), 32, 0, 40, 4);
    desc->DataField = QStringLiteral("Egxm");
    desc->Stretch = true;
    // The extra 0.5 centres a tick of 4 in its column of 5: for k = 0 the column is 72 to 77 and
    // the tick 72.5 to 76.5. The ticks show the operation's own flags whatever class is chosen, so
    // a line with zero figures still tells where it belongs.
    for (int k = 0; k < 10; ++k) {
        auto* c = d->add<ReportCheckBox>(QStringLiteral("ppDBCheck%1").arg(k), 72.5 + k * 5, 0, 4, 4);
        c->DataField = QLatin1String(kRowFlags[k]);
    }
    const struct { const char* a; const char* b; double x; } figures[] = {
        {"sj0001", "sj0002", 122}, {"sjdj0001", "sjdj0002", 138}, {"jscl0001", "jscl0002", 154}};
    // The a label stands above the b label, matching the SM/UM order in the heads. Both are blank
    // until ppDetailBand1BeforePrint sets them for the line.
    for (const auto& f : figures) {
        d->addLabel(QLatin1String(f.a), QString(), f.x, 0, 15, 4)->Alignment = TextAlign::Right;
        d->addLabel(QLatin1String(f.b), QString(), f.x, 4, 15, 4)->Alignment = TextAlign::Right;
    }
    auto* cfm = d->add<ReportCheckBox>(QStringLiteral("ppDBCheckCjqr"), 170, 0, 4, 4);
    cfm->DataField = QStringLiteral("cjqr");
    const struct { const char* field; double x, w, t; } spec[] = {
        {"Eyczl", 177, 16, 0}, {"ycfj", 193, 14, 0}, {"Mx", 207, 16, 0}, {"Dx", 207, 16, 4}, {"Zh", 223, 8, 0},
        {"Eyzjb", 231, 9, 0}, {"Zj", 240, 9, 0}, {"Zf", 249, 9, 0}, {"Zkcc", 258, 9, 0}, {"trmoff", 267, 7, 0}};
    // The last number of a spec row is the top edge: Mx and Dx share one column, Dx 4 lower, under
    // the head "Thread Upper / Under".
    for (const auto& s : spec)
        d->addDBText(QStringLiteral("ppDBText_") + QLatin1String(s.field), QLatin1String(s.field), s.x, s.t, s.w, 4);
    auto* specMemo = d->add<ReportDBMemo>(QStringLiteral("ppDBMemoEcfyq"), 274, 0, 10, 4);
    specMemo->DataField = QStringLiteral("Ecfyq");
    specMemo->Stretch = true;
    // Room for two stacked rows of 4, plus 0.5.
    d->Height = 8.5;
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };

    ReportBand* gf = g->Footer();
    gf->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    gf->addLabel(QStringLiteral("ppLabelMemo"), QStringLiteral("Memo:"), 0, 0, 10, 4);
    auto* memo = gf->add<ReportDBMemo>(QStringLiteral("ppDBMemoBz"), 10, 0, 100, 8);
    memo->DataField = QStringLiteral("Bz");
    gf->addLabel(QStringLiteral("ppLabelGsdSah"), QStringLiteral("GSD SAH"), 112, 0, 18, 4);
    // The stacked pair abc004 and abc005 holds the sj and bzsj2 sums of the class; abc006 and
    // abc007 hold the same sums without the rows whose zb is 'O'.
    gf->addLabel(QStringLiteral("abc004"), QString(), 130, 0, 15, 4);
    gf->addLabel(QStringLiteral("abc005"), QString(), 130, 4, 15, 4);
    gf->addLabel(QStringLiteral("ppLabelLineSah"), QStringLiteral("GSD Line SAH"), 148, 0, 22, 4);
    gf->addLabel(QStringLiteral("ppLabelExcl"), QStringLiteral("(Excl. Out-work force)"), 148, 4, 32, 4);
    gf->addLabel(QStringLiteral("abc006"), QString(), 182, 0, 15, 4);
    gf->addLabel(QStringLiteral("abc007"), QString(), 182, 4, 15, 4);
    gf->addLabel(QStringLiteral("ppLabelOthers"), QStringLiteral("SAH & Line-SAH Summary with Other Groups / Classes : -   "),
                 0, 10, 90, 4);
    // Room for six strings, three across and two down, the same shape as the result of
    // otherClassLines: the upper labels are jb01 to jb03, the lower ones jb001 to jb003.
    for (int k = 0; k < 3; ++k) {
        gf->addLabel(QStringLiteral("jb0%1").arg(k + 1), QString(), 90 + k * 65, 10, 64, 4);
        gf->addLabel(QStringLiteral("jb00%1").arg(k + 1), QString(), 90 + k * 65, 14, 64, 4);
    }
    gf->addLabel(QStringLiteral("ppLabelPrep"), QStringLiteral("Prepared by:     IE/PDD"), 0, 20, 50, 4);
    gf->addLabel(QStringLiteral("ppLabelAppr"), QStringLiteral("Approved by:"), 60, 20, 20, 4);
    gf->addDBText(QStringLiteral("ppDBTextAppr"), QStringLiteral("appr"), 80, 20, 30, 4);
    gf->addLabel(QStringLiteral("ppLabelSave"), QStringLiteral("Original Save to:     IE"), 120, 20, 50, 4);
    gf->addLabel(QStringLiteral("ppLabelCc"), QStringLiteral("Copy CC to:     PPC/OA"), 180, 20, 50, 4);
    gf->Height = 26;
    // The footer's totals are computed before it prints, for its own version.
    gf->BeforePrint = [this] {
        const int v = zygx->FieldByName(QStringLiteral("seq"))->AsInteger();
        const QString filter = classFilter();
        const struct { const SqlText& st; const char* label; } sums[] = {
            {opt_sql::sql("footSj"), "abc004"}, {opt_sql::sql("footBzsj2"), "abc005"},
            {opt_sql::sql("footLineSj"), "abc006"}, {opt_sql::sql("footLineBzsj2"), "abc007"}};
        // One data set runs the four statements in turn, so it is closed before the next. The
        // class condition is put into the text while the version is bound: with " and xz07=1" the
        // first statement ends in "where seq=:x1 and xz07=1".
        for (const auto& s : sums) {
            ClientDataSet1->OpenWith(s.st.arg(filter), {v});
            // An empty result counts as 0, so the label prints 0.0000 and not the figure of the
            // previous version.
            const double value = ClientDataSet1->IsEmpty() ? 0 : ClientDataSet1->Fields(0)->AsFloat();
            ClientDataSet1->Close();
            ppReport1->Component<ReportLabel>(QLatin1String(s.label))->Caption = FormatFloat(QStringLiteral("#0.0000"), value);
        }
    };
    // The fields hold fractions, which a bound text would show as they are: 0.853 is scaled to
    // 85.3 here and printed as 85.30%.
    gh->BeforePrint = [this] {
        for (const char* f : {"lsteff", "lsteff01", "lsteff02"})
            ppReport1->Component<ReportLabel>(QLatin1String(f))->Caption =
                FormatFloat(QStringLiteral("0.00%"), zygx->FieldByName(QLatin1String(f))->AsFloat() * 100);
    };

    ReportBand* s = r->Summary();
    s->setObjectName(QStringLiteral("ppSummaryBand1"));
    s->addLabel(QStringLiteral("ppLabelApplied"), QStringLiteral("This Boo & Spec is applied to : -   "), 0, 0, 60, 4);
    s->addLabel(QStringLiteral("ppLabelSFty"), QStringLiteral("Factory "), 0, 5, 16, 4);
    s->add<ReportCheckBox>(QStringLiteral("mychkfty01"), 16, 5, 4, 4);
    s->addLabel(QStringLiteral("ppLabelSSl"), QStringLiteral("SL "), 21, 5, 8, 4);
    s->add<ReportCheckBox>(QStringLiteral("mychkfty02"), 30, 5, 4, 4);
    s->addLabel(QStringLiteral("ppLabelSKb"), QStringLiteral("KB "), 35, 5, 8, 4);
    s->addLabel(QStringLiteral("ppLabelSWs"), QStringLiteral("Workshop "), 0, 10, 20, 4);
    s->addLabel(QStringLiteral("ppLabelSLine"), QStringLiteral("Line "), 0, 15, 20, 4);
    const char* colHeads[] = {"GSD ", "LB  ", "LB Optimum "};
    const char* rowHeads[] = {"Bottleneck :  ", "Work force :  ", "Work station :  ", "LB :  "};
    for (int c = 0; c < 3; ++c)
        bold(s->addLabel(QStringLiteral("ppGridHead%1").arg(c), QLatin1String(colHeads[c]), 110 + c * 30, 0, 28, 4));
    for (int k = 0; k < 4; ++k) {
        s->addLabel(QStringLiteral("ppGridRow%1").arg(k), QLatin1String(rowHeads[k]), 80, 5 + k * 5, 28, 4);
        // The name joins the column letter and the two-digit row number: c = 1 and k = 2 give c03,
        // the Work station cell of the LB column, at 140 across and 15 down.
        // ppSummaryBand1BeforePrint composes the same names, so the two must change together.
        for (int c = 0; c < 3; ++c)
            s->addLabel(QStringLiteral("%1%2").arg(QLatin1Char("gcy"[c])).arg(k + 1, 2, 10, QLatin1Char('0')), QString(),
                        110 + c * 30, 5 + k * 5, 28, 4);
    }
    s->Height = 26;
    s->BeforePrint = [this] { ppSummaryBand1BeforePrint(); };
}
