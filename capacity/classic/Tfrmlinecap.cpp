/*
 * Shows line capacity for a range of weeks in an editable grid, filtered by factory, workshop and
 * line, and prints the same rows as a landscape report. The constructor builds the grid and the
 * report once, both fed by Query1, while Query2 is a helper that fills the choice boxes and runs
 * the refresh statement. Choosing a factory lists its workshops, choosing a workshop lists its
 * lines, and BitBtn1Click turns the boxes into the query that opens Query1. Printing needs those
 * rows, so it does nothing before a load.
 */
#include "capacity/classic/Tfrmlinecap.h"
#include "ui_Tfrmlinecap.h"

#include "capacity/classic/classic_sql.h"
#include "capacity/classic/classicforms.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>

FormVar<Tfrmlinecap> frmlinecap;

namespace {
// Background of grid cells that cannot be edited; the col helper in the constructor applies it.
const QColor kShade(0xEC, 0xEC, 0xEC);
}

// The order of the steps matters. The boxes are emptied before their change signals are connected,
// so setting them up runs no query, and buildReport() needs Query1 to exist already.
Tfrmlinecap::Tfrmlinecap(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmlinecap)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Worked out once, when the form is built: a form created in 2025 offers years up to 2026.
    const int maxYear = QDate::currentDate().year() + 1;
    for (SpinEdit* s : {ui->SpinEdit1, ui->SpinEdit3}) {
        s->setMinValue(2007);
        s->setMaxValue(maxYear);
    }
    // An ISO year can have 53 weeks, and FormShow puts QDate::weekNumber() in these boxes, which
    // can return 53.
    for (SpinEdit* s : {ui->SpinEdit2, ui->SpinEdit4}) {
        s->setMinValue(1);
        s->setMaxValue(53);
    }
    for (QComboBox* c : {static_cast<QComboBox*>(ui->ComboBox1), static_cast<QComboBox*>(ui->ComboBox2),
                         static_cast<QComboBox*>(ui->ComboBox3)}) {
        // An empty box means no filter: BitBtn1Click adds a criterion only for a box that holds
        // text.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }

    QStringList phases;
    for (int i = 1; i <= 10; ++i)
        phases << QString::number(i);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    // Adds a column and returns it by reference for further settings. Unless edit is true the
    // column is read-only and shaded, so a new input column has to ask for it.
    auto col = [g](const char* f, const QString& title, int w, const QString& fmt = QString(), bool edit = false) -> GridColumn& {
        GridColumn& c = g->addColumn(QLatin1String(f), title, w);
        if (!fmt.isEmpty())
            c.setDisplayFormat(fmt);
        c.setReadOnly(!edit);
        if (!edit)
            c.setColor(kShade);
        return c;
    };
    col("TPLANT", QStringLiteral("Factory"), 55);
    col("TSHOP", QStringLiteral("Workshop"), 65);
    col("PLINE", QStringLiteral("Line"), 55);
    col("PGRP", QStringLiteral("Customer"), 65);
    col("FLAG6", QStringLiteral("Prod Code"), 45);
    col("ADPT", QStringLiteral("Adaptability"), 70, QStringLiteral("0.00"));
    col("REFDT1", QStringLiteral("Reference|Period|From"), 80);
    col("REFDT2", QStringLiteral("Reference|Period|To"), 80);
    col("REFSAH", QStringLiteral("Reference|SHV"), 60, QStringLiteral("0.0000"));
    col("REFPEFF", QStringLiteral("Reference|Capacity Lost"), 60, QStringLiteral("0.00"));
    col("REFEFF", QStringLiteral("Reference|Eff%"), 55, QStringLiteral("0.00"));
    col("YR1", QStringLiteral("Period|From|Year"), 45);
    col("WK1", QStringLiteral("Period|From|Week"), 40);
    col("YR2", QStringLiteral("Period|To|Year"), 45);
    col("WK2", QStringLiteral("Period|To|Week"), 40);
    col("SECT1", QStringLiteral("Sect Hrs"), 60, QStringLiteral("#0")).setFooterType(FooterType::Sum);
    GridColumn& s2 = col("SECT2", QStringLiteral("Sect Hrs|(Calendar)"), 60, QStringLiteral("#0"));
    s2.setFooterType(FooterType::Sum);
    // Hidden in the grid and absent from the print, though the column and its footer sum are set
    // up.
    s2.setVisible(false);
    col("WF1", QStringLiteral("WF"), 55, QStringLiteral("0.00")).setFooterType(FooterType::Sum);
    GridColumn& w2 = col("WF2", QStringLiteral("WF|(Line Profile)"), 55, QStringLiteral("0.00"));
    w2.setFooterType(FooterType::Sum);
    w2.setVisible(false);
    const char* bands[] = {"New Style", "Repeated Style", "Small Order", "Big Order"};
    // Field numbers start at 1 and the bands array at 0, hence k - 1: k = 3 gives RATIO3, FLR3 and
    // TLR3 under "Learning Curve|Small Order|". The ratio is editable only for k = 1 and k = 3;
    // RATIO2 and RATIO4 are shown read-only.
    for (int k = 1; k <= 4; ++k) {
        const QString band = QStringLiteral("Learning Curve|%1|").arg(QLatin1String(bands[k - 1]));
        col(QStringLiteral("RATIO%1").arg(k).toLatin1().constData(), band + QStringLiteral("Ratio"), 45, QString(),
            k == 1 || k == 3);
        col(QStringLiteral("FLR%1").arg(k).toLatin1().constData(), band + QStringLiteral("PLC From"), 50, QString(), true)
            .setPickList(phases);
        GridColumn& to = col(QStringLiteral("TLR%1").arg(k).toLatin1().constData(), band + QStringLiteral("PLC To"), 50,
                             QString(), true);
        to.setPickList(phases);
        // Hidden on screen only; the report still prints TLR1 to TLR4.
        to.setVisible(false);
    }
    col("PSAH", QStringLiteral("Default|SHV"), 60, QStringLiteral("0.0000"), true);
    col("PEFF", QStringLiteral("Default|Capacity Utilization"), 70, QStringLiteral("0.00"), true);
    col("LEFF", QStringLiteral("Default|Eff%"), 55, QStringLiteral("0.00"));
    col("CAP", QStringLiteral("Capacity"), 65, QStringLiteral("#0")).setFooterType(FooterType::Sum);
    g->endUpdate();
    g->setShowFooter(true);

    // This signal fires for typing, picking and setEditText() alike, so the chain from factory to
    // workshop to line also runs when code fills a box.
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    connect(ui->ComboBox2, &QComboBox::currentTextChanged, this, [this] { guarded(this, [this] { ComboBox2Change(); }); });
    ui->ComboBox3->installEventFilter(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmlinecap::BitBtn1Click},
                         {"BitBtn3", &Tfrmlinecap::BitBtn3Click},
                         {"BitBtn4", &Tfrmlinecap::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn6");
    buildReport();
}

// ui is a plain object allocated in the constructor, with no parent to delete it.
Tfrmlinecap::~Tfrmlinecap() { delete ui; }

// Asks for the form to be freed rather than hidden, so its filters and loaded rows do not carry
// over to a later opening.
void Tfrmlinecap::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Both ends start at the current week: in week 20 of 2025 the boxes read 2025/20 to 2025/20.
void Tfrmlinecap::FormShow()
{
    const QDate today = QDate::currentDate();
    ui->SpinEdit1->setValue2(today.year());
    ui->SpinEdit3->setValue2(today.year());
    ui->SpinEdit2->setValue2(today.weekNumber());
    ui->SpinEdit4->setValue2(today.weekNumber());
}

bool Tfrmlinecap::eventFilter(QObject* o, QEvent* e)
{
    // Entering the line box lists the workshop's lines again.
    if (o == ui->ComboBox3 && e->type() == QEvent::FocusIn)
        guarded(this, [this] { ComboBox2Change(); });
    return TForm::eventFilter(o, e);
}

// Rebuilds the workshop list for the chosen factory. An empty factory returns early and leaves the
// list as it was.
void Tfrmlinecap::ComboBox1Change()
{
    const QString fty = ui->ComboBox1->currentText();
    if (fty.isEmpty())
        return;
    // Adding the first item to an empty box selects it and signals a change. Unblocked, that would
    // start ComboBox2Change(), which reopens Query2 while the loop below is still reading it.
    ui->ComboBox2->blockSignals(true);
    ui->ComboBox2->clear();
    Query2->OpenWith(classic_sql::sql("lineShops"), {fty});
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        ui->ComboBox2->addItem(Query2->Fields(0)->AsString());
        QCoreApplication::processEvents();
    }
    Query2->Close();
    ui->ComboBox2->setCurrentIndex(-1);
    ui->ComboBox2->blockSignals(false);
    // Two factories have a preset workshop and line. Signals are on again here, so setting the
    // workshop runs ComboBox2Change() at once, which puts the first line found in the line box.
    // The preset line must therefore come second: for SL, 4B loads its lines and T002U then
    // replaces the first of them.
    if (fty == QLatin1String("SL")) {
        ui->ComboBox2->setEditText(QStringLiteral("4B"));
        ui->ComboBox3->setEditText(QStringLiteral("T002U"));
    } else if (fty == QLatin1String("KB")) {
        ui->ComboBox2->setEditText(QStringLiteral("KB2"));
        ui->ComboBox3->setEditText(QStringLiteral("T098"));
    }
}

