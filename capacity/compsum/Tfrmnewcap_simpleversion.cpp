/*
 * Prints factory capacity against sales projection for a factory and a range of up to twelve
 * months. The Preview click runs a stored procedure under a fresh run stamp, opens that run's rows
 * in Query4 and prints the report laid out once by the constructor. While printing, the header
 * handler reads the stamp from the current row and reuses Query1 to fetch month and quarter
 * titles. The detail handler then reads the month captions to decide which value columns show, so
 * the header has to be filled before the first row prints.
 */
#include "capacity/compsum/Tfrmnewcap_simpleversion.h"
#include "ui_Tfrmnewcap_simpleversion.h"

#include "capacity/comparison/comparisonkit.h"
#include "capacity/compsum/sversion_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmnewcap_simpleversion> frmnewcap_simpleversion;

using comparisonkit::arial;
using comparisonkit::label;

// The order matters: the widgets exist only after setupUi, and buildReport hands Query4 to the
// pipeline, so both data sets have to be created first.
Tfrmnewcap_simpleversion::Tfrmnewcap_simpleversion(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_simpleversion)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query4 = FormKit::dataSet(this, "Query4");
    // The years run to next year (the old form stopped at 2020).
    for (SpinEdit* s : {ui->sEdit1, ui->sEdit3})
        s->setMaxValue(QDate::currentDate().year() + 1);
    // A typed number outside the limits moves to the nearest limit instead of falling back to the
    // previous value.
    for (SpinEdit* s : {ui->sEdit1, ui->sEdit2, ui->sEdit3, ui->sEdit4})
        s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_simpleversion::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    buildReport();
}

Tfrmnewcap_simpleversion::~Tfrmnewcap_simpleversion() { delete ui; }

void Tfrmnewcap_simpleversion::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Works out where the quarter names go by counting how many leading columns share column 1's
// quarter: three, two or one. After that, columns come in blocks of three. The rule assumes the
// filled columns run from the left without gaps.
Tfrmnewcap_simpleversion::QuarterLayout Tfrmnewcap_simpleversion::quarterLayout(const std::array<QString, 12>& q)
{
    QuarterLayout r;
    // 1-based columns as the report names them
    const auto filled = [&](int c) { return !q[size_t(c - 1)].isEmpty(); };
    // Copies the column's own quarter name, so putting a label on an empty column leaves it blank.
    const auto put = [&](int c) { r.labels[size_t(c - 1)] = q[size_t(c - 1)]; };
    const auto line = [&](int c) { r.lines[size_t(c - 1)] = true; };
    // A block of three from column b: false when it is not full (the layout stops).
    const auto block = [&](int b) {
        // A filled third column proves the block full: the name goes on the middle column and the
        // line after the third. From column 4 that is a label on 5 and a line after 6.
        if (filled(b + 2)) {
            put(b + 1);
            line(b + 2);
            return true;
        }
        // A partial block is labelled on its first column, with the line after its second column
        // if that one is filled, otherwise after the first.
        put(b);
        line(filled(b + 1) ? b + 1 : b);
        return false;
    };
    if (q[0] == q[1] && q[0] == q[2]) {
        put(2);
        line(3);
        // With three full blocks placed, columns 10 to 12 remain. They need no closing line, and
        // the name sits on 11 when 12 is filled, otherwise on 10.
        if (!block(4) || !block(7))
            return r;
        put(filled(12) ? 11 : 10);
    } else if (q[0] == q[1]) {
        // Two leading months, as in a range starting in the second month of a quarter: label on 1,
        // line after 2, blocks from 3, 6 and 9, and column 12 alone at the end. Full blocks give
        // labels on 4, 7 and 10 and lines after 5, 8 and 11, the last slot of the line array.
        put(1);
        line(2);
        if (block(3) && block(6))
            block(9);
        put(12);
    } else {
        // One leading month: label on 1, line after 1, blocks from 2, 5 and 8, and the last two
        // columns share the label on 11.
        put(1);
        line(1);
        if (block(2) && block(5))
            block(8);
        put(11);
    }
    return r;
}

