/*
 * Shows the board's rows in a banded grid and in a plain grid beneath it, both built from one
 * column table and bound to the same source, so edits land in the board's own rows and are saved
 * by the board. open() applies the user's rights before the caller's own set-up runs. The waiting
 * sheet and the printed mark both take their filter from boardCriteria(), which reads the board
 * afresh at each click, so the two follow the same conditions.
 */
#include "board/qnside/Tfrmwl_pb.h"
#include "ui_Tfrmwl_pb.h"

#include "app/rights/rights.h"
#include "board/qnops/qnops.h"
#include "board/qnside/qnside.h"
#include "board/qnside/qnside_sql.h"
#include "board/worksheet/worksheetclauses.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

#include <QCheckBox>

FormVar<Tfrmwl_pb> frmwl_pb;

namespace {

// Band path of each column; a column without a caption of its own shows its band alone.
struct WlColumn {
    const char* field;
    // A bar separates the band from the caption beneath it.
    const char* path;
    const char* right;   // editable with this right; nullptr: read-only
    // Hides the whole band, so a hidden column needs a band of its own.
    bool hidden = false;
};
// A zero-width space: the caption is not empty, yet nothing is seen.
const QString kNoCaption = QStringLiteral("\u200B");
// The order here is the column order of both grids. The zero-width space after the second percent
// sign under "Items standby" keeps its path distinct from the first while the two captions look
// alike.
const WlColumn kColumns[] = {
    {"tplant", "Fty", nullptr},
    {"tshop", "Ws", nullptr},
    {"pline", "Line", nullptr},
    {"j_no", "Proj#", nullptr},
    {"cwono1", "QN#", nullptr},
    {"cwo", "WO-\nsuffix", nullptr, true},
    {"rwo", "RWO-\nsuffix", nullptr, true},
    {"fccs", "QN-\nsuffix", nullptr, true},
    {"acol", "ERP\nClr\ncode", nullptr},
    {"scqty", "QN\nQty", nullptr},
    {"cfksrq", "Sewing\nstart dd", nullptr},
    {"wl_jhdt", "Items standby|Plan\n-ning", "rpmc"},
    {"wl_jhp", "Items standby|%", "rpmc"},
    {"wl_wc", "Items standby|Finish\n-ed", "rpmc"},
    {"wl_wcp", "Items standby|%\u200B", "rpmc"},
    {"cstyle", "Cust Style", nullptr},
    {"fyfs", "Sample approval|Type", "rpmc"},
    {"jhrs", "Sample approval|Where\nmake it?", "rpmc"},
    {"pb_jhdt", "Sample approval|Plan\n-ning", "rpmc"},
    {"lbl_sdt", "Sample approval|Appr\n-oval", "rpmc"},
    {"lbl_adt", "Sample approval|In-\nhand?", "rpmc"},
    {"khzl1", "Prdn\nkick-off\ncommand", "rkh"},
    {"prtwo", "Printed\nWO", nullptr},
    {"item_fm", "Full\n/Maj", nullptr},
    {"item_dt", "Spec.\nitems\nstand\n-by", nullptr, true},
};
// Must match the path of prtwo in kColumns exactly, since applyRights finds the band by this text.
const QString kPrintedBand = QStringLiteral("Printed\nWO");

// "Fty" becomes "Fty|" followed by the invisible caption, while "Items standby|%" already has two
// parts and is returned unchanged.
QString pathOf(const WlColumn& c)
{
    const QString p = QString::fromUtf8(c.path);
    return p.contains(QLatin1Char('|')) ? p : p + QLatin1Char('|') + kNoCaption;
}

bool isFlag(const char* field)
{
    // The names are compared by content, as equal literals need not share one address.
    for (const char* f : {"wl_wc", "khzl1", "prtwo"})
        if (qstrcmp(f, field) == 0) return true;
    return false;
}

} // namespace

