/*
 * Holds the ledger of one QN in Query1, shows it in a grid and keeps each row's stage totals in
 * step with its round quantities. Field handlers, hooked whenever Query1 opens, recompute the
 * totals and test the completion marks; posting a row then sends it to the server through RowSave.
 * Query3 is the shared work query for lookups and statements, and Query2 serves the rights checks,
 * so a result in either is read before the next call reuses it. Confirming or cancelling the QN
 * runs several statements in one transaction. A ledger must be loaded before the buttons act, and
 * closing the form posts a pending edit before the last server step.
 */
#include "transit/lwo/Tfrmlwo.h"
#include "ui_Tfrmlwo.h"

#include "app/rights/rights.h"
#include "app/session/session.h"
#include "app/usagelog/usagelog.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/flows/FlowSheet.h"
#include "transit/lwo/Tfrmnote_lwo.h"
#include "transit/lwo/lwo_sql.h"
#include "transit/lwo/lwowrite.h"
#include "transit/samples/Tfrmqn_sample.h"
#include "transit/stages/stagesopen.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

FormVar<Tfrmlwo> frmlwo;

namespace {

const QString kPline = QStringLiteral("pline");
const QString kSeq = QStringLiteral("seq");
const QString kDid = QStringLiteral("did");

// Adds the named fields of the current row; an empty list gives 0.
int sumOf(const ClientDataSet& q, const QStringList& fields)
{
    int s = 0;
    for (const QString& f : fields)
        s += q.FieldByName(f)->AsInteger();
    return s;
}

// A stored value, null kept.
QVariant valueOf(const ClientDataSet& q, const QString& field)
{
    Field* f = q.FieldByName(field);
    return f->IsNull() ? QVariant() : QVariant(f->AsInteger());
}

// Changes the current row in memory only; posting is left to the caller or the user.
void put(ClientDataSet& q, const QString& field, const QVariant& v)
{
    q.FieldByName(field)->setValue(v);
}

} // namespace

// Builds the queries, menu and grid and attaches the dataset events. The field handlers of Query1
// are not set here, because they are hooked in Query1AfterOpen, once the fields exist.
Tfrmlwo::Tfrmlwo(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmlwo)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query3->KeepPrepared = true;   // the line read of each round edit
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    Query6 = FormKit::dataSet(this, "Query6");
    Query7 = FormKit::dataSet(this, "Query7");
    Query8 = FormKit::dataSet(this, "Query8");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Query6 holds the mark row with its memo fields, so this is the source BitBtn8Click hands to
    // the notepad form.
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query6);
    DataSource3 = FormKit::dataSource(this, "DataSource3", Query7);
    DataSource4 = FormKit::dataSource(this, "DataSource4", Query8);
    // The rows stay in did order whatever quantities are edited, so a loop with Next is not upset
    // by its own changes, and BitBtn1Click can find its row again by did.
    Query1->setIndexFieldNames(kDid);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // "Remove all" is not in the menu; its shortcut still runs it.
    Removeall1 = new QAction(QStringLiteral("Remove all"), this);
    Removeall1->setObjectName(QStringLiteral("Removeall1"));
    Removeall1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    Removeall1->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only while its action belongs to a widget, and this one sits in no menu, so
    // the form itself takes it.
    addAction(Removeall1);
    CancelConfirm1 = PopupMenu1->addAction(QStringLiteral("Cancel Confirm"));
    CancelConfirm1->setObjectName(QStringLiteral("CancelConfirm1"));
    SampleQty1 = PopupMenu1->addAction(QStringLiteral("Deduction Qty"));
    SampleQty1->setObjectName(QStringLiteral("SampleQty1"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    ui->DBGridEh1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid reports the click position relative to its viewport, not to its outer frame, so the
    // viewport must do the mapping for the menu to open under the pointer.
    connect(ui->DBGridEh1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(ui->DBGridEh1->viewport()->mapToGlobal(p)); });

    buildGrid();
    AttachStageDialogs(*this);
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    // A value the check refused is never posted: the check runs again first.
    Query1->BeforePost = [this](ClientDataSet& q) {
        // The handler uses its argument only to reach the dataset and rechecks the whole row, so
        // pqty stands for whichever field was refused. If the row still breaks a cap, the Abort
        // thrown there leaves BeforePost and stops the post.
        if (refused_)
            QueryTQ1Change(*q.FieldByName(QStringLiteral("pqty")));
    };
    // refused_ speaks of the current row only, so moving to another row or cancelling the edit
    // must drop it; otherwise it would carry over to a row it was not set for.
    auto clearRefusal = [this](ClientDataSet&) { refused_ = false; };
    Query1->AfterScroll = clearRefusal;
    Query1->AfterCancel = clearRefusal;
    Query6->AfterPost = [this](ClientDataSet&) { Query6AfterPost(); };

    // Buttons and actions are matched to their handlers by object name, so the actions above need
    // their names set before this call.
    FormKit::wire(this, {{"BitBtn1", &Tfrmlwo::BitBtn1Click},
                         {"BitBtn2", &Tfrmlwo::BitBtn2Click},
                         {"BitBtn8", &Tfrmlwo::BitBtn8Click},
                         {"BitBtn9", &Tfrmlwo::BitBtn9Click},
                         {"Removeall1", &Tfrmlwo::Removeall1Click},
                         {"CancelConfirm1", &Tfrmlwo::CancelConfirm1Click},
                         {"SampleQty1", &Tfrmlwo::SampleQty1Click},
                         {"BitBtn3", &Tfrmlwo::BitBtn3Click},
                         {"BitBtn4", &Tfrmlwo::BitBtn4Click},
                         {"BitBtn5", &Tfrmlwo::BitBtn5Click},
                         {"BitBtn6", &Tfrmlwo::BitBtn6Click},
                         {"BitBtn7", &Tfrmlwo::BitBtn7Click}});
    FormKit::wireClose(this, "BitBtn10");
    buildFlowReports();

    UsageLog::attach(this, QStringLiteral("Talvex - QN Transit"), UsageLog::NoEndStamp);
}

