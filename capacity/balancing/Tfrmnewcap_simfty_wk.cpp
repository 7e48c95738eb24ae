/*
 * Shows one month of a balancing option as weekly rows in a grid and carries each posted row on to
 * the option's yearly sheet. An opener's call reaches load, which reads the rows into Query1 and
 * has weekTitles count the month's weeks into slots_. Posting a row fires Query1AfterPost, which
 * relies on that count: it writes the weeks, then the month value made from them, then runs the
 * recompute. Query2 is the scratch query for titles, writes and recompute, so no step may count on
 * what an earlier one read with it. On close, the text in Label5 picks which opener reloads.
 */
#include "capacity/balancing/Tfrmnewcap_simfty_wk.h"
#include "ui_Tfrmnewcap_simfty_wk.h"

#include "app/capacity/capacityopen.h"
#include "capacity/balancing/Tfrmnewcap_simfty.h"
#include "capacity/balancing/balancing_sql.h"
#include "capacity/balancing/balancingforms.h"
#include "capacity/balancing/weekrollup.h"
#include "capacity/worksheet/projsheet_sql.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/colors.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <array>

FormVar<Tfrmnewcap_simfty_wk> frmnewcap_simfty_wk;

using worksheet::L1;
using worksheet::nth;

Tfrmnewcap_simfty_wk::Tfrmnewcap_simfty_wk(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_simfty_wk)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Rows follow seq2 within an option; the element number seq1 only breaks ties.
    Query1->setIndexFieldNames(L1("tplant;seq;seq2;seq1"));
    ui->SpinEdit1->setMinValue(2000);
    ui->SpinEdit1->setMaxValue(9999);
    ui->DBText1->setDataSource(DataSource1);
    ui->DBText1->setDataField(L1("M1"));

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(L1("SDESC"), QString(), 90).setReadOnly(true);
    g->addColumn(L1("SDESC1"), L1("Item(s)"), 220).setReadOnly(true);
    g->addColumn(L1("TTL"), L1("Total"), 90).setReadOnly(true);
    for (int k = 1; k <= 6; ++k)
        g->addColumn(nth("W", k), nth("W", k), 100);
    for (const char* f : {"TTL", "W1", "W2", "W3", "W4", "W5", "W6"})
        g->column(L1(f)).setDisplayFormat(L1("#,0.0000"));
    g->endUpdate();
    // Rows come from the genWeeks procedure and the save is UpdateOnly, so a row added in the grid
    // would have nothing to update.
    g->setExistingRowsOnly();
    g->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        if (balancing::Highlighted(r.AsInteger(L1("SEQ1"))))
            p.background = TColorToQColor(balancing::kShade);
    };
    // Hung on the dataset, not on the button, so a post made without BitBtn2 is saved as well.
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn2", &Tfrmnewcap_simfty_wk::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmnewcap_simfty_wk::~Tfrmnewcap_simfty_wk() { delete ui; }

void Tfrmnewcap_simfty_wk::load(const WeekBreakdown& w)
{
    setCaption(w.caption);
    ui->ComboBox1->setText(w.plant);
    ui->SpinEdit1->setValue2(w.year);
    Query1->OpenWith(balancing_sql::sql("weekRows"), {w.plant, w.year, w.option, w.month});
    ui->Label5->setText(w.marker);
    // Unset keeps whatever an earlier call set, which matters when an open form is reused.
    if (w.readOnly)
        ui->DBGridEh1->setReadOnly(*w.readOnly);
    weekTitles(w.year, w.month);
}

// Titles of the month's first six weeks; the fifth and sixth columns by the
// week count; the week range.
void Tfrmnewcap_simfty_wk::weekTitles(int year, int month)
{
    DataGrid* g = ui->DBGridEh1;
    Query2->OpenWith(projsheet_sql::sql("weeks"), {year, month});
    int n = 0;
    g->beginUpdate();
    for (; !Query2->Eof(); Query2->Next()) {
        if (++n > 6)
            continue;
        // Week 14 with flag A from April 1 to 7 gives "Week 14 A (04/01-04/07)".
        g->column(nth("W", n))
            .setTitle(L1("Week ") + Query2->FieldByName(L1("wkno"))->AsString() + L1(" ")
                      + Query2->FieldByName(L1("flag"))->AsString() + L1(" (")
                      + Query2->FieldByName(L1("x1"))->AsDate().toString(L1("MM/dd")) + L1("-")
                      + Query2->FieldByName(L1("x2"))->AsDate().toString(L1("MM/dd")) + L1(")"));
    }
    // Four weeks hide both columns, five show W5 alone, six show both. Both are set on every load
    // because a reused form may have held a month of another length.
    g->column(L1("W6")).setVisible(n == 6);
    g->column(L1("W5")).setVisible(n == 5 || n == 6);
    g->endUpdate();
    slots_ = n;
    Query2->OpenWith(projsheet_sql::sql("weekRange"), {year, month});
    ui->Label4->setText(L1("(wk") + Query2->FieldByName(L1("x1"))->AsString() + L1("-")
                        + Query2->FieldByName(L1("x2"))->AsString() + L1(")"));
    Query2->Close();
}