// Chooses the pattern from the row's two sequence numbers. Seq 2 with seq1 31 gives "#0%", seq 2
// with seq1 12 gives "#0", and seq 4 with seq1 5 gives "#0%".
QString Tfrmnewcap_simpleversion::rowFormat(int seq, int seq1)
{
    static constexpr int percentKinds[] = {11, 31, 32, 33, 51, 93, 95, 97};
    const bool percent = (seq == 2 && std::find(std::begin(percentKinds), std::end(percentKinds), seq1) != std::end(percentKinds)) ||
                         ((seq == 4 || seq == 5) && (seq1 == 2 || seq1 == 5));
    return percent ? QStringLiteral("#0%") : QStringLiteral("#0");
}

void Tfrmnewcap_simpleversion::BitBtn1Click()
{
    WaitCursor wait(CursorKind::HourGlass);
    // The stamp keys everything this run writes, and the queries below and in the header select by
    // it, so rows of other runs stay out of the report.
    const QDateTime tm = NewRunStamp();
    Query1->ExecuteWith(sversion_sql::sql("generate"), {tm, ui->Combobox1->currentText(), ui->sEdit1->Value(),
                                                        ui->sEdit2->Value(), ui->sEdit3->Value(), ui->sEdit4->Value()});
    Query4->OpenWith(sversion_sql::sql("rows"), {tm});
    // No rows, or a first row without a stamp, ends the click without printing or a message; the
    // header could not look up its titles without the stamp.
    if (Query4->IsEmpty() || Query4->FieldByName(QStringLiteral("tm"))->IsNull())
        return;
    ppReport1->Print();
}

void Tfrmnewcap_simpleversion::headerBeforePrint()
{
    // Captions and lines keep their state between prints, so all are reset before the new titles
    // are read.
    for (ReportLabel* l : months)
        l->Caption.clear();
    for (ReportLabel* l : quarters)
        l->Caption.clear();
    for (ReportLine* l : lines)
        l->Visible = false;
    const QVariant tm = rows->Value(QStringLiteral("TM"));
    Query1->OpenWith(sversion_sql::sql("months"), {tm});
    if (!Query1->IsEmpty())
        for (size_t k = 0; k < 12; ++k) {
            // A null month leaves its caption empty, and that empty caption is what hides the
            // column's values in the detail band.
            const Field* m = Query1->FieldByName(QStringLiteral("m%1").arg(k + 1));
            if (!m->IsNull())
                months[k]->Caption = m->AsString();
        }
    // Query1 is reopened here, so the month captions must already have been copied out of it.
    Query1->OpenWith(sversion_sql::sql("quarters"), {tm});
    std::array<QString, 12> q;
    if (!Query1->IsEmpty())
        for (size_t k = 0; k < 12; ++k)
            q[k] = Query1->FieldByName(QStringLiteral("m%1").arg(k + 1))->AsString();
    const QuarterLayout layout = quarterLayout(q);
    for (size_t k = 0; k < 12; ++k)
        quarters[k]->Caption = layout.labels[k];
    for (size_t k = 0; k < 11; ++k)
        lines[k]->Visible = layout.lines[k];
}

