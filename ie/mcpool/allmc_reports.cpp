// The machine pool's three prints: the pool list with its type breakdown, the
// machine/worker ratio by workshop, and the machine cards.
#include "ie/mcpool/Tfrmallmc.h"
#include "ui_Tfrmallmc.h"

#include "ie/mcpool/mcpool_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

#include <QApplication>

namespace {
// Lays out the title, print date and page number shared by the three reports. The date and page
// block is placed from the right edge, so width must be the report's printable width. Its lowest
// item ends at 18, and the band's height is left to the caller, which sets it after adding its own
// items.
void header(Report* r, const QString& title, double width)
{
    ReportBand* h = r->Header();
    ReportLabel* t = h->addLabel(QStringLiteral("ppTitle"), title, 0, 0, width, 8);
    t->Font.setPointSize(14);
    t->Font.setBold(true);
    t->Alignment = TextAlign::Center;
    t->AutoSize = false;
    h->addLabel(QStringLiteral("ppPrintedOn"), QStringLiteral("Printed On"), width - 60, 9, 18, 4);
    auto* d = h->add<ReportSystemVariable>(QStringLiteral("ppPrintDate"), width - 40, 9, 40, 4);
    d->VarType = ReportSystemVariable::PrintDate;
    d->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    h->addLabel(QStringLiteral("ppPageLabel"), QStringLiteral("Page"), width - 60, 14, 18, 4);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("ppPageNo"), width - 40, 14, 40, 4);
    // Supplies both the page number and the page count, so the line reads like "Page 2 of 5".
    pg->VarType = ReportSystemVariable::PageNoDesc;
    pg->DisplayFormat = QStringLiteral("%1 of %2");   // after the "Page" label
}
}

// Has to run before any print button is used: the handlers below reach ppReport1 to ppReport3 and
// look up their labels by name.
void Tfrmallmc::buildReports()
{
    buildPoolList();
    buildRatio();
    buildCards();
}

