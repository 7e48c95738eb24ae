// ppReport1 of the production-balancing print: A4 landscape, the page heading
// with the ten month columns, four nested groups (page marker, group,
// section, class), one row per element, the key-figure footnote and the
// summary lines of bookings and aT3.
#include "capacity/balancing/Tfrmnewcap_printbalancing.h"
#include "ui_Tfrmnewcap_printbalancing.h"

#include "capacity/balancing/printbalancing_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

namespace {
QString rpText(const char* s) { return QString::fromLatin1(s); }
// Pads to two digits: stem "m" with 3 gives "m03", the heading label, while the detail cell is
// plain "m3". For 10 both are "m10", so the type passed to Component matters.
QString rpNn(const char* stem, int k) { return QString::fromLatin1(stem) + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }
// Pads to three digits for the summary labels, for example "bk001" and "as010".
QString rpNnn(const char* stem, int k) { return QString::fromLatin1(stem) + QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')); }

constexpr double kRpHeadLeft[10] = {81.492, 101.865, 121.973, 142.082, 162.190, 182.298, 202.407, 222.515, 242.623, 262.732};
// Detail figures and summary texts both end at these edges, which keeps them aligned under each
// other.
constexpr double kRpValueRight[10] = {100.807, 120.915, 141.024, 161.132, 181.240, 201.349, 221.457, 241.566, 261.674, 280.989};
// The line at 58.7 opens the period total and the one at 80.7 the first month; the tenth month is
// closed by the frame's right side, so eleven lines are enough.
constexpr double kRpColumnLines[11] = {58.7, 80.7, 101.3, 121.4, 141.6, 161.7, 181.8, 201.9, 222.0, 242.1, 262.2};
constexpr double kRpLeft = 2.1, kRpRight = 282.6, kRpPeriodRight = 79.6, kRpSummaryPeriodRight = 80.169, kRpValueWidth = 19;
// An element row: tall enough for its 7 pt text with descenders (the next
// row's shade would cover them).
constexpr double kRpRowHeight = 3.5;
// The month heading's lines: month, status (two lines), hours, version.
constexpr double kRpHeadMonth = 13.2, kRpHeadStatus = 16.2, kRpHeadHours = 22.1, kRpHeadVersion = 25.1;

QFont rpArial(double pt, bool bold = false, bool underline = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

// A width of 0 means the label sizes itself to its caption, with 40 as a starting width; a
// positive width fixes the box, which centred and right-aligned texts need. The height follows the
// font: 8 pt gives 3.6 mm.
ReportLabel* rpLabel(ReportBand* b, const QString& name, const QString& caption, double left, double top, double pt,
                   double width = 0, TextAlign align = TextAlign::Left)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, width > 0 ? width : 40, pt * 0.45);
    l->Font = rpArial(pt);
    l->Alignment = align;
    l->AutoSize = width <= 0;
    return l;
}

void rpVline(ReportBand* b, const QString& name, double x, double top, double height)
{
    auto* l = b->add<ReportLine>(name, x, top, 0.1, height);
    l->LinePosition = ReportLine::LeftEdge;
    l->PenWidthMm = 0.1;
}

void rpHline(ReportBand* b, const QString& name, double top)
{
    auto* l = b->add<ReportLine>(name, kRpLeft, top, kRpRight - kRpLeft, 0.1);
    l->LinePosition = ReportLine::TopEdge;
    l->PenWidthMm = 0.1;
}

// A value ending at `right`, 7 pt.
ReportDBText* rpValue(ReportBand* b, const QString& name, const QString& field, double right)
{
    // The box is placed back from its right edge: 100.807 - 19 = 81.807 for the first month. The
    // format is only a start value, as detailBeforePrint sets one for each row.
    ReportDBText* t = b->addDBText(name, field, right - kRpValueWidth, 0.3, kRpValueWidth, 2.8, printbal::kValueFormat);
    t->Font = rpArial(7);
    t->Alignment = TextAlign::Right;
    return t;
}
} // namespace