Tfrmlwo::~Tfrmlwo() { delete ui; }

// Fills the grid from a table. FormShow and the end of this method address columns by position (2,
// 3, 14, 15, 30 and 31), so inserting or moving an entry means changing those numbers too.
void Tfrmlwo::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setShowFooter(true);
    g->setEnterMovesToNextCell(true);
    g->beginUpdate();
    // One grid column: its field, its title with '|' between the heading levels, and whether the
    // user may type in it. Neighbours with the same leading title parts belong under one shared
    // heading.
    struct Col {
        const char* field;
        const char* title;
        bool editable;
    };
    // Several columns show the same field: TPQTY stands under Simply Packed, T2 and Individual
    // Packed, and TFQTY under Carton Packed and T3. Of the three TPQTY columns only the first is
    // editable; the others repeat its value.
    static const Col cols[] = {
        {"PSIZ", "Order Information|Size", false},
        {"QTY", "Order Information|CWO Qty", false},
        {"PQTY", "Order Information|QN Qty|Org.", true},
        {"", "Order Information|QN Qty|Adj.", false},
        {"TQTY", "Production flow|Flow 1|Picked", false},
        {"CMP", "Production flow|Flow 1|Picked", false},
        {"TTQTY", "Production flow|Flow 1|T1", false},
        {"CMP1", "Production flow|Flow 1|T1", false},
        {"B_QTY", "Production flow|Flow 2|B Ws|Sewn", false},
        {"CMPB", "Production flow|Flow 2|B Ws|Sewn", true},
        {"TAQL", "Production flow|Flow 2|AL Ws|Sewn", true},
        {"CMPAQL", "Production flow|Flow 2|AL Ws|Sewn", true},
        {"TSQTY", "Production flow|Flow 2|E Ws|Sewn", false},
        {"CMPS", "Production flow|Flow 2|E Ws|Sewn", false},
        {"TPQTY", "Production flow|Flow 2|Simply Packed (GX sP)", true},
        {"CMP2", "Production flow|Flow 2|Simply Packed (GX sP)", false},
        {"TPQTY", "Production flow|Flow 2|T2", false},
        {"CMP2", "Production flow|Flow 2|T2", false},
        {"TPQTY", "Production flow|Flow 3|Individual Packed (iP)", false},
        {"CMP2", "Production flow|Flow 3|Individual Packed (iP)", false},
        {"TFQTY", "Production flow|Flow 3|Carton Packed (cP)", false},
        {"CMP3", "Production flow|Flow 3|Carton Packed (cP)", false},
        {"TFQTY", "Production flow|Flow 3|T3", false},
        {"CMP3", "Production flow|Flow 3|T3", false},
        {"AQ_QTY", "Production flow|Flow 4|AQL (Pass)", false},
        {"CMP_AQ", "Production flow|Flow 4|AQL (Pass)", false},
        {"TEQTY", "Production flow|Flow 4|Ex-fty", false},
        {"CMP4", "Production flow|Flow 4|Ex-fty", false},
        {"TIQTY", "Production flow|Flow 4|Invoice", false},
        {"CMPI", "Production flow|Flow 4|Invoice", false},
        // never shown
        {"T1B", "Production flow|Flow 2|F Ws|Sewn", false},
        {"CMPT1B", "Production flow|Flow 2|F Ws|Sewn", false},
    };
    const QColor pale(0xF2, 0xF2, 0xF2);
    for (const Col& c : cols) {
        const QString field = QString::fromLatin1(c.field);
        // The field name decides the column's kind: CMP, CMPAQL and CMP_AQ all begin with CMP, so
        // they become tick boxes 24 wide without a footer sum.
        const bool flag = field.startsWith(QLatin1String("CMP"));
        GridColumn& col = g->addColumn(field, QString::fromLatin1(c.title), flag ? 24 : (field == "PSIZ" ? 60 : 64));
        col.setReadOnly(!c.editable);
        if (flag) {
            col.setCheckBox(true, 1, 0);
            col.setTitleColor(pale);
        } else if (field == QLatin1String("PSIZ")) {
            col.setFooterType(FooterType::StaticText);
            col.setFooterValue(QStringLiteral("Ttl:-"));
        } else {
            // The column with the empty field name lands here too; FormShow gives it TQTY once the
            // QN is confirmed, and its footer is then ready to sum.
            col.setFooterType(FooterType::Sum);
        }
    }
    g->column(30).setVisible(false);
    g->column(31).setVisible(false);
    g->endUpdate();
    ui->DBGridEh2->setVisible(false);
}