// Builds the list once; what changes between prints is filled in later. The labels mtyp001 and
// mstt001 get their captions in BitBtn4Click, and m01 to m24 in the footer's BeforePrint.
void Tfrmallmc::buildPoolList()
{
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->PaperSize = QPageSize::Letter;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSource(DataSource1);
    r->setPipeline(pipe);
    const double w = 203;
    header(r, QStringLiteral("Mc Pool"), w);
    ReportBand* h = r->Header();
    h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Factory"), 0, 20, 16, 4);
    h->addDBText(QStringLiteral("ppDBText0"), QStringLiteral("tplant"), 17, 20, 20, 4);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Mc Type"), 40, 20, 16, 4);
    h->addLabel(QStringLiteral("mtyp001"), QString(), 57, 20, 60, 4);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Location"), 120, 20, 16, 4);
    h->addLabel(QStringLiteral("mstt001"), QString(), 137, 20, 60, 4);
    // Left edges and widths join up without gaps, from 0 to 168 + 35 = 203, the width w. Changing
    // one column means moving those after it, and the "Mc Type" and "Description" headings that
    // span columns.
    const struct { const char* field; const char* title; double left, width; } cols[] = {
        {"mid", "Mc ID", 0, 22}, {"mname", "Brand / Model", 22, 32}, {"mtyp1", "Code", 54, 18},
        {"mtyp2", "English", 72, 26}, {"mtyp", "Chinese", 98, 22}, {"mtyp3", "Thai", 120, 22},
        {"mstt", "Location", 142, 26}, {"marks", "Remarks", 168, 35}};
    h->addLabel(QStringLiteral("ppLabelType"), QStringLiteral("Mc Type"), 54, 26, 88, 4)->Alignment = TextAlign::Center;
    h->addLabel(QStringLiteral("ppLabelDesc"), QStringLiteral("Description"), 72, 30, 70, 4)->Alignment = TextAlign::Center;
    int i = 0;
    for (const auto& c : cols) {
        h->addLabel(QStringLiteral("ppTitle%1").arg(i), QString::fromUtf8(c.title), c.left, 34, c.width, 4)->Font.setBold(true);
        // The counter goes up between title and field, so titles are ppTitle0 to ppTitle7 and
        // fields ppDBText1 to ppDBText8. ppDBText0 is already taken by the factory in the header.
        r->Detail()->addDBText(QStringLiteral("ppDBText%1").arg(++i), QLatin1String(c.field), c.left, 0, c.width, 4);
    }
    h->Height = 40;
    r->Detail()->Height = 5;
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("tplant"));
    g->NewPage = true;
    g->Header()->Height = 0;
    ReportBand* f = g->Footer();
    f->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    f->addLabel(QStringLiteral("ppLabelTotal"), QStringLiteral("Grand Total : "), 0, 2, 25, 4);
    auto* cnt = f->add<ReportDBCalc>(QStringLiteral("ppDBCalc1"), 26, 2, 20, 4);
    cnt->DBCalcType = ReportDBCalc::Count;
    cnt->DataField = QStringLiteral("mid");
    // Restarts the count with each tplant group, so the figure covers one plant even though its
    // label says "Grand Total".
    cnt->ResetGroup = g;
    // Reserves 24 empty labels, four to a row and six rows deep. For k = 23 the label is m24 at
    // left 3 * 51 = 153 and top 8 + 5 * 5 = 33, so it ends at 203 across and 37 down, inside the
    // band height of 40.
    for (int k = 0; k < 24; ++k)
        f->addLabel(QStringLiteral("m%1").arg(k + 1, 2, 10, QLatin1Char('0')), QString(), (k % 4) * 51, 8 + (k / 4) * 5, 50, 4);
    f->Height = 40;
    // Runs each time the footer prints. Labels beyond the number of lines are set to empty, so
    // text from an earlier print does not remain.
    f->BeforePrint = [this, f] {
        const QStringList lines = typeBreakdown();
        for (int k = 0; k < 24; ++k)
            ppReport1->Component<ReportLabel>(QStringLiteral("m%1").arg(k + 1, 2, 10, QLatin1Char('0')))->Caption =
                k < lines.size() ? lines[k] : QString();
        Q_UNUSED(f);
    };
}

// Returns one line per machine type with its count and its share of the filtered pool, at most 24
// lines to suit the footer's labels. Query5 is opened twice, first for the total and then for the
// groups, and is closed before returning because the other reports' callbacks use it as well.
QStringList Tfrmallmc::typeBreakdown()
{
    QVariantList values;
    // filterPart supplies the condition text and fills values to go with it. Both statements take
    // the same pair, so the total and the groups cover the same machines.
    const QString where = filterPart(values, false);
    Query5->OpenWith(mcpool_sql::sql("poolCount").arg(where), values);
    const int total = Query5->IsEmpty() ? 0 : Query5->Fields(0)->AsInteger();
    Query5->Close();
    QStringList lines;
    Query5->OpenWith(mcpool_sql::sql("poolBreakdown").arg(where), values);
    for (Query5->First(); !Query5->Eof(); Query5->Next()) {
        // Types after the 24th are read but not listed. Their machines still count in total, so
        // the listed shares can add up to less than 100.
        if (lines.size() < 24) {
            const int cnt = Query5->FieldByName(QStringLiteral("cnt"))->AsInteger();
            // Already a percentage: 5 machines out of 40 give 12.5. A total of 0 gives 0 instead
            // of a division by zero.
            const double pct = total > 0 ? cnt * 100.0 / total : 0;
            lines << Query5->FieldByName(QStringLiteral("mtyp1"))->AsString() + QStringLiteral(" / ")
                         + Query5->FieldByName(QStringLiteral("mtyp"))->AsString() + QStringLiteral(":  ")
                         + QString::number(cnt) + QStringLiteral(" (")
                         + FormatFloat(QStringLiteral("0.00%"), pct) + QLatin1Char(')');
        }
        QApplication::processEvents();
    }
    Query5->Close();
    return lines;
}