// Lays out the bands once; the BeforePrint handlers fill in what changes. They find their
// components by name, so a name changed here must be changed in the handlers too.
void Tfrmnewcap_printbalancing::buildReport()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report* r = ppReport1;
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // With two passes the BeforePrint handlers run repeatedly for the same content, so they must
    // give the same result each time.
    r->Passes = PassSetting::TwoPass;
    r->OnPreviewFormCreate = [](ReportPreviewForm& f) {
        f.setZoomPercent(100);
        f.showMaximized();
    };
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSet(qry_rpt1);
    r->setPipeline(ppDBPipeline1);

    // Page heading.
    ReportBand* h = r->Header();
    r->setBandName(BandKind::Header, rpText("ppHeaderBand1"));
    h->Height = 28.575;
    rpLabel(h, rpText("ppLabel1"), rpText("CP - Production Balancing"), 91.8, 2.1, 14, 175.4 - 91.8, TextAlign::Center);
    rpLabel(h, rpText("title001"), rpText("- Current Status   "), 175.7, 3.2, 9);
    rpLabel(h, rpText("ppLabel3"), rpText("Ver.: 3.5 "), 266.4, 3.2, 8);
    rpLabel(h, rpText("ppLabel2"), rpText("Factory origin: "), 2.1, 8.7, 8);
    rpLabel(h, rpText("fty001"), QString(), 22.5, 8.7, 8);
    rpLabel(h, rpText("ppLabel4"), rpText("Rolling period: "), 58.5, 8.7, 8);
    rpLabel(h, rpText("mn001"), QString(), 79.4, 8.7, 8);
    rpLabel(h, rpText("ppLabel5"), rpText("Printed on: "), 189.2, 8.7, 8);
    auto* when = h->add<ReportSystemVariable>(rpText("ppSystemVariable1"), 205.1, 8.7, 34, 3.6);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = rpText("yyyy-mm-dd hh:nn");
    when->Font = rpArial(8);
    rpLabel(h, rpText("ppLabel6"), rpText("Page: "), 241.0, 8.7, 8);
    auto* page = h->add<ReportSystemVariable>(rpText("ppSystemVariable2"), 251.4, 8.7, 31, 3.6);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->Font = rpArial(8);
    // Reaches from 12.7 down to the band's full height of 28.575, so a change to the header height
    // has to be repeated here and in the column lines.
    auto* box = h->add<ReportShape>(rpText("ppShape1"), kRpLeft, 12.7, kRpRight - kRpLeft, 28.575 - 12.7);
    box->PenWidthMm = 0.1;
    for (size_t i = 0; i < std::size(kRpColumnLines); ++i)
        rpVline(h, QStringLiteral("ppLine%1").arg(i + 1), kRpColumnLines[i], 12.7, 28.575 - 12.7);
    rpLabel(h, rpText("ppLabel7"), rpText("Item(s) Description  "), 18.8, 18.3, 8);
    rpLabel(h, rpText("ppLabel8"), rpText("Periodic Total "), 60.3, 13.2, 8);
    rpLabel(h, rpText("head001"), QString(), 58.7, 17.2, 8, 80.7 - 58.7, TextAlign::Center);
    rpLabel(h, rpText("pdttl001"), QString(), 58.7, 21.2, 6, 80.7 - 58.7, TextAlign::Center);
    for (int k = 1; k <= 10; ++k) {
        // The last two columns sit 0.26 mm lower than the others.
        const double x = kRpHeadLeft[k - 1], dy = k >= 9 ? 0.26 : 0;
        // rpLabel sets a plain font, so the underlined one is assigned afterwards through the
        // returned label.
        rpLabel(h, rpNn("m", k), QString(), x, kRpHeadMonth + dy, 6, 19.315, TextAlign::Center)->Font = rpArial(6, false, true);
        rpLabel(h, rpNn("c", k), QString(), x, kRpHeadStatus + dy, 6, 19.315, TextAlign::Center);
        rpLabel(h, rpNn("t", k), QString(), x, kRpHeadHours + dy, 6, 19.315, TextAlign::Center);
        rpLabel(h, rpNn("v", k), rpText("(Ver: 0.00.00)"), x, kRpHeadVersion + dy, 6, 19.315, TextAlign::Center);
    }
    h->BeforePrint = [this] { headerBeforePrint(); };

    // Groups: page marker, group, section, class.
    ReportGroup* gPage = r->addGroup(rpText("ppGroup1"), rpText("pg"));
    gPage->KeepTogether = true;
    gPage->Header()->Height = 0;
    gPage->Footer()->Height = 0;
    ReportGroup* gGrp = r->addGroup(rpText("ppGroup2"), rpText("grp"));
    gGrp->KeepTogether = true;
    gGrp->Header()->Height = 3.969;
    gGrp->Header()->addDBText(rpText("grp"), rpText("grp"), kRpLeft, 0.2, 120, 3.4)->Font = rpArial(8);
    // Lies 0.1 mm above the band's lower edge (3.969 - 0.1), so the line stays within the band.
    rpHline(gGrp->Header(), rpText("ppLine20"), 3.869);
    gGrp->Footer()->Height = 0;
    ReportGroup* gSection = r->addGroup(rpText("ppGroup3"), rpText("grp1"));
    ReportBand* sh = gSection->Header();
    sh->setObjectName(rpText("ppGroupHeaderBand2"));
    sh->Height = 3.704;
    sh->addDBText(rpText("grp1"), rpText("grp1"), 5.0, 0.2, 120, 3.4)->Font = rpArial(8, false, true);
    rpVline(sh, rpText("ppLine21"), kRpLeft, 0, 3.704);
    rpVline(sh, rpText("ppLine22"), kRpRight, 0, 3.704);
    // Rows without a section text get no heading line. Visible is set on every call, so a hidden
    // band comes back for the next section that has a text.
    sh->BeforePrint = [this, sh] { sh->Visible = !qry_rpt1->FieldByName(rpText("grp1"))->AsString().isEmpty(); };
    gSection->Footer()->Height = 0.3;
    // Closes the section with a rule, also when its heading was hidden.
    rpHline(gSection->Footer(), rpText("ppLine23"), 0);
    ReportGroup* gClass = r->addGroup(rpText("ppGroup4"), rpText("grp2"));
    ReportBand* ch = gClass->Header();
    ch->setObjectName(rpText("ppGroupHeaderBand3"));
    ch->Height = 3.704;
    ch->addDBText(rpText("grp2"), rpText("grp2"), 8.2, 0.2, 120, 3.4)->Font = rpArial(8);
    rpVline(ch, rpText("ppLine24"), kRpLeft, 0, 3.704);
    rpVline(ch, rpText("ppLine25"), kRpRight, 0, 3.704);
    // Same rule as for the section: an empty grp2 drops the class heading, and the next filled one
    // shows it again.
    ch->BeforePrint = [this, ch] { ch->Visible = !qry_rpt1->FieldByName(rpText("grp2"))->AsString().isEmpty(); };
    gClass->Footer()->Height = 0;

    // Detail: one element.
    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, rpText("ppDetailBand1"));
    d->Height = kRpRowHeight;
    // Added ahead of the texts so that the shade lies behind them.
    auto* shade = d->add<ReportShape>(rpText("shp01"), kRpLeft, 0, kRpRight - kRpLeft, kRpRowHeight);
    shade->Pen = false;
    shade->BrushColor = Qt::white;
    // The name gets 80.7 - 11.4 - 19 - 1 = 49.3 mm and so ends at 60.7, about where the total's
    // box begins (79.6 - 19 = 60.6). A wider value box therefore shortens the name.
    d->addDBText(rpText("sdesc1"), rpText("sdesc1"), 11.4, 0.3, 80.7 - 11.4 - kRpValueWidth - 1, 2.8)->Font = rpArial(7);
    // The cells carry the names of their fields, which lets detailBeforePrint use one string for
    // both the field and the component.
    rpValue(d, rpText("ttl"), rpText("ttl"), kRpPeriodRight);
    for (int k = 1; k <= 10; ++k)
        rpValue(d, QStringLiteral("m%1").arg(k), QStringLiteral("m%1").arg(k), kRpValueRight[k - 1]);
    rpVline(d, rpText("ppLine26"), kRpLeft, 0, kRpRowHeight);
    rpVline(d, rpText("ppLine27"), kRpRight, 0, kRpRowHeight);
    d->BeforePrint = [this] { detailBeforePrint(); };

    // Page footer: the key-figure note.
    ReportBand* f = r->Footer();
    f->Height = 3.969;
    rpLabel(f, rpText("ppLabel11"), rpText("PS: Group A's pt. 3 & 4, Group B's pt. 1-3, Group C's pt. 1.1 & Group D is not "
                                 "shown on this key figure report."),
          4.2, 0.5, 7);
    rpLabel(f, rpText("ppLabel12"), rpText("If necessary, you can read them on \"full figure\" report."), 150, 0.5, 7);

    // Summary: bookings and aT3.
    ReportBand* s = r->Summary();
    r->setBandName(BandKind::Summary, rpText("ppSummaryBand1"));
    s->Height = 10.319;
    auto* back = s->add<ReportShape>(rpText("ppShape2"), kRpLeft, 0, kRpRight - kRpLeft, 10.319);
    back->Pen = false;
    back->BrushColor = QColor(189, 225, 194);
    rpLabel(s, rpText("ppLabel13"), rpText("No. of sales proj. (ttl/complete): -"), 4.2, 0.3, 7);
    rpLabel(s, rpText("ppLabel41"), rpText("SAH on aT3 with % - CWO: -"), 4.2, 3.4, 7);
    rpLabel(s, rpText("ppLabel14"), rpText("Qty on aT3 with % - CWO: -"), 4.2, 6.6, 7);
    // "ast01" and the "as" labels form the SAH line, "ap001" and the "ar" labels the quantity line
    // below it; summaryBeforePrint relies on this pairing.
    rpLabel(s, rpText("ast01"), QString(), kRpSummaryPeriodRight - 24, 3.4, 7, 24, TextAlign::Right);
    rpLabel(s, rpText("ap001"), QString(), kRpSummaryPeriodRight - 24, 6.6, 7, 24, TextAlign::Right);
    for (int k = 1; k <= 10; ++k) {
        const double x = kRpValueRight[k - 1] - 20;
        rpLabel(s, rpNnn("bk", k), QString(), x, 0.3, 7, 20, TextAlign::Right);
        rpLabel(s, rpNnn("as", k), QString(), x, 3.4, 7, 20, TextAlign::Right);
        rpLabel(s, rpNnn("ar", k), QString(), x, 6.6, 7, 20, TextAlign::Right);
    }
    s->BeforePrint = [this] { summaryBeforePrint(); };
}

