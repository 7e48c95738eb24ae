/*
 * Prints one customer's order totals season by season, with styles, colours, quantities,
 * differences and the pieces out. The constructor fills the choices and builds the report once;
 * the preview button then runs the procedures, checks that the range holds data, opens Query1 for
 * the rows and prints. While printing, a handler on the detail band recolours and reformats the
 * components for the current row. Query3 is shared by the procedures, the description look-ups and
 * the out counts of each row, so a result has to be read before the next call replaces it.
 * Component names tie the builder, the button and the handler together.
 */
#include "analysis/order_summary/Tfrmordersummary2.h"
#include "ui_Tfrmordersummary2.h"

#include "platform/ui/centred.h"
#include "analysis/order_summary/ordsum_sql.h"
#include "analysis/order_summary/seasoncodes.h"
#include "analysis/order_summary/summaryreport.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/colors.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDateTime>

FormVar<Tfrmordersummary2> frmordersummary2;

namespace {
// The sections stand for positive, negative and zero; with two sections a zero uses the first, so
// 1250 prints as "1,250" and 0 as "0".
const QString kCount = QStringLiteral("#,0;-#,0");
const QString kCountNa = QStringLiteral("#,0;-#,0;n.a.");
const QString kCountTba = QStringLiteral("#,0;-#,0;TBA");
const QColor kHeadingFill = TColorToQColor(8953851);
const QColor kYellow = TColorToQColor(TColors::clYellow);
const QColor kGreen = TColorToQColor(TColors::clGreen);
const QColor kRed = TColorToQColor(TColors::clRed);

// The detail's columns, left to right, with their components and display
// formats; the three ORDER OUT labels are filled by the detail handler.
struct Column {
    const char* name;
    const char* field;
    double width;
    const char* format;
    double points;
};
// The order matters: buildReport addresses these entries by index (headings from 4, 7, 10, 13, 14
// and 15, grand total at 12), so an inserted or moved column means changing those numbers too. The
// three entries without a field are looked up as ReportLabel by the detail handler, which writes
// their captions itself.
const Column kOverallColumns[] = {
    {"ppDBText1", "DESCRIPTION", 28, "", 8},
    {"ppDBText2", "DCDT1", 18, "", 8},
    {"ppDBText3", "DCDT2", 18, "", 8},
    {"ppDBText4", "RANGE", 12, "", 8},
    {"x001", "STYLE1", 13, "#,0;-#,0;n.a.", 8},
    {"ppDBText5", "STYLE2", 13, "#,0;-#,0;n.a.", 8},
    {"ppDBText6", "TSTYLE", 13, "#,0;-#,0;n.a.", 9},
    {"x002", "COLOR1", 13, "#,0;-#,0;n.a.", 8},
    {"x003", "COLOR2", 13, "#,0;-#,0;n.a.", 8},
    {"x004", "TCOLOR", 13, "#,0;-#,0;n.a.", 9},
    {"x005", "QTY1", 16, "#,0;-#,0;n.a.", 8},
    {"x0005", "QTY2", 16, "#,0;-#,0;n.a.", 8},
    {"x00005", "TQTY", 16, "#,0;-#,0;n.a.", 9},
    {"x006", "DIFF1", 16, "#,0;-#,0;--", 8},
    {"x007", "DIFF2", 18, "#,0.00;-#,0.00;--", 8},
    {"x009", "", 15, "", 8},
    {"x010", "", 15, "", 8},
    {"x008", "", 15, "", 8},
};

BandColumns columns()
{
    std::vector<BandColumn> list;
    for (const Column& c : kOverallColumns)
        list.push_back({QString::fromLatin1(c.field), c.width, QString::fromLatin1(c.format), true});
    return BandColumns(std::move(list));
}
const BandColumns kPlaces = columns();

// AutoSize is off so that the caption is centred over the whole given width, which callers take
// from the columns underneath.
ReportLabel* heading(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                     const QColor& colour = Qt::black)
{
    auto* l = b->addLabel(name, caption, left, top, width, 4);
    l->AutoSize = false;
    l->Alignment = TextAlign::Center;
    l->Font = QFont(QStringLiteral("Arial"));
    l->Font.setPointSize(8);
    l->Font.setBold(true);
    l->FontColor = colour;
    return l;
}

} // namespace

