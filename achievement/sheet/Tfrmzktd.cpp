/*
 * Shows and edits the ledger days of one QN in a grid built from a fixed column table. The
 * constructor creates the data sets, the grid and the row rules, then hooks opening and posting of
 * Query1 so that the footers follow the rows. One footer part is summed from the loaded rows, the
 * other is queried from the server for the current line and seq. Query3 is shared by the rights
 * check, the footers and the save, so each use closes it before the next begins. The text of
 * lbl850 decides which queries and caption apply.
 */
#include "achievement/sheet/Tfrmzktd.h"
#include "ui_Tfrmzktd.h"

#include "achievement/ledger/ledgerrow.h"
#include "achievement/sheet/sheet_sql.h"
#include "achievement/sheet/sheetprint.h"
#include "app/flag/flagopen.h"
#include "app/rights/rights.h"
#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

FormVar<Tfrmzktd> frmzktd;

namespace {

// Bits that are combined per column: Ro | Total is a read-only column with a sum. Total fills
// footer row 1 and Avg footer row 0.
enum ColFlag : unsigned {
    Ro = 1,        // read-only
    Hidden = 2,
    Total = 4,     // summed in the second footer row
    Avg = 8,       // averaged in the first footer row
    Button = 16,   // cell button
};

// The place of an entry in the table is its grid column number. Footers and title clicks address
// columns by that number, so inserting or moving an entry means changing those numbers too.
struct SheetCol {
    const char* field;
    const char* english;   // nullptr: the design title stays
    const char* design;
    const char* format;
    unsigned flags;
};

// The 35 columns, by position.
const SheetCol kSheetCols[] = {
    {"DATE1", "", "縫合日期|預設", "", Ro | Hidden},
    {"DT1", "Sewing Date|WIP", "縫合日期|進行中", "", 0},
    {"XJS", "Output/Sect (based on 100% eff)", "每節產量(基于100%效率)", "0.00", Ro},
    {"PSECT", "In-line Sect|Def.", "In-line Sect|Def.", "0.00", Ro | Total},
    {"EOT", "In-line Sect|Adj.", "上線總節數|修訂", "0.00", Ro | Total},
    {"CSECT", "In-line Sect|Actual", "上線總節數|實況", "0.00", Total | Button},
    {"LFLAG1", "Loss Sect|PLC", "損耗節數|段学", "0.0", Ro},
    {"SHJS", "Loss Sect| ", "損耗節數| ", "0.00", Ro | Total},
    {"FLAGS", "1st Sect Start Time|Code", "第一節開始時間|代码", "", Ro},
    {"LST", "1st Sect Start Time| ", "第一節開始時間| ", "", Ro},
    {"KSJS", "1st Sect Start Time| ", "第一節開始時間| ", "0.0", Ro},
    {"LST1", "Last Sect End Time| ", "最後一節結束時間| ", "", Ro},
    {"KSJS1", "Last Sect End Time| ", "最後一節結束時間| ", "0.0", Ro},
    {"ZKTD", "Performance|Loss Sect", "實況|損耗節數", "0.00", Ro | Total},
    {"SCLHJS", "Performance|Behind Sect", "實況|落後節數", "0.00", Ro | Total},
    {"QYJS", "Performance|Advanced Sect", "實況|前移節數", "0.00", Ro | Total},
    {"AWF", "Direct WF (AL Ws)|Def", "直接性工人(AL工場)|預設", "0.00", Ro | Avg},
    {"TRS", "Direct WF (AL Ws)|Def", "直接性工人(AL工場)|預設", "0.00", Hidden | Avg},
    {"SGT", "Direct WF (AL Ws)|Def", "直接性工人(AL工場)|預設", "0.00", Hidden},
    {"GZW", "Direct WF (AL Ws)|Def", "直接性工人(AL工場)|預設", "0.00", Hidden},
    {"SJRS1", "Direct WF (AL Ws)|Def", "直接性工人(AL工場)|預設", "0.00", Hidden | Button},
    {"SJRS2", "Direct WF (AL Ws)|Def", "直接性工人(AL工場)|預設", "0.00", Hidden | Button},
    {"ALRS", "Direct WF (AL Ws)|Actual", "直接性工人(AL工場)|實況", "0.00", Ro | Button},
    {"SJYC", nullptr, "Current|Machine Qty", "0.00", Hidden | Button},
    {"PQTY", "Output (Index)|As at Date|Plan|Def.", "產量(標桿數)|當天|安排|預設", "0.00", Ro | Total},
    {"PRJ1", "Output (Index)|As at Date|Plan|Adj.", "產量(標桿數)|當天|安排|修訂", "0.00", Ro | Total},
    {"AQTY", "Output (Index)|As at Date|Actual", "產量(標桿數)|當天|實況", "0.00", Total | Button},
    {"AQTY1", nullptr, "Current O/P|Chase back", "0.00", Hidden | Button | Total},
    {"DIFF", nullptr, "Current O/P|Total", "0.00", Hidden | Ro | Total},
    {"ZHJS", nullptr, "Chase Time Sect Hr|Chase back", "0.00", Hidden | Total},
    {"CEOT", nullptr, "Chase Time Sect Hr|Used", "0.00", Hidden | Total},
    {"DBXL", nullptr, "Chase Time Sect Hr|Eff %", "0.00", Hidden | Ro},
    {"EFF1", "Line Eff|Plan", "拉效率(集體)|安排", "0.00", Ro},
    {"PEFF", "Line Eff|Adj.", "拉效率(集體)|修訂", "0.00", Hidden | Ro},
    {"EFF2", "Line Eff|Actual", "拉效率(集體)|實況", "0.00", Ro},
};
constexpr int kSheetColCount = int(std::size(kSheetCols));

// An empty value shows as 0.00, the same text the footers get when no rows are loaded.
QString fmt2(const QVariant& v) { return v.isNull() ? QStringLiteral("0.00") : FormatFloat(QStringLiteral("#0.00"), v.toDouble()); }

} // namespace

