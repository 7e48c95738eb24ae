/*
 * Shows and edits the lines behind one head-count record, workshop by workshop. The form holds no
 * copy of that record: record() and recordSource() reach into the owner form, so edits made here
 * to the record are saved by the owner's post handler. Choosing a workshop reloads Query1, each
 * move to another line refreshes the footers and loads the line's QNs into Query4, and Query4's
 * state change fills in the averages. setUpFor must run first, because without an owner the
 * handlers that need the record return early. Query3 is shared by the summary, the averages and
 * the import, so each must finish reading before the next begins.
 */
#include "capacity/headcount/Tfrmnewcap_wf_detail.h"
#include "ui_Tfrmnewcap_wf_detail.h"

#include "app/capacity/capacityopen.h"
#include "app/session/session.h"
#include "platform/data/adoconnection.h"
#include "capacity/headcount/Tfrmnewcap_dhlnotepad.h"
#include "capacity/headcount/Tfrmnewcap_wf.h"
#include "capacity/headcount/Tfrmnewcap_wf_notepad.h"
#include "capacity/headcount/Tfrmnewcap_wf_specific.h"
#include "capacity/headcount/headcount_sql.h"
#include "capacity/headcount/headcountwrites.h"
#include "capacity/headcount/spwfimport.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/format/formatting.h"
#include "platform/ui/colors.h"
#include "platform/ui/commandstrip.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

// The owner form tests this handle after each save to decide whether there is a total to refresh.
FormVar<Tfrmnewcap_wf_detail> frmnewcap_wf_detail;

namespace {
QString L1(const char* s) { return QString::fromLatin1(s); }
const QString kLineCounts = L1("#,0;-#,0");
const QColor kShade(220, 241, 226);
// Seven workshop slots (rows 0 to 6) and the grand total in row 7.
constexpr int kFooterRows = 8;
// The lower grid's line-balance columns and their figure of the averages.
struct Avg { const char* field; const char* x; };
// Pairs each grid column with its result field in lineAverages. x3 and x4 are absent because they
// belong to eff1 and eff2, which are shown with two decimals and set separately.
const Avg kAverages[] = {{"lstr", "x1"},    {"lstr1", "x5"},   {"lb4wf", "x9"},   {"lb4wf1", "x10"},
                         {"lb4wf2", "x11"}, {"lb4wf3", "x12"}, {"sjrs", "x2"},    {"sjrs1", "x6"},
                         {"sjrs2", "x7"},   {"sjrs3", "x8"},   {"lb6wf", "x13"},  {"lb6wf1", "x14"},
                         {"lb6wf2", "x15"}, {"lb6wf3", "x16"}};

// The note slot (0-6) of a workshop, -1 for none.
int noteSlot(const QString& ws)
{
    if (ws == L1("NS"))
        return 0;
    return headcountFooterRow(ws);
}
} // namespace

// Finds the sub-total row (0 to 6) of a workshop, or -1. Two codes can share a row because they
// belong to different factories: 3A of SL and 1H of GG both give 0. The match is exact, so RX
// gives 1 but RX1 gives -1.
int headcountFooterRow(const QString& ws)
{
    static const QStringList rows[] = {{L1("3A"), L1("1H")}, {L1("3B"), L1("RX")}, {L1("3D")}, {L1("4A")},
                                       {L1("4B")},          {L1("4C")},          {L1("4D")}};
    for (int i = 0; i < 7; ++i)
        if (rows[i].contains(ws))
            return i;
    return -1;
}

// The order matters: it is the order of the choice box and of the footer captions, and for SL and
// GG it has to agree with the rows of headcountFooterRow. An unknown factory gives an empty list.
QStringList headcountWorkshops(const QString& tplant)
{
    if (tplant == L1("SL"))
        return {L1("3A"), L1("3B"), L1("3D"), L1("4A"), L1("4B"), L1("4C"), L1("4D")};
    if (tplant == L1("GG"))
        return {L1("1H"), L1("RX")};
    if (tplant == L1("RX"))
        return {L1("RX1"), L1("RX2"), L1("RX3")};
    if (tplant == L1("CS"))
        return {L1("NS")};
    return {};
}

// Returns either nothing or exactly seven captions, so that callers can index 0 to 6 once they
// know the factory is listed. GG gives 1H, RX and five times "--".
QStringList headcountSlotCaptions(const QString& tplant)
{
    QStringList c = headcountWorkshops(tplant);
    if (c.isEmpty())
        return c;
    while (c.size() < 7)
        c << L1("--");
    return c;
}