Tfrmwl_pb::Tfrmwl_pb(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmwl_pb)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    ClientDataSet3 = FormKit::dataSet(this, "ClientDataSet3");
    BandedView& v = *ui->cxView1;
    std::vector<BandPath> paths;
    for (const WlColumn& c : kColumns) paths.push_back({QString::fromLatin1(c.field), pathOf(c), -1, false});
    // The banded columns must exist before the loop below, which uses the result of findColumn for
    // both grids directly.
    v.addBandPaths(paths);
    for (const WlColumn& c : kColumns) {
        // The part before the first bar names the band; a path without a bar, such as that of cwo,
        // is taken whole.
        if (c.hidden) v.setBandVisible(QString::fromUtf8(c.path).section(QLatin1Char('|'), 0, 0), false);
        DataGrid& plain = *ui->DBGridEh1;
        plain.addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.path));
        for (DataGrid* g : {static_cast<DataGrid*>(&v), &plain}) {
            GridColumn& col = *g->findColumn(QString::fromLatin1(c.field));
            if (isFlag(c.field)) col.setCheckBox(true);
            // Columns without a right stay read-only, as applyRights skips them; the others are
            // settled there on each opening.
            col.setReadOnly(c.right == nullptr);
        }
    }
    v.column(QStringLiteral("fccs")).setFooterType(FooterType::Count);
    v.column(QStringLiteral("scqty")).setFooterType(FooterType::Sum);
    v.column(QStringLiteral("scqty")).setFooterFormat(QStringLiteral("#0"));
    v.setShowFooter(true);
    // The rows belong to the board, so neither grid may add any.
    for (DataGrid* g : {static_cast<DataGrid*>(&v), ui->DBGridEh1}) g->setExistingRowsOnly();
    ui->DBGridEh1->setVisible(false);   // lies under the banded grid
    FormKit::wire(this, {{"BitBtn1", &Tfrmwl_pb::BitBtn1Click},
                         {"BitBtn2", &Tfrmwl_pb::BitBtn2Click},
                         {"BitBtn4", &Tfrmwl_pb::BitBtn4Click},
                         {"BitBtn5", &Tfrmwl_pb::BitBtn5Click},
                         {"BitBtn13", &Tfrmwl_pb::BitBtn13Click}});
    FormKit::wireClose(this, "BitBtn3");
    // Each entry gives the component, the property and the text in English and Chinese; the empty
    // name stands for the form itself.
    qnops::translate(this, {
        {QString(), QStringLiteral("windowTitle"),
         {QStringLiteral("Items standby, sample approval & Prdn kick off command"), QString::fromUtf8("物料齊備、批辦及開產指令")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("Save"), QString::fromUtf8("保存")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("QN Approval"), QString::fromUtf8("數頁確認")}},
        {QStringLiteral("BitBtn4"), QStringLiteral("text"), {QStringLiteral("Waiting for approval"), QString::fromUtf8("等待確認")}},
        {QStringLiteral("BitBtn5"), QStringLiteral("text"), {QStringLiteral("Printed"), QString::fromUtf8("已列印")}},
        {QStringLiteral("BitBtn13"), QStringLiteral("text"), {QStringLiteral("Export"), QString::fromUtf8("匯出")}},
        {QStringLiteral("BitBtn3"), QStringLiteral("text"), {QStringLiteral("Exit"), QString::fromUtf8("退出")}},
    });
}

Tfrmwl_pb::~Tfrmwl_pb() { delete ui; }

void Tfrmwl_pb::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmwl_pb::qnBound()
{
    for (DataGrid* g : {static_cast<DataGrid*>(ui->cxView1), ui->DBGridEh1}) g->setDataSource(board()->rowsSource());
}

TForm* Tfrmwl_pb::open(const OpenOptions& o, const std::function<void(TForm&)>& setUp)
{
    // Asked before a form is made; nullptr tells the caller that nothing was opened.
    if (!FormRegistry::mayOpen(QStringLiteral("Tfrmwl_pb"))) return nullptr;
    return OpenForm<Tfrmwl_pb>(frmwl_pb, o, [&](Tfrmwl_pb& f) {
        // The rights go first, so whatever setUp changes is not overwritten by them.
        f.applyRights();
        if (setUp) setUp(f);
    });
}

// The user's rights to the columns and buttons, read on every opening.
void Tfrmwl_pb::applyRights()
{
    // The order matters: index 0 is rpmc and index 1 is rkh, as the choice in the loop expects.
    // Each right is asked for once, not per column.
    const bool rights[] = {HasRight(QStringLiteral("rpmc"), *ClientDataSet1), HasRight(QStringLiteral("rkh"), *ClientDataSet1)};
    const bool printing = HasRight(QStringLiteral("r_prtwo"), *ClientDataSet1);
    for (const WlColumn& c : kColumns) {
        if (!c.right) continue;
        // Every right other than rpmc is read as rkh, so a third name in kColumns would need its
        // own case here.
        const bool editable = rights[qstrcmp(c.right, "rpmc") == 0 ? 0 : 1];
        for (DataGrid* g : {static_cast<DataGrid*>(ui->cxView1), ui->DBGridEh1})
            g->findColumn(QString::fromLatin1(c.field))->setReadOnly(!editable);
    }
    ui->BitBtn4->setVisible(printing);
    ui->BitBtn5->setVisible(printing);
    // The same right hides the whole band in the banded grid but the single column in the plain
    // one.
    ui->cxView1->setBandVisible(kPrintedBand, printing);
    ui->DBGridEh1->column(QStringLiteral("prtwo")).setVisible(printing);
}