Tfrmordersummary2::Tfrmordersummary2(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmordersummary2)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query3->KeepPrepared = true;   // the order-out look-up runs per row and pass
    ui->ComboBox3->addItems(ordsum::customerCodes());
    ui->ComboBox3->setEditText(QString());
    ui->ComboBox4->addItems(ordsum::plantCodes());
    ui->ComboBox4->setEditText(QStringLiteral("SL"));
    const QStringList seasons = ordsum::seasonCodes();
    for (QComboBox* box : {ui->ComboBox1, ui->ComboBox2})
        ordsum::setSeasonList(*box, seasons);
    // An empty list gives blank texts here, because value() returns an empty string for an index
    // out of range, -1 included.
    ui->ComboBox1->setEditText(seasons.value(0));
    ui->ComboBox2->setEditText(seasons.value(seasons.size() - 1));
    // what the user picks or types; an opener setting the customer does not
    // change the lists
    for (QComboBox* box : {ui->ComboBox3, ui->ComboBox4})
        ordsum::onUserChange(box, this, [this] { ComboBox4Change(); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmordersummary2::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    // Has to follow the creation of Query1, which the report takes as its data set.
    buildReport();
    centreOnDesktop(this);
}

Tfrmordersummary2::~Tfrmordersummary2() { delete ui; }

void Tfrmordersummary2::FormClose(CloseAction& action) { action = CloseAction::Hide; }

// The plant stays as it was, and the codes come from seasonCodes() without the months flag,
// whichever customer is passed.
void Tfrmordersummary2::preset(const QString& cust)
{
    const QStringList seasons = ordsum::seasonCodes();
    ui->ComboBox3->setEditText(cust);
    ui->ComboBox1->setEditText(seasons.value(0));
    ui->ComboBox2->setEditText(seasons.value(seasons.size() - 1));
}

// Monthly codes for REVA and ZIRI of one plant, season codes otherwise; the
// range becomes the whole list.
void Tfrmordersummary2::ComboBox4Change()
{
    // Runs for a change of customer as well as of plant, since the codes depend on both. REVA with
    // "SL" gets the monthly codes, REVA with "ALL" the season codes; any plant text other than
    // "ALL" counts as one plant, a blank one included.
    const QString cust = ui->ComboBox3->currentText();
    const bool months = (cust == QLatin1String("REVA") || cust == QLatin1String("ZIRI"))
                        && ui->ComboBox4->currentText() != QLatin1String("ALL");
    const QStringList codes = ordsum::seasonCodes(months);
    for (QComboBox* box : {ui->ComboBox1, ui->ComboBox2})
        ordsum::setSeasonList(*box, codes);
    ui->ComboBox1->setEditText(codes.value(0));
    ui->ComboBox2->setEditText(codes.value(codes.size() - 1));
}

// Falls back to the code itself when there is no row or the description is null, so the title
// still names the customer. Replaces whatever Query3 held.
QString Tfrmordersummary2::getcustdesc(const QString& cust)
{
    Query3->OpenWith(ordsum_sql::sql("custDesc"), {cust});
    const Field* cdsc = Query3->IsEmpty() ? nullptr : Query3->FieldByName(QStringLiteral("cdsc"));
    return cdsc && !cdsc->IsNull() ? cdsc->AsString() : cust;
}

// Works like getcustdesc, with the season code as the fallback; BitBtn1Click passes the two
// characters it cuts from each bound.
QString Tfrmordersummary2::getseasondesc(const QString& cust, const QString& season)
{
    Query3->OpenWith(ordsum_sql::sql("seasonDsc"), {cust, season});
    const Field* dsc = Query3->IsEmpty() ? nullptr : Query3->FieldByName(QStringLiteral("dsc"));
    return dsc && !dsc->IsNull() ? dsc->AsString() : season;
}

// Preview: the order-out base refreshed, the customer's overall run made, and
// with "Summary" its seasons of the range printed.
void Tfrmordersummary2::BitBtn1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    // One stamp serves the whole click: genTtl, ttlBounds and ttlRows must get the same value, or
    // the reads would not meet the run just made.
    const QDateTime tm = QDateTime::currentDateTime();
    const QString cust = ui->ComboBox3->currentText();
    const QString plant = ui->ComboBox4->currentText();
    // Only REVA over all plants takes the statement without parameters; another customer with
    // "ALL" still goes through baseOut, with "ALL" passed as the plant.
    if (plant == QLatin1String("ALL") && cust == QLatin1String("REVA"))
        Query3->ExecuteWith(ordsum_sql::sql("baseOutAll"));
    else
        Query3->ExecuteWith(ordsum_sql::sql("baseOut"), {plant, cust});
    // The run is made without a season range; from and to narrow only the reads that follow.
    Query3->ExecuteWith(ordsum_sql::sql("genTtl"), {tm, plant, cust});
    const QString from = ordsum::seasonLong(ui->ComboBox1->currentText());
    const QString to = ordsum::seasonLong(ui->ComboBox2->currentText());
    // This return comes after both procedures, so "Out Summary" still refreshes the base and makes
    // the run, but prints nothing.
    if (ui->xh1->ItemIndex() == 1)   // "Out Summary" has no layout of its own
        return;

    Query4->OpenWith(ordsum_sql::sql("ttlBounds"), {tm, cust, from, to});
    const Field* s1 = Query4->FieldByName(QStringLiteral("s1"));
    const Field* s2 = Query4->FieldByName(QStringLiteral("s2"));
    // Two null bounds mean that the range holds no season of this run; the click ends without a
    // message.
    if (s1->IsNull() && s2->IsNull())
        return;
    // Takes the sixth and seventh characters, so "abcdeXY" gives "XY"; a text of five characters
    // or fewer gives an empty code.
    const QString first = s1->AsString().mid(5, 2), last = s2->AsString().mid(5, 2);
    const QString firstName = getseasondesc(cust, first);
    const QString lastName = getseasondesc(cust, last);

    Query1->OpenWith(ordsum_sql::sql("ttlRows"), {tm, cust, from, to});
    // Query1 feeds the report, so an empty result, or a first row without a season, stops here
    // before a blank page is printed.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("season"))->IsNull())
        return;
    const bool reva = cust == QLatin1String("REVA");
    // For REVA and plant "SL" the title becomes "VIZ Order Summary (Quantity) from A to B
    // (SL)", where A and B are the season descriptions. Other customers appear under their own
    // description and without the plant.
    QString title = (reva ? QStringLiteral("VIZ") : getcustdesc(cust)) + QStringLiteral(" Order Summary (Quantity)");
    title += QStringLiteral(" from ") + firstName + QStringLiteral(" to ") + lastName;
    if (reva)
        title += QStringLiteral("    (") + plant + QLatin1Char(')');
    ppReport1->Component<ReportLabel>(QStringLiteral("title01"))->Caption = title;
    // The red subtitle, and below it the tip with its box, are built with the report but switched
    // off before each print.
    ppReport1->Component<ReportLabel>(QStringLiteral("subtittle001"))->Visible = false;
    ppReport1->Component<ReportLabel>(QStringLiteral("dcd001"))->Caption =
        cust == QLatin1String("SALL") || cust == QLatin1String("AFGH") ? QStringLiteral("DC Date") : QStringLiteral("Del. Date");
    ppReport1->Component<ReportShape>(QStringLiteral("ppShape3"))->Visible = false;
    ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo1"))->Visible = false;
    // Must be set before Print, because the detail handler passes it to the out look-up for each
    // row; reading the combo box there instead would tie the counts to its current text.
    cust_ = cust;
    ppReport1->Print();
}