Tfrmnewcap_wf_detail::Tfrmnewcap_wf_detail(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_wf_detail)
{
    ui->setupUi(this);
    FormKit::fitSmallScreens(ui->hlButtons);
    FormKit::commandStrip(ui->hl_top);
    FormKit::commandStrip(ui->hl_groups);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query4);
    // Sorts the lines by division first and then by seq1, with the line code deciding only between
    // equal values.
    Query1->AddIndex(L1("idx1"), L1("tplant;dt;ws;seq1;tshop"));
    Query1->setIndexName(L1("idx1"));
    buildGrids();

    Query1->AfterScroll = [this](ClientDataSet&) { Query1AfterScroll(); };
    // Opening is treated like a scroll, so that the footers and the QN grid also match the row the
    // cursor starts on.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterScroll(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    DataSource2->OnStateChange = [this](DataSource&) { DataSource2StateChange(); };
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });

    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_wf_detail::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_wf_detail::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_wf_detail::BitBtn3Click},
                         {"BitBtn6", &Tfrmnewcap_wf_detail::BitBtn6Click},
                         {"SpeedButton1", &Tfrmnewcap_wf_detail::SpeedButton1Click}});
    FormKit::wireClose(this, "BitBtn5");
    zeroAverages();
}

Tfrmnewcap_wf_detail::~Tfrmnewcap_wf_detail() { delete ui; }

