/*
 * Edits planned capacity rows in a banded grid, with a remarks grid below, and writes each row to
 * the database as soon as it is posted. Opening the master data set attaches display formats and
 * field handlers, so a changed factory or workshop type renews its sort number and a changed input
 * recalculates the row's capacity. Posting runs BeforePost, which notes whether the row is new,
 * and then AfterPost, which saves it. ClientDataSet1 is scratch shared by look-ups, numbering,
 * deletes and saves, so each reader closes it before the next use. Save and the summary/detail
 * switch both end in reloadMaster.
 */
#include "masterdata/calendar/Tfrmeffsetup.h"
#include "ui_Tfrmeffsetup.h"

#include "app/session/session.h"
#include "masterdata/calendar/calendar_sql.h"
#include "masterdata/calendar/calendarexport.h"
#include "masterdata/calendar/calendarrules.h"
#include "masterdata/common/mdkeys.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/colors.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmeffsetup> frmeffsetup;

namespace {
// A TColor holds its bytes as blue, green, red, so 0x00CDFCFB is red 251, green 252, blue 205: a
// pale yellow.
const QColor summaryShade = TColorToQColor(0x00CDFCFB);
// Column name endings. effMasterWrite puts a_, c_ and p_ before each, so "sah" gives a_sah, c_sah
// and p_sah.
const char* const kSeven[] = {"lgeff", "leff", "wfeff", "wf_q", "sah", "wtime", "feff"};
// Captions of BitBtn6 ("Summary" and "Detail"). BitBtn6Click compares the button text with
// kSummary to learn the current mode, so the button in the form design has to use the same words.
const QString kSummary = QStringLiteral("摘要"), kDetail = QStringLiteral("細節");
} // namespace

// Built once, on the first call, by the lambda that initialises the static; later calls return the
// same object. A column that is not named here is not written by the form, even if the grid shows
// it, as with cap_k.
const WriteDescription& effMasterWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_eff_master"));
        WriteTextStyle style;
        style.lookupColumns = QStringLiteral("*");
        // Two parameter names for the two key columns, seq and ver, declared at the end of the
        // description.
        style.lookupParams = {QStringLiteral("x1"), QStringLiteral("x2")};
        w.style(style);
        w.text(QStringLiteral("fty")).integer(QStringLiteral("fty_seq"), QVariant());
        w.text(QStringLiteral("ws_type")).integer(QStringLiteral("ws_type_seq"), QVariant());
        w.integer(QStringLiteral("ws_type_q")).text(QStringLiteral("ws")).integer(QStringLiteral("ws_q")).integer(QStringLiteral("team_q"));
        w.text(QStringLiteral("bku")).text(QStringLiteral("pcust")).number(QStringLiteral("c1r"));
        for (const char* c : {"d_lgeff", "d_leff", "d_wfeff", "d_wf_q", "d_sah", "d_wtime", "d_feff", "d_wtime1", "d_culost",
                              "d_wtime2", "d_grcap", "d_netcap", "d_netcap_ws", "d_netcap_wstype"})
            w.number(QLatin1String(c));
        // Three prefixes times seven endings add 21 number columns, from a_lgeff to p_feff.
        for (const char* p : {"a_", "c_", "p_"})
            for (const char* m : kSeven)
                w.number(QLatin1String(p) + QLatin1String(m));
        w.number(QStringLiteral("timeu")).number(QStringLiteral("d_capbuff")).number(QStringLiteral("d_capbuffp"));
        w.text(QStringLiteral("team"));
        // A row is identified by seq and ver together, the same pair that tbleffmasterNewRecord
        // fills and BitBtn2Click deletes by.
        w.key(QStringLiteral("seq"), WriteType::Integer).key(QStringLiteral("ver"), WriteType::Integer);
        return w;
    }();
    return d;
}

// Remark rows use the same seq and ver key as the master. Of the columns here, the remarks grid
// leaves only marks to be a memo.
const WriteDescription& effMarksWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_eff_master_marks"));
        w.text(QStringLiteral("fty")).text(QStringLiteral("ws_type")).text(QStringLiteral("ws")).text(QStringLiteral("marks"));
        w.key(QStringLiteral("seq"), WriteType::Integer).key(QStringLiteral("ver"), WriteType::Integer);
        return w;
    }();
    return d;
}