void Tfrmallmc::BitBtn4Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // Copies the current filter texts into the header at print time, as the report itself was
    // built earlier.
    ppReport1->Component<ReportLabel>(QStringLiteral("mtyp001"))->Caption = ui->ComboBox2->currentText();
    ppReport1->Component<ReportLabel>(QStringLiteral("mstt001"))->Caption = ui->ComboBox3->currentText();
    ppReport1->Print();
}

// Gives workers per machine as text: 40 machines and 50 workers become "1:1.25". A missing, null,
// zero or negative machine count gives an empty string, which avoids the division; a null
// workforce counts as 0 and gives "1:0.00".
QString Tfrmallmc::totalRatioText(const QVariant& machines, const QVariant& workforce)
{
    if (!machines.isValid() || machines.isNull())
        return QString();
    const double mt = machines.toDouble();
    if (mt <= 0)
        return QString();
    return QStringLiteral("1:") + FormatFloat(QStringLiteral("0.00"), workforce.toDouble() / mt);
}

// Builds the landscape ratio sheet: one row per workshop, 19 machine columns, then machine
// quantity, workforce and ratio. The column headings and the overall ratio depend on the run being
// printed, so BeforePrint handlers fill them from the tm of Query4's current row.
void Tfrmallmc::buildRatio()
{
    Report* r = ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    r->Orientation = QPageLayout::Landscape;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    pipe->setDataSource(DataSource2);
    r->setPipeline(pipe);
    const double w = 284;
    header(r, QStringLiteral("Sewing Machine Allocation List"), w);
    ReportBand* h = r->Header();
    h->setObjectName(QStringLiteral("ppHeaderBand2"));
    h->addLabel(QStringLiteral("ppLabel21"), QStringLiteral("Factory"), 0, 12, 16, 4);
    h->addLabel(QStringLiteral("fty001"), QString(), 17, 12, 20, 4);
    h->addLabel(QStringLiteral("ppLabel22"), QStringLiteral("Workshop"), 0, 20, 20, 4)->Font.setBold(true);
    const double colW = 11.5, x0 = 20;
    // Each k makes four items in one column: heading m0NN, smaller wrapped text m1NN below it, the
    // detail field mNN and its sum in the summary. For k = 7 these are m007, m107 and field m07,
    // at x = 20 + 6 * 11.5 = 89. The two digits matter, because the header handler builds the same
    // names.
    for (int k = 1; k <= 19; ++k) {
        const double x = x0 + (k - 1) * colW;
        h->addLabel(QStringLiteral("m0%1").arg(k, 2, 10, QLatin1Char('0')), QString(), x, 20, colW, 4)->Font.setBold(true);
        ReportLabel* d = h->addLabel(QStringLiteral("m1%1").arg(k, 2, 10, QLatin1Char('0')), QString(), x, 24, colW, 8);
        d->WordWrap = true;
        d->AutoSize = false;
        d->Font.setPointSize(6);
        r->Detail()->addDBText(QStringLiteral("ppDBTextM%1").arg(k), QStringLiteral("m%1").arg(k, 2, 10, QLatin1Char('0')),
                               x, 0, colW, 4)->Alignment = TextAlign::Right;
        auto* s = r->Summary()->add<ReportDBCalc>(QStringLiteral("ppDBCalcM%1").arg(k), x, 1, colW, 4);
        s->DataField = QStringLiteral("m%1").arg(k, 2, 10, QLatin1Char('0'));
        s->DisplayFormat = QStringLiteral("#0");
        s->Alignment = TextAlign::Right;
    }
    // The fixed columns start after the nineteenth machine column, at 20 + 19 * 11.5 = 238.5.
    // Three of 14 end at 280.5, within the width of 284.
    const double xr = x0 + 19 * colW;
    h->addLabel(QStringLiteral("ppLabel23"), QStringLiteral("Mc Qty"), xr, 20, 14, 4)->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel24"), QStringLiteral("WF Qty"), xr + 14, 20, 14, 4)->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel25"), QStringLiteral("Ratio"), xr + 28, 20, 14, 4)->Font.setBold(true);
    h->Height = 34;
    r->Detail()->addDBText(QStringLiteral("ppDBTextShop"), QStringLiteral("tshop"), 0, 0, 20, 4);
    r->Detail()->addDBText(QStringLiteral("ppDBTextMt"), QStringLiteral("mt"), xr, 0, 14, 4)->Alignment = TextAlign::Right;
    r->Detail()->addDBText(QStringLiteral("ppDBTextWf"), QStringLiteral("wf"), xr + 14, 0, 14, 4)->Alignment = TextAlign::Right;
    r->Detail()->addDBText(QStringLiteral("ppDBTextRatio"), QStringLiteral("ratio"), xr + 28, 0, 14, 4,
                           QStringLiteral("0.00"))->Alignment = TextAlign::Right;
    r->Detail()->Height = 5;
    ReportBand* s = r->Summary();
    s->setObjectName(QStringLiteral("ppSummaryBand2"));
    s->addLabel(QStringLiteral("ppLabel26"), QStringLiteral("Total : "), 0, 1, 20, 4);
    for (const auto& [name, field, x] : {std::tuple{"ppDBCalcMt", "mt", xr}, std::tuple{"ppDBCalcWf", "wf", xr + 14}}) {
        auto* c = s->add<ReportDBCalc>(QLatin1String(name), x, 1, 14, 4);
        c->DataField = QLatin1String(field);
        c->DisplayFormat = QStringLiteral("#0");
        c->Alignment = TextAlign::Right;
    }
    // A plain label, since adding up the rows' ratios would not give the ratio of the totals. The
    // summary handler below computes it.
    s->addLabel(QStringLiteral("ratio001"), QString(), xr + 28, 1, 16, 4);
    s->Height = 7;
    // Loads the headings of this run by its stamp: me07 goes to m007 and mc07 to m107. If there is
    // no heading row, text() returns an empty string and the captions of an earlier run are
    // cleared.
    h->BeforePrint = [this] {
        if (!Query4->Active() || Query4->IsEmpty())
            return;
        Query5->OpenWith(mcpool_sql::sql("ratioHead"), {Query4->FieldByName(QStringLiteral("tm"))->AsDateTime()});
        for (int k = 1; k <= 19; ++k) {
            const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            auto text = [this](const QString& f) {
                return Query5->IsEmpty() ? QString() : Query5->FieldByName(f)->AsString();
            };
            ppReport2->Component<ReportLabel>(QStringLiteral("m0") + n)->Caption = text(QStringLiteral("me") + n);
            ppReport2->Component<ReportLabel>(QStringLiteral("m1") + n)->Caption = text(QStringLiteral("mc") + n);
        }
        Query5->Close();
    };
    // Sums mt and wf over the whole run in the database and turns them into one ratio. The values
    // are copied out before Query5 closes, and an empty result passes invalid variants, for which
    // totalRatioText returns an empty string.
    s->BeforePrint = [this] {
        Query5->OpenWith(mcpool_sql::sql("ratioTotal"), {Query4->FieldByName(QStringLiteral("tm"))->AsDateTime()});
        const QVariant q1 = Query5->IsEmpty() ? QVariant() : Query5->FieldByName(QStringLiteral("q1"))->Value();
        const QVariant q2 = Query5->IsEmpty() ? QVariant() : Query5->FieldByName(QStringLiteral("q2"))->Value();
        Query5->Close();
        ppReport2->Component<ReportLabel>(QStringLiteral("ratio001"))->Caption = totalRatioText(q1, q2);
    };
}