void Tfrmnewcap_wf_detail::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_wf_detail::buildGrids()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    // Columns start out read-only; ondutywf and inhand are released again below, and inhand is
    // hidden.
    auto col = [&](const char* f, const char* title, int w, bool shaded = false) -> GridColumn& {
        GridColumn& c = g->addColumn(L1(f), L1(title), w);
        c.setReadOnly(true);
        if (shaded)
            c.setColor(kShade);
        return c;
    };
    g->beginUpdate();
    col("ws", "Division", 110);
    col("tshop", "Line #", 60);
    col("h1", "On-line WF|LB3|Assembly", 60).setDisplayFormat(kLineCounts);
    col("h2", "On-line WF|LB3|Specific", 60).setDisplayFormat(kLineCounts);
    col("w1", "On-line WF|LB3|TTL", 60, true).setDisplayFormat(kLineCounts);
    col("h3", "On-line WF|LB5|Assembly", 60).setDisplayFormat(kLineCounts);
    col("h4", "On-line WF|LB5|Specific", 60).setDisplayFormat(kLineCounts);
    col("onlinewf", "On-line WF|LB5|TTL", 60, true).setDisplayFormat(kLineCounts);
    col("d1", "On-duty WF|Stationed", 60, true).setVisible(false);
    col("d2", "On-duty WF|Mobile", 60, true).setVisible(false);
    col("d3", "On-duty WF|Floater", 60, true).setVisible(false);
    col("d4", "On-duty WF|Specific", 60, true).setVisible(false);
    GridColumn& onDuty = col("ondutywf", "On-duty WF|Assembly", 70);
    onDuty.setDisplayFormat(kLineCounts);
    onDuty.setReadOnly(false);
    GridColumn& inhand = col("inhand", "On-hand WF|TTL", 60, true);
    inhand.setDisplayFormat(kLineCounts);
    inhand.setReadOnly(false);
    inhand.setVisible(false);
    col("remarks", "Notepad", 240);
    g->endUpdate();
    // Lines can be edited but not added here, which fits the update-only save in Query1AfterPost.
    g->setExistingRowsOnly();
    g->setFooterRowCount(kFooterRows);
    g->column(L1("ws")).setFooterType(FooterType::StaticText);
    g->column(L1("ws")).setFooterValue(kFooterRows - 1, L1("Grand Ttl: -"));
    g->OnGetFooterRowParams = [this](DataGrid& grid, GridColumn& c, int row, CellParams& p) {
        // The test for a negative row is needed because yellowRow_ is -1 when no workshop is
        // highlighted, and a row of -1 would otherwise match it.
        if (row != yellowRow_ || row < 0)
            return;
        // the columns from the workshop to the on-line total, the on-duty WF and the notes
        bool before = false;
        // Walks from the left until it meets either this column or onlinewf. The column itself is
        // compared first, so onlinewf still counts as inside: h1 is found on the way, while d1
        // lies beyond the stop and stays plain.
        for (int i = 0; i < grid.columnCount(); ++i) {
            if (&grid.column(i) == &c) {
                before = true;
                break;
            }
            if (grid.column(i).fieldName() == L1("onlinewf"))
                break;
        }
        if (before || c.fieldName() == L1("ondutywf") || c.fieldName() == L1("remarks"))
            p.background = QColor(Qt::yellow);
    };

    DataGrid* q = ui->DBGridEh2;
    q->setDataSource(DataSource2);
    q->setReadOnly(true);
    auto qc = [&](const char* f, const char* title, int w, const QString& fmt = QString()) -> GridColumn& {
        GridColumn& c = q->addColumn(L1(f), L1(title), w);
        if (!fmt.isEmpty())
            c.setDisplayFormat(fmt);
        return c;
    };
    const QString one = L1("0.0"), two = L1("0.00");
    q->beginUpdate();
    qc("pline", "Line #", 60).setFooterType(FooterType::StaticText);
    q->column(L1("pline")).setFooterValue(L1("W/A: - "));
    qc("qn", "QN #", 130);
    qc("acol", "Clr Code", 50);
    qc("lstr", "LB3 WF|Assembly", 55, one);
    qc("lstr1", "LB3 WF|Specific", 55, one);
    qc("lb4wf", "LB4 (Start) WF|Assembly", 55, one);
    qc("lb4wf1", "LB4 (Start) WF|Specific|PLC", 55, one);
    qc("lb4wf2", "LB4 (Start) WF|Specific|P.Perf", 55, one);
    qc("lb4wf3", "LB4 (Start) WF|Specific|Adjust", 55, one);
    qc("sjrs", "LB5 (WIP) WF|Assembly", 55, one);
    qc("sjrs1", "LB5 (WIP) WF|Specific|PLC", 55, one);
    qc("sjrs2", "LB5 (WIP) WF|Specific|P.Perf", 55, one);
    qc("sjrs3", "LB5 (WIP) WF|Specific|Adjust", 55, one);
    qc("lb6wf", "LB6 (End W/A) WF|Assembly", 55, one);
    qc("lb6wf1", "LB6 (End W/A) WF|Specific|PLC", 55, one);
    qc("lb6wf2", "LB6 (End W/A) WF|Specific|P.Perf", 55, one);
    qc("lb6wf3", "LB6 (End W/A) WF|Specific|Adjust", 55, one);
    qc("eff1", "PLC %", 55, two);
    qc("eff2", "Past perf % (last day)", 70, two);
    GridColumn& sect = qc("sect", "Actual Sect Hrs", 60, two);
    // The grid adds this column up itself; the other footers are static texts filled from the
    // lineAverages query.
    sect.setFooterType(FooterType::Sum);
    sect.setFooterFormat(two);
    q->endUpdate();
    for (const Avg& a : kAverages)
        q->column(L1(a.field)).setFooterType(FooterType::StaticText);
    q->column(L1("eff1")).setFooterType(FooterType::StaticText);
    q->column(L1("eff2")).setFooterType(FooterType::StaticText);
}

DataSource* Tfrmnewcap_wf_detail::recordSource() const { return owner_ ? owner_->DataSource1 : nullptr; }
ClientDataSet* Tfrmnewcap_wf_detail::record() const { return owner_ ? owner_->Query1 : nullptr; }

void Tfrmnewcap_wf_detail::setUpFor(Tfrmnewcap_wf* owner, const QString& tplant, const QDate& dt, const QString& typ)
{
    // Has to be set before Query1 opens, because opening runs the summary, which reads the record
    // through owner_.
    owner_ = owner;
    // The edit boxes are bound to the owner's record and not to the lines, so typing in them
    // changes the row in the owner's grid.
    for (DBEdit* e : findChildren<DBEdit*>())
        e->setDataSource(owner->DataSource1);
    Query1->OpenWith(headcount_sql::sql("detailLines"), {tplant, dt, typ});
    setCaption(owner->windowTitle() + L1("(Detail)"));
    const QStringList shops = headcountWorkshops(tplant);
    if (!shops.isEmpty()) {
        // Clearing and filling the box would fire ComboBox1Change and reload the lines several
        // times. The signals stay blocked, and the reload is called once below.
        const QSignalBlocker block(ui->ComboBox1);
        ui->ComboBox1->clear();
        ui->ComboBox1->addItems(shops);
        const QStringList caps = headcountSlotCaptions(tplant);
        // Safe to index up to 6, since a factory with workshops has seven captions. The last
        // footer row keeps its grand total caption.
        for (int i = 0; i < 7; ++i)
            ui->DBGridEh1->column(L1("ws")).setFooterValue(i, L1("Sub-ttl (") + caps[i] + L1("): - "));
    }
    // on opening: the first workshop, its lines, the record's total
    if (ui->ComboBox1->count() > 0) {
        const QSignalBlocker block(ui->ComboBox1);
        ui->ComboBox1->setCurrentIndex(0);
    }
    ComboBox1Change();
    showTotal();
}