// Runs for each row on the same set of components, so shade, format, colour and bold are all set
// anew; a property set only for some elements would carry over to the following rows.
void Tfrmnewcap_printbalancing::detailBeforePrint()
{
    Report* r = ppReport1;
    const int seq1 = qry_rpt1->FieldByName(rpText("seq1"))->AsInteger();
    r->Component<ReportShape>(rpText("shp01"))->BrushColor = printbal::rowShade(seq1);
    const QString format = printbal::valueFormat(seq1);
    // Slot 0 is the period total, slots 1 to 10 are the months.
    for (int k = 0; k <= 10; ++k) {
        const QString field = k == 0 ? rpText("ttl") : QStringLiteral("m%1").arg(k);
        const double v = qry_rpt1->FieldByName(field)->AsFloat();
        auto* cell = r->Component<ReportDBText>(field);
        cell->DisplayFormat = format;
        // The colour rule also receives the printed text, so it has to be formatted with the very
        // format the cell uses.
        cell->FontColor = printbal::cellColour(seq1, v, FormatFloat(format, v));
    }
    r->Component<ReportDBText>(rpText("sdesc1"))->Font.setBold(printbal::boldName(seq1));
}

// Fills the month columns before a page heading prints and decides which of them are visible, also
// for the detail rows that follow. The summary later takes its months from the captions set here.
void Tfrmnewcap_printbalancing::headerBeforePrint()
{
    Report* r = ppReport1;
    const QString label = ui->ComboBox1->Text();
    const bool regional = label == QLatin1String("GUANGXI (GG+RX)") || label == QLatin1String("GUANGDONG (SL+CS)");
    // Only the two regional labels have headings that depend on the current row's option; all
    // others use 0 and share one heading. The checks on the dataset come first so that no field is
    // read from a closed or empty query.
    const int seq = regional && qry_rpt1->Active() && !qry_rpt1->IsEmpty() ? qry_rpt1->FieldByName(rpText("seq"))->AsInteger()
                                                                         : 0;
    // Once per run and option: every page and pass shows the same heading.
    if (!headings_.contains(seq)) {
        printbal::HeadingReader reader(*Query2, [this](const QString& f, int o) { return wrkhrs(f, o); });
        // The cache key is the option alone, so a stored heading holds only for this period, print
        // mode and label.
        printbal::HeadingInput in{runPeriod_, ui->Label6->text(), label, seq};
        headings_.insert(seq, reader.read(in));
        // Counts the actual reads, not the printed headings.
        ++headingReads_;
    }
    const printbal::Heading& hd = headings_[seq];
    r->Component<ReportLabel>(rpText("pdttl001"))->Caption = hd.average;
    for (int k = 1; k <= 10; ++k) {
        const size_t i = size_t(k - 1);
        r->Component<ReportLabel>(rpNn("m", k))->Caption = hd.month[i];
        // The label breaks lines at a newline, so the two-character break of the status text is
        // replaced on a copy and the cached heading stays unchanged.
        r->Component<ReportLabel>(rpNn("c", k))->Caption = QString(hd.status[i]).replace(printbal::kHeadingBreak, rpText("\n"));
        r->Component<ReportLabel>(rpNn("t", k))->Caption = hd.hours[i];
        auto* v = r->Component<ReportLabel>(rpNn("v", k));
        v->Caption = rpText("(Ver: 0.00.00)");
        // Months beyond the period have an empty caption and lose both their version text and
        // their detail cells; the first column stays visible in any case.
        const bool shown = k == 1 || !hd.month[i].isEmpty();
        v->Visible = shown;
        r->Component<ReportDBText>(QStringLiteral("m%1").arg(k))->Visible = shown;
    }
}