// The guard before line() and seq(), which read the current row and so need one. Active is tested
// first, so a closed dataset is never asked whether it is empty.
bool Tfrmlwo::hasLedger() const { return Query1->Active() && !Query1->IsEmpty(); }
QString Tfrmlwo::line() const { return Query1->FieldByName(kPline)->AsString(); }
int Tfrmlwo::seq() const { return Query1->FieldByName(kSeq)->AsInteger(); }

// Opening Query1 also runs Query1AfterOpen, which clears refused_ and hooks the field handlers.
void Tfrmlwo::loadLedger(const QString& line, int seq)
{
    Query1->OpenWith(lwo_sql::sql("ledger"), {line, seq});
}

void Tfrmlwo::bindHeader(DataSource* source, bool boardFields)
{
    static const char* const fields[] = {"J_no", "J2_job", "RWO", "FCCS", "Acol", "Scqty",
                                         "Pline", "CWO", "TPLANT", "PFYC", "EYC", "LBL_DIFF"};
    for (int i = 1; i <= 12; ++i) {
        DBText* t = findChild<DBText*>(QStringLiteral("DBText%1").arg(i));
        // Without the board fields, positions 8, 10, 11 and 12 (CWO, PFYC, EYC and LBL_DIFF) lose
        // both source and field, so nothing stays bound from an earlier opener. Position 9,
        // TPLANT, is bound in both cases.
        const bool bound = boardFields || i <= 7 || i == 9;
        t->setDataSource(bound ? source : nullptr);
        t->setDataField(bound ? QString::fromLatin1(fields[i - 1]) : QString());
    }
}

// Adjusts the grid to the loaded QN and the user's rights at each showing. It relies on the ledger
// being there already; without one the plant columns stay as they were and the QN counts as
// unconfirmed.
void Tfrmlwo::FormShow()
{
    ui->DBGridEh2->setVisible(false);
    ui->DBGridEh1->setVisible(true);
    DataGrid* g = ui->DBGridEh1;
    if (hasLedger()) {
        Query3->OpenWith(lwo_sql::sql("linePlant"), {line()});
        const QString plant = Query3->IsEmpty() ? QString() : Query3->FieldByName(QStringLiteral("tplant"))->AsString();
        // For plants SL and CL the two Simply Packed columns, 14 and 15, are hidden. The same
        // TPQTY and CMP2 fields remain visible under T2 in columns 16 and 17.
        const bool hide = plant == QLatin1String("SL") || plant == QLatin1String("CL");
        g->column(14).setVisible(!hide);
        g->column(15).setVisible(!hide);
    }
    // Right r20 opens both ways of setting pqty: typing in column 2 and the copy button.
    // BitBtn2Click asks for the further right qncpy.
    const bool r20 = HasRight(QStringLiteral("r20"), *Query2);
    g->column(2).setReadOnly(!r20);
    ui->BitBtn2->setEnabled(r20);
    CancelConfirm1->setVisible(HasRight(QStringLiteral("r18"), *Query2));
    bool confirmed = false;
    if (hasLedger()) {
        // Query2 has just served the rights checks, so the mark is read after them and its result
        // taken at once.
        Query2->OpenWith(lwo_sql::sql("confirmed"), {line(), seq()});
        confirmed = !Query2->IsEmpty() && Query2->FieldByName(QStringLiteral("cfmd"))->AsBoolean();
    }
    // The Adj. column shows the picked total TQTY for a confirmed QN and stays blank for an
    // unconfirmed one.
    g->column(3).setFieldName(confirmed ? QStringLiteral("TQTY") : QString());
}

