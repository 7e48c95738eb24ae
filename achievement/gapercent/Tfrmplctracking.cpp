/*
 * Offers the selection for a setup comparison and prints a landscape page made of a title and
 * column headings. The workshop and customer group lists load on demand: an event filter notices
 * when a box gets the focus and calls its enter method, which refills it through Query1. The
 * layout is built once in the constructor, and the preview button prints it from there.
 */
#include "achievement/gapercent/Tfrmplctracking.h"
#include "ui_Tfrmplctracking.h"

#include "achievement/gapercent/gapercent_sql.h"
#include "achievement/gapercent/picklist.h"
#include "achievement/reportlabels.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QEvent>

FormVar<Tfrmplctracking> frmplctracking;

Tfrmplctracking::Tfrmplctracking(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmplctracking"));
    Query1 = FormKit::dataSet(this, "Query1");
    ui = new Ui::Tfrmplctracking;
    ui->setupUi(this);
    ui->ComboBox1->addItems({"SL", "FJ", "KB", "GG", "RX", "CG", "ALL"});
    ui->ComboBox1->setEditText(QStringLiteral("ALL"));
    ui->ComboBox2->setEditText(QString());
    ui->ComboBox3->setEditText(QString());
    ui->ComboBox4->addItems({"B", "K", "U", "S", "B+K", "B+U", "K+U", "B+K+U"});
    ui->ComboBox4->setEditText(QString());
    // The filter compares the event's object with members of ui, so it is installed after setupUi
    // has created them.
    ui->ComboBox2->installEventFilter(this);
    ui->ComboBox3->installEventFilter(this);
    buildReport();
    FormKit::wire(this, {{"BitBtn1", &Tfrmplctracking::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmplctracking::~Tfrmplctracking() { delete ui; }

void Tfrmplctracking::FormShow()
{
    ui->DateEdit1->setDate2(QDate::currentDate());
    ui->DateEdit2->setDate2(QDate::currentDate());
}

bool Tfrmplctracking::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        // Refilling on focus makes the workshops follow whatever factory is selected at that
        // moment, with no handler on the factory box.
        if (o == ui->ComboBox2) guarded(this, [&] { ComboBox2Enter(); });
        if (o == ui->ComboBox3) guarded(this, [&] { ComboBox3Enter(); });
    }
    // The event is passed on in either case, so the box still takes the focus as usual.
    return TForm::eventFilter(o, e);
}

void Tfrmplctracking::ComboBox2Enter()
{
    const QString plant = ui->ComboBox1->currentText();
    // "ALL", nothing or a text ordered before "ALL" lists no workshop
    if (plant > QLatin1String("ALL"))
        RefillPickList(ui->ComboBox2, *Query1, gapercent_sql::sql("plantShops"), {plant});
    else {
        // Clearing the items as well as the text removes the workshops of a factory chosen
        // earlier.
        ui->ComboBox2->clear();
        ui->ComboBox2->setEditText(QString());
    }
}

void Tfrmplctracking::ComboBox3Enter()
{
    RefillPickList(ui->ComboBox3, *Query1, gapercent_sql::sql("allCustGroups"));
}

void Tfrmplctracking::BitBtn1Click()
{
    WaitCursor wait;
    ppReport1->Print();
}

void Tfrmplctracking::buildReport()
{
    // The report gets no dataset, which leaves Query1 free for refilling the lists.
    Report* r = achreport::newReport(this, QStringLiteral("ppReport1"), nullptr, QPageLayout::Landscape);
    ppReport1 = r;
    const double page = r->contentWidth();
    // This shorthand centres its text and is bold unless told otherwise; the title is set back to
    // the left afterwards.
    auto label = [](ReportBand* b, const QString& name, const QString& caption, double x, double y, double w, double pt,
                    bool bold = true) { return achreport::label(b, name, caption, x, y, w, pt, bold, TextAlign::Center); };
    ReportBand* h = r->Header();
    h->Height = 44;
    auto* title = label(h, QStringLiteral("l_title"), QStringLiteral("Phase of Learning Curve - Setup Change Tracking"), 0, 0,
                        page - 60, 14);
    title->Alignment = TextAlign::Left;
    label(h, QStringLiteral("l_printed"), QStringLiteral("Printed On "), page - 60, 1, 18, 7, false);
    achreport::sysText(h, QStringLiteral("printed"), ReportSystemVariable::PrintDate, page - 42, 1, 25, 7, QStringLiteral("yyyy-MM-dd"));

    // leading columns, then three blocks; each block's column groups by plant
    const double cw = page / 42;
    const double top = 10;
    int n = 0;
    // Writes the lines below one another, 3 apart. The counter n is captured by reference and runs
    // on across calls, so the names h1, h2 and so on stay unique in the band.
    auto cell = [&](double x, double y, double w, const QStringList& lines) {
        for (int i = 0; i < lines.size(); ++i)
            label(h, QStringLiteral("h%1").arg(++n), lines[i], x, y + i * 3, w, 5);
    };
    const QStringList plants{QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ")};
    auto byPlant = [&](double x, double y) {
        for (int p = 0; p < 3; ++p) cell(x + p * cw, y, cw, {plants[p]});
    };
    cell(0, top + 12, cw, {QStringLiteral("Proj"), QStringLiteral("Code")});
    cell(cw, top + 12, cw, {QStringLiteral("Prod"), QStringLiteral("Code")});
    double x = 2 * cw;
    const char* blocks[] = {"Setup Comparison - next version (new plan)", "Setup Comparison - last version",
                            "Current Opt Performance (based on selected styles/range & selected delivery period)"};
    for (int b = 0; b < 3; ++b) {
        const bool current = b == 2;
        // One date column, six for the phases, three for hours and three for efficiency make 13;
        // the current block has two date columns, hence 14. With the two leading columns, 2 + 13 +
        // 13 + 14 = 42, the divisor of cw, so the last block ends at the page edge. An extra
        // column means changing both numbers.
        const double width = (current ? 14 : 13) * cw;
        cell(x, top, width, {QString::fromLatin1(blocks[b])});
        // The frame runs from 9.5 to 42.5, just inside the header height of 44; a taller block
        // needs a taller header.
        h->add<ReportShape>(QStringLiteral("f_block%1").arg(b + 1), x, top - 0.5, width, 33);
        // Inside a block cx moves from group to group, while x moves once per block by the full
        // width.
        double cx = x;
        if (current) {
            cell(cx, top + 5, 2 * cw, {QStringLiteral("Delivery "), QStringLiteral("Period")});
            cell(cx, top + 14, cw, {QStringLiteral("From")});
            cell(cx + cw, top + 14, cw, {QStringLiteral("To")});
            cx += 2 * cw;
        } else {
            cell(cx, top + 5, cw, {QStringLiteral("Effective"), QStringLiteral("(Change)"), QStringLiteral("Date"), QStringLiteral("From")});
            cx += cw;
        }
        cell(cx, top + 5, 6 * cw, {QStringLiteral("Phase")});
        cell(cx, top + 9, 3 * cw, {QStringLiteral("From")});
        cell(cx + 3 * cw, top + 9, 3 * cw, {QStringLiteral("To")});
        // The six phase columns are two sets of three plants, the From set followed by the To set.
        byPlant(cx, top + 14);
        byPlant(cx + 3 * cw, top + 14);
        cx += 6 * cw;
        cell(cx, top + 5, 3 * cw, {QStringLiteral("Ttl Sect Hr "), QStringLiteral("(Phase From / "), QStringLiteral("Phase To)")});
        byPlant(cx, top + 15);
        cx += 3 * cw;
        cell(cx, top + 5, 3 * cw,
             {QStringLiteral("W/Ave"), current ? QStringLiteral("Eff Performance % ") : QStringLiteral("Eff % by Phase"),
              QStringLiteral("(based on Line GSD)")});
        byPlant(cx, top + 15);
        x += width;
    }
    // The headings are the whole content, so the detail band takes up no height.
    r->Detail()->Height = 0;
}