// Adds up six fields of the owner's record for Label14. The owner calls it after each save, so the
// label follows posted values and not text still being typed.
void Tfrmnewcap_wf_detail::showTotal()
{
    ClientDataSet* r = record();
    if (!r || !r->Active())
        return;
    double t = 0;
    for (const char* f : {"d11", "d12", "d13", "d14", "d16", "dc01"})
        t += r->FieldByName(L1(f))->AsFloat();
    ui->Label14->setText(L1(" = ") + FormatFloat(L1("#,0"), t));
}

void Tfrmnewcap_wf_detail::ComboBox1Change()
{
    ClientDataSet* r = record();
    if (!r || !r->Active() || r->IsEmpty())
        return;
    // Factory and day take parameters 1 and 2, so the workshop criterion starts at 3. An empty
    // choice drops it and loads the lines of all workshops.
    SqlCriteria c(3);
    if (!ui->ComboBox1->Text().isEmpty())
        c.add(L1("ws="), ui->ComboBox1->Text());
    QVariantList values{r->FieldByName(L1("tplant"))->AsString(), r->FieldByName(L1("dt"))->AsDateTime().date()};
    values += c.values();
    Query1->OpenWith(headcount_sql::sql("workshopLines").arg(c.text()), values);
}

void Tfrmnewcap_wf_detail::Query1AfterScroll()
{
    // While a line is being edited or inserted nothing is reloaded; the refresh waits until the
    // data set is browsing again.
    if (Query1->State() != DataSetState::Browse)
        return;
    // Must come before Query4 is opened or closed: opening Query4 leads to DataSource2StateChange,
    // which reuses Query3 for the averages and would replace the rows the summary is still
    // reading.
    summary();
    const QString line = Query1->IsEmpty() ? QString() : Query1->FieldByName(L1("tshop"))->AsString();
    // Only line codes beginning with T have their QNs loaded. For others, and for an empty list,
    // Query4 is closed, which sets the averages back to zero.
    if (line.startsWith(QLatin1Char('T')))
        Query4->OpenWith(headcount_sql::sql("lineQns"), {line, Query1->FieldByName(L1("dt"))->AsDateTime().date()});
    else
        Query4->Close();
}

