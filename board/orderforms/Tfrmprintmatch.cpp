#include "board/orderforms/Tfrmprintmatch.h"

#include "board/orderforms/Tfrmmatch.h"
#include "board/orderforms/orderforms.h"
#include "platform/report/report.h"

FormVar<Tfrmprintmatch> frmprintmatch;

namespace {

ReportLabel* title(ReportBand* b, const QString& name, const QString& text, double x, double y, double w, double h = 4)
{
    ReportLabel* l = b->addLabel(name, text, x, y, w, h);
    l->Font.setPointSize(5);
    l->WordWrap = true;
    l->AutoSize = false;
    l->Alignment = TextAlign::Center;
    return l;
}

} // namespace

Tfrmprintmatch::Tfrmprintmatch(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("生產配合情況(車調表附表)"));
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report& r = *ppReport1;
    r.Orientation = QPageLayout::Landscape;
    r.setPipeline(ppDBPipeline1);
    ReportBand* h = r.Header();
    h->Height = 34;
    auto* t = h->addLabel(QStringLiteral("ppLabelTitle"), QStringLiteral("生產配合情況(車調表附表)"), 90, 0, 110, 8);
    t->Font.setPointSize(14);
    t->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("調整車縫開始日期"), 0, 9, 28);
    ppLabelRange1 = h->addLabel(QStringLiteral("ppLabelRange1"), QString(), 28, 9, 60);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("要求離廠日期"), 90, 9, 22);
    ppLabelRange2 = h->addLabel(QStringLiteral("ppLabelRange2"), QString(), 112, 9, 60);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("工程號/客戶"), 0, 14, 20);
    ppLabelProject = h->addLabel(QStringLiteral("ppLabelProject"), QString(), 20, 14, 40);
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("拉名"), 62, 14, 10);
    ppLabelLine = h->addLabel(QStringLiteral("ppLabelLine"), QString(), 72, 14, 20);
    h->addLabel(QStringLiteral("ppLabel5"), QStringLiteral("Printed On:"), 200, 14, 18);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 218, 14, 30, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy-MM-dd hh:nn");
    h->addLabel(QStringLiteral("ppLabel6"), QStringLiteral("Page:"), 255, 14, 10);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 265, 14, 10, 4);
    page->VarType = ReportSystemVariable::PageNo;

    ReportBand* d = r.Detail();
    d->Height = 4;
    double x = 0;
    int n = 0;
    auto column = [&](const QString& head, const QString& field, double w, const QString& format = QString()) {
        ++n;
        title(h, QStringLiteral("ppLabelC%1").arg(n), head, x, 26, w, 8);
        ReportDBText* v = d->addDBText(QStringLiteral("ppDBText%1").arg(n), field, x, 0, w, 4, format);
        v->Font.setPointSize(5);
        x += w;
        return v;
    };
    const QString date = QStringLiteral("MM-dd");
    column(QStringLiteral("拉名"), QStringLiteral("pline"), 9);
    column(QStringLiteral("標識"), QStringLiteral("flag1"), 4);
    column(QStringLiteral("工程號"), QStringLiteral("j_no"), 16);
    column(QStringLiteral("制單"), QStringLiteral("j2_job"), 11);
    ppDBTextStyle = column(QStringLiteral("款號"), QStringLiteral("artno"), 16);
    ppLabelStyle = r.Component<ReportLabel>(QStringLiteral("ppLabelC%1").arg(n));
    column(QStringLiteral("色碼"), QStringLiteral("acol"), 6);
    column(QStringLiteral("車縫\n開始\n日期"), QStringLiteral("cfksrq"), 8, date);
    for (const orderforms::Group& g : orderforms::kGroups) {
        const QString k = QString::number(g.n);
        title(h, QStringLiteral("ppLabelG%1").arg(k), QString::fromUtf8(g.name), x, 21, (g.n <= 2 ? 6 : 5) * 4.2, 4);
        column(QStringLiteral("配產天數"), QStringLiteral("wl%1t").arg(k), 4.2);
        column(QStringLiteral("計划入倉日期"), QStringLiteral("wl%1d").arg(k), 4.2, date);
        column(QStringLiteral("標識"), QStringLiteral("wlf%1").arg(k), 4.2);
        column(QStringLiteral("實際入倉日期"), QStringLiteral("wl%1").arg(k), 4.2, date);
        column(QStringLiteral("相差天數"), QStringLiteral("wl%1xc").arg(k), 4.2);
        if (g.n <= 2)
            column(QStringLiteral("開裁日期"), g.n == 1 ? QStringLiteral("kcrq") : QStringLiteral("kcrq1"), 4.2, date);
    }
    title(h, QStringLiteral("ppLabelDocs"), QStringLiteral("產前資料"), x, 21, 7 * 4, 4);
    for (auto [f, tt] : {std::pair{"khb", "開貨辦"}, {"zy", "紙樣"}, {"zd", "制單"}, {"ccb", "尺寸表"}, {"gcb", "工程表"},
                         {"bzzl", "包裝資料"}, {"khzl", "開裁指令"}})
        column(QString::fromUtf8(tt), QString::fromLatin1(f), 4);
    ReportBand* s = r.Summary();
    s->Height = 6;
    s->addLabel(QStringLiteral("ppLabelNote"), QStringLiteral("( * 計划入倉日期 = 採購單訂下之附運日期加運輸時限 * )"), 0, 1, 150);
}

void Tfrmprintmatch::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmprintmatch::print(Tfrmmatch& owner, bool customerStyle, const QString& project, const QString& line)
{
    if (!frmprintmatch) {
        auto* f = new Tfrmprintmatch(&owner);
        f->setWindowFlag(Qt::Window);
        frmprintmatch = f;
    }
    Tfrmprintmatch& f = *frmprintmatch;
    f.ppDBPipeline1->setDataSet(owner.tblmatch);
    f.ppLabelStyle->Caption = customerStyle ? QStringLiteral("客戶款號") : QStringLiteral("款號");
    f.ppDBTextStyle->DataField = customerStyle ? QStringLiteral("cstyle") : QStringLiteral("artno");
    f.ppLabelRange1->Caption.clear();
    f.ppLabelRange2->Caption.clear();
    f.ppLabelProject->Caption = project;
    f.ppLabelLine->Caption = line;
    f.ppReport1->Print();
}
