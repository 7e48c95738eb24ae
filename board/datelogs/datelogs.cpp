/*
 * Shows and prints the two date-change logs of the QN. A reason window loads the log rows of the
 * board's current QN when shown, lets only the reason column be edited, and sends each posted row
 * on at once through AfterPost. The holders are separate forms that carry a dataset and a report;
 * printLog loads a whole log into one and prints it, whatever QN the board stands on. Each pair
 * shares a base class, with a Kind record or a start flag choosing the log.
 */
#include "board/datelogs/datelogs.h"

#include "board/datelogs/datelogs_sql.h"
#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmmem> frmmem;
FormVar<Tfrmmem1> frmmem1;
FormVar<Tfrmtblmem> frmtblmem;
FormVar<Tfrmtblmem1> frmtblmem1;

struct TDateLogWindow::Kind {
    const char* caption;
    const SqlText& rows;
    struct Column {
        const char* field;
        const char* title;
        int width;
        bool editable;
    };
    // In display order, left to right, as the constructor adds them to the grid.
    std::vector<Column> columns;
    const char* reason;   // the editable field
};

namespace datelogs_cpp {

// Declared ahead because the window constructors stand before the definitions. Each returns a
// function-local static, so the reference that a window keeps in k_ stays valid for the whole
// program.
const TDateLogWindow::Kind& exftyKind();
const TDateLogWindow::Kind& startKind();

// The board's current QN, when the board is open with rows.
bool boardQn(QString& pline, int& seq)
{
    // No open board and a board without a current QN both end as a null QnRef. In that case pline
    // and seq are left untouched.
    const BoardContext* b = OpenBoardContext();
    const QnRef q = b ? b->currentQn() : QnRef();
    if (q.isNull()) return false;
    pline = q.line;
    seq = q.seq;
    return true;
}

// Tests the same three fields that the constructor sets as KeyFields; change both together.
bool hasKey(ClientDataSet& ds)
{
    for (const char* f : {"pline", "seq", "dt"})
        if (ds.FieldByName(QString::fromLatin1(f))->IsNull()) return false;
    return true;
}

} // namespace datelogs_cpp

TDateLogWindow::TDateLogWindow(const Kind& kind, QWidget* parent) : TForm(parent, FormStyle::Normal), k_(kind)
{
    setCaption(QString::fromUtf8(k_.caption));
    setFont(QFont(QStringLiteral("Noto Sans CJK TC"), 9));
    resize(520, 360);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", ClientDataSet1);
    // ChangeCount and ApplyUpdates work from this change log.
    ClientDataSet1->LogChanges = true;
    ClientDataSet1->KeyFields = {QStringLiteral("pline"), QStringLiteral("seq"), QStringLiteral("dt")};
    auto* lay = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    lay->addWidget(DBGridEh1);
    for (const Kind::Column& c : k_.columns) {
        GridColumn& col = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), c.width);
        // The pale yellow marks the columns that can't be edited; in both logs that leaves only
        // the reason.
        if (!c.editable) {
            col.setReadOnly(true);
            col.setColor(QColor(250, 253, 179));
        }
    }
    DBGridEh1->setAllowEdit(true);
    // The grid lets the user start a row, but it has no columns for pline and seq and its dt
    // column is read-only. A row begun there thus has no key, and BeforePost drops it.
    DBGridEh1->setAllowInsert(true);
    DBGridEh1->setAllowAppend(true);
    DBGridEh1->setAllowDelete(false);
    DBGridEh1->setDataSource(DataSource1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* const names[][2] = {{"BitBtn1", "保存"}, {"BitBtn3", "打印"}, {"BitBtn2", "退出"}};
    for (const auto& n : names) {
        auto* b = new QPushButton(QString::fromUtf8(n[1]), this);
        b->setObjectName(QString::fromLatin1(n[0]));
        buttons->addWidget(b);
    }
    lay->addLayout(buttons);
    FormKit::wire(this, {{"BitBtn1", &TDateLogWindow::BitBtn1Click},
                         {"BitBtn2", &TDateLogWindow::BitBtn2Click},
                         {"BitBtn3", &TDateLogWindow::BitBtn3Click}});
    // Only rows that carry a time take a reason.
    DBGridEh1->OnKeyPress = [this](DataGrid&, QChar& key) {
        // Replacing the key with a null character swallows the keystroke. The empty set is tested
        // first, so dt is read only when there is a row.
        if (ClientDataSet1->IsEmpty() || ClientDataSet1->FieldByName(QStringLiteral("dt"))->IsNull()) key = QChar();
    };
    // A row without its QN key and time is not a log entry: it is dropped, never sent.
    ClientDataSet1->BeforePost = [](ClientDataSet& ds) {
        // Cancel discards the row, and the throw then leaves the running Post, so that AfterPost
        // and its ApplyUpdates are not reached.
        if (!datelogs_cpp::hasKey(ds)) {
            ds.Cancel();
            throw ClientDataSet::Abort{};
        }
    };
    ClientDataSet1->AfterPost = [this](ClientDataSet&) { ClientDataSet1AfterPost(); };
}