void Tfrmnewcap_wf_detail::summary()
{
    ClientDataSet* r = record();
    if (!r || !r->Active() || r->IsEmpty())
        return;
    DataGrid* g = ui->DBGridEh1;
    const QString tplant = r->FieldByName(L1("tplant"))->AsString();
    const QDate dt = r->FieldByName(L1("dt"))->AsDateTime().date();
    QString notes[7];
    double totals[12] = {};
    // the figures of the sub-total rows are cleared (a workshop without lines shows none)
    static const char* shown[] = {"w1", "onlinewf", "ondutywf", "h1", "h2", "h3", "h4", "inhand", "remarks"};
    for (int row = 0; row < kFooterRows; ++row)
        for (const char* f : shown)
            g->column(L1(f)).setFooterValue(row, QString());
    Query3->OpenWith(headcount_sql::sql("workshopNotes"), {tplant, dt});
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        const QString text = Query3->FieldByName(L1("remarks"))->AsString();
        const int slot = noteSlot(Query3->FieldByName(L1("ws"))->AsString());
        // Notes of a workshop without a slot are dropped, and an empty text leaves the slot as it
        // was.
        if (!text.isEmpty() && slot >= 0)
            notes[slot] = text;
        QCoreApplication::processEvents();
    }
    // The workshop figures x1, x2, x7-x12 in a footer row.
    auto putFigures = [&](int row, const double* x) {
        // The numbers are positions in an array that starts at zero, so 6 stands for the field x7
        // and 11 for x12.
        static const std::pair<const char*, int> kFigures[] = {{"w1", 0}, {"onlinewf", 1}, {"ondutywf", 6}, {"h1", 7},
                                                               {"h2", 8}, {"h3", 9},       {"h4", 10},      {"inhand", 11}};
        for (const auto& [f, i] : kFigures)
            g->column(L1(f)).setFooterValue(row, FormatFloat(L1("#,0"), x[i]));
    };
    // Reset on each pass, so a chosen workshop that has no sums leaves no row highlighted.
    yellowRow_ = -1;
    const QString chosen = ui->ComboBox1->Text();
    // Takes the day first and the factory second, the reverse of workshopNotes above.
    Query3->OpenWith(headcount_sql::sql("workshopSums"), {dt, tplant});
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        double x[12];
        for (int i = 0; i < 12; ++i) {
            x[i] = Query3->FieldByName(L1("x%1").arg(i + 1))->AsFloat();
            totals[i] += x[i];
        }
        const QString ws = Query3->FieldByName(L1("ws"))->AsString();
        const int row = headcountFooterRow(ws);
        // The figures were already added to the totals, so a workshop without a row of its own,
        // such as RX1, still counts in the grand total.
        if (row < 0)
            continue;
        putFigures(row, x);
        // The slot cannot be -1 here: noteSlot falls back to headcountFooterRow, which has just
        // given a valid row for this workshop.
        g->column(L1("remarks")).setFooterValue(row, notes[noteSlot(ws)]);
        if (!chosen.isEmpty() && headcountFooterRow(chosen) == row)
            yellowRow_ = row;
    }
    const int last = kFooterRows - 1;
    putFigures(last, totals);
    // The grand total row carries the note of the record itself, and not one of the workshop
    // notes.
    const QString remarks = r->FieldByName(L1("remarks"))->AsString();
    if (!remarks.isEmpty())
        g->column(L1("remarks")).setFooterValue(last, remarks);
    g->refreshFooters();
}

void Tfrmnewcap_wf_detail::zeroAverages()
{
    DataGrid* q = ui->DBGridEh2;
    for (const Avg& a : kAverages)
        q->column(L1(a.field)).setFooterValue(L1("0.0"));
    q->column(L1("eff1")).setFooterValue(L1("0.00"));
    q->column(L1("eff2")).setFooterValue(L1("0.00"));
    q->refreshFooters();
}

// Runs on each state change of the QN grid's source. A closed Query4 shows zeros; an open one gets
// the averages of the current line and day, read from the database and not computed from the rows
// in the grid.
void Tfrmnewcap_wf_detail::DataSource2StateChange()
{
    if (!Query4->Active()) {
        zeroAverages();
        return;
    }
    if (Query4->State() != DataSetState::Browse || Query1->IsEmpty())
        return;
    const QString line = Query1->FieldByName(L1("tshop"))->AsString();
    if (line.isEmpty())
        return;
    Query3->OpenWith(headcount_sql::sql("lineAverages"), {line, Query1->FieldByName(L1("dt"))->AsDateTime().date()});
    // A null x1 is taken as no averages for this line and day, and all the footers then go to zero
    // together.
    if (Query3->FieldByName(L1("x1"))->IsNull()) {
        zeroAverages();
        return;
    }
    DataGrid* q = ui->DBGridEh2;
    for (const Avg& a : kAverages)
        q->column(L1(a.field)).setFooterValue(FormatFloat(L1("#0.0"), Query3->FieldByName(L1(a.x))->AsFloat()));
    q->column(L1("eff1")).setFooterValue(FormatFloat(L1("#0.00"), Query3->FieldByName(L1("x3"))->AsFloat()));
    q->column(L1("eff2")).setFooterValue(FormatFloat(L1("#0.00"), Query3->FieldByName(L1("x4"))->AsFloat()));
    q->refreshFooters();
}

void Tfrmnewcap_wf_detail::Query1AfterPost()
{
    RowSave save(headcountLineWrite());
    save.scratch = Query2;
    // Only existing lines are updated, no new ones inserted; the owner runs makeDetail for the
    // record before this form loads them.
    save.save(RowOf(*Query1), SaveMode::UpdateOnly);
}