void Tfrmwl_pb::BitBtn1Click()
{
    if (BoardContext* b = board()) b->saveEdits();
}

void Tfrmwl_pb::BitBtn2Click()
{
    ShowMessage(HasRight(QStringLiteral("r_qnqr"), *ClientDataSet1) ? QStringLiteral("此數頁已確認!")
                                                                    : QStringLiteral("沒有權限確認數頁!"));
}

// Builds the board's filter as a condition text and the values that belong to it; callers must
// pass the two on together. Without a board it returns false and leaves both outputs untouched.
bool Tfrmwl_pb::boardCriteria(QString* text, QVariantList* values)
{
    BoardContext* b = board();
    if (!b) return false;
    const WorksheetCriteria c = b->criteria();
    WorksheetClauses w(c);
    w.add({WsClause::Line, WsClause::Project, WsClause::Workshop, WsClause::CustStyle});
    // An empty factory, ALL and CN add no condition here; another one limits the rows to its
    // tplant.
    if (!c.factory.isEmpty() && c.factory != QLatin1String("ALL") && c.factory != QLatin1String("CN"))
        w.value(QStringLiteral("tplant="), c.factory);
    w.add({WsClause::Division, WsClause::CustClass, WsClause::Product, WsClause::ProductCode, WsClause::ImpactCode,
           WsClause::Colour, WsClause::WorkOrder, WsClause::LbProcess, WsClause::Plc, WsClause::Stream});
    if (c.withoutCu) w.fixed(QStringLiteral("flag4 in ('A') and tshop not in ('NSB','RSB','PPW')"));
    if (b->shippedOnly()) w.fixed(QStringLiteral("yzh=1"));
    w.add({WsClause::ToArrangeFinished, WsClause::MergedFinished, WsClause::Season, WsClause::NotExchangeLines,
           WsClause::StartFrom, WsClause::StartTo, WsClause::ProjectProcess});
    // Keeps rows where rqxc is negative and below qrxc, or positive and above it; in the second
    // case a qrxc of zero or less also needs an rqxc of at least 15. So -3 against 2 passes, 10
    // against 4 passes, 10 against 0 fails and 15 against 0 passes. Equal values fail, and
    // workshop PPW is left out throughout.
    if (c.st3Limit)
        w.fixed(QStringLiteral("((rqxc<qrxc and rqxc<0) or (rqxc>qrxc and rqxc>0 and ((rqxc>=15 and qrxc<=0) or "
                               "(qrxc>0)))) and tshop not in ('PPW')"));
    w.add(WsClause::LockedDiff);
    *text = w.text();
    *values = w.values();
    return true;
}

// The QNs whose kick-off is given and whose work order is not printed, on the sign-for sheet.
void Tfrmwl_pb::BitBtn4Click()
{
    WaitCursor wait;
    QString criteria;
    QVariantList values;
    if (!boardCriteria(&criteria, &values)) return;
    ClientDataSet3->Close();
    // The condition text goes into the statement, while the values travel separately as
    // parameters.
    ClientDataSet3->OpenWith(qnside_sql::sql("waitingSheet").arg(criteria), values);
    // With nothing waiting, no sheet is printed and no message appears.
    if (ClientDataSet3->IsEmpty()) return;
    printSheet();
}