// Runs at each opening, so a reloaded ledger gets its checks again and starts with no refusal. The
// round quantities share one handler, while each completion mark has its own.
void Tfrmlwo::Query1AfterOpen()
{
    refused_ = false;
    for (const QString& f : LwoRounds::checked())
        Query1->FieldByName(f)->OnChange = [this](Field& s) { QueryTQ1Change(s); };
    Query1->FieldByName(QStringLiteral("cmp1"))->OnChange = [this](Field& s) { QueryCMP1Change(s); };
    Query1->FieldByName(QStringLiteral("cmp2"))->OnChange = [this](Field& s) { QueryCMP2Change(s); };
    Query1->FieldByName(QStringLiteral("cmp3"))->OnChange = [this](Field& s) { QueryCMP3Change(s); };
    Query1->FieldByName(QStringLiteral("cmp4"))->OnChange = [this](Field& s) { QueryCMP4Change(s); };
    Query1->FieldByName(QStringLiteral("cmpi"))->OnChange = [this](Field& s) { QueryCMPiChange(s); };
}

// Cross-stage check of the row: each stage's total from its rounds, capped by
// the stage before it unless the line is free of flow checks; a waived project
// keeps the stage's old total silently, any other shows the stage's message and
// aborts (the stages after it are not recomputed).
void Tfrmlwo::QueryTQ1Change(Field& Sender)
{
    ClientDataSet& q = *Sender.DataSet();
    const QString pline = q.FieldByName(kPline)->AsString();
    Query3->OpenWith(lwo_sql::sql("lineShop2"), {pline});
    const QString plant = Query3->IsEmpty() ? QString() : Query3->FieldByName(QStringLiteral("tplant"))->AsString();
    const QString ws = Query3->IsEmpty() ? QString() : Query3->FieldByName(QStringLiteral("ws"))->AsString();
    Query3->Close();
    // The project is the first four characters of j_no; the waiver and the AQL rule both compare
    // against it.
    const QString project = q.FieldByName(QStringLiteral("j_no"))->AsString().left(4);
    // A line is free when its code contains SG or PS anywhere, or when its plant or workshop is
    // exactly SC. An unknown line has neither plant nor workshop, so only its code can free it.
    const bool free = pline.contains(QLatin1String("SG")) || pline.contains(QLatin1String("PS"))
        || plant == QLatin1String("SC") || ws == QLatin1String("SC");
    const bool waived = project == QLatin1String("CRTE") || project == QLatin1String("LEGD");
    const QString part = pline.mid(2, 2);
    // The line codes are compared as text, not as numbers: T079 and T080 are inside the limit,
    // T081 and T080A are not. The part is the third and fourth characters of the code, so T0SL is
    // left out as SL.
    const bool aqlRule = pline.toUpper() <= QLatin1String("T080") && project == QLatin1String("RAZI")
        && part != QLatin1String("SL") && part != QLatin1String("KB") && !free;

    const int picked = sumOf(q, LwoRounds::picked());
    // The picked total and its difference are written before any cap is tested, so they stay in
    // the row even when a later stage is refused. With 120 picked and a pqty of 100, aqty becomes
    // 20; a null pqty gives a null aqty.
    put(q, QStringLiteral("tqty"), picked);
    const QVariant pqty = valueOf(q, QStringLiteral("pqty"));
    put(q, QStringLiteral("aqty"), pqty.isValid() ? QVariant(picked - pqty.toInt()) : QVariant());

    // A null tsqty counts as 0 when it caps T2, so any T2 quantity is then too much on a line that
    // is not free. The difference tsdiff stays null in that case instead of showing a false
    // figure.
    const QVariant tsqty = valueOf(q, QStringLiteral("tsqty"));
    const int sewn = tsqty.toInt();
    const int t1 = sumOf(q, LwoRounds::transit1());
    const int t2 = sumOf(q, LwoRounds::transit2());
    const int t3 = sumOf(q, LwoRounds::transit3());
    const int ex = sumOf(q, LwoRounds::exFactory());
    const int inv = sumOf(q, LwoRounds::invoiced());
    // One stage of the check: the sum of its rounds, the most it may reach, the field for its
    // total, an optional field for a difference, and the message on excess.
    struct Stage {
        int sum;
        int cap;
        const char* total;
        const char* diff;
        QVariant diffValue;
        const char* message;
    };
    // The order matters, since a refusal stops the loop. With picked 100, T1 90, sewn 80 and T2
    // 85, ttqty becomes 90, then T2 is refused and tpqty, tfqty, teqty and tiqty keep their old
    // values. The caps are the sums just computed, not the stored totals, so for a waived project
    // T3 is still measured against 85.
    const Stage stages[] = {
        {t1, picked, "ttqty", nullptr, QVariant(), "T1 Qty > Picked Qty!"},
        {t2, sewn, "tpqty", "tsdiff", tsqty.isValid() ? QVariant(sewn - t2) : QVariant(), "T2 Qty > Sewn Qty!"},
        {t3, t2, "tfqty", nullptr, QVariant(), "T3 Qty > T2 Qty!"},
        {ex, t3, "teqty", "t3diff", QVariant(t3 - ex), "Ex-fty Qty > T3 Qty!"},
        {inv, ex, "tiqty", "idiff", QVariant(ex - inv), "Invoiced Qty > Ex-fty Qty!"},
    };
    for (const Stage& s : stages) {
        // Reaching the cap exactly is allowed. A free line may pass it, and its difference then
        // goes negative: sewn 80 with T2 85 stores a tsdiff of -5.
        if (!free && s.sum > s.cap) {
            if (waived)
                continue;
            // Set before the throw, because nothing after it runs; BeforePost reads the flag to
            // repeat the check.
            refused_ = true;
            ShowMessage(QString::fromLatin1(s.message));
            throw ClientDataSet::Abort{};
        }
        put(q, QString::fromLatin1(s.total), s.sum);
        if (s.diff)
            put(q, QString::fromLatin1(s.diff), s.diffValue);
    }
    const int aql = sumOf(q, LwoRounds::aql());
    // Tested after the stages, so their totals are already in the row when AQL is refused. The
    // waiver does not matter here, since it names other projects than the AQL rule does.
    if (aqlRule && aql > sewn) {
        refused_ = true;
        ShowMessage(QStringLiteral("AQL Qty > Sewn Qty!"));
        throw ClientDataSet::Abort{};
    }
    put(q, QStringLiteral("taql"), aql);
    // Reached only when no stage aborted, which includes a waived project with skipped totals;
    // such a row can therefore be posted.
    refused_ = false;
}

