/*
 * Lays out a landscape report in code and prints the rows of a Tfrmmatch with it. The constructor
 * builds the header, a detail line and a closing note once; one column list places both the titles
 * and the data texts, which keeps them aligned. The print method creates the form if frmprintmatch
 * is empty, then connects the pipeline to the owner's tblmatch, picks the style field, fills the
 * header labels and prints.
 */
#include "board/orderforms/Tfrmprintmatch.h"

#include "board/orderforms/Tfrmmatch.h"
#include "board/orderforms/orderforms.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"

FormVar<Tfrmprintmatch> frmprintmatch;

namespace {

// AutoSize is off so that the label keeps the width it is given; otherwise the caption could not
// be centred over the columns it spans.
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
    // The pipeline has no dataset yet; print supplies it before the report runs.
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
    // The grid's columns in the grid's order, with their titles; the group
    // and document headings span their columns.
    const QString date = QStringLiteral("MM-dd");
    auto c = [](const QString& field, double width, const QString& format = QString()) {
        return BandColumn{field, width, format, false};
    };
    // Entry i of titles heads entry i of cols, so a column added to one list needs its partner at
    // the same place in the other. The style column has to remain the fifth, because it is fetched
    // by number below.
    std::vector<BandColumn> cols{c("pline", 9), c("flag1", 4), c("j_no", 16), c("j2_job", 11), c("artno", 16),
                                 c("acol", 6), c("cfksrq", 8, date)};
    QStringList titles{QStringLiteral("拉名"), QStringLiteral("標識"), QStringLiteral("工程號"), QStringLiteral("制單"),
                       QStringLiteral("款號"), QStringLiteral("色碼"), QStringLiteral("車縫\n開始\n日期")};
    struct Span {
        QString name, caption;
        size_t first, count;
    };
    std::vector<Span> spans;
    const double w = 4.2;
    for (const orderforms::Group& g : orderforms::kGroups) {
        const QString k = QString::number(g.n);
        // Recorded before the group's columns are added, so cols.size() is the index of its first
        // column. The first group starts at 7, after the seven leading columns; if its n is 1, its
        // six columns take 7 to 12. The sixth is the cutting date added below for groups 1 and 2.
        spans.push_back({QStringLiteral("ppLabelG") + k, QString::fromUtf8(g.name), cols.size(), g.n <= 2 ? 6u : 5u});
        cols.insert(cols.end(), {c(QStringLiteral("wl%1t").arg(k), w), c(QStringLiteral("wl%1d").arg(k), w, date),
                                 c(QStringLiteral("wlf%1").arg(k), w), c(QStringLiteral("wl%1").arg(k), w, date),
                                 c(QStringLiteral("wl%1xc").arg(k), w)});
        titles << QStringLiteral("配產天數") << QStringLiteral("計划入倉日期") << QStringLiteral("標識")
               << QStringLiteral("實際入倉日期") << QStringLiteral("相差天數");
        if (g.n <= 2) {
            cols.push_back(c(g.n == 1 ? QStringLiteral("kcrq") : QStringLiteral("kcrq1"), w, date));
            titles << QStringLiteral("開裁日期");
        }
    }
    // The 7 has to equal the number of document columns in the loop that follows.
    spans.push_back({QStringLiteral("ppLabelDocs"), QStringLiteral("產前資料"), cols.size(), 7});
    for (auto [f, t] : {std::pair{"khb", "開貨辦"}, {"zy", "紙樣"}, {"zd", "制單"}, {"ccb", "尺寸表"}, {"gcb", "工程表"},
                        {"bzzl", "包裝資料"}, {"khzl", "開裁指令"}}) {
        cols.push_back(c(QString::fromLatin1(f), 4));
        titles << QString::fromUtf8(t);
    }
    const BandColumns band(cols);
    ColumnLook look;
    look.pointSize = 5;
    ColumnLook head = look;
    head.height = 8;
    for (size_t i = 0; i < band.size(); ++i) {
        // Names count from 1, so index 4 becomes ppLabelC5 and ppDBText5. The titles start at 26
        // and are 8 high, which fills the header's height of 34; the group captions at 21 are 4
        // high and end above them.
        ReportLabel* l = band.addLabel(h, i, QStringLiteral("ppLabelC%1").arg(i + 1), titles[int(i)], 26, head,
                                       TextAlign::Center);
        l->WordWrap = true;
        l->AutoSize = false;
        band.addText(d, i, QStringLiteral("ppDBText%1").arg(i + 1), look);
    }
    for (const Span& sp : spans) {
        // The width runs from the left edge of the first column to the right edge of the last.
        // Five columns of 4.2 standing edge to edge give 21.
        const double left = band.left(sp.first);
        title(h, sp.name, sp.caption, left, 21, band.left(sp.first + sp.count - 1) + band.width(sp.first + sp.count - 1) - left);
    }
    // Kept because print switches this column between the article number and the customer's style.
    ppLabelStyle = r.Component<ReportLabel>(QStringLiteral("ppLabelC5"));
    ppDBTextStyle = r.Component<ReportDBText>(QStringLiteral("ppDBText5"));
    ReportBand* s = r.Summary();
    s->Height = 6;
    s->addLabel(QStringLiteral("ppLabelNote"), QStringLiteral("( * 計划入倉日期 = 採購單訂下之附運日期加運輸時限 * )"), 0, 1, 150);
}

void Tfrmprintmatch::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmprintmatch::print(Tfrmmatch& owner, bool customerStyle, const QString& project, const QString& line)
{
    if (!frmprintmatch) {
        auto* f = new Tfrmprintmatch(&owner);
        // A widget with a parent is otherwise shown inside that parent; the flag makes it a window
        // of its own.
        f->setWindowFlag(Qt::Window);
        frmprintmatch = f;
    }
    Tfrmprintmatch& f = *frmprintmatch;
    // The form is reused, so these settings are made again on every call; otherwise the previous
    // print's values would remain. The style caption and its field must change together.
    f.ppDBPipeline1->setDataSet(owner.tblmatch);
    f.ppLabelStyle->Caption = customerStyle ? QStringLiteral("客戶款號") : QStringLiteral("款號");
    f.ppDBTextStyle->DataField = customerStyle ? QStringLiteral("cstyle") : QStringLiteral("artno");
    f.ppLabelRange1->Caption.clear();
    f.ppLabelRange2->Caption.clear();
    f.ppLabelProject->Caption = project;
    f.ppLabelLine->Caption = line;
    f.ppReport1->Print();
}