// Needs ClientDataSet3 open with the waiting rows, as BitBtn4Click leaves it. The report is built
// anew on each call, and it and its pipeline last only until the method returns.
void Tfrmwl_pb::printSheet()
{
    // The board's start-date range as its criteria hold it; an empty bound
    // prints as the zero date, as the sheet always has.
    const WorksheetCriteria c = board() ? board()->criteria() : WorksheetCriteria{};
    auto day = [](const QDate& d) { return (d.isValid() ? d : ZeroDate::date).toString(QStringLiteral("yyyy-MM-dd")); };
    Report r(this, QStringLiteral("ppReport1"));
    DataPipeline pipeline(&r, QStringLiteral("ppDBPipeline1"));
    pipeline.setDataSet(ClientDataSet3);
    r.setPipeline(&pipeline);
    r.PaperSize = QPageSize::A4;
    r.Orientation = QPageLayout::Portrait;
    r.setMargins(6.35);
    r.OnPreviewFormCreate = [](ReportPreviewForm& f) {
        f.setWindowState(f.windowState() | Qt::WindowMaximized);
        f.setZoomPercent(100);
    };
    ReportBand* t = r.Title();
    t->Height = 22;
    auto* title = t->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("車間制單簽收確認表"), 0, 0, r.contentWidth(), 9);
    title->Alignment = TextAlign::Center;
    title->Font.setPointSize(16);
    title->Font.setBold(true);
    t->addLabel(QStringLiteral("dtperiod001"), day(c.startFrom) + QStringLiteral(" ~ ") + day(c.startTo), 0, 12, 80, 5);
    t->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("打印日期 "), 130, 12, 18, 5);
    auto* printed = t->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 148, 12, 40, 5);
    printed->VarType = ReportSystemVariable::PrintDate;
    printed->DisplayFormat = QStringLiteral("yyyy-MM-dd");

    // Seven columns are bound to fields; the last two have none and are left to be filled in by
    // hand. The widths add up to 192, within the 197.3 that an A4 width of 210 leaves after two
    // margins of 6.35.
    const BandColumns cols({{QStringLiteral("tshop"), 14, QString(), false},
                            {QStringLiteral("pline"), 16, QString(), false},
                            {QStringLiteral("j_no"), 28, QString(), false},
                            {QStringLiteral("cstyle"), 30, QString(), false},
                            {QStringLiteral("j2_job"), 18, QString(), false},
                            {QStringLiteral("acol"), 12, QString(), false},
                            {QStringLiteral("scqty"), 14, QStringLiteral("#0"), true},
                            {QString(), 36, QString(), false},
                            {QString(), 24, QString(), false}},
                           r.contentWidth());
    // Runs parallel to the columns above and is indexed by their count, so a new column needs its
    // heading at the same position.
    const char* headings[] = {"車間", "拉名", "工程號", "款號", "制單", "顏色", "數量", "簽名確認", "簽收日期"};
    ColumnLook look;
    // With a band height of 9, a top of 2 and a text height of 5 leave 2 free below the text.
    look.top = 2;
    look.height = 5;
    look.pointSize = 9;
    ReportBand* h = r.Header();
    ReportBand* d = r.Detail();
    h->Height = 9;
    d->Height = 9;
    for (size_t i = 0; i < cols.size(); ++i) {
        for (ReportBand* band : {h, d}) {
            // The boxes are as high as their bands, so the rows join into one ruled table. The
            // band letter and the index keep the names apart, as in hBox0 and dBox0.
            auto* box = band->add<ReportShape>(QStringLiteral("%1Box%2").arg(band == h ? QLatin1String("h") : QLatin1String("d")).arg(i),
                                               cols.left(i), 0, cols.width(i), 9);
            box->PenWidthMm = 0.2;
        }
        cols.addLabel(h, i, QStringLiteral("hLabel%1").arg(i), QString::fromUtf8(headings[i]), 2, look, TextAlign::Center);
        // The signature and date columns get a box and a heading but no text, which leaves their
        // cells blank.
        if (!cols.column(i).field.isEmpty()) cols.addText(d, i, QStringLiteral("dbText%1").arg(i), look);
    }
    r.Print();
}

// The listed QNs marked printed, then the board reloaded.
void Tfrmwl_pb::BitBtn5Click()
{
    WaitCursor wait;
    // An answer other than Yes ends here, before anything is marked.
    if (MessageBox(QStringLiteral("確定已完成列印？"), QStringLiteral("提示信息"), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    QString criteria;
    QVariantList values;
    // The criteria are read at this click, not kept from the printing, so the marking follows the
    // filter as it stands now.
    if (!boardCriteria(&criteria, &values)) return;
    try {
        ClientDataSet1->ExecuteWith(qnside_sql::sql("markPrinted").arg(criteria), values);
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
    // Runs after a failed update as well, so the board is reloaded in either case.
    if (BoardContext* b = board()) b->reloadQn(b->currentQn());
}

void Tfrmwl_pb::BitBtn13Click()
{
    // The banded grid is the one exported, not the plain one beneath it.
    ExportDataGrid(this, ui->cxView1, QStringLiteral("Export"), QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("xlsx"));
}