Tfrmzktd::Tfrmzktd(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmzktd"));
    baseCaption_ = QStringLiteral("QN goal achievement indicator(Sewing Workshop) - Ledger Sheet");
    setCaption(baseCaption_);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    ROQuery1 = FormKit::dataSet(this, "ROQuery1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Keeps the rows in sewing date order whatever order the query delivers.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("dt1"));
    Query1->setIndexName(QStringLiteral("idx1"));

    ui = new Ui::Tfrmzktd;
    ui->setupUi(this);
    lbl850 = ui->lbl850;
    DBTexts[0] = nullptr;
    DBText* texts[] = {ui->DBText1, ui->DBText2, ui->DBText3, ui->DBText4, ui->DBText5, ui->DBText6, ui->DBText7, ui->DBText8};
    // "Cust Style:" FLAG6 CSTYLE; "QN#:" J2_JOB " - " RWO; "Line:" Pline; "Project:" J_no; "QN Qty:" Scqty " - " FCCS
    const char* const fields[] = {"FLAG6", "CSTYLE", "J2_JOB", "RWO", "Pline", "J_no", "Scqty", "FCCS"};
    // Pairs each header text with its field by position, so both arrays must keep the same order
    // and length. The index starts at 1 to match the widget names.
    for (int i = 1; i <= 8; ++i) {
        DBTexts[i] = texts[i - 1];
        DBTexts[i]->setDataField(QString::fromLatin1(fields[i - 1]));
    }
    DBGridEh1 = ui->DBGridEh1;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn3 = ui->BitBtn3;

    buildGrid();
    // The rules and the save of a ledger row, on the sheet's rows.
    rules = new LedgerRow(Query1, LedgerRow::Form::Sheet, this);
    // Assigning the event replaces its handler, so the one already there is kept and called first.
    // The hooks are set after LedgerRow has been given Query1, so a handler it installed still
    // runs, and it runs before the footers are computed.
    auto afterOpen = Query1->AfterOpen;
    Query1->AfterOpen = [this, afterOpen](ClientDataSet& d) {
        if (afterOpen) afterOpen(d);
        for (const char* n : {"ksjs"})
            if (Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral("0.0;;'");
        for (const char* n : {"dbxl", "csect"})
            if (Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral("0.00;;'");
        refreshFooters();
    };
    auto afterPost = Query1->AfterPost;
    // A posted row asks for the saved variant of the footer queries, unlike an open or a showing.
    Query1->AfterPost = [this, afterPost](ClientDataSet& d) {
        if (afterPost) afterPost(d);
        refreshFooters(true);
    };
    buildKeys();
    wireButtons();

    FormKit::wire(this, {{"BitBtn1", &Tfrmzktd::BitBtn1Click}, {"BitBtn2", &Tfrmzktd::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

// The Ui object is a plain struct that Qt's parent ownership does not cover, so it is deleted
// here; the widgets themselves belong to the form.
Tfrmzktd::~Tfrmzktd() { delete ui; }

// Adds the columns in table order, which makes grid index i the entry i of kSheetCols. Titles
// start in the design language and are replaced by applyTitles when the form is shown.
void Tfrmzktd::buildGrid()
{
    DataGrid* g = DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setFooterRowCount(2);
    g->setShowFooter(true);
    g->beginUpdate();
    for (int i = 0; i < kSheetColCount; ++i) {
        const SheetCol& c = kSheetCols[i];
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.design), 64);
        col.setReadOnly(c.flags & Ro);
        col.setVisible(!(c.flags & Hidden));
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
        if (c.flags & Button) col.setEditButton(true);
        col.setFooterType(FooterType::None);
    }
    g->column(1).key = true;   // the sewing date shows whole
    g->column(1).setFooterValue(0, QStringLiteral("W/Ave:"));
    g->column(1).setFooterValue(1, QStringLiteral("Total:"));
    // Together these cells read "*  Not apply to KB". None of the four columns carries Total, so
    // refreshFooters leaves the words in place.
    const std::pair<int, const char*> fixed[] = {{17, "*  Not"}, {20, "apply"}, {21, "to"}, {22, "KB"}};
    for (const auto& [i, t] : fixed) g->column(i).setFooterValue(1, QString::fromLatin1(t));
    g->endUpdate();
    g->OnTitleClick = [this](DataGrid&, GridColumn& c) { guarded(this, [&] { titleClick(c.index()); }); };
}

// The mode is read from the label on every call, so the label text has to be set before the form
// is shown or rows are opened. Any other text selects the 915 queries.
bool Tfrmzktd::spe() const { return lbl850->text() == QLatin1String("SPE"); }
QString Tfrmzktd::line() const { return Query1->FieldByName(QStringLiteral("pline"))->AsString(); }
int Tfrmzktd::seq() const { return Query1->FieldByName(QStringLiteral("seq"))->AsInteger(); }

// Runs at each showing, so a changed interface language takes effect the next time the form is
// shown. A column without an English title keeps its design title in both cases.
void Tfrmzktd::applyTitles()
{
    const bool english = CurrentSession().interfaceLanguage == QLatin1String("English");
    for (int i = 0; i < kSheetColCount; ++i) {
        const SheetCol& c = kSheetCols[i];
        DBGridEh1->column(i).setTitle(english && c.english ? QString::fromUtf8(c.english) : QString::fromUtf8(c.design));
    }
}

void Tfrmzktd::FormShow()
{
    applyTitles();
    Query3->OpenWith(sheet_sql::sql("rdt1"), {CurrentUserId()});
    // No rights row counts as no right, which leaves the sewing date read-only.
    const bool rdt1 = !Query3->IsEmpty() && Query3->Fields(0)->AsBoolean();
    Query3->Close();
    DBGridEh1->column(1).setReadOnly(!rdt1);
    // The footers are computed again here because the rows may have been opened before the mode
    // label was set.
    refreshFooters();
    // one mode suffix, whatever the number of showings
    setCaption(baseCaption_ + (spe() ? QStringLiteral(" - AL") : QStringLiteral(" - E Ws")));
}

// Fills the footers in two passes: sums and plain averages from the rows in memory, then the
// weighted averages and the chase-back efficiency from the server. It opens Query3, so no caller
// may hold a result open in it.
void Tfrmzktd::refreshFooters(bool afterSave)
{
    DataGrid* g = DBGridEh1;
    g->beginUpdate();
    // Totals of the loaded rows and the two averaged columns.
    for (int i = 0; i < kSheetColCount; ++i) {
        const SheetCol& c = kSheetCols[i];
        if (!(c.flags & (Total | Avg))) continue;
        GridColumn& col = g->column(i);
        double sum = 0;
        int n = 0;
        if (Query1->Active()) {
            Field* f = Query1->FindField(col.fieldName());
            // A column whose field is not in the result gets -1, which stops the loop at once and
            // leaves a sum of 0.
            const int fi = f ? f->Index() : -1;
            for (int r = 0; fi >= 0 && r < Query1->RecordCount(); ++r) {
                const QVariant v = Query1->valueAt(r, fi);
                // Empty cells do not count towards the average: 10, empty and 14 give 12, not 8.
                if (v.isNull()) continue;
                sum += v.toDouble();
                ++n;
            }
        }
        if (c.flags & Total)
            col.setFooterValue(1, FormatFloat(i == 3 || i == 4 ? QStringLiteral("0.0") : QStringLiteral("0.00"), sum));
        if (c.flags & Avg) col.setFooterValue(0, FormatFloat(QStringLiteral("0.00"), n ? sum / n : 0.0));
    }
    // line() and seq() read the current row, so the server part needs at least one row.
    if (Query1->Active() && !Query1->IsEmpty()) {
        const QVariantList key = {line(), seq()};
        const bool al = spe();
        // After a save one averages query serves both modes; otherwise the mode picks it.
        const SqlText& avg = afterSave ? sheet_sql::sql("savedAverages")
                                       : (al ? sheet_sql::sql("averages850") : sheet_sql::sql("averages915"));
        Query3->OpenWith(avg, key);
        // An empty s1 is taken as having no averages at all, and then every figure below shows
        // 0.00.
        const bool none = Query3->IsEmpty() || Query3->FieldByName(QStringLiteral("s1"))->IsNull();
        auto v = [this, none](const char* n) { return none ? QVariant() : Query3->FieldByName(QString::fromLatin1(n))->Value(); };
        g->column(20).setFooterValue(0, fmt2(v("s1")));
        g->column(21).setFooterValue(0, fmt2(v("s2")));
        g->column(22).setFooterValue(0, fmt2(v("s3")));
        g->column(23).setFooterValue(0, fmt2(v("s4")));
        g->column(32).setFooterValue(0, fmt2(v("s5")));
        g->column(33).setFooterValue(0, fmt2(v("s7")));
        // The last efficiency column takes s8 in SPE mode and s6 otherwise; the columns before it
        // use the same names in both modes.
        g->column(34).setFooterValue(0, fmt2(al ? v("s8") : v("s6")));
        Query3->Close();
        // chase-back efficiency
        const SqlText& chase = afterSave ? sheet_sql::sql("savedChase")
                                         : (al ? sheet_sql::sql("chase850") : sheet_sql::sql("chase915"));
        Query3->OpenWith(chase, key);
        const QVariant s = Query3->IsEmpty() ? QVariant()
                                              : Query3->FieldByName(QString::fromLatin1(al ? "s2" : "s1"))->Value();
        Query3->Close();
        // Without averages the chase-back figure is also shown as 0.00, even if its query returned
        // a value.
        g->column(31).setFooterValue(0, none ? QStringLiteral("0.00") : fmt2(s));
    } else {
        // These are exactly the columns filled from the server above, so figures of earlier rows
        // do not linger. A column added there belongs in this list too.
        for (int i : {20, 21, 22, 23, 31, 32, 33, 34}) g->column(i).setFooterValue(0, QStringLiteral("0.00"));
    }
    g->endUpdate();
    g->refreshFooters();
}

// Columns 6 and 8, the two code columns, open the explanation of their flags and never change the
// freezing. Any other title toggles it: clicking column 2 freezes three columns, and the next such
// click, on whichever column, releases them.
void Tfrmzktd::titleClick(int col)
{
    if (col == 6 || col == 8) {
        const bool flag4 = col == 6;
        const QString caption =
            flag4 ? QStringLiteral("標幟 - Arranged phase of line eff as at date(opt perf)/安排當日段拉效率(制作中表現)")
                  : QStringLiteral("標幟 - QN/SQN Dynamic Process at workshop / 數頁/游數頁動力流程-車間");
        OpenFlagExplanation(flag4 ? 4 : 3, caption, flag4 ? QStringLiteral("r31") : QStringLiteral("r32"));
        return;
    }
    // freeze up to the clicked column, or unfreeze
    DBGridEh1->setFrozenCols(DBGridEh1->frozenCols() > 0 ? 0 : col + 1);
}

void Tfrmzktd::BitBtn1Click()
{
    FormKit::reportSave([this] { return saveSheet(); });
}

// The edited row, then the QN's behind sections; false when there is no row.
bool Tfrmzktd::saveSheet()
{
    // Posting comes first because it can trigger the footer refresh, which uses Query3 itself. It
    // also puts the edited values in place before the behind figures are read.
    FormKit::post(*Query1);
    if (!Query1->Active() || Query1->IsEmpty()) return false;
    // The key is taken once, so the read and the write below address the same QN.
    const QString l = line();
    const int s = seq();
    Query3->OpenWith(sheet_sql::sql("behind"), {l, s});
    // When the query finds nothing, zeros are written over the stored behind figures.
    auto out = [this](const char* n) {
        return Query3->IsEmpty() ? 0.0 : Query3->FieldByName(QString::fromLatin1(n))->AsFloat();
    };
    // The order matches the parameters of writeBehind: six figures, then line and seq.
    const QVariantList values = {out("o_sclhbs"), out("o_sclhlh"), out("o_xlbx"), out("o_ycbx"), out("o_yb"), out("o_wb"), l, s};
    Query3->Close();
    try {
        Query2->ExecuteWith(sheet_sql::sql("writeBehind"), values);
        // An update that matches no row raises no error, so it is tested separately and reported
        // with the same message.
        if (Query2->RowsAffected() == 0) ShowMessage(QStringLiteral("Can not save!"));
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
    return true;
}

void Tfrmzktd::BitBtn2Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    // The row being edited is posted first so that the print includes it.
    FormKit::postRow(*Query1);
    if (!Query1->Active()) return;
    // The print object is made once and reused by later previews.
    if (!print) print = new LedgerSheetPrint(this);
    print->print();
}

void Tfrmzktd::FormClose(CloseAction& action)
{
    // Closing also posts the row being edited, before the base class handles the close.
    guarded(this, [&] { FormKit::postRow(*Query1); });
    TForm::FormClose(action);
}
