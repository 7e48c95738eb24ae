/*
 * Generates a year's comparison of planning and actual SAH in the database under a new run stamp
 * and prints it as a monthly report. The constructor builds the report once, with Query1 behind
 * the detail rows and Query4 behind the month subreport; BitBtn1Click opens both by stamp, fills
 * the header captions and prints. During printing, detailBeforePrint takes each row's number
 * format from rowFormat, and summaryBeforePrint fills the capacity and projection labels. Query2
 * is shared scratch, reopened for one query after another, so its values must be copied into
 * captions before the next opening.
 */
#include "capacity/compsum/Tfrmnewcap_newformats.h"
#include "ui_Tfrmnewcap_newformats.h"

#include "capacity/comparison/comparisonkit.h"
#include "capacity/compsum/newformat_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QCheckBox>

FormVar<Tfrmnewcap_newformats> frmnewcap_newformats;

using comparisonkit::arial;
using comparisonkit::label;

namespace {
const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Pads with leading zeros to width w, so nn(7, 3) gives 007. Report component names and the field
// names of the month cells are put together with it, so a changed width breaks the lookups by
// name.
QString nn(int v, int w) { return QStringLiteral("%1").arg(v, w, 10, QLatin1Char('0')); }
} // namespace

// The order counts: setupUi creates the widgets the later lines use, and buildReport comes last
// because it hands Query1 and Query4 to the pipelines and takes the document title from the window
// title.
Tfrmnewcap_newformats::Tfrmnewcap_newformats(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_newformats)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query4 = FormKit::dataSet(this, "Query4");
    // The years run to next year (the old form stopped at 2020).
    for (SpinEdit* s : {ui->SpinEdit1, ui->SpinEdit6, ui->SpinEdit8})
        s->setMaxValue(QDate::currentDate().year() + 1);
    // A typed value outside the range becomes the nearest bound; Qt would otherwise go back to the
    // previous value.
    for (SpinEdit* s : {ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->SpinEdit4, ui->SpinEdit5, ui->SpinEdit6,
                        ui->SpinEdit7, ui->SpinEdit8, ui->SpinEdit9})
        s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_newformats::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    // clicked is emitted for user clicks but not for setChecked, so when one handler unticks the
    // other box the second handler does not run in turn.
    connect(ui->xh1, &QCheckBox::clicked, this, [this] { xh1Click(); });
    connect(ui->xh2, &QCheckBox::clicked, this, [this] { xh2Click(); });
    buildReport();
}

// The Ui class is a plain object without a QObject parent, so it has to be deleted by hand.
Tfrmnewcap_newformats::~Tfrmnewcap_newformats() { delete ui; }

void Tfrmnewcap_newformats::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Keeps at most one of the two boxes ticked and enables the spins that belong to it: SpinEdit2 and
// 3 for xh1, SpinEdit4 and 5 for xh2. Both boxes may be off, and then all four spins are disabled.
void Tfrmnewcap_newformats::xh1Click()
{
    if (ui->xh1->isChecked())
        ui->xh2->setChecked(false);
    ui->SpinEdit2->setEnabled(ui->xh1->isChecked());
    ui->SpinEdit3->setEnabled(ui->xh1->isChecked());
    ui->SpinEdit4->setEnabled(ui->xh2->isChecked());
    ui->SpinEdit5->setEnabled(ui->xh2->isChecked());
}

// Mirror of xh1Click. The enabled states are read from the boxes after the other one has been
// unticked, so that step has to stay first.
void Tfrmnewcap_newformats::xh2Click()
{
    if (ui->xh2->isChecked())
        ui->xh1->setChecked(false);
    ui->SpinEdit4->setEnabled(ui->xh2->isChecked());
    ui->SpinEdit5->setEnabled(ui->xh2->isChecked());
    ui->SpinEdit2->setEnabled(ui->xh1->isChecked());
    ui->SpinEdit3->setEnabled(ui->xh1->isChecked());
}

