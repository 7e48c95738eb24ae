/*
 * Edits the weekly pieces of each sub-contractor and product, and carries the product totals into
 * the sub-contract elements of the option's weekly sheet. Loading opens the rows and titles the
 * grid, opening hooks the week fields so that edits keep the row total current, and posting saves
 * the row and then carries the month's totals on. That last step needs the first-choice form open
 * with an active sheet, because it goes through that form's dataset or uses its slot count.
 */
#include "capacity/firstchoice/Tfrmnewcap_subcontractor.h"
#include "ui_Tfrmnewcap_subcontractor.h"

#include "app/capacity/capacityopen.h"
#include "capacity/firstchoice/Tfrmnewcap_1stchoice.h"
#include "capacity/firstchoice/firstchoicepost.h"
#include "capacity/firstchoice/worksheets_sql.h"
#include "capacity/firstchoice/worksheetswrite.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include "ui_Tfrmnewcap_1stchoice.h"

#include <QCoreApplication>

FormVar<Tfrmnewcap_subcontractor> frmnewcap_subcontractor;

namespace {
QString subWeek(int n) { return QStringLiteral("W%1").arg(n); }

// The sub-contract element of a product code; 0 for others.
int elementOf(const QString& flag6)
{
    // Padding and case do not matter: "k " gives 161. The result 0 tells Query1AfterPost to skip
    // the product.
    const QString c = flag6.trimmed().toUpper();
    return c == QLatin1String("B") ? 160 : c == QLatin1String("K") ? 161 : c == QLatin1String("U") ? 162 : 0;
}
} // namespace

Tfrmnewcap_subcontractor::Tfrmnewcap_subcontractor(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_subcontractor)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query1->setIndexFieldNames(QStringLiteral("seq1;flag6"));
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    const QColor shade(236, 236, 236);
    for (const auto& [f, t, w] : {std::tuple{"SCODE", "Sub-contractor|Code", 70}, {"SDESC1", "Sub-contractor|Name", 160},
                                  {"FLAG6", "Prod Code", 60}}) {
        GridColumn& c = g->addColumn(QString::fromLatin1(f), QString::fromLatin1(t), w);
        c.setReadOnly(true);
        c.setColor(shade);
    }
    // The three columns above and this one take positions 0 to 3, so week n sits at 3 + n. The
    // load method relies on that, and a column added before the weeks would shift the headings.
    GridColumn& ttl = g->addColumn(QStringLiteral("TTL"), QStringLiteral("Monthly Total"), 90);
    ttl.setReadOnly(true);
    ttl.setColor(shade);
    ttl.setDisplayFormat(QStringLiteral("#,0"));
    ttl.setFooterType(FooterType::Sum);
    ttl.setFooterFormat(QStringLiteral("#,0"));
    for (int n = 1; n <= 6; ++n) {
        GridColumn& c = g->addColumn(subWeek(n), subWeek(n), 110);
        c.setDisplayFormat(QStringLiteral("#,0"));
        c.setFooterType(FooterType::Sum);
        c.setFooterFormat(QStringLiteral("#,0"));
    }
    g->endUpdate();
    g->setShowFooter(true);
    // Editing is limited to rows that exist, which agrees with the update-only save in
    // Query1AfterPost.
    g->setExistingRowsOnly();

    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_subcontractor::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_subcontractor::~Tfrmnewcap_subcontractor() { delete ui; }

void Tfrmnewcap_subcontractor::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_subcontractor::load(const FirstChoiceOption& o)
{
    Query1->Close();
    Query1->OpenWith(worksheets_sql::sql("subRows"), {o.tplant, o.yr, o.m1, o.seq});
    DataGrid* g = ui->DBGridEh1;
    // Column 4 is week 1. If the option brings only five titles, the sixth column keeps the title
    // it had.
    for (int n = 1; n <= 6 && n <= o.weekTitles.size(); ++n)
        g->column(3 + n).setTitle(o.weekTitles[n - 1]);
    // Hiding a week affects the grid alone: its quantity still counts in the row total and is
    // still carried into the element.
    g->column(subWeek(5)).setVisible(o.week5Shown);
    g->column(subWeek(6)).setVisible(o.week6Shown);
}

// The week fields can be reached once the dataset is open, and load closes and reopens it, so the
// handlers are attached at each opening.
void Tfrmnewcap_subcontractor::Query1AfterOpen()
{
    for (int n = 1; n <= 6; ++n)
        Query1->FieldByName(subWeek(n))->OnChange = [this](Field& f) { QueryWQtyChange(f); };
}

