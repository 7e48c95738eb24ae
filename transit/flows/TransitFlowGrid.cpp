/*
 * Shows one calculated run as a grid of up to 26 date positions with two or three stage columns
 * each, followed by totals, differences and completion flags. The columns are created once, in the
 * constructor; retitle later names them and hides unused dates, going by Query1's first row and
 * its header row in Query2. The window caption is shared state: flow() reads the flow number from
 * it, so it has to be set before the form is shown or Query1 is reopened. A click on a date title
 * runs a procedure through Query3 and opens the breakdown.
 */
#include "transit/flows/TransitFlowGrid.h"
#include "ui_TransitFlowGrid.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/flows/FlowSheet.h"
#include "transit/flows/flowbreakdown.h"
#include "transit/flows/flowpreview.h"
#include "transit/flows/flows_sql.h"
#include "transit/lwo/Tfrmlwo.h"

FormVar<Tfrmtransitflow> frmtransitflow;
FormVar<Tfrmtransitflow2> frmtransitflow2;

namespace {

// Each position needs the row fields TQnn and TTQnn, with Qnn for three stages, and the header
// fields dtnn and ctnn. A higher count needs them all, and the TQ prefixes tested in
// DBGridEh1TitleClick reach no further than 29.
constexpr int kFgPositions = 26;

// Pads to the two digits used in the field names: 3 gives 03, 12 stays 12.
QString fgTwo(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// The titles a flow gives the columns outside the dates.
struct fgFlowTitles {
    QStringList names;      // stage names, first to last
    const char* pqty;       // nullptr: the column is hidden
    QStringList totals;     // TQTY, (TQ,) TTQTY
    QStringList diffs;      // DIFF, (DIFF2,) DIFF1
};

// Two stages take flows 1 to 4 from the array by flow less one, so flow 3 gives the iPack entry.
// Three stages have two sets: flow 2 gives Sewn, AQL, T2 and any other non-zero flow gives AQL,
// Ex-fty, Invd. Flow 0, a caption not recognised, gives nullptr, which callers must test for.
const fgFlowTitles* fgTitlesOf(int stages, int flow)
{
    static const fgFlowTitles fgTwo[] = {
        {{"PI", "T1"}, nullptr, {"Total|Picked", "Total|T1"}, {"Flow Diff|LWO Qty Picked", "Flow Diff| PI     T1  "}},
        {{"Sewn", "T2"}, "T1 Qty", {"Total|Sewn", "Total|T2"}, {"Flow Diff|T1   Sewn", "Flow Diff|Sewn   T2"}},
        // The pack stage and cPacked (= T3), as the flow-3 sheet names them; "iPack" stands for the QN's pack name.
        {{"iPack", "cPacked/T3"}, "T2 Qty", {"Total|iPack", "Total|cPacked/T3"}, {"Flow Diff|T2 iPack", "Flow Diff|iPack cPacked"}},
        {{"Ex-fty", "Invd"}, "T3 Qty", {"Total|Ex-fty", "Total|Invd"}, {"Flow Diff|T3 Ex-fty", "Flow Diff|Ex-fty Invd"}},
    };
    static const fgFlowTitles three[] = {
        {{"Sewn", "AQL", "T2"}, "T1 Qty", {"Total|Sewn", "Total|AQL", "Total|T2"},
         {"Flow Diff|T1   Sewn", "Flow Diff|Sewn   AQL", "Flow Diff|AQL   T2"}},
        {{"AQL", "Ex-fty", "Invd"}, "T3 Qty", {"Total|AQL", "Total|Ex-fty", "Total|Invd"},
         {"Flow Diff|T3   AQL", "Flow Diff|AQL   Ex-fty", "Flow Diff|Ex-fty   Invd"}},
    };
    if (stages == 2)
        return flow >= 1 && flow <= 4 ? &fgTwo[flow - 1] : nullptr;
    if (flow == 2)
        return &three[0];
    return flow == 0 ? nullptr : &three[1];
}

// The quantity fields of a date position, first stage to last.
QStringList fgPositionFields(int stages, int k)
{
    // The order has to match the stage names, as retitle pairs them by index: position 3 gives
    // TQ03 and TTQ03, or TQ03, Q03 and TTQ03 with three stages.
    if (stages == 2)
        return {QStringLiteral("TQ") + fgTwo(k), QStringLiteral("TTQ") + fgTwo(k)};
    return {QStringLiteral("TQ") + fgTwo(k), QStringLiteral("Q") + fgTwo(k), QStringLiteral("TTQ") + fgTwo(k)};
}

} // namespace

// Reads just the first eight characters: "24/03/15|2|Sewn" gives 15 March 2024, the century being
// fixed at 2000. A short text, missing slashes, non-digits or an impossible day such as 24/02/30
// give an invalid date, by which the title click turns down columns that hold no date.
QDate FlowTitleDate(const QString& title)
{
    if (title.size() < 8 || title.at(2) != QLatin1Char('/') || title.at(5) != QLatin1Char('/'))
        return QDate();
    bool a = false, b = false, c = false;
    const int yy = title.mid(0, 2).toInt(&a), mm = title.mid(3, 2).toInt(&b), dd = title.mid(6, 2).toInt(&c);
    if (!a || !b || !c)
        return QDate();
    return QDate(2000 + yy, mm, dd);
}

TransitFlowGrid::TransitFlowGrid(int stages, QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::TransitFlowGrid), stages_(stages)
{
    ui->setupUi(this);
    // Long header values scroll sideways in their strip; the form stays on a small screen.
    FormKit::scrollRowBefore(ui->Panel1, ui->Panel1->count() - 1);
    // "Transit Flow 2" isn't a caption flow() knows, so a three-stage form stays at flow 0 until
    // the caller sets one.
    setCaption(stages == 2 ? QStringLiteral("Flow 1") : QStringLiteral("Transit Flow 2"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The run and its header row are read again at every opening.
    Query1->KeepPrepared = true;
    Query2->KeepPrepared = true;
    // A grid the summary opens again on another run is titled for that run.
    Query1->AfterOpen = [this](ClientDataSet&) {
        // While the form is hidden nothing is titled here; FormShow does it when the form appears.
        if (isVisible())
            retitle();
    };
    buildGrid();
    FormKit::wire(this, {{"BitBtn1", &TransitFlowGrid::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

TransitFlowGrid::~TransitFlowGrid() { delete ui; }

void TransitFlowGrid::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->setShowFooter(true);
    g->beginUpdate();
    GridColumn& size = g->addColumn(QStringLiteral("PSIZ"), QStringLiteral("Size"));
    size.setFooterType(FooterType::StaticText);
    size.setFooterValue(QStringLiteral("Total "));
    auto summed = [g](const QString& field, const QString& title) -> GridColumn& {
        GridColumn& c = g->addColumn(field, title);
        c.setFooterType(FooterType::Sum);
        return c;
    };
    summed(QStringLiteral("QTY"), QStringLiteral("QN QTY"));
    summed(QStringLiteral("PQTY"), QStringLiteral("PQTY"));
    // All 26 positions get their columns at once, 52 with two stages and 78 with three, titled by
    // field name until retitle runs.
    for (int k = 1; k <= kFgPositions; ++k)
        for (const QString& f : fgPositionFields(stages_, k)) {
            GridColumn& c = summed(f, f);
            if (stages_ == 2 || !f.startsWith(QLatin1Char('Q')))
                c.setTitleHint(QStringLiteral("Click here to view transit B/D"));
        }
    // The fields stand in stage order, not by number: TQ and DIFF2 belong in the middle, as CMP2
    // does among the flags below.
    const QStringList totals = stages_ == 2 ? QStringList{"TQTY", "TTQTY", "DIFF", "DIFF1"}
                                            : QStringList{"TQTY", "TQ", "TTQTY", "DIFF", "DIFF2", "DIFF1"};
    for (const QString& f : totals)
        summed(f, f);
    const QList<std::pair<const char*, const char*>> flags =
        stages_ == 2 ? QList<std::pair<const char*, const char*>>{{"CMP", "CMP"}, {"CMP1", "CMP"}}
                     : QList<std::pair<const char*, const char*>>{{"CMP", "CMP|Sewn"}, {"CMP2", "CMP|AQL"}, {"CMP1", "CMP|T2"}};
    for (const auto& [field, title] : flags) {
        GridColumn& c = g->addColumn(QString::fromLatin1(field), QString::fromLatin1(title));
        c.setFooterType(FooterType::StaticText);
    }
    g->endUpdate();
    g->OnTitleClick = [this](DataGrid&, GridColumn& c) { DBGridEh1TitleClick(c); };
}

int TransitFlowGrid::flow() const
{
    // The caption must match to the letter; for any other, indexOf gives -1, which becomes 0.
    static const QStringList captions = {"Flow 1", "Flow 2", "Flow 3", "Flow 4"};
    return int(captions.indexOf(windowTitle())) + 1;
}

QStringList TransitFlowGrid::stageNames() const
{
    const fgFlowTitles* t = fgTitlesOf(stages_, flow());
    return t ? packNamed(t->names) : QStringList();
}

// Flow 3 names its first stage by the QN's packing route.
QStringList TransitFlowGrid::packNamed(QStringList titles) const
{
    if (stages_ != 2 || flow() != 3 || !Query1->Active() || Query1->IsEmpty())
        return titles;
    const QString pack = FlowPackName(Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                                      Query1->FieldByName(QStringLiteral("seq"))->AsInteger());
    // Works inside longer titles too, so "Flow Diff|T2 iPack" changes along with "iPack".
    titles.replaceInStrings(QStringLiteral("iPack"), pack);
    return titles;
}

void TransitFlowGrid::FormShow()
{
    bindHeader();
    retitle();
}

void TransitFlowGrid::bindHeader()
{
    // Each text takes over the source and field of its namesake on frmlwo. A name missing on
    // either form, or no frmlwo at all, leaves the text as it was, so renaming one side drops the
    // binding without an error.
    Tfrmlwo* lwo = frmlwo.get();
    if (!lwo)
        return;
    for (int i = 1; i <= 9; ++i) {
        const QString name = QStringLiteral("DBText%1").arg(i);
        DBText* mine = findChild<DBText*>(name);
        DBText* theirs = lwo->findChild<DBText*>(name);
        if (!mine || !theirs)
            continue;
        mine->setDataSource(theirs->dataSource());
        mine->setDataField(theirs->DataField());
    }
}

void TransitFlowGrid::retitle()
{
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    const fgFlowTitles* t = fgTitlesOf(stages_, flow());
    if (t) {
        GridColumn& p = g->column(QStringLiteral("PQTY"));
        // Hidden for two-stage flow 1, the one entry without a PQTY title. Set on every call with
        // a known flow, since the same grid may be reopened for another one.
        p.setVisible(t->pqty != nullptr);
        if (t->pqty)
            p.setTitle(QString::fromLatin1(t->pqty));
        const QStringList totals = stages_ == 2 ? QStringList{"TQTY", "TTQTY"} : QStringList{"TQTY", "TQ", "TTQTY"};
        const QStringList diffs = stages_ == 2 ? QStringList{"DIFF", "DIFF1"} : QStringList{"DIFF", "DIFF2", "DIFF1"};
        const QStringList totalTitles = packNamed(t->totals), diffTitles = packNamed(t->diffs);
        for (int i = 0; i < totals.size(); ++i)
            g->column(totals[i]).setTitle(totalTitles[i]);
        for (int i = 0; i < diffs.size(); ++i)
            g->column(diffs[i]).setTitle(diffTitles[i]);
    }
    // The run's header row, found through the first row of the run.
    bool header = false;
    // An empty run, or one without a header row, leaves header false, and then all date columns
    // are hidden.
    Query2->Close();
    if (Query1->Active() && !Query1->IsEmpty()) {
        Query1->First();
        Query2->OpenWith(flows_sql::sql("runHeaderTyp"),
                         {Query1->FieldByName(QStringLiteral("tm"))->AsDateTime(),
                          Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                          Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                          Query1->FieldByName(QStringLiteral("typ"))->AsString()});
        header = !Query2->IsEmpty();
    }
    const QStringList names = stageNames();
    for (int k = 1; k <= kFgPositions; ++k) {
        Field* dt = header ? Query2->FieldByName(QStringLiteral("dt") + fgTwo(k)) : nullptr;
        const bool shown = dt && !dt->IsNull();
        const QStringList fields = fgPositionFields(stages_, k);
        for (int s = 0; s < fields.size(); ++s) {
            GridColumn& c = g->column(fields[s]);
            c.setVisible(shown);
            if (!shown)
                continue;
            // The date comes first, in the form FlowTitleDate reads back on a click: with dt03 at
            // 15 March 2024, ct03 at 2 and second stage T2, TTQ03 is titled "24/03/15|2|T2". For
            // an unknown flow names.value gives an empty stage name.
            c.setTitle(FormatDateTime(QStringLiteral("yy/MM/dd"), dt->AsDateTime()) + QLatin1Char('|')
                       + Query2->FieldByName(QStringLiteral("ct") + fgTwo(k))->AsString() + QLatin1Char('|')
                       + names.value(s));
        }
    }
    g->endUpdate();
}

void TransitFlowGrid::DBGridEh1TitleClick(GridColumn& column)
{
    const QString f = column.fieldName().toUpper();
    // A rough filter by name: TQ0 to TQ2 let TQ01 to TQ26 through but not TQTY or TQ. TTQTY and,
    // with three stages, QTY still pass; they are stopped below because titles such as "Total|T2"
    // hold no date.
    const bool dateColumn = f.startsWith(QLatin1String("TQ0")) || f.startsWith(QLatin1String("TQ1"))
        || f.startsWith(QLatin1String("TQ2")) || f.startsWith(QLatin1String("TTQ"))
        || (stages_ == 3 && f.size() == 3 && f.startsWith(QLatin1Char('Q')));
    if (!dateColumn || !Query1->Active() || Query1->IsEmpty())
        return;
    const QDate d = FlowTitleDate(column.title());
    if (!d.isValid() || d <= QDate(2005, 12, 31))
        return;
    const QString line = Query1->FieldByName(QStringLiteral("pline"))->AsString();
    const int seq = Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
    const QString typ = QString::number(flow());
    const QDateTime tm = Query1->FieldByName(QStringLiteral("tm"))->AsDateTime();
    Query3->Close();
    // Has to run before the breakdown opens, which looks for the rows left under the same line,
    // sequence, flow type and stamp.
    Query3->ExecuteWith(flows_sql::sql("calcTransDtl"), {line, seq, typ, tm, d});
    OpenFlowBreakdown(*this, line, seq, typ, tm);
}

void TransitFlowGrid::BitBtn1Click() { PreviewFlowView(*this); }