void TDateLogWindow::FormShow()
{
    QString pline;
    int seq = 0;
    // The set is closed and its parameters rebuilt at each show, because the window is only hidden
    // on closing and may come back for another QN. Clearing them first keeps the two from being
    // added twice.
    ClientDataSet1->Close();
    ClientDataSet1->params().Clear();
    ClientDataSet1->params().CreateParam(FieldType::String, QStringLiteral("pline"));
    ClientDataSet1->params().CreateParam(FieldType::Integer, QStringLiteral("seq"));
    ClientDataSet1->CommandText = k_.rows;
    // Without a current QN the set stays closed and the window comes up without rows; no query is
    // sent with an empty key.
    if (!datelogs_cpp::boardQn(pline, seq)) return;
    ClientDataSet1->params().ParamByName(QStringLiteral("pline")).setAsString(pline);
    ClientDataSet1->params().ParamByName(QStringLiteral("seq")).setAsInteger(seq);
    ClientDataSet1->Open();
}

// Sends the row as soon as it is posted, so a reason doesn't wait for the save button.
void TDateLogWindow::ClientDataSet1AfterPost()
{
    if (ClientDataSet1->ChangeCount() > 0) ClientDataSet1->ApplyUpdates(0);
}

void TDateLogWindow::BitBtn1Click()
{
    if (ClientDataSet1->State() == DataSetState::Edit) ClientDataSet1->Post();
    // A successful Post has already applied its row through AfterPost. This second check sends
    // what is still in the change log, for instance after an earlier update that did not go
    // through.
    if (ClientDataSet1->ChangeCount() > 0) ClientDataSet1->ApplyUpdates(0);
}

void TDateLogWindow::BitBtn2Click() { Close(); }

void TDateLogWindow::BitBtn3Click()
{
    if (ClientDataSet1->State() == DataSetState::Edit) ClientDataSet1->Post();
}

void TDateLogWindow::FormClose(CloseAction& action)
{
    // Posts a reason still being edited, which also applies it, since hiding the window would
    // otherwise leave it unsaved. Hide keeps the form and its dataset for the next show.
    if (ClientDataSet1->State() == DataSetState::Edit) ClientDataSet1->Post();
    action = CloseAction::Hide;
}

Tfrmmem::Tfrmmem(QWidget* parent) : TDateLogWindow(datelogs_cpp::exftyKind(), parent) { setObjectName(QStringLiteral("frmmem")); }

Tfrmmem1::Tfrmmem1(QWidget* parent) : TDateLogWindow(datelogs_cpp::startKind(), parent) { setObjectName(QStringLiteral("frmmem1")); }