// Creates the data sets before the grids, which need their data sources, and sets the event
// handlers before any data is loaded. The opener's first load therefore already runs
// tbleffmasterAfterOpen.
Tfrmeffsetup::Tfrmeffsetup(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmeffsetup)
{
    ui->setupUi(this);
    tbleffmaster = FormKit::dataSet(this, "tbleffmaster");
    query1 = FormKit::dataSet(this, "query1");
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    ClientDataSet2 = FormKit::dataSet(this, "ClientDataSet2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", tbleffmaster);
    DataSource2 = FormKit::dataSource(this, "DataSource2", query1);
    // Rows sort by the sequence numbers of factory and workshop type, not by their codes. This
    // also brings equal codes next to each other, which the merged cells in the grid depend on.
    tbleffmaster->AddIndex(QStringLiteral("idx1"), QStringLiteral("fty_seq;ws_type_seq;ws;team"));
    tbleffmaster->setIndexName(QStringLiteral("idx1"));
    query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("fty_seq;ws_type_seq;ws"));
    query1->setIndexName(QStringLiteral("idx1"));
    buildGrids();

    tbleffmaster->AfterOpen = [this](ClientDataSet&) { tbleffmasterAfterOpen(); };
    tbleffmaster->OnNewRecord = [this](ClientDataSet&) { tbleffmasterNewRecord(); };
    // The insert state has to be noted before the post, because the data set has left it by the
    // time AfterPost runs. tbleffmasterAfterPost reads the flag to choose between insert and
    // update.
    tbleffmaster->BeforePost = [this](ClientDataSet& q) { wasInsert_ = q.State() == DataSetState::Insert; };
    tbleffmaster->AfterPost = [this](ClientDataSet&) { tbleffmasterAfterPost(); };
    query1->AfterPost = [this](ClientDataSet&) { query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmeffsetup::BitBtn1Click},
                         {"BitBtn2", &Tfrmeffsetup::BitBtn2Click},
                         {"BitBtn3", &Tfrmeffsetup::BitBtn3Click},
                         {"BitBtn5", &Tfrmeffsetup::BitBtn5Click},
                         {"BitBtn6", &Tfrmeffsetup::BitBtn6Click}});
    FormKit::wireClose(this, "BitBtn7");
}

Tfrmeffsetup::~Tfrmeffsetup() { delete ui; }