// Picks the number format of a detail row from its SEQ and SEQ2; the first matching test wins, so
// the order of the tests is part of the rule. The second value of a CellFormat, set for seq 3,
// extends the format to all three cells of a month. No value means that the row has no format of
// its own.
std::optional<Tfrmnewcap_newformats::CellFormat> Tfrmnewcap_newformats::rowFormat(int seq, int seq2)
{
    // True for from, from + 4, from + 8 and so on up to and including to; with 5 and 69 that is 5,
    // 9, 13 up to 69.
    const auto every4 = [](int v, int from, int to) { return v >= from && v <= to && (v - from) % 4 == 0; };
    if (seq <= 2)
        return CellFormat{QStringLiteral("#0")};
    if (seq == 3)
        return CellFormat{QStringLiteral("#0.00"), true};
    if (seq == 4)
        return CellFormat{seq2 <= 4 ? QStringLiteral("#0.00%") : QStringLiteral("#0.0000")};
    if (seq == 5)
        return CellFormat{QStringLiteral("#0")};
    // For seq 6 and 7 the format repeats every four lines: seq2 7 gets four decimals, 8 gets two,
    // and 9 fails this test and falls to the whole-number format below. The whole-number lines end
    // at 69, so 73 gets two decimals again, while 999 and above are whole numbers.
    if ((seq == 6 || seq == 7) && seq2 < 999 && !every4(seq2, 5, 69))
        return CellFormat{every4(seq2, 3, 87) ? QStringLiteral("#0.0000") : QStringLiteral("#0.00")};
    if ((seq == 6 || seq == 7) && seq2 >= 5)
        return CellFormat{QStringLiteral("#0")};
    if (seq == 8)
        return CellFormat{QStringLiteral("#0")};
    if (seq == 9 && seq2 < 9)
        return CellFormat{QStringLiteral("#0")};
    if (seq == 9 && seq2 == 9)
        return CellFormat{QStringLiteral("#0.00%")};
    // Reached by seq 9 with seq2 above 9 and by seq 10 and higher.
    return std::nullopt;
}

// Runs the whole print: generate the rows, open them, fill the captions, then print. The stamp
// ties the steps together, since the generated rows are read back by it, and generate must finish
// before Query4 and Query1 are opened.
void Tfrmnewcap_newformats::BitBtn1Click()
{
    WaitCursor wait(CursorKind::HourGlass);
    const QDateTime tm = NewRunStamp();
    bool ok = false;
    // The option number is carried by the caption of Label8. It is converted before the first
    // database call, so a caption that is not an integer throws without starting a run.
    const int option = ui->Label8->text().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(ui->Label8->text()));
    const QString fty = ui->ComboBox1->currentText();
    const int year = ui->SpinEdit1->Value();
    Query2->ExecuteWith(newformat_sql::sql("generate"), {tm, fty, year, option});
    Query4->OpenWith(newformat_sql::sql("sum1"), {tm});
    Query1->OpenWith(newformat_sql::sql("rows"), {tm});
    // A run without usable rows ends here silently, before a caption is changed or a preview
    // opened.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tm"))->IsNull())
        return;
    ppReport1->Component<ReportLabel>(QStringLiteral("fty001"))->Caption = fty;
    ppReport1->Component<ReportLabel>(QStringLiteral("yr001"))->Caption = QString::number(year);

    Query2->OpenWith(newformat_sql::sql("weeks"), {year});
    // Each row gives one month its week range: m1 = 3, w1 = 10 and w2 = 13 become "Wk 10 - 13
    // (Mar)". The check on m1 guards the index into titles and kMonthNames, and a month without a
    // row keeps the caption it had.
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const int m = Query2->FieldByName(QStringLiteral("m1"))->AsInteger();
        if (m >= 1 && m <= 12)
            titles[size_t(m - 1)]->Caption = QStringLiteral("Wk ") + Query2->FieldByName(QStringLiteral("w1"))->AsString() +
                                             QStringLiteral(" - ") + Query2->FieldByName(QStringLiteral("w2"))->AsString() +
                                             QStringLiteral(" (") + QLatin1String(kMonthNames[m - 1]) + QStringLiteral(")");
        QApplication::processEvents();
    }
    ppReport1->Component<ReportLabel>(QStringLiteral("title002"))->Caption = QStringLiteral("(Summary by month)");

    Query2->OpenWith(newformat_sql::sql("start"));
    // stdt belongs to the current row of Query2, so it must be used before Query2 is opened again.
    // With no row or a null date the caption falls back to yesterday and leaves out the number of
    // months.
    const Field* stdt = Query2->IsEmpty() ? nullptr : Query2->FieldByName(QStringLiteral("stdt"));
    const QString pattern = QStringLiteral("yyyy/MM/dd");
    ppReport1->Component<ReportLabel>(QStringLiteral("stitle0003"))->Caption =
        !stdt || stdt->IsNull()
            ? QStringLiteral("(Calculation start on ") + FormatDateTime(pattern, QDate::currentDate().addDays(-1)) + QStringLiteral(")")
            : QStringLiteral("(Calculation start on ") + FormatDateTime(pattern, stdt->AsDate()) + QStringLiteral("   for ") +
                  Query2->FieldByName(QStringLiteral("m1"))->AsString() + QStringLiteral(" months)");
    // Printing fires the BeforePrint handlers, and summaryBeforePrint reopens Query2, so the
    // header captions have to be complete by now.
    ppReport1->Print();
}

