/*
 * Edits one week of the option loaded in the first-choice form: sewing-line rows through Query1,
 * the factory row through Query4. Query2 is shared scratch for look-ups, writes and footers, so a
 * result opened on it has to be read and closed before the next helper runs. The keys are the open
 * form's option plus the week that applySetUp leaves in Label10, so applySetUp has to run before
 * FormShow. A post runs through its AfterPost handler: the row is written, then carryBack moves
 * the week into the option and refreshes the first-choice form if the switch is on.
 */
#include "capacity/firstchoice/Tfrmnewcap_1stchoice_dtl.h"
#include "ui_Tfrmnewcap_1stchoice_dtl.h"

#include "app/capacity/capacityopen.h"
#include "capacity/firstchoice/Tfrmnewcap_1stchoice.h"
#include "capacity/firstchoice/worksheets_sql.h"
#include "capacity/firstchoice/worksheetswrite.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

// The past-performance form reaches the open worksheet through this variable and tests it for null
// first.
FormVar<Tfrmnewcap_1stchoice_dtl> frmnewcap_1stchoice_dtl;

namespace {

// Labours the product code puts where a count holds 0 (K: no front phase);
// -1 leaves the count as it is.
struct LineDefaults {
    const char* code;
    int f, a, e;
    bool frontAlways;
};
// With B or U on three zero counts the labours become 5, 22 and 5, a total of 32. K gives 0, 17
// and 5, a total of 22, and its front count is set to 0 even where a figure was already entered.
constexpr LineDefaults kLineDefaults[] = {{"B", 5, 22, 5, false}, {"K", 0, 17, 5, true}, {"U", 5, 22, 5, false}};
} // namespace

Tfrmnewcap_1stchoice_dtl::Tfrmnewcap_1stchoice_dtl(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_1stchoice_dtl)
{
    ui->setupUi(this);
    // Hidden because it only carries the week number from applySetUp to week().
    ui->Label10->setVisible(false);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query4 = FormKit::dataSet(this, "Query4");
    // Rows that share plant, shop and line are kept in a fixed order by their row number, dseq.
    Query1->setIndexFieldNames(QStringLiteral("tplant;tshop;pline;dseq"));
    // The hooks are set before FormShow opens anything; AfterOpen is where the fields get their
    // change handlers.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    Query4->AfterOpen = [this](ClientDataSet&) { Query4AfterOpen(); };
    Query4->AfterPost = [this](ClientDataSet&) { Query4AfterPost(); };
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource4 = FormKit::dataSource(this, "DataSource4", Query4);

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("TSHOP"), QStringLiteral("Ws"), 50);
    g->addColumn(QStringLiteral("PLINE"), QStringLiteral("Assembly Line"), 90).setFooterType(FooterType::Count);
    g->addColumn(QStringLiteral("FLAG6"), QStringLiteral("Prod Code"), 60).setPickList({QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("U")});
    g->addColumn(QStringLiteral("MCUST"), QStringLiteral("Customer(s)"), 120);
    g->addColumn(QStringLiteral("F_WF"), QStringLiteral("Labors|F"), 50);
    g->addColumn(QStringLiteral("A_WF"), QStringLiteral("Labors|A"), 50);
    g->addColumn(QStringLiteral("E_WF"), QStringLiteral("Labors|E"), 50);
    // Read-only because Querywfchange derives it from the three counts. Its footer can be a plain
    // sum, while the EFF and SAH footers are weighted figures that computeFooters has to supply as
    // text.
    GridColumn& ttl = g->addColumn(QStringLiteral("TTL_WF"), QStringLiteral("Labors|Ttl"), 55);
    ttl.setReadOnly(true);
    ttl.setColor(QColor(236, 236, 236));
    ttl.setFooterType(FooterType::Sum);
    GridColumn& eff = g->addColumn(QStringLiteral("EFF"), QStringLiteral("Line Eff%"), 70);
    eff.setDisplayFormat(QStringLiteral("0.00"));
    eff.setFooterType(FooterType::StaticText);
    GridColumn& sah = g->addColumn(QStringLiteral("SAH"), QStringLiteral("SAH"), 70);
    sah.setDisplayFormat(QStringLiteral("0.0000"));
    sah.setFooterType(FooterType::StaticText);
    g->addColumn(QStringLiteral("REMARKS"), QStringLiteral("Remarks"), 200);
    g->endUpdate();
    g->setShowFooter(true);

    const std::pair<DBEdit*, const char*> edits[] = {
        {ui->DBEdit1, "NHR"}, {ui->DBEdit2, "OHR"}, {ui->DBEdit3, "TTL"}, {ui->DBEdit4, "WDAY"}, {ui->DBEdit5, "CU"}};
    for (const auto& [e, f] : edits) {
        e->setDataSource(DataSource4);
        e->setDataField(QString::fromLatin1(f));
    }
    // QueryHRchange fills TTL from NHR and OHR, so typing into it is shut off.
    ui->DBEdit3->ReadOnly = true;

    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_1stchoice_dtl::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_1stchoice_dtl::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_1stchoice_dtl::BitBtn3Click},
                         {"BitBtn4", &Tfrmnewcap_1stchoice_dtl::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
}