// Runs on a workshop change and whenever the line box gets the focus. The names are gathered in a
// local list first, and the box is rebuilt from it only after Query2 is closed.
void Tfrmlinecap::ComboBox2Change()
{
    const QString ws = ui->ComboBox2->currentText();
    if (ws.isEmpty())
        return;
    QStringList lines;
    Query2->OpenWith(classic_sql::sql("lineLines"), {ui->ComboBox1->currentText(), ws});
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        lines << Query2->Fields(0)->AsString();
        QCoreApplication::processEvents();
    }
    Query2->Close();
    ui->ComboBox3->blockSignals(true);
    ui->ComboBox3->clear();
    ui->ComboBox3->addItems(lines);
    ui->ComboBox3->setCurrentIndex(-1);
    // value(0) returns an empty string for an empty list, so a workshop without lines leaves the
    // box blank instead of failing.
    ui->ComboBox3->setEditText(lines.value(0));
    ui->ComboBox3->blockSignals(false);
}

void Tfrmlinecap::BitBtn1Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on every way out, including an exception from one of the
    // queries.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    // Has to run before Query1 is opened, so that the rows loaded below are read after the
    // refresh.
    Query2->ExecuteWith(classic_sql::sql("lineRefresh"));
    const int y1 = ui->SpinEdit1->value(), w1 = ui->SpinEdit2->value();
    const int y2 = ui->SpinEdit3->value(), w2 = ui->SpinEdit4->value();
    // Both statements bind six period values ahead of the criteria, so the criteria start at 7. A
    // further fixed value means changing this number as well as the value list. The two lists
    // differ in order: 2024 week 50 to 2026 week 3 binds 2024, 50, 2024, 2026, 2026, 3, while
    // weeks 5 to 9 of 2025 bind 2025, 2025, 2025, 5, 2025, 9.
    SqlCriteria c(7);
    if (!ui->ComboBox1->currentText().isEmpty())
        c.add(QStringLiteral("tplant="), ui->ComboBox1->currentText());
    if (!ui->ComboBox2->currentText().isEmpty())
        c.add(QStringLiteral("tshop="), ui->ComboBox2->currentText());
    if (!ui->ComboBox3->currentText().isEmpty())
        c.add(QStringLiteral("pline="), ui->ComboBox3->currentText());
    // Across years the years in between count whole.
    if (y1 == y2)
        Query1->OpenWith(classic_sql::sql("lineSameYear").arg(c.text()), QVariantList{y1, y2, y1, w1, y2, w2} + c.values());
    else
        Query1->OpenWith(classic_sql::sql("lineSpan").arg(c.text()), QVariantList{y1, w1, y1, y2, y2, w2} + c.values());
}