// Closing frees the form instead of hiding it, so the next opening starts with a new form and
// freshly loaded data.
void Tfrmeffsetup::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Sets up both grids. A "|" in a title separates header levels, so columns that share the text
// before it sit under one common band; loc, out and hours are such shared beginnings.
void Tfrmeffsetup::buildGrids()
{
    DataGrid* g = ui->cxGrid1;
    g->setDataSource(DataSource1);
    const QString loc = QStringLiteral("生產地點|"), out = QStringLiteral("計劃性預設產量|");
    const QString hours = out + QStringLiteral("每週預設工時(一工時等於兩節時)|");
    auto col = [&](const QString& f, const QString& title, int w, bool ro = false) -> GridColumn& {
        GridColumn& c = g->addColumn(f, title, w);
        c.setReadOnly(ro);
        return c;
    };
    g->beginUpdate();
    col(QStringLiteral("fty"), loc + QStringLiteral("廠名"), 45).mergeEqualCells = true;
    col(QStringLiteral("ws_type"), loc + QStringLiteral("工場類"), 45).mergeEqualCells = true;
    col(QStringLiteral("ws"), loc + QStringLiteral("工場區號"), 55).mergeEqualCells = true;
    col(QStringLiteral("team"), loc + QStringLiteral("拉/組號"), 55);
    col(QStringLiteral("bku"), QStringLiteral("產品類"), 45);
    col(QStringLiteral("pcust"), QStringLiteral("主客|工程編號"), 70);
    col(QStringLiteral("c1r"), QStringLiteral("主客|比例%"), 50);
    col(QStringLiteral("d_wf_q"), out + QStringLiteral("生產人數"), 55);
    col(QStringLiteral("d_sah"), out + QStringLiteral("SAH (加權平均)"), 60);
    col(QStringLiteral("d_wtime"), hours + QStringLiteral("上班工時 (1+2+3)"), 60);
    col(QStringLiteral("d_wtime1"), hours + QStringLiteral("生產性節時(1+2)|上線工時 (1)"), 60);
    col(QStringLiteral("d_wtime2"), hours + QStringLiteral("生產性節時(1+2)|下線停頓工時 (2)"), 60);
    col(QStringLiteral("d_culost"), hours + QStringLiteral("非生產性工時 (3)"), 60);
    // Read-only because it is a result: tbleffmasterd_wfqchange fills timeu and d_netcap from the
    // figures typed in the other columns.
    col(QStringLiteral("timeu"), out + QStringLiteral("上線工時率%"), 55, true);
    col(QStringLiteral("d_lgeff"), out + QStringLiteral("預設效率%|拉效率 (集體)"), 55);
    col(QStringLiteral("d_wfeff"), out + QStringLiteral("預設效率%|工場效率 (人均)"), 55);
    col(QStringLiteral("d_netcap"), out + QStringLiteral("產量 (件)|拉/組"), 60, true);
    col(QStringLiteral("d_netcap_ws"), out + QStringLiteral("產量 (件)|工場區"), 60, true);
    col(QStringLiteral("d_netcap_wstype"), out + QStringLiteral("產量 (件)|工場類"), 60, true);
    col(QStringLiteral("cap_k"), out + QStringLiteral("產量 (件)|褲(K)量比例%"), 60, true);
    col(QStringLiteral("d_capbuff"), out + QStringLiteral("產能緩沖 (AL工場產能為本)|相差數"), 60, true);
    col(QStringLiteral("d_capbuffp"), out + QStringLiteral("產能緩沖 (AL工場產能為本)|相差率%"), 60, true);
    g->endUpdate();
    // Deleting goes through BitBtn2Click, which asks first and also removes the row on the server.
    // A delete inside the grid would skip both steps.
    g->setAllowDelete(false);
    g->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& row, CellParams& p) {
        // Rows with a factory number above 9 are shaded: 9 stays plain, 10 is tinted. As fty_seq
        // leads the index, the shaded rows also sort below the others.
        if (row.AsInteger(QStringLiteral("fty_seq")) > 9)
            p.background = summaryShade;
    };

    DataGrid* m = ui->cxGrid2;
    m->setDataSource(DataSource2);
    m->beginUpdate();
    m->addColumn(QStringLiteral("fty"), loc + QStringLiteral("廠名"), 45).mergeEqualCells = true;
    m->addColumn(QStringLiteral("ws_type"), loc + QStringLiteral("工場類"), 45).mergeEqualCells = true;
    m->addColumn(QStringLiteral("ws"), loc + QStringLiteral("工場區號"), 55);
    GridColumn& marks = m->addColumn(QStringLiteral("marks"), QStringLiteral("Notepad|marks"), 600);
    marks.wordWrap = true;
    marks.setEditor(ColumnEditor::Memo);
    m->endUpdate();
    m->setAutoRowHeight(true);
    // No rows can be added here, which matches query1AfterPost: it only updates and would not
    // store a new remark.
    m->setExistingRowsOnly();
}

// Runs after every open, including those by reloadMaster, and sets formats and handlers on the
// fields of the newly opened result.
void Tfrmeffsetup::tbleffmasterAfterOpen()
{
    // The three parts of a pattern are for positive, negative and zero values. The empty second
    // part lets negatives use the first, and the last shows nothing for zero: with pct, 85.5 reads
    // 85.50 and 0 is blank.
    const QString pct = QStringLiteral("0.00;;''"), cnt = QStringLiteral("0.0;;''"), sah = QStringLiteral("0.0000;;''");
    auto fmt = [this](const QString& f, const QString& pattern) {
        // FindField lets a select leave out a formatted column. The handlers further down use
        // FieldByName, so their columns need to be in each select that is opened.
        if (Field* x = tbleffmaster->FindField(f))
            x->DisplayFormat = pattern;
    };
    for (const char* f : {"d_lgeff", "d_leff", "d_wfeff", "d_wtime", "d_wtime1", "d_wtime2", "d_culost", "d_feff", "d_capbuffp",
                          "timeu", "c1r", "cap_k"})
        fmt(QLatin1String(f), pct);
    // The endings wf_q and sah are left out because head counts take one decimal and SAH takes
    // four; they are set below.
    for (const char* p : {"a_", "c_", "p_"})
        for (const char* m : {"lgeff", "leff", "wfeff", "wtime", "feff"})
            fmt(QLatin1String(p) + QLatin1String(m), pct);
    for (const char* f : {"d_wf_q", "d_grcap", "d_netcap", "d_netcap_ws", "d_netcap_wstype", "d_capbuff", "a_wf_q", "c_wf_q", "p_wf_q"})
        fmt(QLatin1String(f), cnt);
    for (const char* f : {"d_sah", "a_sah", "c_sah", "p_sah"})
        fmt(QLatin1String(f), sah);
    tbleffmaster->FieldByName(QStringLiteral("fty"))->OnChange = [this](Field&) { tbleffmasterfty1change(); };
    tbleffmaster->FieldByName(QStringLiteral("ws_type"))->OnChange = [this](Field&) { tbleffmasterwstypechange(); };
    // Inputs of the capacity calculation. The results timeu, d_grcap and d_netcap are not in this
    // list, so writing them does not start the handler again.
    for (const char* f : {"d_wf_q", "d_sah", "d_wtime1", "d_lgeff", "d_wfeff"})
        tbleffmaster->FieldByName(QLatin1String(f))->OnChange = [this](Field&) { tbleffmasterd_wfqchange(); };
}