// Works on the current row of Query1. The same components serve every row, so each colour and
// format that depends on the data is set in both cases; otherwise a yellow zero or a "TBA" would
// carry over to the next row. The out counts are fetched with the row's own tm and season.
void Tfrmordersummary2::ppDetailBand1BeforePrint()
{
    auto text = [this](const char* name) { return ppReport1->Component<ReportDBText>(QString::fromLatin1(name)); };
    auto value = [this](const char* field) { return Query1->FieldByName(QString::fromLatin1(field))->AsInteger(); };
    // Replaces the "n.a." of the column table, so a STYLE1 of 0 prints as "0"; STYLE2 and TSTYLE
    // keep "n.a.". The format of x005 is set again with the TBA pairs below.
    text("x001")->DisplayFormat = kCount;
    text("x005")->DisplayFormat = kCount;
    // zero marks
    const struct {
        const char* name;
        const char* field;
    } marks[] = {{"x001", "STYLE1"}, {"x002", "COLOR1"}, {"x003", "COLOR2"}, {"x004", "TCOLOR"},
                 {"x005", "QTY1"},   {"x0005", "QTY2"},  {"x00005", "TQTY"}};
    for (const auto& m : marks) {
        ReportDBText* t = text(m.name);
        t->Transparent = false;
        t->Color = value(m.field) == 0 ? kYellow : Qt::white;
    }
    // the difference against the season before
    const int diff = value("DIFF1");
    // Both columns follow the sign of DIFF1, the percentage too: -120 prints red on white, 120
    // green on white, and 0 black on yellow.
    for (const char* name : {"x006", "x007"}) {
        ReportDBText* t = text(name);
        t->Transparent = false;
        t->Color = diff == 0 ? kYellow : Qt::white;
        t->FontColor = diff == 0 ? Qt::black : diff < 0 ? kRed : kGreen;
    }
    // nothing of either kind yet: to be announced
    const struct {
        const char* first;
        const char* second;
        const char* a;
        const char* b;
        const char* total;
    } tba[] = {{"COLOR1", "COLOR2", "x002", "x003", "x004"}, {"QTY1", "QTY2", "x005", "x0005", "x00005"}};
    // Only a pair that is zero on both sides is marked: COLOR1 0 and COLOR2 0 turn all three cells
    // to "TBA", while 0 and 5 print as "0" and "5" with a normal total.
    for (const auto& t : tba) {
        const bool none = value(t.first) == 0 && value(t.second) == 0;
        text(t.a)->DisplayFormat = none ? kCountTba : kCount;
        text(t.b)->DisplayFormat = none ? kCountTba : kCount;
        text(t.total)->DisplayFormat = none ? kCountTba : QStringLiteral("#,0;-#,0;'n.a.'");
    }
    // ORDER OUT: red above 0; the total also at 0
    Query3->OpenWith(ordsum_sql::sql("ttlOut"), {Query1->FieldByName(QStringLiteral("tm"))->AsDateTime(), cust_,
                                                Query1->FieldByName(QStringLiteral("season"))->AsString()});
    const struct {
        const char* name;
        const char* field;
        bool zeroCounts;
    } outs[] = {{"x009", "qty1", false}, {"x010", "qty2", false}, {"x008", "tqty", true}};
    for (const auto& o : outs) {
        auto* l = ppReport1->Component<ReportLabel>(QString::fromLatin1(o.name));
        const Field* f = Query3->IsEmpty() ? nullptr : Query3->FieldByName(QString::fromLatin1(o.field));
        // Without a row, or with a null, the label shows a black "0". A qty1 of 0 does the same,
        // while a tqty of 0 is a red "0"; 1500 becomes a red "1,500". A negative part shows as
        // "0", but a negative total keeps its value.
        const bool shown = f && !f->IsNull() && (f->AsFloat() > 0 || o.zeroCounts);
        l->Caption = shown ? FormatFloat(QStringLiteral("#,0"), f->AsFloat()) : QStringLiteral("0");
        l->FontColor = shown ? kRed : Qt::black;
    }
}