Tfrmnewcap_1stchoice_dtl::~Tfrmnewcap_1stchoice_dtl() { delete ui; }

void Tfrmnewcap_1stchoice_dtl::FormClose(CloseAction& action) { action = CloseAction::Free; }

int Tfrmnewcap_1stchoice_dtl::week() const { return ui->Label10->text().toInt(); }

FirstChoiceOption Tfrmnewcap_1stchoice_dtl::option() const
{
    // The form may be closed, or open with no option loaded; both end in the same error, so
    // callers of keys() never go on with made-up keys.
    Tfrmnewcap_1stchoice* fc = frmnewcap_1stchoice.get();
    if (!fc || !fc->Query1->Active() || fc->Query1->IsEmpty())
        throw DataError(QStringLiteral("The first-choice form is closed."));
    return fc->option();
}

QVariantList Tfrmnewcap_1stchoice_dtl::keys() const
{
    const FirstChoiceOption o = option();
    // The order counts: the SQL texts bind these values by position, and Query1NewRecord pairs
    // them with field names in the same order.
    return {o.tplant, o.yr, o.m1, o.seq, week()};
}

void Tfrmnewcap_1stchoice_dtl::FormShow()
{
    guarded(this, [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        WaitCursor wait(CursorKind::SQLWait);
        ui->PageControl1->setCurrentIndex(0);
        const QVariantList k = keys();
        // Runs before the two opens and with the same keys, so that they read the week as this
        // step leaves it.
        Query2->ExecuteWith(worksheets_sql::sql("genWeek"), k);
        Query1->OpenWith(worksheets_sql::sql("lineRows"), k);
        Query4->OpenWith(worksheets_sql::sql("factoryRow"), k);
    });
}

void Tfrmnewcap_1stchoice_dtl::Query1AfterOpen()
{
    // Set again at each open. Only the product code, the three counts and the two hour fields have
    // change handlers; the derived totals have none, so writing a total does not start another
    // calculation.
    Query1->FieldByName(QStringLiteral("flag6"))->OnChange = [this](Field& f) { Queryflag6change(f); };
    for (const char* n : {"f_wf", "a_wf", "e_wf"})
        Query1->FieldByName(QString::fromLatin1(n))->OnChange = [this](Field& f) { Querywfchange(f); };
    if (Query1->State() == DataSetState::Browse)
        computeFooters();
}

void Tfrmnewcap_1stchoice_dtl::Query4AfterOpen()
{
    for (const char* n : {"nhr", "ohr", "ttl", "cu"})
        Query4->FieldByName(QString::fromLatin1(n))->DisplayFormat = QStringLiteral("0.00");
    Query4->FieldByName(QStringLiteral("wday"))->DisplayFormat = QStringLiteral("#0");
    for (const char* n : {"nhr", "ohr"})
        Query4->FieldByName(QString::fromLatin1(n))->OnChange = [this](Field& f) { QueryHRchange(f); };
}