// Passes the row's current inputs to effCapacity and stores the results it gives. Each result is
// optional: one that could not be produced leaves the old figure in its field.
void Tfrmeffsetup::tbleffmasterd_wfqchange()
{
    auto v = [this](const char* n) { return tbleffmaster->FieldByName(QLatin1String(n))->Value(); };
    const calrules::EffCapacity c = calrules::effCapacity(v("d_wf_q"), v("d_sah"), v("d_wtime"), v("d_wtime1"), v("d_lgeff"), v("d_wfeff"));
    if (c.timeu)
        tbleffmaster->FieldByName(QStringLiteral("timeu"))->setAsFloat(*c.timeu);
    if (c.grcap)
        tbleffmaster->FieldByName(QStringLiteral("d_grcap"))->setAsFloat(*c.grcap);
    if (c.netcap)
        tbleffmaster->FieldByName(QStringLiteral("d_netcap"))->setAsFloat(*c.netcap);
}

namespace {
// The ordering number of a code from its look-up table; a code not found keeps the row's number.
void lookUpOrder(ClientDataSet& row, ClientDataSet& scratch, const QString& codeField, const QString& seqField, const SqlText& sql)
{
    const QString code = row.FieldByName(codeField)->AsString();
    // Without a code there is no order number either, so the old number must not stay behind and
    // keep the row sorted under its former code.
    if (code.isEmpty()) {
        row.FieldByName(seqField)->Clear();
        return;
    }
    scratch.OpenWith(sql, {code});
    // No row, or a null number, leaves the field as it was. The value is copied before the close,
    // since it belongs to the scratch result.
    if (!scratch.IsEmpty() && !scratch.Fields(0)->IsNull())
        row.FieldByName(seqField)->setValue(scratch.Fields(0)->Value());
    scratch.Close();
}
} // namespace

// Renews fty_seq after the factory code changes. That number leads the sort index and decides the
// shading, so the row can move and change colour while it is edited.
void Tfrmeffsetup::tbleffmasterfty1change()
{
    lookUpOrder(*tbleffmaster, *ClientDataSet1, QStringLiteral("fty"), QStringLiteral("fty_seq"), calendar_sql::sql("ftySeq"));
}

void Tfrmeffsetup::tbleffmasterwstypechange()
{
    lookUpOrder(*tbleffmaster, *ClientDataSet1, QStringLiteral("ws_type"), QStringLiteral("ws_type_seq"), calendar_sql::sql("wsTypeSeq"));
}

// Gives a new row its key. The version comes from BitBtn1Click through newVersion_, or from the
// table when nothing was passed on; seq is then numbered within that version.
void Tfrmeffsetup::tbleffmasterNewRecord()
{
    // The version of the row the cursor stood on; on an empty grid the highest version, else 1.
    QVariant ver = newVersion_;
    // Used once and cleared, so a later insert that does not come from the Add button cannot take
    // over an old version.
    newVersion_ = QVariant();
    if (!ver.isValid()) {
        ClientDataSet1->OpenWith(calendar_sql::sql("effMaxVer"));
        ver = ClientDataSet1->Fields(0)->IsNull() ? QVariant(1) : ClientDataSet1->Fields(0)->Value();
        ClientDataSet1->Close();
    }
    ClientDataSet1->OpenWith(calendar_sql::sql("effMaxSeq"), {ver});
    // One above the highest number of this version: 41 gives 42. A version without rows returns
    // null and starts at 1.
    const int seq = ClientDataSet1->Fields(0)->IsNull() ? 1 : ClientDataSet1->Fields(0)->AsInteger() + 1;
    ClientDataSet1->Close();
    tbleffmaster->FieldByName(QStringLiteral("ver"))->setValue(ver);
    tbleffmaster->FieldByName(QStringLiteral("seq"))->setAsInteger(seq);
}