void Tfrmnewcap_simpleversion::buildReport()
{
    ppReport1 = comparisonkit::newReport(this, windowTitle());
    rows = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    rows->setDataSet(Query4);
    ppReport1->setPipeline(rows);
    const double width = ppReport1->contentWidth();
    const double d1 = 60, d2 = 25;
    // The twelve month columns share what the description and customer columns leave over, and
    // colLeft counts them from 0, so column 0 starts at 85.
    const double cw = (width - d1 - d2) / 12;
    const auto colLeft = [&](int k) { return d1 + d2 + k * cw; };

    ReportBand* h = ppReport1->Header();
    h->Height = 30;
    label(h, QStringLiteral("ppLabel1"), QStringLiteral("Factory Capacity vs Sales Projection including aT3 adjustment"), 0, 0,
          width, 16, true, TextAlign::Center);
    label(h, QStringLiteral("ppLabel2"), QStringLiteral("Printed On  "), 0, 10, 20, 8);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 20, 10, 30, 4);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = QStringLiteral("yyyy/MM/dd");
    date->Font = arial(8);
    label(h, QStringLiteral("ppLabel3"), QStringLiteral("Page  "), width - 40, 10, 10, 8);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), width - 30, 10, 30, 4);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->Font = arial(8);
    auto* frame = h->add<ReportShape>(QStringLiteral("ppShape1"), 0, 16, width, 12);
    frame->BrushColor = Qt::transparent;
    label(h, QStringLiteral("ppLabel4"), QStringLiteral("FINANCIAL QUARTER  "), 0, 17, d1 + d2, 8, true, TextAlign::Right);
    label(h, QStringLiteral("ppLabel5"), QStringLiteral("MONTH  "), 0, 23, d1 + d2, 8, true, TextAlign::Right);
    for (int k = 0; k < 12; ++k) {
        quarters[size_t(k)] = label(h, QStringLiteral("yq%1").arg(k + 1), QString(), colLeft(k), 17, cw, 8, true, TextAlign::Center);
        months[size_t(k)] = label(h, QStringLiteral("m%1").arg(k + 1, 3, 10, QLatin1Char('0')), QStringLiteral("2009-10"), colLeft(k),
                                  23, cw, 8, true, TextAlign::Center);
        // Lines stand between columns, so there are eleven: line k lies on the left edge of column
        // k + 1, and none follows the last column.
        if (k < 11) {
            auto* l = h->add<ReportLine>(QStringLiteral("pl%1").arg(k + 1), colLeft(k + 1), 16, 1, 12);
            l->LinePosition = ReportLine::LeftEdge;
            lines[size_t(k)] = l;
        }
    }
    h->BeforePrint = [this] { headerBeforePrint(); };

    ReportGroup* g1 = ppReport1->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("SEQ"));
    g1->Header()->Height = 6;
    g1->Header()->add<ReportShape>(QStringLiteral("ppShape2"), 0, 0, width, 6)->BrushColor = Qt::transparent;
    label(g1->Header(), QStringLiteral("ppLabel6"), QStringLiteral("Sales Projection All Customers"), 1, 1, d1, 9, true);
    // The group breaks on each new SEQ, which works because the rows come ordered by seq, but its
    // heading shows only for SEQ 2.
    g1->Header()->BeforePrint = [this, g1] { g1->Header()->Visible = rows->Value(QStringLiteral("SEQ")).toInt() == 2; };
    ReportGroup* g2 = ppReport1->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("GRP"));
    g2->Header()->Height = 4;
    g2->Header()->add<ReportShape>(QStringLiteral("ppShape3"), 0, 0, width, 4)->BrushColor = Qt::transparent;
    // Gives an empty spacer row before the groups of SEQ 2 other than "A", which already follows
    // the section heading.
    g2->Header()->BeforePrint = [this, g2] {
        g2->Header()->Visible = rows->Value(QStringLiteral("SEQ")).toInt() == 2 && rows->Value(QStringLiteral("GRP")).toString() != QLatin1String("A");
    };

    ReportBand* d = ppReport1->Detail();
    d->Height = 4.5;
    d->add<ReportShape>(QStringLiteral("ppShape4"), 0, 0, width, 4.5)->BrushColor = Qt::transparent;
    auto* t1 = d->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("SDESC"), 1, 0.5, d1 - 1, 4);
    auto* t2 = d->addDBText(QStringLiteral("ppDBText2"), QStringLiteral("CUST"), d1, 0.5, d2, 4);
    t1->Font = t2->Font = arial(8);
    for (int k = 0; k < 12; ++k) {
        auto* t = d->addDBText(QStringLiteral("ppDBText%1").arg(k + 3), QStringLiteral("M%1").arg(k + 1), colLeft(k), 0.5, cw - 1, 4);
        t->Font = arial(8);
        t->Alignment = TextAlign::Right;
        values[size_t(k)] = t;
    }
    // The format is chosen afresh for each row because percentages and plain figures alternate in
    // the same twelve fields.
    d->BeforePrint = [this] {
        const QString f = rowFormat(rows->Value(QStringLiteral("SEQ")).toInt(), rows->Value(QStringLiteral("SEQ1")).toInt());
        for (size_t k = 0; k < 12; ++k) {
            values[k]->Visible = !months[k]->Caption.isEmpty();
            values[k]->DisplayFormat = f;
        }
    };
}

// Sets only the month range; the factory choice stays as it is and nothing is run until Preview is
// clicked.
void Tfrmnewcap_simpleversion::applySetUp(const SimpleVersionSetUp& s)
{
    ui->sEdit1->setValue(s.yearFrom);
    ui->sEdit3->setValue(s.yearTo);
    ui->sEdit2->setValue(s.monthFrom);
    ui->sEdit4->setValue(s.monthTo);
}