void Tfrmlinecap::BitBtn3Click() { FormKit::post(*Query1); }

void Tfrmlinecap::BitBtn4Click()
{
    // The tests rely on their order: the field is read only once the dataset is known to be open
    // and to have a row.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tplant"))->AsString().isEmpty())
        return;
    const QString fty = ui->ComboBox1->currentText(), ws = ui->ComboBox2->currentText(), line = ui->ComboBox3->currentText();
    // Finds a label by name and uses the result unchecked, so the names here must match those
    // given in buildReport().
    auto set = [this](const char* n, const QString& t) { ppReport1->Component<ReportLabel>(QLatin1String(n))->Caption = t; };
    // The title names the narrowest level filled in: line first, then workshop, then factory.
    if (!line.isEmpty()) {
        set("tittle001", QStringLiteral("Line Capacity  -  "));
        set("tittle002", line);
    } else if (!ws.isEmpty()) {
        set("tittle001", QStringLiteral("Workshop Capacity  -  "));
        set("tittle002", ws);
    } else {
        set("tittle001", QStringLiteral("Factory Capacity  -  "));
        set("tittle002", fty);
    }
    set("fty001", fty);
    set("cust001", ws);
    set("prod001", line);
    set("wk001", QStringLiteral("%1-%2").arg(ui->SpinEdit1->value()).arg(ui->SpinEdit2->value()));
    set("wk002", QStringLiteral("%1-%2").arg(ui->SpinEdit3->value()).arg(ui->SpinEdit4->value()));
    ppReport1->Print();
}