// Writes the row just posted. A new row is inserted directly, without a look-up; an existing one
// is looked up by seq and ver first.
void Tfrmeffsetup::tbleffmasterAfterPost()
{
    RowSave save(effMasterWrite());
    save.scratch = ClientDataSet1;
    save.exec = ClientDataSet2;
    save.data = tbleffmaster;
    // RowSave receives only a raw pointer, so this local keeps the service alive until saveCurrent
    // is done.
    QuorinServicePtr service = SessionService();
    save.service = service.get();
    save.saveCurrent(wasInsert_ ? SaveMode::InsertNew : SaveMode::LookupThenWrite);
}

void Tfrmeffsetup::query1AfterPost()
{
    // Only a remark row that exists is written (the update finds no other).
    RowSave save(effMarksWrite());
    save.scratch = ClientDataSet1;
    save.data = query1;
    QuorinServicePtr service = SessionService();
    save.service = service.get();
    save.saveCurrent(SaveMode::UpdateOnly);
}

void Tfrmeffsetup::BitBtn1Click()
{
    if (!tbleffmaster->Active())
        return;
    // Read before the append, because afterwards the cursor stands on the new, still empty row. On
    // an empty grid the invalid value tells tbleffmasterNewRecord to ask the database.
    newVersion_ = tbleffmaster->IsEmpty() ? QVariant() : tbleffmaster->FieldByName(QStringLiteral("ver"))->Value();
    FormKit::appendRow(*ui->cxGrid1, *tbleffmaster);
}

void Tfrmeffsetup::BitBtn2Click()
{
    if (!tbleffmaster->Active() || tbleffmaster->IsEmpty())
        return;
    if (MessageBox(QStringLiteral("確定刪除此記錄?"), QStringLiteral("確定"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The server row goes first: its key is read from the current row, which is gone after the
    // local Delete.
    ClientDataSet1->ExecuteWith(calendar_sql::sql("deleteEff"), {tbleffmaster->FieldByName(QStringLiteral("seq"))->Value(),
                                                                 tbleffmaster->FieldByName(QStringLiteral("ver"))->Value()});
    tbleffmaster->Delete();
}

// Replaces the master's select and opens it again. Old parameters are cleared because the selects
// used here take none, and the open runs tbleffmasterAfterOpen.
void Tfrmeffsetup::reloadMaster(const QString& sql)
{
    tbleffmaster->Close();
    tbleffmaster->params().Clear();
    tbleffmaster->CommandText = sql;
    tbleffmaster->Open();
}

// Posts pending edits in both grids, runs the server totals and reloads the master. The posts come
// first because they trigger the row saves, and the totals have to work on the stored figures.
void Tfrmeffsetup::BitBtn3Click()
{
    WaitCursor wait;
    FormKit::postRow(*tbleffmaster);
    if (query1->Active() && query1->State() == DataSetState::Edit)
        query1->Post();
    if (!tbleffmaster->Active() || tbleffmaster->IsEmpty())
        return;
    // The totals run for the factory and version of the row under the cursor, so they have to be
    // started before the reload moves it.
    ClientDataSet1->ExecuteWith(calendar_sql::sql("effTotals"), {tbleffmaster->FieldByName(QStringLiteral("fty"))->AsString(),
                                                                 tbleffmaster->FieldByName(QStringLiteral("ver"))->Value()});
    // BitBtn6Click locks the grid in summary mode; the lock is carried over the reload.
    const bool readOnly = ui->cxGrid1->isReadOnly();
    reloadMaster(calendar_sql::sql("effAll"));
    ui->cxGrid1->setReadOnly(readOnly);
}

void Tfrmeffsetup::BitBtn5Click()
{
    exportGridToChosenFile(ui->cxGrid1, this);
}

// Switches between summary and detail rows. The caption names the view the next click brings: at
// kSummary the click loads effSummary, locks the grid and changes the caption to kDetail; the
// following click loads effDetail and unlocks it.
void Tfrmeffsetup::BitBtn6Click()
{
    WaitCursor wait;
    const bool toSummary = ui->BitBtn6->text() == kSummary;
    reloadMaster(toSummary ? calendar_sql::sql("effSummary") : calendar_sql::sql("effDetail"));
    ui->cxGrid1->setReadOnly(toSummary);
    ui->BitBtn6->setText(toSummary ? kDetail : kSummary);
}