// The plant must equal SC, while SC anywhere in tshop is enough. A line that is not found gives
// two empty texts and is not exempt.
bool Tfrmlwo::lineExemptFromCompletion()
{
    Query2->OpenWith(lwo_sql::sql("lineShop"), {Query1->FieldByName(kPline)->AsString()});
    const QString plant = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("tplant"))->AsString();
    const QString shop = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("tshop"))->AsString();
    Query2->Close();
    return plant == QLatin1String("SC") || shop.contains(QLatin1String("SC"));
}

// Tests a mark at the moment it is set and takes it back when a rule fails. The earlier marks come
// first, then the balance, so the user sees one message at a time. An exempt line leaves before
// anything is read.
void Tfrmlwo::completionCheck(Field& mark, bool lineExempt, const QStringList& before, const QString& total,
                              const SqlText* sampleText, const QString& other, const QString& missingText,
                              const QString& unbalancedText)
{
    ClientDataSet& q = *mark.DataSet();
    if (lineExempt)
        return;
    const QString pline = q.FieldByName(kPline)->AsString();
    // Removing a mark needs no check. This also ends the matter if taking the mark back below
    // calls the handler again. Lines starting with PS skip the rules for all marks.
    if (pline.left(2) == QLatin1String("PS") || !mark.AsBoolean())
        return;
    for (const QString& b : before) {
        if (!q.FieldByName(b)->AsBoolean()) {
            ShowMessage(missingText);
            mark.setAsBoolean(false);
            return;
        }
    }
    // Ex-fty and Invoice pass no total and a null sampleText, so they must leave here, before
    // sampleText is used.
    if (total.isEmpty())
        return;
    // The stage total plus the sample quantity of the same size line must equal the other total
    // exactly. With tpqty 95, samples 5 and tsqty 100, T2 may be completed; with samples 4 or 6 it
    // may not. The 64-bit sum cannot overflow from two int values.
    qint64 have = q.FieldByName(total)->AsInteger();
    Query3->OpenWith(sampleText->str(),
                     {pline, q.FieldByName(kSeq)->AsInteger(), q.FieldByName(QStringLiteral("j2_job"))->AsString(),
                      q.FieldByName(QStringLiteral("rwo"))->AsString(), q.FieldByName(QStringLiteral("acol"))->AsString(),
                      q.FieldByName(QStringLiteral("psiz"))->AsString()});
    // No sample row, or a null sum, adds nothing and leaves the stage total to balance alone.
    if (!Query3->IsEmpty() && !Query3->Fields(0)->IsNull())
        have += Query3->Fields(0)->AsInteger();
    Query3->Close();
    Field* o = q.FieldByName(other);
    // A null counterpart never balances, not even against 0.
    if (o->IsNull() || have != o->AsInteger()) {
        ShowMessage(unbalancedText);
        mark.setAsBoolean(false);
    }
}

