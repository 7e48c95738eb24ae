/*
 * Runs the scheme's server procedure under a fresh time stamp, lists that run's rows in a grid and
 * prints them. The stamp in tm_ ties the steps together: load() sets it, Query1 reads the list by
 * it, and the preview and its closing counts select by it again together with the grid's column
 * filter. Query2 has two jobs, executing the procedure and later holding the print rows, while
 * Query3 serves the counts. The scheme itself is kept as the text of a label, so it must be set
 * before load() runs. The flag completed_ decides which buttons show, which procedure runs and how
 * the print is titled.
 */
#include "achievement/gaisummary/Tfrmgaievents.h"
#include "ui_Tfrmgaievents.h"

#include "achievement/gaisummary/gaisum_sql.h"
#include "achievement/gaisummary/gaisumreport.h"
#include "board/worksheet/worksheetclauses.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

#include <QLabel>
#include <QPushButton>

FormVar<Tfrm_outstandinggainotepad> frm_outstandinggainotepad;
FormVar<Tfrmcmpgainotepad> frmcmpgainotepad;

namespace {

// One grid column. The field name is read as Latin-1 and the title as UTF-8 by buildGrid, so
// Chinese text belongs in the title only.
struct EventCol {
    const char* field;
    const char* title;
    bool qnCell;     // merged over the rows of one QN
};

// The order here is the order of the columns in the grid. The last entry, seq, is never displayed;
// it is in the table because the merging of the QN cells refers to it.
const EventCol kEventCols[] = {
    {"tplant", "Fty\n工廠", true},
    {"tshop", "Ws\n工場", true},
    {"pline", "Line\n拉", true},
    {"j_no", "Proj#\n工程號", true},
    {"qn_no", "QN#\n數頁號", true},
    {"cstyle", "Cust Style#\n客款號", true},
    {"acol", "Clr Cde\n色碼", true},
    {"dt1", "Happen dd\n發生日期", false},
    {"cfwcrq", "QN plan cmpl dd\n數頁計劃完成日期", true},
    {"muser", "Sender\n發信者", false},
    {"yy_desc", "Reason Explanation\n原因描述 (CN)", false},
    {"yy_desc_e", "Reason Explanation\n原因描述 (EN)", false},
    {"oth", "Reason Supplement\n原因補充", false},
    {"seq", "seq", false},
};

const QFont kEventFont(QStringLiteral("Arial"), 7);

} // namespace