namespace datelogs_cpp {

const TDateLogWindow::Kind& exftyKind()
{
    static const TDateLogWindow::Kind k{"原因(修訂離廠日期)", datelogs_sql::sql("exftyRows"),
                                        {{"dt", "時間", 91, false}, {"usr", "用戶", 63, false}, {"mem", "原因", 226, true}},
                                        "mem"};
    return k;
}

const TDateLogWindow::Kind& startKind()
{
    static const TDateLogWindow::Kind k{"開貨期修改記錄", datelogs_sql::sql("startRows"),
                                        {{"okhrq", "确定開貨日期", 46, false},
                                         {"nkhrq", "調整車縫開始日期", 44, false},
                                         {"ckts", "遲開差距(天)", 30, false},
                                         {"dt", "時間", 78, false},
                                         {"yy", "原因", 239, true}},
                                        "yy"};
    return k;
}

QFont arial(double pt, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

} // namespace datelogs_cpp

// ---- report holders -------------------------------------------------------------

TDateLogHolder::TDateLogHolder(bool start, QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    using datelogs_cpp::arial;
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", ClientDataSet1);
    ppBDEPipeline1 = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    ppBDEPipeline1->setDataSource(DataSource1);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report* r = ppReport1;
    r->setMargins(6.35);
    r->setPipeline(ppBDEPipeline1);
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.showMaximized();
        p.setZoomPercent(100);
    };
    ReportBand* h = r->Header();
    h->Height = 22;
    auto* title = h->addLabel(QStringLiteral("ppLabel1"), start ? QStringLiteral("車縫開始日期記錄") : QStringLiteral("修訂離廠日期記錄"),
                              75.671, 0, 70, 8);
    title->Font = arial(16, true);
    auto* frame = h->add<ReportShape>(QStringLiteral("ppShape1"), 2.91, 10.848, 192.617, 9.79);
    frame->BrushColor = Qt::transparent;
    struct C {
        double at;
        const char* head;
        const char* field;
    };
    // Both logs use the same ten positions, and the first five columns and the time are the same
    // too. They differ in the two dates, in the eighth column (days late or user) and in the
    // reason field. A line break in a heading splits it into two memo lines.
    const std::vector<C> cols =
        start ? std::vector<C>{{4.233, "拉名", "Pline"}, {12.435, "工程號", "J_no"}, {29.633, "製單", "J2_job"},
                               {41.54, "款號", "Artno"}, {72.231, "色號", "Acol"}, {80.963, "計劃車縫\n開始日期", "Okhrq"},
                               {98.69, "修訂車縫\n開始日期", "Nkhrq"}, {115.888, "遲開\n(天)", "Ckts"},
                               {129.911, "時間", "Dt"}, {156.369, "原因", "Yy"}}
              : std::vector<C>{{4.233, "拉名", "Pline"}, {12.435, "工程號", "J_no"}, {29.633, "製單", "J2_job"},
                               {41.54, "款號", "Artno"}, {72.231, "色號", "Acol"}, {80.963, "要求離廠\n日期", "Yqlcrq"},
                               {98.69, "修訂離廠\n日期", "Qrlcrq"}, {115.888, "用戶", "Usr"}, {129.911, "時間", "Dt"},
                               {156.369, "原因", "Mem"}};
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    for (size_t i = 0; i < cols.size(); ++i) {
        // A column reaches to 0.5 before the next one, and the last ends against 196. The first is
        // 12.435 - 4.233 - 0.5 = 7.702 wide, the tenth 196 - 156.369 - 0.5 = 39.131.
        const double next = i + 1 < cols.size() ? cols[i + 1].at : 196;
        // Top 11.2 and height 9 end at 20.2, inside the frame drawn from 10.848 to 20.638; a
        // taller heading needs a taller frame and header band.
        auto* m = h->add<ReportMemo>(QStringLiteral("ppHead%1").arg(i + 1), cols[i].at, 11.2, next - cols[i].at - 0.5, 9);
        m->Lines = QString::fromUtf8(cols[i].head).split(QLatin1Char('\n'));
        m->Font = arial(8, true);
        // The day count is set right-aligned and starts slightly further in, at 116.152. Its width
        // is still reckoned from 115.888, which gives 13.523, so it ends at 129.675, just short of
        // the time column at 129.911.
        const bool gap = QLatin1String(cols[i].field) == QLatin1String("Ckts");
        auto* t = d->addDBText(QStringLiteral("ppDBText%1").arg(i + 1), QString::fromLatin1(cols[i].field),
                               gap ? 116.152 : cols[i].at, 0.5, next - cols[i].at - 0.5, 4);
        t->Font = arial(8, false);
        if (gap) t->Alignment = TextAlign::Right;
    }
}

Tfrmtblmem::Tfrmtblmem(QWidget* parent) : TDateLogHolder(false, parent) { setObjectName(QStringLiteral("frmtblmem")); }

Tfrmtblmem1::Tfrmtblmem1(QWidget* parent) : TDateLogHolder(true, parent) { setObjectName(QStringLiteral("frmtblmem1")); }

namespace DateLogs {

// Only the reason windows are registered by name; the report holders are made by printLog when
// first needed.
void registerForms()
{
    RegisterForm(QStringLiteral("Tfrmmem"), frmmem, {{FormOwner::MainWindow, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmmem1"), frmmem1, {{FormOwner::MainWindow, ShowAs::Show}});
}

namespace {
// Prints a whole log through its holder, which belongs to the board.
template <class H>
void printLog(Tworksheet1& board, FormVar<H>& var, const SqlText& sql)
{
    WaitCursor wait;
    // The holder is built at the first print and reused afterwards, so its report layout is set up
    // only once.
    if (!var) {
        auto* h = new H(nullptr);
        h->hide();
        // The holder has no parent widget, so this connection is what ends its life with the
        // board. With the holder as receiver, Qt drops the connection by itself if the holder goes
        // first.
        QObject::connect(&board, &QObject::destroyed, h, &QObject::deleteLater);
        var = h;
    }
    H* h = var.get();
    // Closing and reopening reads the log afresh for each print. The parameters are cleared
    // because these statements are run without a QN key.
    h->ClientDataSet1->Close();
    h->ClientDataSet1->params().Clear();
    h->ClientDataSet1->CommandText = sql;
    h->ClientDataSet1->Open();
    h->ppReport1->Print();
}
} // namespace

void N1Click(Tworksheet1& board) { printLog(board, frmtblmem, datelogs_sql::sql("exftyLog")); }

void N2Click(Tworksheet1& board) { printLog(board, frmtblmem1, datelogs_sql::sql("startLog")); }

void wireBoard(Tworksheet1& board)
{
    // The menu actions hold a plain pointer to the board, so they must not outlive it.
    Tworksheet1* b = &board;
    board.addItem("N1", QStringLiteral("Print Plan Ex-fty Date Records"), [b] { N1Click(*b); }, {}, false);
    board.addItem("N2", QStringLiteral("Print Start Sewing Records"), [b] { N2Click(*b); }, {}, false);
}

} // namespace DateLogs