// T1 needs the picked mark, and ttqty plus samples must match tqty, the picked total
// QueryTQ1Change writes. No plant or workshop exemption applies.
void Tfrmlwo::QueryCMP1Change(Field& Sender)
{
    completionCheck(Sender, false, {QStringLiteral("cmp")}, QStringLiteral("ttqty"), &lwo_sql::sql("sampleT1"),
                    QStringLiteral("tqty"), QStringLiteral("T1 can not be completed!"),
                    QStringLiteral("數據不平, T1不能確認完成!"));
}

// T2 follows the sewn mark, not the T1 mark, and balances against tsqty, just as the cap in
// QueryTQ1Change does.
void Tfrmlwo::QueryCMP2Change(Field& Sender)
{
    completionCheck(Sender, lineExemptFromCompletion(), {QStringLiteral("cmps")}, QStringLiteral("tpqty"),
                    &lwo_sql::sql("sampleT2"), QStringLiteral("tsqty"),
                    QStringLiteral("T2 can not be completed!"), QStringLiteral("數據不平, T2不能確認完成!"));
}

// T3 needs both the sewn and the T2 mark, and tfqty plus samples must match tpqty.
void Tfrmlwo::QueryCMP3Change(Field& Sender)
{
    completionCheck(Sender, lineExemptFromCompletion(), {QStringLiteral("cmps"), QStringLiteral("cmp2")},
                    QStringLiteral("tfqty"), &lwo_sql::sql("sampleT3"), QStringLiteral("tpqty"),
                    QStringLiteral("T3 can not be completed!"), QStringLiteral("數據不平, T3不能確認完成!"));
}

// Ex-fty depends on the three earlier marks alone; no quantity is compared.
void Tfrmlwo::QueryCMP4Change(Field& Sender)
{
    completionCheck(Sender, lineExemptFromCompletion(),
                    {QStringLiteral("cmps"), QStringLiteral("cmp2"), QStringLiteral("cmp3")}, QString(), nullptr,
                    QString(), QStringLiteral("Ex-fty can not be completed!"), QString());
}

// Invoice adds the Ex-fty mark to the list and, unlike Ex-fty, passes no exemption for plant or
// workshop.
void Tfrmlwo::QueryCMPiChange(Field& Sender)
{
    completionCheck(Sender, false,
                    {QStringLiteral("cmps"), QStringLiteral("cmp2"), QStringLiteral("cmp3"), QStringLiteral("cmp4")},
                    QString(), nullptr, QString(), QStringLiteral("Invoice can not be completed!"), QString());
}

// Sends the row just posted, as an update only, together with its upd_no. The outcome is kept for
// lastSave(), since an event handler has no caller to return it to.
void Tfrmlwo::Query1AfterPost()
{
    RowSave save(LwoWrite());
    save.data = Query1;
    save.changedText = LwoChangedText();
    // The local pointer keeps the service alive while save holds only a raw pointer to it.
    QuorinServicePtr svc = SessionService();
    save.service = svc.get();
    const QVariantMap row = RowOf(*Query1);
    lastSave_ = save.save(row, SaveMode::UpdateOnly, row.value(QStringLiteral("upd_no")));
}

void Tfrmlwo::BitBtn1Click()
{
    if (!Query1->Active())
        return;
    // The pending edit must be posted before the reload, which would otherwise replace it.
    FormKit::postRow(*Query1);
    if (Query1->IsEmpty())
        return;
    // The key and did are copied first, because reopening Query1 replaces the row they are read
    // from; did then brings the cursor back to the same size line.
    const QString l = line();
    const int s = seq();
    const int did = Query1->FieldByName(kDid)->AsInteger();
    loadLedger(l, s);
    Query1->Locate(kDid, did);
}