// Needs the page heading to have run, because an empty month caption there means the column is
// unused and its summary texts stay blank. Query2 and Query3 are opened and closed again for each
// lookup.
void Tfrmnewcap_printbalancing::summaryBeforePrint()
{
    Report* r = ppReport1;
    const QString factory = printbal::bookingFactory(ui->ComboBox1->Text());
    std::array<QString, 10> month;
    for (int k = 1; k <= 10; ++k)
        month[size_t(k - 1)] = r->Component<ReportLabel>(rpNn("m", k))->Caption;
    for (int k = 1; k <= 10; ++k) {
        auto* bk = r->Component<ReportLabel>(rpNnn("bk", k));
        // Text and colour are reset first, so a month without a result does not keep those of an
        // earlier pass.
        bk->Caption.clear();
        bk->FontColor = Qt::black;
        if (month[size_t(k - 1)].isEmpty())
            continue;
        // The month is read back from the heading caption: "2027-11 (wk45-48) " gives 2027 and 11
        // for the query.
        const auto [y, m] = printbal::captionMonth(month[size_t(k - 1)]);
        Query2->OpenWith(printbalancing_sql::sql("bookings"), {factory, y, m});
        // A row can come back with a null total, which is treated like no row and leaves the label
        // blank.
        if (!Query2->IsEmpty() && !Query2->FieldByName(rpText("ttl"))->IsNull()) {
            const int ttl = Query2->FieldByName(rpText("ttl"))->AsInteger(), cfmd = Query2->FieldByName(rpText("cfmd"))->AsInteger();
            // Prints total and complete, for example "12/9" for 12 with 9 complete.
            bk->Caption = QStringLiteral("%1/%2").arg(ttl).arg(cfmd);
            bk->FontColor = printbal::bookingColour(ttl, cfmd);
        }
        Query2->Close();
    }
    // aT3 against CWO: quantity 71 of 85, SAH 70 of 84.
    const struct {
        int part, whole;
        const char* period;
        const char* months;
    } lines[] = {{71, 85, "ap001", "ar"}, {70, 84, "ast01", "as"}};
    // Each pass fills one line, the period label and ten month labels, from a part and a whole
    // element of this run. They are read by seq1 directly, so the line does not depend on the
    // grouping chosen for the report rows.
    for (const auto& l : lines) {
        Query2->OpenWith(printbalancing_sql::sql("element"), {runStamp, l.part});
        // Part and whole are open at the same time, which is why a second dataset is needed.
        Query3->OpenWith(printbalancing_sql::sql("element"), {runStamp, l.whole});
        auto num = [](ClientDataSet* q, const QString& field) {
            // A missing element counts as 0. For the whole this gives " | 0.00%" in the period
            // column and an empty month text instead of a division by zero.
            return q->IsEmpty() ? 0.0 : q->FieldByName(field)->AsFloat();
        };
        // A part of 1234 against a whole of 5000 prints as "1,234 | 24.68%".
        r->Component<ReportLabel>(rpText(l.period))->Caption = printbal::at3Period(num(Query2, rpText("ttl")), num(Query3, rpText("ttl")));
        for (int k = 1; k <= 10; ++k) {
            const QString field = QStringLiteral("m%1").arg(k);
            r->Component<ReportLabel>(rpNnn(l.months, k))->Caption =
                month[size_t(k - 1)].isEmpty() ? QString() : printbal::at3Month(num(Query2, field), num(Query3, field));
        }
        Query2->Close();
        Query3->Close();
    }
}