// Called once, from the constructor. The names given here are the keys by which BitBtn1Click and
// the detail handler find the components, so renaming one means changing it there as well.
void Tfrmordersummary2::buildReport()
{
    Report* r = ppReport1 = ordsum::landscapeReport(this, "ppReport1", Query1);
    // The right edge of the last column, so that the title and heading boxes grow with the column
    // table.
    const double width = kPlaces.left(kPlaces.size() - 1) + kPlaces.width(kPlaces.size() - 1);

    // header: the title box, then the framed headings
    ReportBand* h = r->Header();
    h->Height = 24;
    auto* box = h->add<ReportShape>(QStringLiteral("ppShape1"), 0, 0, width, 10);
    box->BrushColor = kHeadingFill;
    auto* title = h->addLabel(QStringLiteral("title01"), QString(), 0, 2, width, 7);
    title->AutoSize = false;
    title->Alignment = TextAlign::Center;
    title->Font = QFont(QStringLiteral("Arial"));
    title->Font.setPointSize(14);
    title->Font.setBold(true);
    auto* sub = h->addLabel(QStringLiteral("subtittle001"), QStringLiteral("(ORDER OUT)     "), width - 40, 3, 40, 5);
    sub->Font.setPointSize(10);
    sub->Font.setBold(true);
    sub->FontColor = kRed;
    h->add<ReportShape>(QStringLiteral("ppShape2"), 0, 12, width, 11);
    auto left = [](size_t i) { return kPlaces.left(i); };
    // Distance from the left edge of the first column to the right edge of the last of n; n must
    // be at least 1, since the index is unsigned and span(0, 0) would wrap.
    auto span = [](size_t first, size_t n) { return kPlaces.left(first + n - 1) + kPlaces.width(first + n - 1) - kPlaces.left(first); };
    // Headings are 4 high, so the two lines cover 13 to 17 and 18 to 22, inside the frame from 12
    // to 23. Headings of a single line sit between them at 15.
    const double top = 13, below = 18;
    heading(h, QStringLiteral("ppLabel1"), QStringLiteral("Season "), left(0), 15, span(0, 1));
    heading(h, QStringLiteral("dcd001"), QStringLiteral("DC Date  "), left(1), top, span(1, 2));
    heading(h, QStringLiteral("ppLabel2"), QStringLiteral("From   "), left(1), below, span(1, 1));
    heading(h, QStringLiteral("ppLabel3"), QStringLiteral("To   "), left(2), below, span(2, 1));
    heading(h, QStringLiteral("ppLabel4"), QStringLiteral("Range  "), left(3), top, span(3, 1));
    heading(h, QStringLiteral("ppLabel5"), QStringLiteral("Total"), left(3), below, span(3, 1));
    const struct {
        size_t first;
        const char* caption;
        QColor colour;
    } groups[] = {{4, "Style  ", Qt::black}, {7, "Color  ", Qt::black}, {10, "Qty(pcs)  ", Qt::black},
                  {15, "ORDER OUT ", kRed}};
    const char* subs[] = {"Flow   ", "Initial   ", "Total   "};
    // Continues after ppLabel5: each group takes one caption and three sub-captions, so the four
    // groups use ppLabel6 to ppLabel21 and the two difference headings 22 and 23, clear of the
    // summary's 40 to 42.
    int n = 5;
    for (const auto& g : groups) {
        heading(h, QStringLiteral("ppLabel%1").arg(++n), QString::fromLatin1(g.caption), left(g.first), top, span(g.first, 3),
                g.colour);
        for (size_t k = 0; k < 3; ++k)
            heading(h, QStringLiteral("ppLabel%1").arg(++n), QString::fromLatin1(subs[k]), left(g.first + k), below,
                    span(g.first + k, 1), g.colour);
    }
    heading(h, QStringLiteral("ppLabel%1").arg(++n), QStringLiteral("Diff (+/-)   "), left(13), 15, span(13, 1));
    heading(h, QStringLiteral("ppLabel%1").arg(++n), QStringLiteral("% (+/-)   "), left(14), 15, span(14, 1));

    // detail
    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    d->Height = 5;
    // One index serves both lists, because kPlaces was built from kOverallColumns in the same
    // order.
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        const Column& c = kOverallColumns[i];
        ReportComponent* t = kPlaces.addText(d, i, QString::fromLatin1(c.name), ColumnLook{0.5, 4, c.points, false, true, 0.5});
        t->Alignment = TextAlign::Center;
    }
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };

    // summary: the grand total, who prepared it, the tip
    ReportBand* s = r->Summary();
    s->Height = 22;
    // The caption spans the QTY1 and QTY2 columns and is right-aligned, which puts it directly
    // beside the figure under TQTY, column 12.
    auto* grand = s->addLabel(QStringLiteral("ppLabel40"), QStringLiteral("Grand Ttl: "), left(10), 2, span(10, 2), 4);
    grand->AutoSize = false;
    grand->Alignment = TextAlign::Right;
    grand->Font.setBold(true);
    auto* sum = s->add<ReportDBCalc>(QStringLiteral("ppDBCalc1"), left(12), 2, span(12, 1), 4);
    sum->DataField = QStringLiteral("TQTY");
    sum->DisplayFormat = kCount;
    sum->Alignment = TextAlign::Center;
    sum->Font.setBold(true);
    s->addLabel(QStringLiteral("ppLabel41"), QStringLiteral("Prepared by : Quorin "), 0, 8, 40, 4);
    s->addLabel(QStringLiteral("ppLabel42"), QStringLiteral("Date:  "), 0, 12, 10, 4);
    auto* date = s->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 10, 12, 30, 4);
    date->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    auto* tipBox = s->add<ReportShape>(QStringLiteral("ppShape3"), 120, 8, 120, 12);
    tipBox->BrushColor = Qt::transparent;
    auto* tip = s->add<ReportMemo>(QStringLiteral("ppMemo1"), 122, 9, 116, 10);
    tip->Lines = {QStringLiteral("TIP"), QString::fromUtf8("\u03a6      \"ORDER OUT\" is recorded from sum 09 onward.")};
}