void Tfrmlwo::BitBtn2Click()
{
    if (!hasLedger())
        return;
    if (!HasRight(QStringLiteral("qncpy"), *Query2)) {
        ShowMessage(QStringLiteral("You have not right!"));
        return;
    }
    if (MessageBox(QStringLiteral("Copy data?"), QStringLiteral("Confirmation"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Copies qty into pqty row by row, with a null qty giving a null pqty. Each Post saves its own
    // row through Query1AfterPost, so there is no common transaction: if the loop is cut short,
    // the rows already done stay saved.
    Query1->First();
    while (!Query1->Eof()) {
        Query1->Edit();
        put(*Query1, QStringLiteral("pqty"), valueOf(*Query1, QStringLiteral("qty")));
        Query1->Post();
        // Lets the window repaint and handle its events between two rows.
        QCoreApplication::processEvents();
        Query1->Next();
    }
}

void Tfrmlwo::ensureMarkRow()
{
    Query3->OpenWith(lwo_sql::sql("markRow"), {line(), seq()});
    // Noted before Close, as Query3 is needed again for the insert.
    const bool missing = Query3->IsEmpty();
    Query3->Close();
    if (missing)
        Query3->ExecuteWith(lwo_sql::sql("newMarkRow"), {line(), seq()});
}

// The body's statements must run on the database of Query3 to belong to the transaction. An
// exception skips the commit, and tr is destroyed before the handler shows its message, so no
// transaction waits for the user to answer. Errors other than DataError pass on to the caller.
bool Tfrmlwo::writeTogether(const std::function<void()>& body)
{
    try {
        DbTransaction tr(Query3->database());
        body();
        tr.commit();
        return true;
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
        return false;
    }
}

void Tfrmlwo::BitBtn9Click()
{
    if (!hasLedger())
        return;
    ensureMarkRow();
    // The picked sum below is read from the server, so an edit still open in the grid has to be
    // posted first.
    FormKit::postRow(*Query1);
    if (!HasRight(QStringLiteral("r18"), *Query2))
        return;
    const QString l = line();
    const int s = seq();
    Query3->OpenWith(lwo_sql::sql("confirmed"), {l, s});
    // Without a mark row the value is invalid and the method ends silently; with 1 the QN is
    // already confirmed and is not processed again.
    const QVariant cfmd = Query3->IsEmpty() ? QVariant() : Query3->Fields(0)->Value();
    Query3->Close();
    if (!cfmd.isValid())
        return;
    if (cfmd.toInt() == 1) {
        ShowMessage(QStringLiteral("Had been confirmed!"));
        return;
    }
    if (MessageBox(QStringLiteral("Want to confirm?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The picked sum becomes the QN quantity before qnFigures and confirmQty run. A failure at any
    // step undoes the mark as well, so a QN is not left marked with its old quantity.
    const bool ok = writeTogether([&] {
        Query3->ExecuteWith(lwo_sql::sql("setMark"), {1, l, s});
        Query5->OpenWith(lwo_sql::sql("pickedSum"), {l, s});
        const int picked = Query5->Fields(0)->AsInteger();
        Query5->Close();
        Query3->ExecuteWith(lwo_sql::sql("setQnQty"), {picked, l, s});
        Query3->ExecuteWith(lwo_sql::sql("qnFigures"), {l, s});
        Query3->ExecuteWith(lwo_sql::sql("confirmQty"), {l, s});
    });
    if (ok)
        ShowMessage(QStringLiteral("Confirmed OK!"));
}

void Tfrmlwo::CancelConfirm1Click()
{
    if (!hasLedger())
        return;
    const QString l = line();
    const int s = seq();
    // The reverse of the confirmation: the mark goes back to 0 and the planned sum replaces the
    // picked sum as QN quantity. The planned sum is read after cancelQty, so it includes what that
    // statement changed.
    writeTogether([&] {
        Query3->ExecuteWith(lwo_sql::sql("setMark"), {0, l, s});
        Query3->ExecuteWith(lwo_sql::sql("cancelQty"), {l, s});
        Query3->OpenWith(lwo_sql::sql("plannedSum"), {l, s});
        const int planned = Query3->Fields(0)->AsInteger();
        Query3->Close();
        // With a planned sum of 0 the QN quantity and its figures are not rewritten.
        if (planned > 0) {
            Query3->ExecuteWith(lwo_sql::sql("setQnQty"), {planned, l, s});
            Query3->ExecuteWith(lwo_sql::sql("qnFigures"), {l, s});
        }
    });
}

void Tfrmlwo::Removeall1Click()
{
    if (!hasLedger())
        return;
    Query2->ExecuteWith(lwo_sql::sql("removeAll"), {line(), seq()});
}

void Tfrmlwo::SampleQty1Click()
{
    if (!hasLedger())
        return;
    const QString l = line();
    const int s = seq();
    // Runs before the samples are read into the other form, so that they include the rows made
    // here.
    Query3->ExecuteWith(lwo_sql::sql("makeSamples"), {l, s});
    if (!FormRegistry::has(QStringLiteral("Tfrmqn_sample")))
        return;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Maximized;
    // The sample form gets the ledger's key and the header bindings of this form, so its texts
    // follow the same source. A text bindHeader left unbound, such as DBText8 without the board
    // fields, is passed on unbound.
    OpenRegistered<Tfrmqn_sample>(QStringLiteral("Tfrmqn_sample"), o, [&](Tfrmqn_sample& f) {
        f.Query1->OpenWith(lwo_sql::sql("samples"), {l, s});
        for (int i = 1; i <= 8; ++i) {
            const QString name = QStringLiteral("DBText%1").arg(i);
            DBText& mine = Member<DBText>(*this, name);
            DBText& theirs = Member<DBText>(f, name);
            theirs.setDataSource(mine.dataSource());
            theirs.setDataField(mine.DataField());
        }
    });
}

void Tfrmlwo::BitBtn8Click()
{
    if (!hasLedger())
        return;
    ensureMarkRow();
    const bool r18 = HasRight(QStringLiteral("r18"), *Query2), r24 = HasRight(QStringLiteral("r24"), *Query2),
               r23 = HasRight(QStringLiteral("r23"), *Query2), r25 = HasRight(QStringLiteral("r25"), *Query2),
               r36 = HasRight(QStringLiteral("r36"), *Query2), r47 = HasRight(QStringLiteral("r47"), *Query2),
               r49 = HasRight(QStringLiteral("r49"), *Query2);
    // One of the seven rights is enough to open the notepads; which one decides the mode below.
    if (!(r18 || r24 || r23 || r25 || r36 || r47 || r49))
        return;
    // Query6 is opened first because the notepad form attaches to DataSource2, which reads from
    // it.
    Query6->OpenWith(lwo_sql::sql("markRowAll"), {line(), seq()});
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmnote_lwo, o, [&](Tfrmnote_lwo& n) {
        n.attach(DataSource2);
        // r36 wins over the editing rights: a user who holds it gets the reader even with r18.
        if (r36) {
            n.choose(NotepadChoice::reader());
            return;
        }
        // The first right held picks the memo to edit, so the order is the priority: a user with
        // r24 and r25 gets PMEMO, not T2MEMO.
        const std::pair<bool, const char*> order[] = {{r18, "REMARKS"}, {r24, "PMEMO"}, {r23, "T4MEMO"},
                                                      {r47, "SMEMO"},   {r25, "T2MEMO"}, {r49, "AQLMEMO"}};
        for (const auto& [has, field] : order)
            if (has) {
                n.choose(NotepadChoice::editor(QString::fromLatin1(field)));
                return;
            }
    });
}

void Tfrmlwo::Query6AfterPost()
{
    // The key comes from the notepad's own row.
    QVariantList v;
    // The values are passed by position, six memos and then the key, so this order has to match
    // the parameters of the notes statement.
    for (const char* m : {"remarks", "pmemo", "t4memo", "t2memo", "smemo", "aqlmemo"})
        v << Query6->FieldByName(QString::fromLatin1(m))->AsString();
    v << Query6->FieldByName(kPline)->AsString() << Query6->FieldByName(kSeq)->AsInteger();
    try {
        Query3->ExecuteWith(lwo_sql::sql("notes"), v);
        // A statement that touched no row counts as a failure and falls through to the same
        // message as a database error.
        if (Query3->RowsAffected() > 0)
            return;
    } catch (const DataError&) {
    }
    ShowMessage(QStringLiteral("Can not save!"));
}

void Tfrmlwo::aftersave()
{
    if (!hasLedger())
        return;
    Query3->ExecuteWith(lwo_sql::sql("calcFlag4"), {line(), seq()});
}

// The order counts: the pending edit is posted first, so the flow-state step in aftersave works on
// the saved quantities.
void Tfrmlwo::FormClose(CloseAction& action)
{
    // A pending edit is posted (its checks apply); a refused one is dropped.
    if (Query1->State() == DataSetState::Edit) {
        try {
            Query1->Post();
        } catch (const ClientDataSet::Abort&) {
            // Cancelling also clears refused_ through AfterCancel, and the form goes on closing.
            Query1->Cancel();
        }
    }
    aftersave();
    // The flow sheet holders go with the ledger; the next print makes new ones.
    ReleaseFlowSheetHolders();
    TForm::FormClose(action);
}