// Called once, from the constructor. The labels created with an empty caption are placeholders;
// BitBtn4Click fills the title, filter and period ones before each print.
void Tfrmlinecap::buildReport()
{
    using classic::label;
    ppReport1 = classic::newReport(this, QStringLiteral("ppReport1"), QPageLayout::Landscape);
    Report* r = ppReport1;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    pipe->setDataSet(Query1);
    r->setPipeline(pipe);
    const QString n2 = QStringLiteral("#,0.00;-#,0.00"), n4 = QStringLiteral("#,0.0000;-#,0.0000"),
                  n0 = QStringLiteral("#,0;-#,0");
    // The positions in this list are used as numbers further down: TSHOP is 0, SECT1 is 6, WF1 is
    // 7. Inserting or moving an entry shifts the group heads, the column heads and the totals.
    std::vector<BandColumn> list{{"TSHOP", 12, "", false},  {"PLINE", 12, "", false},  {"ADPT", 16, n2, true},
                                 {"REFSAH", 14, n4, true},  {"REFPEFF", 14, n2, true}, {"REFEFF", 12, n2, true},
                                 {"SECT1", 12, n0, true},   {"WF1", 12, n2, true}};
    // Adds twelve columns, 8 to 19, in threes: RATIO1, FLR1, TLR1 are 8 to 10 and RATIO4, FLR4,
    // TLR4 are 17 to 19.
    for (int k = 1; k <= 4; ++k)
        for (const char* f : {"RATIO", "FLR", "TLR"})
            list.push_back({QStringLiteral("%1%2").arg(QLatin1String(f)).arg(k), 8, n0, true});
    for (BandColumn c : std::vector<BandColumn>{{"PSAH", 14, n4, true}, {"PEFF", 14, n2, true}, {"LEFF", 12, n2, true},
                                                {"CAP", 14, n0, true}})
        list.push_back(c);
    const BandColumns cols(list, r->contentWidth());
    ColumnLook look;
    ColumnLook bold;
    bold.bold = true;

    ReportBand* h = r->Header();
    h->Height = 42;
    ReportLabel* t1 = label(h, QStringLiteral("tittle001"), QString(), 0, 0, 60, true);
    t1->Font.setPointSize(13);
    t1->Height = 7;
    ReportLabel* t2 = label(h, QStringLiteral("tittle002"), QString(), 60, 0, 40, true);
    t2->Font.setPointSize(13);
    t2->Height = 7;
    label(h, QStringLiteral("ppLabel2"), QStringLiteral("Factory "), 0, 10, 18);
    label(h, QStringLiteral("fty001"), QString(), 18, 10, 16);
    label(h, QStringLiteral("ppLabel3"), QStringLiteral("Workshop"), 36, 10, 16);
    label(h, QStringLiteral("cust001"), QString(), 52, 10, 16);
    label(h, QStringLiteral("ppLabel4"), QStringLiteral("Line"), 70, 10, 10);
    label(h, QStringLiteral("prod001"), QString(), 80, 10, 16);
    label(h, QStringLiteral("ppLabel5"), QStringLiteral("Period From "), 0, 15, 20);
    label(h, QStringLiteral("wk001"), QString(), 20, 15, 16);
    label(h, QStringLiteral("ppLabel6"), QStringLiteral("To "), 36, 15, 8);
    label(h, QStringLiteral("wk002"), QString(), 44, 15, 16);
    label(h, QStringLiteral("ppLabel7"), QStringLiteral("Version"), 70, 15, 14);
    label(h, QStringLiteral("ver001"), QString(), 84, 15, 16)->Visible = false;
    classic::printedOnAndPage(h, 10);
    // Group heads over their columns.
    auto over = [&](const char* name, const QString& caption, size_t from, size_t to, double top) {
        label(h, QLatin1String(name), caption, cols.left(from), top, cols.left(to) + cols.width(to) - cols.left(from), true,
              TextAlign::Center);
    };
    over("ppBandRef", QStringLiteral("Reference "), 3, 5, 22);
    over("ppBandLc", QStringLiteral("Learning Curve "), 8, 19, 22);
    over("ppBandDef", QStringLiteral("Default  "), 20, 22, 22);
    // Each style covers three columns starting at 8: k = 2, Small Order, spans 14 to 16.
    const char* styles[] = {"New Style ", "Repeated Style ", "Small Order ", "Big Order "};
    for (int k = 0; k < 4; ++k)
        over(QStringLiteral("ppBandLc%1").arg(k).toLatin1().constData(), QLatin1String(styles[k]), 8 + 3 * k, 10 + 3 * k, 27);
    // Needs one head per column in the same order, as the loop below indexes it by column: 8 here,
    // 12 from the loop and 4 at the end make 24.
    QStringList heads{QStringLiteral("Ws"), QStringLiteral("Line "), QStringLiteral("Adaptability "), QStringLiteral("SHV "),
                      QStringLiteral("Capacity Lost "), QStringLiteral("Eff% "), QStringLiteral("Sect Hr "), QStringLiteral("WF")};
    for (int k = 0; k < 4; ++k)
        heads << QStringLiteral("Ratio ") << QStringLiteral("PLC from ") << QStringLiteral("PLC to ");
    heads << QStringLiteral("SHV  ") << QStringLiteral("Capacity Utilization ") << QStringLiteral("Eff%  ")
          << QStringLiteral("Capacity  ");
    for (size_t i = 0; i < cols.size(); ++i) {
        ReportLabel* l = cols.addLabel(h, i, QStringLiteral("ppHead%1").arg(i), heads[int(i)], 32, bold,
                                       cols.column(i).number ? TextAlign::Right : TextAlign::Left);
        l->WordWrap = true;
        l->Height = 8;
    }
    // The heads start at 32 and are 8 high, so they end at 40; the rule at 41 sits just below
    // them, inside the band height of 42.
    auto* line = h->add<ReportLine>(QStringLiteral("ppLine1"), 0, 41, r->contentWidth(), 1);
    line->LinePosition = ReportLine::TopEdge;

    r->Detail()->Height = 4;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(r->Detail(), i, QStringLiteral("ppDBText%1").arg(i + 1), look);

    ReportBand* s = r->Summary();
    s->Height = 6;
    label(s, QStringLiteral("ppLabelTotal"), QStringLiteral("Total: "), 0, 1, cols.width(0), true);
    // Places a total under column i with that column's own number format. A count uses the
    // whole-number format instead, because PLINE is a text column with an empty format.
    auto calc = [&](const QString& name, const char* field, size_t i, ReportDBCalc::CalcKind kind) {
        auto* c = s->add<ReportDBCalc>(name, cols.left(i), 1, cols.width(i), 4);
        c->DataField = QLatin1String(field);
        c->DBCalcType = kind;
        c->DisplayFormat = kind == ReportDBCalc::Count ? n0 : cols.column(i).format;
        c->Alignment = TextAlign::Right;
        c->Font.setPointSize(7);
        c->Font.setBold(true);
    };
    calc(QStringLiteral("ppDBCalcLines"), "PLINE", 1, ReportDBCalc::Count);
    calc(QStringLiteral("ppDBCalcSect"), "SECT1", 6, ReportDBCalc::Sum);
    calc(QStringLiteral("ppDBCalcWf"), "WF1", 7, ReportDBCalc::Sum);
    // Relies on CAP being the last column, index 23 at present.
    calc(QStringLiteral("ppDBCalcCap"), "CAP", cols.size() - 1, ReportDBCalc::Sum);
}