void Tfrmnewcap_newformats::detailBeforePrint()
{
    const auto f = rowFormat(rows->Value(QStringLiteral("SEQ")).toInt(), rows->Value(QStringLiteral("SEQ2")).toInt());
    if (!f)
        return;   // the formats of earlier rows stay
    // Cells come in threes per month. Unless the format covers all cells, only indexes 0, 3, 6 and
    // so on change, the first cell of each month, and the Normal and Abnormal cells keep the
    // format they had.
    for (size_t i = 0; i < cells.size(); ++i)
        if (f->allCells || i % 3 == 0)
            cells[i]->DisplayFormat = f->pattern;
    total->DisplayFormat = f->pattern;
}

// Fills s001 to s012, the capacity and projection figures, just before the summary band prints.
// The run stamp is read back from the report's rows because BitBtn1Click holds it only in a local
// variable.
void Tfrmnewcap_newformats::summaryBeforePrint()
{
    const QVariant tm = rows->Value(QStringLiteral("TM"));
    // Runs one query and writes x1 of each row into the label paired with the row's key value.
    // Keys not in the list are passed over, a repeated key leaves the last value standing, and a
    // label that gets no row keeps its caption.
    const auto fill = [this](const SqlText& text, const QVariantList& values, const char* key,
                             std::initializer_list<std::pair<int, const char*>> targets, const QString& pattern) {
        Query2->OpenWith(text, values);
        for (Query2->First(); !Query2->Eof(); Query2->Next()) {
            const int k = Query2->FieldByName(QLatin1String(key))->AsInteger();
            for (const auto& [v, name] : targets)
                if (v == k)
                    ppReport1->Component<ReportLabel>(QLatin1String(name))->Caption =
                        FormatFloat(pattern, Query2->FieldByName(QStringLiteral("x1"))->AsFloat());
            QApplication::processEvents();
        }
    };
    // The labels run Qty B/U, Qty K, SAH B/U, SAH K, while seq2 gives both figures of B/U before
    // those of K; hence 2 goes to s003 and 3 to s002.
    fill(newformat_sql::sql("qtySah"), {tm}, "seq2", {{1, "s001"}, {2, "s003"}, {3, "s002"}, {4, "s004"}}, QStringLiteral("#0"));
    fill(newformat_sql::sql("lines"), {tm}, "seq2", {{6, "s005"}, {7, "s006"}}, QStringLiteral("#0"));
    fill(newformat_sql::sql("projQty"), {tm}, "seq", {{6, "s007"}, {7, "s008"}}, QStringLiteral("#0"));
    fill(newformat_sql::sql("projLines"), {tm}, "seq2", {{1, "s011"}, {2, "s012"}}, QStringLiteral("#0.0"));
    // The projection SAH of the form's plant and year.
    Query2->OpenWith(newformat_sql::sql("projSah"), {ui->ComboBox1->currentText(), ui->SpinEdit1->Value()});
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const QString f6 = Query2->FieldByName(QStringLiteral("flag6"))->AsString();
        // B fills the B/U column and K the K column of the projection row; rows with another flag6
        // are skipped.
        const char* name = f6 == QLatin1String("B") ? "s009" : f6 == QLatin1String("K") ? "s010" : nullptr;
        if (name)
            ppReport1->Component<ReportLabel>(QLatin1String(name))->Caption =
                FormatFloat(QStringLiteral("#0"), Query2->FieldByName(QStringLiteral("x1"))->AsFloat());
        QApplication::processEvents();
    }
}