// The month total; an emptied week counts 0.
void Tfrmnewcap_subcontractor::QueryWQtyChange(Field&)
{
    // Summed afresh from all six weeks instead of adjusted by the difference: 120 in W1, 80 in W2
    // and nothing else gives 200. The ttl field has no handler here, so setting it does not start
    // another round.
    double total = 0;
    for (int n = 1; n <= 6; ++n)
        total += Query1->FieldByName(subWeek(n))->AsFloat();
    Query1->FieldByName(QStringLiteral("ttl"))->setAsFloat(total);
}

// The row, then each product's weekly totals of the month into its
// sub-contract element: the first-choice sheet's row when loaded (its post
// writes it), else the element's weekly row by key.
void Tfrmnewcap_subcontractor::Query1AfterPost()
{
    WaitCursor wait(CursorKind::SQLWait);
    // One copy of the posted row serves both the save and the option key used further down.
    const QVariantMap row = RowOf(*Query1);
    RowSave save(worksheets::SubRowWrite());
    save.scratch = Query2;
    save.noRowText = QStringLiteral("Can not save!");
    save.save(row, SaveMode::UpdateOnly);

    const QString tplant = row.value(QStringLiteral("tplant")).toString();
    const int seq = row.value(QStringLiteral("seq")).toInt(), yr = row.value(QStringLiteral("yr")).toInt(), m1 = row.value(QStringLiteral("m1")).toInt();
    Tfrmnewcap_1stchoice* fc = frmnewcap_1stchoice.get();
    // The sub-contractor's row is already saved at this point; only the carry into the elements
    // depends on the other form.
    if (!fc || !fc->Query1->Active()) {
        ShowMessage(QStringLiteral("The first-choice form is closed."));
        return;
    }
    // Queried after the save, so that the totals are taken from the table with the row just
    // posted.
    Query2->OpenWith(worksheets_sql::sql("subTotals"), {tplant, seq, yr, m1});
    struct Totals {
        int element;
        QVariantList weeks;
    };
    // The totals are gathered first and Query2 is closed, because PostWeekRow below runs its own
    // statements on that same dataset and would otherwise replace the result while it is being
    // read.
    QList<Totals> totals;
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const int e = elementOf(Query2->FieldByName(QStringLiteral("flag6"))->AsString());
        if (e == 0)
            continue;
        Totals t{e, {}};
        for (int n = 1; n <= 6; ++n)
            t.weeks << Query2->FieldByName(QStringLiteral("w%1").arg(n))->AsFloat();
        totals << t;
    }
    Query2->Close();
    ClientDataSet* sheet = fc->Query1;
    for (const Totals& t : totals) {
        if (sheet->FindKey({tplant, seq, 36, t.element})) {
            // All six weeks are set within one edit, so the sheet's post handling runs once per
            // element and not once per week.
            sheet->Edit();
            for (int n = 1; n <= 6; ++n)
                sheet->FieldByName(subWeek(n))->setValue(t.weeks[n - 1]);
            sheet->Post();
        } else {
            // The map must hold the five key columns that KeyOfRow reads and the weeks w1 to w6
            // that WriteWeeks binds. A key left out would be read as 0 or as empty text and
            // address another row.
            QVariantMap week{{QStringLiteral("tplant"), tplant}, {QStringLiteral("yr"), yr}, {QStringLiteral("m1"), m1}, {QStringLiteral("seq"), seq}, {QStringLiteral("seq1"), t.element}};
            for (int n = 1; n <= 6; ++n)
                week.insert(QStringLiteral("w%1").arg(n), t.weeks[n - 1]);
            // The month figure is written along with the weeks only while Label1 of the
            // first-choice form holds text.
            firstchoice::PostWeekRow(*Query2, week, fc->slotCount(), !fc->ui->Label1->text().isEmpty());
        }
        QCoreApplication::processEvents();
    }
}

// Only posts the row being edited; the saving and the carry into the elements happen in
// Query1AfterPost.
void Tfrmnewcap_subcontractor::BitBtn1Click() { FormKit::post(*Query1); }

// Fills the header boxes only. The rows come through load, which is given the option separately.
void Tfrmnewcap_subcontractor::applySetUp(const OptionDetailSetUp& s)
{
    ui->Edit1->setText(s.option.factory);
    ui->Edit2->setText(s.option.optionName);
    ui->SpinEdit1->setValue(s.option.month);
    ui->SpinEdit2->setValue(s.option.year);
}