// Rolls the line counts up into the record. With d12 = 10, d13 = 5, d14 = 2 and lines adding up to
// 180, d11 becomes 180 and ondutywf 197. d16 and dc01 are part of the total in showTotal but not
// of this sum.
void Tfrmnewcap_wf_detail::BitBtn1Click()
{
    WaitCursor wait;
    ClientDataSet* r = record();
    if (!r || !r->Active() || r->IsEmpty())
        return;
    // Pending edits of the record and of the current line are posted first. lineTotals reads from
    // the database, so a count still in the grid's editor would be missing from the sum.
    FormKit::postRow(*r);
    if (Query1->State() == DataSetState::Edit)
        Query1->Post();
    double s = 0;
    for (const char* f : {"d12", "d13", "d14"})
        if (!r->FieldByName(L1(f))->IsNull())
            s += r->FieldByName(L1(f))->AsFloat();
    // the lines of the record itself, whichever workshop the grid shows
    Query2->OpenWith(headcount_sql::sql("lineTotals"),
                     {r->FieldByName(L1("tplant"))->AsString(), r->FieldByName(L1("dt"))->AsDateTime().date(),
                      r->FieldByName(L1("typ"))->AsString()});
    double lines = 0;
    if (!Query2->FieldByName(L1("d"))->IsNull()) {
        lines = Query2->FieldByName(L1("d"))->AsFloat();
        s += lines;
    }
    r->Edit();
    // Setting this field fires the owner's change handler, which recomputes the percentages, and
    // the post below saves the row and refreshes the total on this form.
    r->FieldByName(L1("ondutywf"))->setAsFloat(s);
    r->FieldByName(L1("d11"))->setAsFloat(lines);
    r->Post();
}

void Tfrmnewcap_wf_detail::BitBtn2Click()
{
    if (!Query1->Active())
        return;
    OpenForm(frmnewcap_dhlnotepad, {FormOwner::None, ShowAs::Show, {}, false},
             [this](Tfrmnewcap_dhlnotepad& f) { f.bindTo(DataSource1, L1("tshop"), L1("Line ")); });
}

void Tfrmnewcap_wf_detail::BitBtn3Click()
{
    ClientDataSet* r = record();
    if (!r || !r->Active() || r->IsEmpty())
        return;
    WaitCursor wait;
    const QString tplant = r->FieldByName(L1("tplant"))->AsString();
    const QDate dt = r->FieldByName(L1("dt"))->AsDateTime().date();
    // Runs before workshopNoteRows is opened, so that the notepad form lists the rows as the
    // statement leaves them.
    Query3->ExecuteWith(headcount_sql::sql("makeWorkshopNotes"), {tplant, dt});
    OpenForm(frmnewcap_wf_notepad, {FormOwner::None, ShowAs::Show, {}, false}, [&](Tfrmnewcap_wf_notepad& f) {
        f.bindTo(recordSource());
        f.Query1->OpenWith(headcount_sql::sql("workshopNoteRows"), {tplant, dt});
    });
}

void Tfrmnewcap_wf_detail::SpeedButton1Click()
{
    ClientDataSet* r = record();
    if (!r || !r->Active())
        return;
    // For a factory that is not listed the captions are empty, so the receiving form must not
    // count on seven.
    const QStringList caps = headcountSlotCaptions(r->FieldByName(L1("tplant"))->AsString());
    OpenForm(frmnewcap_wf_specific, {FormOwner::None, ShowAs::Show, {}, false},
             [&](Tfrmnewcap_wf_specific& f) { f.setUp(recordSource(), caps); });
}

// "Eff% for End Opt Ws": the day's RFID records of SL imported and totalled
// (a past day already totalled is kept), then the efficiency form of the
// record's factory and day. A failing import changes nothing and opens nothing.
void Tfrmnewcap_wf_detail::BitBtn6Click()
{
    ClientDataSet* r = record();
    if (!r || !r->Active() || r->IsEmpty())
        return;
    WaitCursor wait;
    const QDate dt = r->FieldByName(L1("dt"))->AsDateTime().date();
    if (SpwfImport::needed(*Query3, dt, QDate::currentDate()))
        SpwfImport::run(adoQuery1(), *Query3, dt, [] { QCoreApplication::processEvents(); });
    OpenHeadcountEndOptEff(r->FieldByName(L1("tplant"))->AsString(), dt);
}

// Prefers the query supplied by the session and otherwise creates one on first use. That one is
// owned by this form and reused by later calls, so the reference must not be kept beyond the
// form's life.
AdoQuery& Tfrmnewcap_wf_detail::adoQuery1()
{
    if (AdoQuery* q = CurrentSession().makerQuery)
        return *q;
    if (!ownAdo_)
        ownAdo_ = std::make_unique<AdoQuery>(nullptr, L1("ADOQuery1"));
    return *ownAdo_;
}