// Generates a fresh set of ratio figures for the chosen factory and prints it. Nothing is printed
// if the run produced no rows.
void Tfrmallmc::BitBtn5Click()
{
    WaitCursor wait;
    // This stamp identifies the run. It goes to the procedure and then selects the rows in
    // ratioRows, so the same value has to be used for both; the header and summary later read it
    // back from the tm field.
    lastRatioStamp = QDateTime::currentDateTime();
    Query2->ExecuteWith(mcpool_sql::sql("genRatio"), {lastRatioStamp, ui->ComboBox1->currentText()});
    Query4->Close();
    Query4->OpenWith(mcpool_sql::sql("ratioRows"), {lastRatioStamp});
    if (Query4->IsEmpty() || Query4->FieldByName(QStringLiteral("tm"))->IsNull())
        return;
    ppReport2->Component<ReportLabel>(QStringLiteral("fty001"))->Caption = ui->ComboBox1->currentText();
    ppReport2->Print();
}

// Builds the machine card. Everything sits in the header of a group on mid that starts a new page,
// and the detail band has no height, so the group header alone makes up the card.
void Tfrmallmc::buildCards()
{
    Report* r = ppReport3 = new Report(this, QStringLiteral("ppReport3"));
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline3"));
    pipe->setDataSource(DataSource1);
    r->setPipeline(pipe);
    header(r, QStringLiteral("Mc ID Card"), 197);
    r->Header()->Height = 20;
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("mid"));
    g->NewPage = true;
    ReportBand* c = g->Header();
    c->setObjectName(QStringLiteral("ppGroupHeaderBand2"));
    c->addLabel(QStringLiteral("ppCardL1"), QStringLiteral("Mc ID"), 0, 0, 25, 5);
    c->addDBText(QStringLiteral("ppCardMid"), QStringLiteral("mid"), 26, 0, 50, 5)->Font.setBold(true);
    c->addLabel(QStringLiteral("ppCardL2"), QStringLiteral("Mc Type"), 0, 6, 25, 5);
    c->addDBText(QStringLiteral("ppCardT1"), QStringLiteral("mtyp1"), 26, 6, 30, 5);
    c->addDBText(QStringLiteral("ppCardT2"), QStringLiteral("mtyp"), 58, 6, 40, 5);
    c->addLabel(QStringLiteral("ppCardL3"), QStringLiteral("Brand / Model"), 0, 12, 25, 5);
    c->addDBText(QStringLiteral("ppCardName"), QStringLiteral("mname"), 26, 12, 70, 5);
    c->addLabel(QStringLiteral("ppCardL4"), QStringLiteral("Arrived Date"), 0, 18, 25, 5);
    c->addDBText(QStringLiteral("ppCardBdt"), QStringLiteral("bdt"), 26, 18, 30, 5, QStringLiteral("yyyy-MM-dd"));
    c->addLabel(QStringLiteral("ppCardL5"), QStringLiteral("Used Year"), 60, 18, 20, 5);
    c->addDBText(QStringLiteral("ppCardUyear"), QStringLiteral("uyear"), 81, 18, 20, 5, QStringLiteral("0.0"));
    auto* memo1 = c->add<ReportMemo>(QStringLiteral("ppMemo1"), 105, 0, 92, 10);
    auto* memo2 = c->add<ReportMemo>(QStringLiteral("ppMemo2"), 105, 11, 92, 10);
    Q_UNUSED(memo1);
    Q_UNUSED(memo2);
    auto* mcPic = c->add<ReportImage>(QStringLiteral("ppImage1"), 0, 26, 95, 80);
    auto* modelPic = c->add<ReportImage>(QStringLiteral("ppImage2"), 102, 26, 95, 80);
    // Both pictures fit the same 95 by 80 frame without being stretched; the machine's own is on
    // the left and the brand master's on the right.
    mcPic->MaintainAspectRatio = modelPic->MaintainAspectRatio = true;
    // Pairs each caption with the brand master field behind it. The position in this list decides
    // both the place on the card and the ppData number, so the layout loop and the print handler
    // have to use the same order and the same count of 19.
    const struct { const char* caption; const char* field; } data[] = {
        {"Max Sewing speed", "maxspeed"}, {"Max Needle throw", "maxneedle"}, {"Thread trimmer", "thrtimer"},
        {"Stitch length", "stitch"}, {"Brand of needle", "bneedle"}, {"Needle gauge", "gneedle"},
        {"Presser foot lift", "pflift"}, {"Needle lift", "nlift"}, {"Thread", "thread"},
        {"Actual Sewing speed", "aspeed"}, {"Stitch system", "wflift"}, {"Max Feed pitch", "maxfeed"},
        {"Lubricating oil", "luboil"}, {"Type of needle", "tneedle"}, {"Overedge", "overedge"},
        {"Differential feed ratio Gathering stitch", "diffratio"},
        {"Differential feed ratio Stretching stitch", "diffratio1"}, {"Sewing area X(lateral)", "sewarea"},
        {"Sewing area Y(longitudinal)", "sewarea1"}};
    // The first nine entries go in the left column and the other ten in the right. For k = 12 that
    // is x = 100 and y = 110 + 3 * 6 = 128; the last, k = 18, ends at 169, inside the height of
    // 175.
    for (int k = 0; k < 19; ++k) {
        const double x = k < 9 ? 0 : 100;
        const double y = 110 + (k < 9 ? k : k - 9) * 6;
        c->addLabel(QStringLiteral("ppCap%1").arg(k + 1), QString::fromUtf8(data[k].caption), x, y, 55, 5);
        c->addLabel(QStringLiteral("ppData%1").arg(k + 1), QString(), x + 56, y, 40, 5);
    }
    c->Height = 175;
    r->Detail()->Height = 0;
    // Fills one card just before it prints, from Query1's current row and the matching brand row.
    // data is captured by value because this runs long after buildCards has returned and its local
    // array is gone.
    c->BeforePrint = [this, data] {
        for (int k = 1; k <= 19; ++k)
            ppReport3->Component<ReportLabel>(QStringLiteral("ppData%1").arg(k))->Caption.clear();
        const QString name = Query1->FieldByName(QStringLiteral("mname"))->AsString();
        const QString plant = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
        // The brand row is found by the machine's mname and tplant together. Without a match,
        // found stays false and the data, memos and model picture are left empty, while the
        // machine's own fields still print.
        Query5->OpenWith(mcpool_sql::sql("brandOf"), {name, plant});
        const bool found = !Query5->IsEmpty();
        for (int k = 0; k < 19 && found; ++k)
            ppReport3->Component<ReportLabel>(QStringLiteral("ppData%1").arg(k + 1))->Caption =
                Query5->FieldByName(QLatin1String(data[k].field))->AsString();
        auto* m1 = ppReport3->Component<ReportMemo>(QStringLiteral("ppMemo1"));
        auto* m2 = ppReport3->Component<ReportMemo>(QStringLiteral("ppMemo2"));
        m1->Lines = found ? QStringList{Query5->FieldByName(QStringLiteral("memo1"))->AsString()} : QStringList{};
        m2->Lines = found ? QStringList{Query5->FieldByName(QStringLiteral("memo2"))->AsString()} : QStringList{};
        // Has to be read before Query5 closes, as the picture is loaded only afterwards.
        const QString modelImg = found ? Query5->FieldByName(QStringLiteral("mcimg"))->AsString() : QString();
        Query5->Close();
        auto* mcPic = ppReport3->Component<ReportImage>(QStringLiteral("ppImage1"));
        auto* modelPic = ppReport3->Component<ReportImage>(QStringLiteral("ppImage2"));
        const QString img = Query1->FieldByName(QStringLiteral("img"))->AsString();
        // Both frames are emptied first; otherwise a machine without a picture would show the one
        // from the card before.
        mcPic->Clear();
        modelPic->Clear();
        if (!img.isEmpty())
            mcPic->LoadFromFile(img);
        if (!modelImg.isEmpty())
            modelPic->LoadFromFile(modelImg);
    };
}

// Prints cards from the rows in Query1, not just for the selected machine, since the report's
// pipeline runs over the dataset.
void Tfrmallmc::BitBtn6Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    ppReport3->Print();
}