// Lays out the report once. Labels, cells and totals that later change are kept in members or
// found again by name, so a renamed component must be renamed in BitBtn1Click and
// summaryBeforePrint as well.
void Tfrmnewcap_newformats::buildReport()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    ppReport1->PaperSize = QPageSize::A3;
    ppReport1->Orientation = QPageLayout::Landscape;
    ppReport1->MarginLeft = ppReport1->MarginRight = ppReport1->MarginTop = ppReport1->MarginBottom = 6.35;
    ppReport1->DocumentTitle = windowTitle();
    ppReport1->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.showMaximized();
        p.setZoomPercent(100);
    };
    rows = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    rows->setDataSet(Query1);
    ppReport1->setPipeline(rows);
    // Read after paper, orientation and margins are set, because the column positions are derived
    // from this width.
    const double width = ppReport1->contentWidth();
    // Columns: two descriptions, 12 months of three cells, the total.
    const double d1 = 26, d2 = 20, tw = 14;
    // The fixed columns take 26 + 20 + 14 = 60, and the 36 month cells share the rest evenly.
    // cellLeft(3), the left edge of February, is therefore 46 + 3 * cw.
    const double cw = (width - d1 - d2 - tw) / 36;
    const auto cellLeft = [&](int i) { return d1 + d2 + i * cw; };

    ReportBand* h = ppReport1->Header();
    h->Height = 26;
    label(h, QStringLiteral("ppLabel1"), QStringLiteral("Capacity Planning - Comparison between Planning SAH and Actual SAH"),
            0, 0, width, 12, true, TextAlign::Center);
    label(h, QStringLiteral("title002"), QString(), 0, 6, width, 8, false, TextAlign::Center);
    double x = 0;
    // Places the header labels one after another by moving x on by each width. The widths add up
    // to 156, which is where the print date starts, so changing one shifts those that follow.
    const auto put = [&](const QString& name, const QString& text, double w) {
        label(h, name, text, x, 11, w, 7, true);
        x += w;
    };
    put(QStringLiteral("ppLabel2"), QStringLiteral("Factory : "), 14);
    put(QStringLiteral("fty001"), QString(), 14);
    put(QStringLiteral("ppLabel3"), QStringLiteral("Year : "), 10);
    put(QStringLiteral("yr001"), QString(), 12);
    put(QStringLiteral("stitle0003"), QString(), 90);
    put(QStringLiteral("ppLabel4"), QStringLiteral("Printed On:"), 16);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), x, 11, 30, 4.5);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = QStringLiteral("yyyy/MM/dd");
    date->Font = arial(7, true);
    label(h, QStringLiteral("ppLabel5"), QStringLiteral("Page:"), width - 30, 11, 8, 7, true);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), width - 22, 11, 22, 4.5);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->Font = arial(7, true);
    label(h, QStringLiteral("ppLabel6"), QStringLiteral("Description "), 0, 17, d1 + d2, 6, true);
    for (int m = 0; m < 12; ++m) {
        // The captions given here are placeholders until BitBtn1Click writes the week ranges
        // through titles. Each title spans the three cells of its month.
        titles[size_t(m)] = label(h, QStringLiteral("m%1").arg(nn(m + 1, 4)),
                                    m == 0 ? QStringLiteral("Wk 2 - 6 (Jan)") : QLatin1String(kMonthNames[m]), cellLeft(3 * m),
                                    16, 3 * cw, 5, true, TextAlign::Center);
        label(h, QStringLiteral("ppLabelN%1").arg(m + 1), QStringLiteral("Normal "), cellLeft(3 * m + 1), 19, cw, 4, false,
                TextAlign::Right);
        label(h, QStringLiteral("ppLabelA%1").arg(m + 1), QStringLiteral("Abnormal"), cellLeft(3 * m + 2), 19, cw, 4, false,
                TextAlign::Right);
        label(h, QStringLiteral("ppLabelN%1b").arg(m + 1), QStringLiteral("aT3 "), cellLeft(3 * m + 1), 21.5, cw, 4, false,
                TextAlign::Right);
        label(h, QStringLiteral("ppLabelA%1b").arg(m + 1), QStringLiteral("aT3 "), cellLeft(3 * m + 2), 21.5, cw, 4, false,
                TextAlign::Right);
    }
    label(h, QStringLiteral("ppLabel7"), QStringLiteral("Total "), width - tw, 17, tw, 6, true, TextAlign::Right);

    ReportGroup* g = ppReport1->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("SEQ"));
    g->Header()->Height = 1.9;
    // The group header holds no components, so it acts as a narrow gap, shown before the groups
    // with SEQ 6 to 9 and hidden for the others.
    g->Header()->BeforePrint = [this, g] {
        const int seq = rows->Value(QStringLiteral("SEQ")).toInt();
        g->Header()->Visible = seq >= 6 && seq <= 9;
    };

    ReportBand* d = ppReport1->Detail();
    d->Height = 3;
    const auto text = [&](const QString& name, const QString& field, double left, double w, bool right) {
        auto* t = d->addDBText(name, field, left, 0, w, 3);
        t->Font = arial(5);
        t->Alignment = right ? TextAlign::Right : TextAlign::Left;
        return t;
    };
    text(QStringLiteral("ppDBText1"), QStringLiteral("SDESC"), 0, d1, false);
    text(QStringLiteral("ppDBText2"), QStringLiteral("SDESC1"), d1, d2, false);
    // Cell i belongs to month i / 3 + 1 and part i % 3 + 1: i = 4 is named a005 and reads field
    // M202, the second cell of February, and the last one, a036, reads M1203.
    for (int i = 0; i < 36; ++i)
        cells[size_t(i)] = text(QStringLiteral("a%1").arg(nn(i + 1, 3)), QStringLiteral("M%1%2").arg(i / 3 + 1).arg(nn(i % 3 + 1, 2)),
                                cellLeft(i), cw, true);
    total = text(QStringLiteral("a037"), QStringLiteral("TTL"), width - tw, tw, true);
    d->BeforePrint = [this] { detailBeforePrint(); };

    // Summary: capacity against projection, then the month summary.
    ReportBand* s = ppReport1->Summary();
    s->Height = 40;
    static const char* const heads[6] = {"Qty - B/U ", "Qty - K ", "SAH - B/U ", "SAH - K ", "Line - B/U ", "Line - K "};
    label(s, QStringLiteral("ppLabelS0"), QStringLiteral("Factory "), 0, 2, 20, 7, true);
    for (int j = 0; j < 6; ++j)
        label(s, QStringLiteral("ppLabelS%1").arg(j + 1), QLatin1String(heads[j]), 60 + 22 * j, 2, 22, 7, true, TextAlign::Right);
    static const char* const rowNames[4][2] = {{"SL/FJ ", "Factory Capacity "}, {"SL/FJ ", "Sales Projection "},
                                               {"KB ", "Factory Capacity "}, {"KB ", "Sales Projection "}};
    // Only the first two rows get value labels, numbered r * 6 + j + 1: r = 1 and j = 2 gives
    // s009, the SAH - B/U projection. summaryBeforePrint depends on this numbering.
    for (int r = 0; r < 4; ++r) {
        label(s, QStringLiteral("ppLabelR%1a").arg(r + 1), QLatin1String(rowNames[r][0]), 0, 6 + 4 * r, 20, 7);
        label(s, QStringLiteral("ppLabelR%1b").arg(r + 1), QLatin1String(rowNames[r][1]), 20, 6 + 4 * r, 40, 7);
        if (r < 2)
            for (int j = 0; j < 6; ++j)
                label(s, QStringLiteral("s%1").arg(nn(r * 6 + j + 1, 3)), QString(), 60 + 22 * j, 6 + 4 * r, 22, 7, false,
                        TextAlign::Right);
    }
    s->BeforePrint = [this] { summaryBeforePrint(); };
    auto* sub = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 24, width, 14);
    sub->PrintBehavior = ReportSubReport::Child;
    Report* sr = sub->SubReport();
    // The subreport has its own pipeline on Query4, so it moves through the month rows
    // independently of the main rows in Query1.
    months = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    months->setDataSet(Query4);
    sr->setPipeline(months);
    ReportBand* th = sr->Title();
    th->Height = 8;
    label(th, QStringLiteral("ppLabelM0"), QStringLiteral("Summary by month :-  "), 0, 0, 60, 8, true);
    label(th, QStringLiteral("ppLabelM1"), QStringLiteral("Items"), 0, 4, 50, 6, true);
    for (int m = 0; m < 12; ++m)
        label(th, QStringLiteral("ppLabelMM%1").arg(m + 1), QLatin1String(kMonthNames[m]), 60 + 24 * m, 4, 24, 6, true,
                TextAlign::Right);
    ReportBand* sd = sr->Detail();
    sd->Height = 3.2;
    auto* t1 = sd->addDBText(QStringLiteral("ppDBTextM1"), QStringLiteral("SDESC"), 0, 0, 30, 3);
    auto* t2 = sd->addDBText(QStringLiteral("ppDBTextM2"), QStringLiteral("SDESC1"), 30, 0, 30, 3);
    t1->Font = t2->Font = arial(6);
    for (int m = 0; m < 12; ++m) {
        sums[size_t(m)] = sd->addDBText(QStringLiteral("su%1").arg(m + 1), QStringLiteral("M%1").arg(m + 1), 60 + 24 * m, 0, 24, 3);
        sums[size_t(m)]->Font = arial(6);
        sums[size_t(m)]->Alignment = TextAlign::Right;
    }
    // One format serves the whole month row: rows with SEQ 3 or higher and SEQ1 2 or 4 show
    // percentages, the rest whole numbers with thousands separators.
    sd->BeforePrint = [this] {
        const int seq = months->Value(QStringLiteral("SEQ")).toInt();
        const int seq1 = months->Value(QStringLiteral("SEQ1")).toInt();
        const QString f = seq < 3 ? QStringLiteral("#,0") : (seq1 == 2 || seq1 == 4) ? QStringLiteral("#,0.00%") : QStringLiteral("#,0");
        for (ReportDBText* t : sums)
            t->DisplayFormat = f;
    };
}

