/*
 * Fills the mematch table from tblshedule whenever the form is shown, pairing each current row of
 * a line with up to three later rows of that line, then shows and prints the result.
 * ClientDataSet1 holds the fetched notice and feeds both grids and the report through DataSource1.
 * The other three datasets serve buildNotice as outer loop, inner lookup and insert statement.
 * Code that changes mematch has to call reopenNotice afterwards, because the grids show only what
 * was last fetched. The picker opened from here runs its statements through OpenNamed and calls
 * reopenNotice when it closes.
 */
#include "ie/mematch/Tfrmmematch.h"
#include "ui_Tfrmmematch.h"

#include "ie/mematch/Tfrmscxzd.h"
#include "ie/mematch/mematch_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/report/report.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QSplitter>

FormVar<Tfrmmematch> frmmematch;

// Closing the dataset and clearing its parameters first lets one dataset run different statements
// in turn without keeping parameters of the previous one. Pass execute as true for statements that
// return no rows, such as inserts and updates; otherwise the result set stays open for the caller
// to read and close.
void OpenNamed(ClientDataSet& ds, const QString& sql, const QList<QPair<QString, QVariant>>& params, bool execute)
{
    ds.Close();
    ds.params().Clear();
    ds.CommandText = sql;
    for (const auto& [name, value] : params) {
        FieldType t = FieldType::String;
        // The parameter type follows the type held by the variant: an int binds as Integer, a
        // QDate as Date, and everything else, an untyped empty QVariant included, as String. A
        // null date therefore has to be passed as a null variant of type QDate if it is to bind as
        // Date.
        switch (value.typeId()) {
        case QMetaType::Int: t = FieldType::Integer; break;
        case QMetaType::QDate: t = FieldType::Date; break;
        default: break;
        }
        ds.params().CreateParam(t, name).setValue(value);
    }
    if (execute)
        ds.Execute();
    else
        ds.Open();
}