void Tfrmnewcap_1stchoice_dtl::computeFooters()
{
    // Reads the saved rows from the database, not the grid, so an unposted edit does not count
    // yet. No row or a null figure shows as zero.
    Query2->OpenWith(worksheets_sql::sql("lineFooter"), keys());
    Field* x1 = Query2->FieldByName(QStringLiteral("x1"));
    Field* x2 = Query2->FieldByName(QStringLiteral("x2"));
    const QString eff = FormatFloat(QStringLiteral("0.00"), Query2->IsEmpty() || x1->IsNull() ? 0.0 : x1->AsFloat());
    const QString sah = FormatFloat(QStringLiteral("0.0000"), Query2->IsEmpty() || x2->IsNull() ? 0.0 : x2->AsFloat());
    Query2->Close();
    ui->DBGridEh1->column(QStringLiteral("EFF")).setFooterValue(eff);
    ui->DBGridEh1->column(QStringLiteral("SAH")).setFooterValue(sah);
}

// The product code's labours where a count holds 0; an empty count stays empty.
void Tfrmnewcap_1stchoice_dtl::Queryflag6change(Field& f)
{
    // Case and surrounding blanks do not matter: " k" is taken as K. A code outside the table
    // changes no count.
    const QString code = f.AsString().trimmed().toUpper();
    for (const LineDefaults& d : kLineDefaults) {
        if (code != QLatin1String(d.code))
            continue;
        auto put = [this](const char* name, int v, bool always) {
            Field* c = Query1->FieldByName(QString::fromLatin1(name));
            // The null test keeps an empty count apart from a 0. For example, K on counts 5, 0 and
            // 3 gives 0, 17 and 3: the front is forced, the zero is filled and the 3 stays.
            if (always || (!c->IsNull() && c->AsInteger() == 0))
                c->setAsInteger(v);
        };
        put("f_wf", d.f, d.frontAlways);
        put("a_wf", d.a, false);
        put("e_wf", d.e, false);
    }
}

void Tfrmnewcap_1stchoice_dtl::Querywfchange(Field&)
{
    // Counts 5, 22 and 5 give 32. All three are read again each time, so it doesn't matter which
    // of them changed.
    int total = 0;
    for (const char* n : {"f_wf", "a_wf", "e_wf"})
        total += Query1->FieldByName(QString::fromLatin1(n))->AsInteger();
    Query1->FieldByName(QStringLiteral("ttl_wf"))->setAsInteger(total);
}

void Tfrmnewcap_1stchoice_dtl::QueryHRchange(Field&)
{
    // Normal hours of 8 and overtime of 2.5 give 10.5.
    Query4->FieldByName(QStringLiteral("ttl"))->setAsFloat(Query4->FieldByName(QStringLiteral("nhr"))->AsFloat()
                                              + Query4->FieldByName(QStringLiteral("ohr"))->AsFloat());
}

// A new row: the option's keys, the week and a row number from the generator.
void Tfrmnewcap_1stchoice_dtl::Query1NewRecord()
{
    // Taken first: if the first-choice form is closed this throws before a row number is drawn.
    const QVariantList k = keys();
    Query2->OpenWith(worksheets_sql::sql("nextLineNo"));
    // The number is fixed when the row is created, not when it is saved; BitBtn2Click later
    // deletes a saved row by it alone.
    const int dseq = Query2->Fields(0)->AsInteger();
    Query2->Close();
    const char* names[] = {"tplant", "yr", "m1", "seq", "wk"};
    for (int i = 0; i < 5; ++i)
        Query1->FieldByName(QString::fromLatin1(names[i]))->setValue(k[i]);
    Query1->FieldByName(QStringLiteral("dseq"))->setAsInteger(dseq);
}