// The year spins, the fixed month and week ranges (disabled) and the option label.
void Tfrmnewcap_newformats::applySetUp(const NewFormatsSetUp& s)
{
    // setValue limits the year to the spin's range, so a year beyond the maximum set in the
    // constructor ends up as next year.
    ui->SpinEdit1->setValue(s.year);
    // Months run from 1 to 12 and weeks from 1 to 53. The spins stay disabled until a click on xh1
    // or xh2 enables its pair.
    const std::pair<QSpinBox*, int> range[] = {{ui->SpinEdit2, 1}, {ui->SpinEdit3, 12}, {ui->SpinEdit4, 1}, {ui->SpinEdit5, 53}};
    for (const auto& [spin, v] : range) {
        spin->setValue(v);
        spin->setEnabled(false);
    }
    ui->SpinEdit6->setValue(s.year);
    ui->SpinEdit8->setValue(s.year);
    ui->SpinEdit7->setValue(1);
    ui->SpinEdit9->setValue(12);
    ui->Label8->setText(s.option);
}

// Prints as if the user had pressed the button; click() does nothing while the button is disabled.
// Label8 must already hold an integer, which the other applySetUp supplies through s.option.
void Tfrmnewcap_newformats::applySetUp(const NewFormatsPreview&) { ui->BitBtn1->click(); }