Tfrmmematch::Tfrmmematch(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmmematch)
{
    ui->setupUi(this);
    // Only the statement text is set here; the rows are first read when FormShow rebuilds the
    // notice.
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1", mematch_sql::sql("notice"));
    ClientDataSet2 = FormKit::dataSet(this, "ClientDataSet2");
    ClientDataSet3 = FormKit::dataSet(this, "ClientDataSet3");
    ClientDataSet4 = FormKit::dataSet(this, "ClientDataSet4");
    DataSource1 = FormKit::dataSource(this, "DataSource1", ClientDataSet1);
    DBGridEh1 = new DataGrid(ui->Splitter1);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh2 = new DataGrid(ui->Splitter1);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    ui->Splitter1->addWidget(DBGridEh1);
    ui->Splitter1->addWidget(DBGridEh2);
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->beginUpdate();
    DBGridEh1->addColumn(QStringLiteral("pline"), QStringLiteral("TBS Line"), 60);
    // This list describes both grids. The second loop appends "1" to each field name, so j_no
    // becomes j_no1 and qty becomes qty1, which matches the follower columns of mematch. A column
    // added here needs such a twin in the table.
    const struct { const char* f; const char* t; int w; } cur[] = {
        {"j_no", "Project", 90}, {"j2_job", "Job", 70}, {"artno", "Artcle", 100}, {"qty", "Qty", 60},
        {"ksrq", "Start Date", 80}, {"wcrq", "Due Date", 80}};
    for (const auto& c : cur)
        DBGridEh1->addColumn(QLatin1String(c.f), QStringLiteral("Current|") + QLatin1String(c.t), c.w);
    DBGridEh1->endUpdate();
    DBGridEh2->setDataSource(DataSource1);
    DBGridEh2->setAllowDelete(false);
    DBGridEh2->beginUpdate();
    for (const auto& c : cur)
        DBGridEh2->addColumn(QLatin1String(c.f) + QLatin1Char('1'), QStringLiteral("Future|") + QLatin1String(c.t), c.w)
            .setReadOnly(true);
    // The remarks are the one column open to editing: the first grid is read-only as a whole, and
    // the other columns of this grid are read-only one by one.
    DBGridEh2->addColumn(QStringLiteral("bz"), QStringLiteral("Remarks"), 160);
    DBGridEh2->endUpdate();
    buildReport();
    connectClicks(this, {
        {ui->BitBtn1, &Tfrmmematch::BitBtn1Click},
        {ui->BitBtn2, &Tfrmmematch::BitBtn2Click},
        {ui->BitBtn3, &Tfrmmematch::BitBtn3Click},
        {ui->BitBtn4, &Tfrmmematch::BitBtn4Click},
    });
    connect(ui->BitBtn5, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmmematch::~Tfrmmematch() { delete ui; }

void Tfrmmematch::FormShow()
{
    buildNotice();
}

void Tfrmmematch::reopenNotice()
{
    ClientDataSet1->Close();
    ClientDataSet1->OpenWith(mematch_sql::sql("notice"));
}

// Works in two nested reads: for each current row it looks up the followers, then writes one
// mematch row per follower. The displayed dataset is closed at the start and reopened only after
// the commit, so a step that throws leaves it closed.
void Tfrmmematch::buildNotice()
{
    WaitCursor wait;
    ClientDataSet1->Close();
    // One unit of work: a failed step leaves the notice as it was.
    DbTransaction tr(ClientDataSet2->database());
    ClientDataSet2->ExecuteWith(mematch_sql::sql("clear"));
    OpenNamed(*ClientDataSet2, mematch_sql::sql("current"), {{QStringLiteral("flag3"), QStringLiteral("1")},
                                                             {QStringLiteral("flag31"), QStringLiteral("2")}});
    struct Slot { QVariant jno, job, art, qty, ks, wc; };
    auto value = [](ClientDataSet& d, const char* f) {
        const Field* fld = d.FieldByName(QLatin1String(f));
        return fld->IsNull() ? QVariant() : fld->Value();
    };
    // An invalid date becomes a null that still has the type QDate, so that OpenNamed binds it as
    // Date and not as String.
    auto date = [](ClientDataSet& d, const char* f) {
        const QDate v = d.FieldByName(QLatin1String(f))->AsDate();
        return v.isValid() ? QVariant(v) : QVariant(QMetaType(QMetaType::QDate));
    };
    for (ClientDataSet2->First(); !ClientDataSet2->Eof(); ClientDataSet2->Next()) {
        ClientDataSet& c = *ClientDataSet2;
        const QVariant noDate(QMetaType(QMetaType::QDate));
        // The slots start out as "no follower": null texts, quantity 0 and typed null dates. A row
        // written from an unfilled slot thus has a null j_no1, which is what the picker's
        // openFollower statement searches for.
        Slot follow[3];
        for (Slot& s : follow)
            s = {QVariant(), QVariant(), QVariant(), 0, noDate, noDate};
        // Followers have a higher seq on the same line. Their flag3 is null or below "1", while
        // the outer statement takes "1" and "2", so a schedule row cannot be both current and
        // follower.
        OpenNamed(*ClientDataSet3, mematch_sql::sql("following"),
                  {{QStringLiteral("flag3"), QStringLiteral("1")},
                   {QStringLiteral("pline"), c.FieldByName(QStringLiteral("pline"))->AsString()},
                   {QStringLiteral("seq"), c.FieldByName(QStringLiteral("seq"))->AsInteger()}});
        int filled = 0;
        ClientDataSet& f = *ClientDataSet3;
        // Takes at most three followers in seq order. A blank j_no in first or second place ends
        // the list: with A, blank, C only A is kept.
        for (f.First(); !f.Eof() && filled < 3; f.Next()) {
            if (filled == 0 && f.FieldByName(QStringLiteral("j_no"))->AsString().isEmpty())
                break;
            if (filled == 1 && f.FieldByName(QStringLiteral("j_no"))->AsString().isEmpty())
                break;
            Slot& s = follow[filled++];
            s = {value(f, "j_no"), value(f, "j2_job"), value(f, "artno"), f.FieldByName(QStringLiteral("scqty"))->AsInteger(),
                 date(f, "cfksrq"), date(f, "cfwcrq")};
        }
        ClientDataSet3->Close();
        // A current row without followers still gets one row, so it does not vanish from the
        // notice. With three followers it gets three rows, which repeat the current columns and
        // differ in the follower columns.
        const int rows = std::max(filled, 1);
        for (int k = 0; k < rows; ++k) {
            const Slot& s = follow[k];
            OpenNamed(*ClientDataSet4, mematch_sql::sql("insert"),
                      {{QStringLiteral("pline"), value(c, "pline")}, {QStringLiteral("j_no"), value(c, "j_no")},
                       {QStringLiteral("j2_job"), value(c, "j2_job")}, {QStringLiteral("artno"), value(c, "artno")},
                       {QStringLiteral("qty"), c.FieldByName(QStringLiteral("scqty"))->AsInteger()},
                       {QStringLiteral("ksrq"), date(c, "cfksrq")}, {QStringLiteral("wcrq"), date(c, "cfwcrq")},
                       {QStringLiteral("j_no1"), s.jno}, {QStringLiteral("j2_job1"), s.job},
                       {QStringLiteral("artno1"), s.art}, {QStringLiteral("qty1"), s.qty},
                       {QStringLiteral("ksrq1"), s.ks}, {QStringLiteral("wcrq1"), s.wc}},
                      true);
        }
        QApplication::processEvents();
    }
    ClientDataSet2->Close();
    tr.commit();
    reopenNotice();
}

void Tfrmmematch::BitBtn3Click()
{
    // The dataset can be closed here, since buildNotice closes it before its first statement and
    // reopens it last.
    if (!ClientDataSet1->Active() || ClientDataSet1->IsEmpty())
        return;
    if (MessageBox(QStringLiteral("要全部移除嗎?"), QStringLiteral("提示信息"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    ClientDataSet2->ExecuteWith(mematch_sql::sql("clear"));
    reopenNotice();
}

// The picker is created on demand and tested for each time, because it asks to be freed when it
// closes. The mode travels as the text of its Label2, found by object name, and the picker
// compares it with "xk" and "jh"; those strings have to agree in both forms. Calling this while
// the picker is open switches its mode.
void Tfrmmematch::openPicker(const QString& mode)
{
    if (!frmscxzd) {
        frmscxzd = new Tfrmscxzd(nullptr);
        FormHost::ownBy(frmscxzd.get(), this);   // freed with the notice
    }
    frmscxzd->findChild<QLabel*>(QStringLiteral("Label2"))->setText(mode);
    frmscxzd->show();
}

void Tfrmmematch::BitBtn1Click() { openPicker(QStringLiteral("xk")); }
void Tfrmmematch::BitBtn2Click() { openPicker(QStringLiteral("jh")); }

void Tfrmmematch::BitBtn4Click()
{
    WaitCursor wait;
    if (!ClientDataSet1->Active())
        return;
    // Posts a remark still being edited, so that it is part of the printed rows. The check for an
    // open dataset has to come before this.
    FormKit::postRow(*ClientDataSet1);
    if (ClientDataSet1->IsEmpty())
        return;
    ppReport1->Print();
}

// Called once from the constructor, after DataSource1 exists, because the pipeline is bound to it
// here.
void Tfrmmematch::buildReport()
{
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->Orientation = QPageLayout::Landscape;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSource(DataSource1);
    r->setPipeline(pipe);
    ReportBand* h = r->Header();
    ReportLabel* t = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("PPC通知機修部准備設備配合將開貨的生產線"), 0, 0, 284, 8);
    t->Font.setPointSize(14);
    t->Alignment = TextAlign::Center;
    t->AutoSize = false;
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("頁碼:"), 244, 9, 10, 4);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 254, 9, 30, 4);
    pg->VarType = ReportSystemVariable::PageNoDesc;
    pg->DisplayFormat = QStringLiteral("%1/%2");
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("拉名"), 0, 18, 16, 4);
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("現生產情況"), 16, 14, 118, 4)->Alignment = TextAlign::Center;
    h->addLabel(QStringLiteral("ppLabel5"), QStringLiteral("將開貨的安排"), 134, 14, 118, 4)->Alignment = TextAlign::Center;
    const struct { const char* title; const char* field; double w; const char* fmt; } cols[] = {
        {"工程號", "J_no", 24, nullptr}, {"製單號", "J2_job", 20, nullptr}, {"款號", "Artno", 26, nullptr},
        {"數量", "Qty", 16, "#,0;-#,0"}, {"開貨日", "Ksrq", 16, "yy/m/d"}, {"完成日", "Wcrq", 16, "yy/m/d"}};
    // x runs across the page as columns are added. The line name takes 0 to 16 and each half is
    // 24+20+26+16+16+16 = 118 wide, so the halves start at 16 and 134, just where the two group
    // headings stand. The remarks get the rest, from 252 to 284. Changing a width means moving
    // those headings too.
    double x = 16;
    int n = 0;
    for (int half = 0; half < 2; ++half)
        for (const auto& c : cols) {
            const QString field = QLatin1String(c.field) + (half ? QStringLiteral("1") : QString());
            h->addLabel(QStringLiteral("ppTitle%1").arg(n), QString::fromUtf8(c.title), x, 18, c.w, 4);
            // n goes up only here, after the title has used it, so a title and its field share a
            // number, and numbering runs on through the second half to keep the names unique.
            ReportDBText* d = r->Detail()->addDBText(QStringLiteral("ppDBText%1").arg(n++), field, x, 0, c.w, 4,
                                                     c.fmt ? QString::fromUtf8(c.fmt) : QString());
            // A format that starts with '#' marks the quantity, which is right-aligned; the date
            // formats start with 'y' and keep the default.
            if (c.fmt && QLatin1String(c.fmt).startsWith(QLatin1Char('#')))
                d->Alignment = TextAlign::Right;
            x += c.w;
        }
    h->addLabel(QStringLiteral("ppLabel6"), QStringLiteral("備註"), x, 18, 284 - x, 4);
    r->Detail()->addDBText(QStringLiteral("ppDBTextPline"), QStringLiteral("Pline"), 0, 0, 16, 4);
    r->Detail()->addDBText(QStringLiteral("ppDBTextBz"), QStringLiteral("Bz"), x, 0, 284 - x, 4);
    h->Height = 23;
    r->Detail()->Height = 5;
    r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("pline"));
    r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("j2_job"));
    // The groups break on line and job but take no height, so they add no blank space between
    // rows.
    for (ReportGroup* g : r->Groups()) {
        g->Header()->Height = 0;
        g->Footer()->Height = 0;
    }
    ReportBand* f = r->Footer();
    f->addLabel(QStringLiteral("ppLabel7"), QStringLiteral("PPC發通知時間:"), 0, 1, 30, 4);
    auto* d = f->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 30, 1, 40, 4);
    d->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    f->Height = 6;
}