void Tfrmnewcap_simfty_wk::BitBtn2Click()
{
    // The post itself does the saving, through Query1AfterPost; a row not being edited writes
    // nothing.
    if (Query1->State() == DataSetState::Edit)
        Query1->Post();
}

// The posted row: its weeks (an empty one is 0), the element's month by the
// roll-up of the month's slots, then the option recomputed. A failed write
// says so and the next steps still run.
void Tfrmnewcap_simfty_wk::Query1AfterPost()
{
    WaitCursor wait(CursorKind::SQLWait);
    const QVariantMap posted = RowOf(*Query1);
    QVariantMap row;
    for (const char* k : {"tplant", "yr", "m1", "seq", "seq1"})
        row.insert(L1(k), posted.value(L1(k)));
    std::array<double, 6> weeks{};
    for (int k = 1; k <= 6; ++k) {
        // The same number goes into the written row and the roll-up, so the stored weeks and the
        // month value rest on equal input.
        weeks[size_t(k - 1)] = posted.value(nth("w", k)).toDouble();
        row.insert(nth("w", k), weeks[size_t(k - 1)]);
    }
    RowSave weekSave(ElementWeeksWrite());
    weekSave.scratch = Query2;
    weekSave.noRowText = L1("Can not save!");
    weekSave.save(row, SaveMode::UpdateOnly);

    const int month = row.value(L1("m1")).toInt();
    const QString column = nth("m", month);
    // The month number names the column: m1 = 3 writes only "m3" and leaves the other eleven
    // months alone.
    const WriteDescription monthWrite = ElementMonthsWrite().only({column});
    QVariantMap monthRow;
    // No m1 here: in the yearly sheet the month is a column, not part of the key.
    for (const char* k : {"tplant", "yr", "seq", "seq1"})
        monthRow.insert(L1(k), row.value(L1(k)));
    monthRow.insert(column, WeekRollup::monthValue(row.value(L1("seq1")).toInt(), weeks, slots_));
    RowSave monthSave(monthWrite);
    monthSave.scratch = Query2;
    monthSave.noRowText = L1("Can not save!");
    monthSave.save(monthRow, SaveMode::UpdateOnly);

    // Has to come last, so that the procedure finds the new week and month values in the tables.
    Query2->ExecuteWith(balancing_sql::sql("compute"),
                        {row.value(L1("tplant")), row.value(L1("yr")), row.value(L1("seq")), QString()});
}

// The opener reloads: the setup's "OK", or the simulation's option change,
// each only while that form is open.
void Tfrmnewcap_simfty_wk::FormClose(CloseAction& action)
{
    if (ui->Label5->text() == L1("Setup")) {
        if (frmnewcap_simfty.isOpen())
            frmnewcap_simfty->ComboBox1Change();
    } else {
        FactorySimulationRefresh();
    }
    action = CloseAction::Free;
}

Tfrmnewcap_simfty_wk* ShowWeekBreakdown(const WeekBreakdown& w)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenForm(frmnewcap_simfty_wk, o, [&](Tfrmnewcap_simfty_wk& f) { f.load(w); });
}

Tfrmnewcap_simfty_wk* GenerateWeekBreakdown(ClientDataSet& q, const WeekBreakdown& w)
{
    // The same four values in the same order as load binds to weekRows, so the rows made are the
    // rows shown.
    q.ExecuteWith(balancing_sql::sql("genWeeks"), {w.plant, w.year, w.option, w.month});
    return ShowWeekBreakdown(w);
}

void Tfrmnewcap_simfty_wk::setGridReadOnly(bool readOnly) { ui->DBGridEh1->setReadOnly(readOnly); }