bool Tfrmnewcap_1stchoice_dtl::switchOn()
{
    Query2->OpenWith(worksheets_sql::sql("detailSwitch"));
    // No row counts as off. The switch is read at each save, so a change to it takes effect
    // without reopening the form.
    const bool on = !Query2->IsEmpty() && Query2->Fields(0)->AsBoolean();
    Query2->Close();
    return on;
}

// The week into the option, then the first-choice form's Refresh.
void Tfrmnewcap_1stchoice_dtl::carryBack(const SqlText& text)
{
    // With the switch off the worksheet row stays saved but the option's own weeks are left as
    // they are.
    if (!switchOn())
        return;
    Query2->ExecuteWith(text, keys());
    if (Tfrmnewcap_1stchoice* fc = frmnewcap_1stchoice.get())
        fc->BitBtn6Click();
}

// Inserted when new, else updated; every value bound, an empty count or
// figure written as 0.
void Tfrmnewcap_1stchoice_dtl::Query1AfterPost()
{
    WaitCursor wait(CursorKind::SQLWait);
    // The order matters. The row has to be in the database before computeFooters and the
    // carry-over statement read it, and each of the three steps uses Query2 in turn.
    RowSave save(worksheets::LineRowWrite());
    save.scratch = Query2;
    save.noRowText = QStringLiteral("Can not save!");
    save.save(RowOf(*Query1), SaveMode::LookupThenWrite);
    computeFooters();
    carryBack(worksheets_sql::sql("linesIntoOption"));
}

void Tfrmnewcap_1stchoice_dtl::Query4AfterPost()
{
    WaitCursor wait(CursorKind::SQLWait);
    RowSave save(worksheets::FactoryRowWrite());
    save.scratch = Query2;
    save.noRowText = QStringLiteral("Can not save!");
    // Update only: the factory row is never inserted from here, and the text above is set for the
    // case that no row is there.
    save.save(RowOf(*Query4), SaveMode::UpdateOnly);
    carryBack(worksheets_sql::sql("timeIntoOption"));
}

void Tfrmnewcap_1stchoice_dtl::BitBtn1Click() { FormKit::appendRow(*ui->DBGridEh1, *Query1); }

void Tfrmnewcap_1stchoice_dtl::BitBtn2Click()
{
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
        return;
    // A row still being inserted has not been written, so cancelling it is enough and no statement
    // is sent.
    if (Query1->State() == DataSetState::Insert) {
        Query1->Cancel();
        return;
    }
    // The database goes first: if the delete throws, the row stays in the grid.
    Query2->ExecuteWith(worksheets_sql::sql("deleteLine"), {Query1->FieldByName(QStringLiteral("dseq"))->AsInteger()});
    DropLocalRow(*Query1);
}

void Tfrmnewcap_1stchoice_dtl::BitBtn3Click()
{
    // Lines are posted before the factory row, and each post runs its own AfterPost, so saving
    // both can carry the week back twice, once for the lines and once for the time.
    FormKit::post(*Query1);
    if (Query4->State() == DataSetState::Edit)
        Query4->Post();
}

void Tfrmnewcap_1stchoice_dtl::BitBtn4Click()
{
    // Without a current row the past-performance form is opened with an empty line.
    OpenPastByLine(Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("pline"))->AsString() : QString());
}

void Tfrmnewcap_1stchoice_dtl::applySetUp(const OptionDetailSetUp& s)
{
    const FirstChoiceOption& o = s.option;
    ui->Label2->setText(o.factory);
    ui->Label4->setText(QString::number(o.year));
    ui->Label6->setText(QString::number(o.month));
    // Weeks count from 1 and the titles from 0, so week 3 takes weekTitles[2]. A week outside the
    // list leaves the heading blank.
    ui->Label8->setText(s.week >= 1 && s.week <= o.weekTitles.size() ? o.weekTitles[s.week - 1] : QString());
    ui->Label9->setText(o.optionName);
    ui->Label10->setText(QString::number(s.week));
}