// The order of the steps matters: the data source needs Query1, buildGrid needs the widgets and
// the data source, and buildReport needs Query2. The object name follows the flag, so the two
// kinds of list carry different names.
Tfrmgaievents::Tfrmgaievents(bool completed, QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmgaievents), completed_(completed)
{
    setObjectName(completed ? QStringLiteral("frmcmpgainotepad") : QStringLiteral("frm_outstandinggainotepad"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->setupUi(this);
    setCaption(completed ? QString::fromUtf8("達標指針 - 已完成行動誌") : QStringLiteral("GAI below index - Event Incomplete"));
    // the completed list has the range and OK, the open list its export
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label1, ui->DateEdit1, ui->Label2, ui->DateEdit2, ui->BitBtn1})
        w->setVisible(completed);
    ui->BitBtn2->setVisible(!completed);
    // Set as a hook so that the short date format is applied at each opening of the list.
    // FindField may give null, in which case that column is passed over.
    Query1->AfterOpen = [](ClientDataSet& q) {
        for (const char* f : {"dt1", "cfwcrq"})
            if (Field* fld = q.FindField(QString::fromLatin1(f))) fld->DisplayFormat = QStringLiteral("MM/dd");
    };
    buildGrid();
    buildReport();
    FormKit::wire(this, {{"BitBtn1", &Tfrmgaievents::BitBtn1Click},
                         {"BitBtn2", &Tfrmgaievents::BitBtn2Click},
                         {"BitBtn3", &Tfrmgaievents::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmgaievents::~Tfrmgaievents() { delete ui; }

// Asks for the form to be freed on closing, so the run stamp and the grid's filter do not carry
// over to a later opening.
void Tfrmgaievents::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The label is the only place the scheme is stored; applySetUp writes it. The match is exact:
// "915" gives true, while "850", an empty label or other text counts as the 850 scheme.
bool Tfrmgaievents::scheme915() const { return ui->lbl850->text() == QLatin1String("915"); }

void Tfrmgaievents::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->setColumnFilterEnabled(true);
    for (const EventCol& c : kEventCols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), 90);
        // Equal neighbours alone are not enough to tell one QN from the next, as two QNs can share
        // a plant or a colour. Line and seq are therefore named as well, the same pair that breaks
        // the QN group in the report.
        if (c.qnCell) {
            col.mergeEqualCells = true;
            col.mergeAlso = {QStringLiteral("pline"), QStringLiteral("seq")};
        }
        if (col.fieldName() == QLatin1String("seq")) col.setVisible(false);
    }
    g->endUpdate();
}

// The run: the scheme's procedure under a new stamp, then the list.
void Tfrmgaievents::load()
{
    WaitCursor wait;
    // The clock is read once, and the same value goes to the procedure and to the select below.
    // Two readings would differ and the list would find no rows of its own run.
    tm_ = QDateTime::currentDateTime();
    const bool s915 = scheme915();
    // The completed procedures take three values, the stamp and both dates; the open ones take the
    // stamp alone. The procedure has to finish before the list is opened, since the list reads
    // what it wrote.
    if (completed_) {
        const QDate from = ui->DateEdit1->Date(), to = ui->DateEdit2->Date();
        Query2->ExecuteWith(s915 ? gaisum_sql::sql("done915") : gaisum_sql::sql("done850"), {tm_, from, to});
    } else {
        Query2->ExecuteWith(s915 ? gaisum_sql::sql("open915") : gaisum_sql::sql("open850"), {tm_});
    }
    // Filters set on the former list are dropped before the new rows arrive. Left in place, they
    // would hide rows of the new run and also pass through filterClause into the print.
    ui->DBGridEh1->clearColumnFilters();
    Query1->OpenWith(gaisum_sql::sql("events"), {tm_});
}

// The open list needs no input, so it loads as soon as it is shown; the completed list has no such
// override and waits for its dates and OK.
void Tfrm_outstandinggainotepad::FormShow()
{
    guarded(this, [this] { load(); });
}

void Tfrm_outstandinggainotepad::reload()
{
    guarded(this, [this] { load(); });
}

// Both dates must be filled, otherwise the present list stays as it is. Equal dates pass and give
// a range of one day.
void Tfrmgaievents::BitBtn1Click()
{
    if (ui->DateEdit1->isEmpty() || ui->DateEdit2->isEmpty()) return;
    if (completed_ && ui->DateEdit1->Date() > ui->DateEdit2->Date()) {
        // A reversed period leaves no list behind: the rows are closed and the stamp is made
        // invalid, which makes BitBtn3Click return at once instead of printing the former run.
        Query1->Close();
        tm_ = QDateTime();
        FormNote(this, ReversedPeriodNote(ui->DateEdit1->Date(), ui->DateEdit2->Date()));
        return;
    }
    load();
}

void Tfrmgaievents::BitBtn2Click()
{
    ExportDataGrid(this, ui->DBGridEh1, QString(), QStringLiteral("*.xls|*.xls"), QStringLiteral("xls"));
}

// The grid's column filter as a condition, its values bound after the stamp.
QString Tfrmgaievents::filterClause(QVariantList& values) const
{
    const WorksheetCriteria none;
    // The 2 is the number of the first parameter the filter may use, because the stamp takes
    // number 1. With two filter values a and b the caller gets {tm_, a, b}; what the caller's list
    // held before is replaced.
    WorksheetClauses filter(none, 2);
    filter.gridFilter(ui->DBGridEh1->filterConditions());
    values = QVariantList{tm_};
    values << filter.values();
    return filter.text();
}

// Called once, from the constructor. Only the layout is fixed here; title, range, reason text,
// shading and counts are filled in by component name at print time, so those names must stay in
// step with the code that looks them up.
void Tfrmgaievents::buildReport()
{
    ppReport1 = NewGaiReport(this, Query2, true, QString(), QFont(QStringLiteral("Arial"), 12));
    const double pageWidth = GaiReportWidth(ppReport1);
    // Later code addresses these columns by position: 0 to 8 repeat per QN, 7 is the happen date,
    // 9 and 10 go by day, 11 is the reason and 12 the supplement. Inserting or moving one means
    // adjusting those numbers too. Column 11 has no field, since its memo is filled by
    // detailBeforePrint.
    const BandColumns cols({{QStringLiteral("tplant"), 9, QString(), false},
                            {QStringLiteral("tshop"), 9, QString(), false},
                            {QStringLiteral("pline"), 10, QString(), false},
                            {QStringLiteral("j_no"), 18, QString(), false},
                            {QStringLiteral("qn_no"), 26, QString(), false},
                            {QStringLiteral("cstyle"), 24, QString(), false},
                            {QStringLiteral("acol"), 9, QString(), false},
                            {QStringLiteral("dt1"), 10, QString(), false},
                            {QStringLiteral("cfwcrq"), 12, QString(), false},
                            {QStringLiteral("muser"), 16, QString(), false},
                            {QStringLiteral("hday"), 9, QStringLiteral("#0"), true},
                            {QString(), 80, QString(), false},
                            {QStringLiteral("oth"), 52, QString(), false}},
                           pageWidth);
    ColumnLook look;
    look.pointSize = 7;
    look.height = 3.5;

    ReportBand* h = ppReport1->Header();
    h->Height = 27;
    auto* range = h->addLabel(QStringLiteral("lblrange"), QString(), 0, 8, 120, 4);
    range->Font = kEventFont;
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("ppPrinted"), pageWidth - 40, 0, 40, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("MM/dd hh:mm:ss");
    when->Font = kEventFont;
    when->Alignment = TextAlign::Right;
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppPage"), pageWidth - 40, 4, 40, 4);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->DisplayFormat = QStringLiteral("%1/%2");
    page->Font = kEventFont;
    page->Alignment = TextAlign::Right;
    auto* shade = h->add<ReportShape>(QStringLiteral("ppHeadShade"), 0, 13, pageWidth, 13);
    shade->BrushColor = QColor(220, 220, 220);
    // Two stacked headings for each of columns 0 to 10; the reason columns get theirs separately
    // below. Some pairs are English over Chinese, while "QN plan" and "cmpl dd" are one title
    // split over both rows.
    const char* heads[][2] = {{"Fty", "工廠"}, {"Ws", "工場"}, {"Line", "拉"}, {"Proj#", "工程號"},
                              {"QN#", "數頁號"}, {"Cust Style#", "客款號"}, {"Clr", "色碼"}, {"dd", ""},
                              {"QN plan", "cmpl dd"}, {"Sender", "發信者"}, {"Ttl", ""}};
    for (size_t i = 0; i < std::size(heads); ++i) {
        cols.addLabel(h, i, QStringLiteral("h1_%1").arg(i), QString::fromUtf8(heads[i][0]), 15, look);
        cols.addLabel(h, i, QStringLiteral("h2_%1").arg(i), QString::fromUtf8(heads[i][1]), 19, look);
    }
    auto* reasonHead = h->addLabel(QStringLiteral("h_reason"), QString::fromUtf8("Reason of GAI below index 不達標原因"),
                                   cols.left(11), 14, cols.width(11) + cols.width(12), 4);
    reasonHead->Font = kEventFont;
    cols.addLabel(h, 11, QStringLiteral("h_reason1"), QString::fromUtf8("Reason explanation 原因描述"), 19, look);
    cols.addLabel(h, 12, QStringLiteral("h_reason2"), QString::fromUtf8("Reason supplement 原因補充"), 19, look);

    // The groups go from the outermost to the innermost: line, QN, day, reason. A break is found
    // by comparing neighbouring rows, so the print rows have to arrive sorted in that sense. The
    // line group has no height and prints nothing of its own.
    ReportGroup* line = ppReport1->addGroup(QStringLiteral("ppGroupLine"), QStringLiteral("pline"));
    line->Header()->Height = 0;
    line->Footer()->Height = 0;
    ReportGroup* qn = ppReport1->addGroup(QStringLiteral("ppGroupQn"), QString());
    // The slash keeps the two parts apart: line T1 with seq 23 gives "T1/23" and line T12 with seq
    // 3 gives "T12/3", which would be the same text without it.
    qn->BreakValue = [this] {
        return QVariant(Query2->FieldByName(QStringLiteral("pline"))->AsString() + QLatin1Char('/') +
                        Query2->FieldByName(QStringLiteral("seq"))->AsString());
    };
    qn->KeepTogether = true;
    qn->Header()->Height = 0.6;
    qn->Header()->add<ReportLine>(QStringLiteral("ppQnTop"), 0, 0.2, pageWidth, 0.3);
    qn->Footer()->Height = 0.6;
    qn->Footer()->add<ReportLine>(QStringLiteral("ppQnBottom"), 0, 0.2, pageWidth, 0.3);
    ReportGroup* day = ppReport1->addGroup(QStringLiteral("ppGroupDay"), QStringLiteral("dt1"));
    day->Header()->Height = 0;
    day->Footer()->Height = 0.5;
    // The rule starts at the happen date, leaving the columns to its left open because they belong
    // to the whole QN. The reason rule further down starts at column 11 on the same principle.
    day->Footer()->add<ReportLine>(QStringLiteral("ppDayRule"), cols.left(7), 0.2, pageWidth - cols.left(7), 0.2);
    ReportGroup* reason = ppReport1->addGroup(QStringLiteral("ppGroupReason"), QStringLiteral("rseq"));
    reason->Header()->Height = 0;
    reason->Footer()->Height = 0.4;
    reason->Footer()->add<ReportLine>(QStringLiteral("ppReasonRule"), cols.left(11), 0.1, pageWidth - cols.left(11), 0.1);

    ReportBand* d = ppReport1->Detail();
    d->Height = 4;
    // Added before the texts so that it lies behind them; detailBeforePrint switches it on and
    // off.
    auto* rowShade = d->add<ReportShape>(QStringLiteral("ppShade"), 0, 0, pageWidth, 4);
    rowShade->BrushColor = QColor(235, 235, 235);
    rowShade->Pen = false;
    for (size_t i = 0; i <= 10; ++i) {
        auto* t = static_cast<ReportDBText*>(cols.addText(d, i, QStringLiteral("db_%1").arg(cols.column(i).field), look));
        t->SuppressRepeatedValues = true;
        // Columns up to 8 start afresh with a QN, the sender and day count with a happen date. A
        // QN with two dates thus prints its plant and style once, but its sender twice, even when
        // the name is the same.
        t->SuppressResetGroup = i <= 8 ? qn : day;
        if (cols.column(i).field == QLatin1String("dt1") || cols.column(i).field == QLatin1String("cfwcrq"))
            t->DisplayFormat = QStringLiteral("MM/dd");
    }
    // Both memos stretch, so a long reason makes the row taller instead of being cut. The width is
    // 1 less than the column to keep a gap before the supplement.
    auto* memo = d->add<ReportMemo>(QStringLiteral("ppReason"), cols.left(11), 0, cols.width(11) - 1, 3.5);
    memo->Font = kEventFont;
    memo->Stretch = true;
    auto* oth = d->add<ReportDBMemo>(QStringLiteral("ppOth"), cols.left(12), 0, cols.width(12), 3.5);
    oth->DataField = QStringLiteral("oth");
    oth->Font = kEventFont;
    oth->Stretch = true;
    d->BeforePrint = [this] { detailBeforePrint(); };

    ReportBand* s = ppReport1->Summary();
    s->Height = 6;
    // The label is 20 wider than its column because a count with its wording may not fit a narrow
    // one. Each count stands under the column it counts: QN, style, sender, reason.
    auto sumLabel = [&](const char* name, size_t col, const QString& text) {
        auto* l = s->addLabel(QString::fromLatin1(name), text, cols.left(col), 1, cols.width(col) + 20, 4);
        l->Font = kEventFont;
    };
    sumLabel("ppTtl", 0, QStringLiteral("Ttl: "));
    sumLabel("ppQnCount", 4, QString());
    sumLabel("ppStyleCount", 5, QString());
    sumLabel("ppSenderCount", 9, QString());
    sumLabel("ppReasonCount", 11, QString());
    s->BeforePrint = [this] { summaryBeforePrint(); };
}

void Tfrmgaievents::detailBeforePrint()
{
    ClientDataSet& q = *Query2;
    auto text = [&q](const char* f) { return q.FieldByName(QString::fromLatin1(f))->AsString(); };
    auto* memo = ppReport1->Component<ReportMemo>(QStringLiteral("ppReason"));
    // The comparison is on text: only "0" selects the Chinese and English descriptions on two
    // lines; other content prints yy_desc_cde as a single line.
    if (text("yy_desc_cde01") != QLatin1String("0")) memo->Lines = QStringList{text("yy_desc_cde")};
    else memo->Lines = QStringList{text("yy_desc"), text("yy_desc_e")};
    // Shading follows ws_seq and not the row count, so neighbouring rows with the same number look
    // alike: 2 is shaded, 3 is not, 4 is shaded again.
    ppReport1->Component<ReportShape>(QStringLiteral("ppShade"))->Visible = q.FieldByName(QStringLiteral("ws_seq"))->AsInteger() % 2 == 0;
}

// The counts of the printed rows: QNs, styles, senders and reasons.
void Tfrmgaievents::summaryBeforePrint()
{
    QVariantList values;
    // Stamp and filter are built the same way as for the print rows, and both count queries take
    // the same values.
    const QString filter = filterClause(values);
    Query3->OpenWith(gaisum_sql::sql("eventQns").arg(filter), values);
    // Here the number of QNs is the number of rows returned. It must be taken before Query3 is
    // opened again, because the next query gives one row with the other counts in x1 to x3.
    const int qns = Query3->RecordCount();
    Query3->OpenWith(gaisum_sql::sql("eventCounts").arg(filter), values);
    auto count = [this](const char* f) { return QString::number(Query3->FieldByName(QString::fromLatin1(f))->AsInteger()); };
    auto set = [this](const char* name, const QString& t) { ppReport1->Component<ReportLabel>(QString::fromLatin1(name))->Caption = t; };
    set("ppQnCount", QString::number(qns));
    set("ppStyleCount", count("x1"));
    set("ppSenderCount", count("x2"));
    set("ppReasonCount", count("x3") + QStringLiteral(" reasons"));
    Query3->Close();
}

// Preview: the list's run with the grid's filter; nothing for an empty list.
void Tfrmgaievents::BitBtn3Click()
{
    // There is no valid stamp before the first load or after a reversed period, and so no run to
    // print.
    if (!tm_.isValid()) return;
    QVariantList values;
    const QString filter = filterClause(values);
    // This replaces whatever Query2 held from load(); the report is bound to this data set and
    // prints its rows.
    Query2->OpenWith(gaisum_sql::sql("eventsPrint").arg(filter), values);
    if (Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("tplant"))->IsNull()) return;
    const QString scheme = scheme915() ? QStringLiteral("915") : QStringLiteral("850");
    // The title was left empty in buildReport because the scheme can change while the form lives.
    ppReport1->Component<ReportLabel>(QStringLiteral("ppTitle"))->Caption =
        completed_ ? scheme + QString::fromUtf8(" GAI below index - Event Completed 已完成事項")
                   : scheme + QString::fromUtf8(" GAI below index - Event Incomplete 未完成事項");
    ppReport1->Component<ReportLabel>(QStringLiteral("lblrange"))->Caption =
        completed_ ? QStringLiteral("Happen dd from ") + ui->DateEdit1->Date().toString(QStringLiteral("yyyy/MM/dd")) +
                         QStringLiteral(" to ") + ui->DateEdit2->Date().toString(QStringLiteral("yyyy/MM/dd"))
                   : QString();
    WaitCursor wait;
    ppReport1->Print();
}

void Tfrmgaievents::applySetUp(const GaiEventsSetUp& s)
{
    // The label comes first, since load() picks the procedure from it. A form not yet visible is
    // not loaded here: the open list loads when it is shown, and the completed list waits for OK.
    ui->lbl850->setText(s.scheme);
    setCaption(s.scheme + QStringLiteral(" GAI below index - Event ") + s.kind);
    // the open list, already shown, loads for the scheme just set
    if (s.reload && isVisible() && !completed_)
        guarded(this, [this] { load(); });
}
