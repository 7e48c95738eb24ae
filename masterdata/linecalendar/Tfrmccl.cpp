/*
 * Edits the seven stoppage hours of the current calendar's day and prints them on one page. The
 * edits are bound to the calendar's DataSource1, so the dialog keeps no values itself: saving and
 * printing both post the row of week52. The kCodes table ties together the edits, the columns and
 * the report labels, while the report is laid out once in the constructor and gets its captions at
 * each print.
 */
#include "masterdata/linecalendar/Tfrmccl.h"
#include "ui_Tfrmccl.h"

#include "app/language/silang.h"
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmccl> frmccl;

// The position counts: entry 0 feeds DBEdit1 and entry 6 feeds DBEdit7. The column can't be
// derived from the code, as "2e" is stored in cur_kh3 and "2f" in g2, so look it up here.
const Tfrmccl::Code Tfrmccl::kCodes[7] = {
    {"2a", "a2", "2a = 待料 - 裁割部供應裁片或模杯中斷"},
    {"2b", "b2", "2b = 待料 - 倉庫供應副料中斷"},
    {"2c", "c2", "2c = 待料 - 供應商不如期交貨"},
    {"2d", "d2", "2d = 生產資料出錯"},
    {"2e", "cur_kh3", "2e = 特殊會"},
    {"2f", "g2", "2f = 品質問題 - 物料 (包括裁片, 模杯和副料) 質量出錯"},
    {"2g", "h2", "2g = 其它"},
};

Tfrmccl::Tfrmccl(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmccl)
{
    ui->setupUi(this);
    auto* lang = new TsiLang(this);
    lang->followMainWindow();
    FormKit::wire(this, {{"BitBtn1", &Tfrmccl::BitBtn1Click}, {"BitBtn2", &Tfrmccl::BitBtn2Click},
                         {"BitBtn3", &Tfrmccl::BitBtn3Click}});
    // Built here because BitBtn2Click() finds its labels by name and expects them to exist.
    buildReport();
}

Tfrmccl::~Tfrmccl()
{
    delete ui;
}

Tfrmccl* Tfrmccl::openFor(Tfrmcurrcal* calendar)
{
    if (!calendar)
        return nullptr;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    Tfrmccl* f = OpenForm(frmccl, o);
    // Ties the dialog to the calendar whose row it edits; calendar_, being a QPointer, also turns
    // null if that calendar is destroyed.
    FormHost::ownBy(f, calendar);
    f->calendar_ = calendar;
    for (int i = 0; i < 7; ++i) {
        // Looked up by object name and used at once, so the form has to keep edits named DBEdit1
        // to DBEdit7.
        auto* e = f->findChild<DBEdit*>(QStringLiteral("DBEdit%1").arg(i + 1));
        e->setDataSource(calendar->DataSource1);
        e->setDataField(QLatin1String(kCodes[i].column));
    }
    return f;
}

void Tfrmccl::BitBtn1Click()
{
    // Posts the calendar's whole row, including changes typed into the grid, not just the seven
    // codes.
    if (calendar_)
        FormKit::postRow(*calendar_->week52);
}

void Tfrmccl::BitBtn3Click()
{
    Close();
}

void Tfrmccl::buildReport()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    ppReport1->PaperSize = QPageSize::A4;
    ppReport1->DocumentTitle = QStringLiteral("Consolidated 5 lost elements of Line on-hold time");
    ReportBand* h = ppReport1->Header();
    // The whole page is laid out in the header, with no rows behind it, which is why the detail
    // band gets height 0 at the end.
    h->Height = 120;
    auto label = [&](const QString& name, const QString& caption, double l, double t, double w, double pt = 10,
                     bool bold = false) {
        auto* x = h->add<ReportLabel>(name, l, t, w, 6);
        x->Caption = caption;
        x->Font.setPointSizeF(pt);
        x->Font.setBold(bold);
        return x;
    };
    label(QStringLiteral("ppLabel1"), QStringLiteral("Consolidated 5 lost elements of Line on-hold time"), 10, 5, 180, 14, true);
    label(QStringLiteral("fty"), QString(), 10, 20, 45);
    label(QStringLiteral("ws"), QString(), 55, 20, 45);
    label(QStringLiteral("line"), QString(), 100, 20, 45);
    label(QStringLiteral("dt"), QString(), 145, 20, 45);
    for (int i = 0; i < 7; ++i) {
        // Rows are 7 apart and 6 high: "v2a" starts at 32 and "v2g" at 32 + 6 * 7 = 74, ending at
        // 80, inside the header's 120. An added code needs a row here and the loop limits raised.
        label(QStringLiteral("v%1").arg(QLatin1String(kCodes[i].code)), QString(), 10, 32 + i * 7, 40);
        label(QStringLiteral("legend%1").arg(i + 1), QString::fromUtf8(kCodes[i].legend), 55, 32 + i * 7, 140);
    }
    ppReport1->Detail()->Height = 0;
}

void Tfrmccl::BitBtn2Click()
{
    if (!calendar_)
        return;
    ClientDataSet& d = *calendar_->week52;
    // Posted before reading, so the page shows hours just typed. With no open calendar row there
    // is nothing to print and the method ends.
    FormKit::postRow(d);
    if (!d.Active() || d.IsEmpty())
        return;
    auto set = [&](const QString& name, const QString& caption) {
        ppReport1->Component<ReportLabel>(name)->Caption = caption;
    };
    set(QStringLiteral("fty"), QStringLiteral("Factory: ") + d.FieldByName(QStringLiteral("tplant"))->AsString());
    set(QStringLiteral("ws"), QStringLiteral("Workshop: ") + d.FieldByName(QStringLiteral("tshop"))->AsString());
    set(QStringLiteral("line"), QStringLiteral("Line: ") + d.FieldByName(QStringLiteral("line"))->AsString());
    set(QStringLiteral("dt"), QStringLiteral("Date: ") + FormatDateTime(QStringLiteral("yyyy/MM/dd"), d.FieldByName(QStringLiteral("date1"))->AsDate()));
    // Each value goes to the label named after its code: 1.5 in column a2 puts "2a: 1.5" into
    // label v2a.
    for (const Code& c : kCodes)
        set(QStringLiteral("v%1").arg(QLatin1String(c.code)),
            QLatin1String(c.code) + QStringLiteral(": ")
                + FormatFloat(QStringLiteral("0.0"), d.FieldByName(QLatin1String(c.column))->AsFloat()));
    ppReport1->Print();
}
