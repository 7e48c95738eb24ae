/*
 * Lets a user enter sewn counts per size line for one day of a QN, checks them against the T1
 * quantity, saves each line and carries the day's sums back to the ledger. OpenSewnQuantities
 * prepares the rows and the day index, and openFor points the grid at that day's columns. An edit
 * passes through countChanged or completeChanged, and a post runs Query1AfterPost, which saves and
 * sets Label9 to "EDIT". That mark arms writeBack, which runs on closing or when the form is
 * opened for another day. The hidden labels are shared state: lbl850 selects the table and the
 * ledger columns, Label8 tells which form opened this one.
 */
#include "achievement/dialogs/Tfrmesewn.h"

#include "achievement/dialogs/dialogs_sql.h"
#include "achievement/ledger/ledgerrow.h"
#include "app/rights/rights.h"
#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmesewn> frmesewn;

namespace {

// The number of day slots in a sewn row. Field names, the write description and the slot check in
// openFor all build on it, so it has to agree with the columns of both tables.
constexpr int kSewnDays = 30;
const QString kSewnCaption = QStringLiteral("Production flow - Flow 2");

// The period is padded to two digits and the day is not: day 1 period 3 gives a103, day 12 period
// 3 gives a1203.
QString periodName(int day, int period) { return QStringLiteral("a%1%2").arg(day).arg(period, 2, 10, QLatin1Char('0')); }
QString aqName(int day) { return QStringLiteral("aq%1").arg(day); }
QString cqName(int day) { return QStringLiteral("cq%1").arg(day); }
int sewNum(const ClientDataSet& q, const QString& f) { return q.FieldByName(f)->AsInteger(); }

// The saved columns of a sewn row: the day totals, chase-back, totals, the
// complete mark and the period counts; keyed by the size line, guarded by upd_no.
WriteDescription sewnWrite(const QString& table)
{
    // The three key columns are the same ones Query1 is indexed by. With 30 day totals, 30
    // chase-backs, 3 totals, the complete mark and 90 period counts, 154 columns are updated.
    WriteDescription d(table);
    d.key(QStringLiteral("pline"), WriteType::Text)
        .key(QStringLiteral("seq"), WriteType::Integer)
        .key(QStringLiteral("did"), WriteType::Integer);
    for (int i = 1; i <= kSewnDays; ++i) d.integer(aqName(i), 0).updateOnly();
    for (int i = 1; i <= kSewnDays; ++i) d.integer(cqName(i), 0).updateOnly();
    for (const char* n : {"tsqty", "taqty", "tcqty"}) d.integer(QString::fromLatin1(n), 0).updateOnly();
    d.flag(QStringLiteral("cmps"), 0).updateOnly();
    for (int i = 1; i <= kSewnDays; ++i)
        for (int p = 1; p <= 3; ++p) d.integer(periodName(i, p), 0).updateOnly();
    // The row version makes an update miss when someone else has saved the line since it was read.
    d.version(QStringLiteral("upd_no"));
    return d;
}
const WriteDescription& sewWrite()
{
    // Built once on the first call and kept, so the returned reference stays valid for the whole
    // run.
    static const WriteDescription d = sewnWrite(QStringLiteral("tbl_lwo_sew"));
    return d;
}
const WriteDescription& sewSpWrite()
{
    static const WriteDescription d = sewnWrite(QStringLiteral("tbl_lwo_sew_sp"));
    return d;
}

} // namespace

const WriteDescription& SewnRowWrite(bool spe) { return spe ? sewSpWrite() : sewWrite(); }

Tfrmesewn::Tfrmesewn(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmesewn"));
    setCaption(kSewnCaption);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->setIndexFieldNames(QStringLiteral("pline;seq;did"));
    saveExec_ = FormKit::dataSet(this, "sewSave");
    logRead_ = FormKit::dataSet(this, "sewLogRead");
    logWrite_ = FormKit::dataSet(this, "sewLogWrite");
    for (ClientDataSet* d : {saveExec_, logRead_, logWrite_}) d->KeepPrepared = true;

    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    top->addLayout(head);
    // These labels are never shown by this code; their text is read back as state, so changing a
    // text changes behaviour.
    auto hidden = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setVisible(false);
        return l;
    };
    Label8 = hidden("Label8");
    lbl850 = hidden("lbl850");
    Label9 = hidden("Label9");
    // The array is used from 1 to 5, so the two outer entries are set to null rather than left
    // undefined.
    DBText[0] = DBText[6] = nullptr;
    const char* captions[] = {"Ws ", "Line ", "Prj# ", "QN# ", "Clr Cde ", "Date "};
    int t = 1;
    for (int i = 0; i < 6; ++i) {
        auto* cap = new QLabel(QString::fromLatin1(captions[i]), this);
        cap->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        head->addWidget(cap);
        QLabel* v = new QLabel(this);
        // The fourth caption, the QN number, gets Label12 instead of a DBText. The counter t does
        // not advance there, so the colour code lands in DBText4 and the date in DBText5.
        if (i == 3) {
            Label12 = v;
            v->setObjectName(QStringLiteral("Label12"));
        } else {
            DBText[t] = v;
            v->setObjectName(QStringLiteral("DBText%1").arg(t));
            ++t;
        }
        head->addWidget(v);
    }
    head->addStretch(1);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    top->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    buttons->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("Save"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Exit"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    viewlog1 = new QAction(QStringLiteral("view log"), this);
    viewlog1->setObjectName(QStringLiteral("viewlog1"));
    viewlog1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    viewlog1->setShortcutContext(Qt::WindowShortcut);
    addAction(viewlog1);

    buildGrid();
    // Every open hooks the change handlers again and records the counts of the current row as the
    // accepted ones.
    Query1->AfterOpen = [this](ClientDataSet&) {
        hookFields();
        snapshot();
    };
    // good_ describes one row only, so it has to be taken again whenever the cursor moves;
    // otherwise a refused edit would put back a count of another size line.
    Query1->AfterScroll = [this](ClientDataSet&) { snapshot(); };
    Query1->AfterCancel = [this](ClientDataSet&) { snapshot(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmesewn::BitBtn1Click}, {"viewlog1", &Tfrmesewn::viewlog1Click}});
    FormKit::wireClose(this, "BitBtn2");
    resize(1000, 500);
}

void Tfrmesewn::buildGrid()
{
    DataGrid* g = DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setShowFooter(true);
    g->beginUpdate();
    const struct {
        const char* field;
        const char* title;
        bool entry;
    } cols[] = {
        {"psiz", "Size", false},       {"qty", "CWO Qty", false},           {"pqty", "QN Qty", false},
        {"tqty", "Picked Qty", false}, {"ttqty", "T1 Qty", false},          {"tsqty", "Sewn|Ttl", false},
        {"aq1", "Sewn|NoT|Today Qty", false}, {"a101", "Sewn|NoT|N1", true}, {"a102", "Sewn|NoT|N2", true},
        {"a103", "Sewn|NoT|OT", true}, {"cq1", "Sewn O/P|Chase back", true}, {"cmps", "Cmpl", true},
    };
    for (const auto& c : cols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title), 70);
        // Only the period counts, chase-back and the complete mark take entry; the sewn totals are
        // calculated in countChanged.
        col.setReadOnly(!c.entry);
        col.setFooterType(FooterType::Sum);
    }
    g->column(0).setFooterType(FooterType::StaticText);
    g->column(0).setFooterValue(QStringLiteral("Total : "));
    g->column(6).setColor(QColor(0xE8, 0xE8, 0xE8));
    // The chase-back column is hidden, yet openFor still binds it to the day and its counts take
    // part in the totals and in writeBack.
    g->column(10).setVisible(false);
    g->column(11).setCheckBox(true, 1, 0);
    g->column(11).setFooterType(FooterType::None);
    g->endUpdate();
}

// The one test of the 850 mode. It reads the label, so openFor must set lbl850 before anything
// that depends on the mode.
bool Tfrmesewn::spe() const { return lbl850->text() == QLatin1String("SPE"); }
QString Tfrmesewn::table() const { return spe() ? QStringLiteral("tbl_lwo_sew_sp") : QStringLiteral("tbl_lwo_sew"); }

// Hooks the entered counts and the complete mark. The aq, taqty, tcqty and tsqty fields stay
// unhooked, so countChanged can write them without being called again.
void Tfrmesewn::hookFields()
{
    for (int d = 1; d <= kSewnDays; ++d) {
        QStringList names = {periodName(d, 1), periodName(d, 2), periodName(d, 3), cqName(d)};
        for (const QString& n : names)
            if (Field* f = Query1->FindField(n)) f->OnChange = [this](Field& s) { countChanged(s); };
    }
    if (Field* f = Query1->FindField(QStringLiteral("cmps"))) f->OnChange = [this](Field& s) { completeChanged(s); };
}

// Keeps the 120 entered counts of the current row, 3 periods and a chase-back for each of 30 days,
// as the values to return to when an edit is refused. With no row the map stays empty.
void Tfrmesewn::snapshot()
{
    good_.clear();
    if (!Query1->Active() || Query1->IsEmpty()) return;
    for (int d = 1; d <= kSewnDays; ++d)
        for (const QString& n : {periodName(d, 1), periodName(d, 2), periodName(d, 3), cqName(d)})
            good_.insert(n, Query1->FieldByName(n)->Value());
}

void Tfrmesewn::openFor(const LedgerDay& day, const QString& mode, const QString& mark, int dayIndex,
                        ClientDataSet* openerLedger, const QVariantMap& ledgerRow, bool sheetTitles)
{
    // opened again for another day after a save: the earlier day gets its totals first
    if (Label9->text() == QLatin1String("EDIT") &&
        (day.line != ledger_.line || day.seq != ledger_.seq || day.dt1 != ledger_.dt1)) {
        // This must come before the fields below are replaced: writeBack still needs the old
        // ledger_, opener_, day_, mode and open rows. Posting first lets a pending size line be
        // saved and counted.
        FormKit::postRow(*Query1);
        writeBack();
        Label9->clear();
    }
    ledger_ = day;
    opener_ = openerLedger;
    day_ = dayIndex;
    sheetTitles_ = sheetTitles;
    Label8->setText(mark);
    lbl850->setText(mode == QLatin1String("SPE") ? QStringLiteral("SPE") : QString());
    Query1->Close();
    Query1->OpenWith(spe() ? dialogs_sql::sql("sewRowsSp") : dialogs_sql::sql("sewRows"), {day.line, day.seq});
    // Day 31, for example, has no columns of its own: the day columns lose their field names and
    // the grid becomes read-only.
    const bool slot = day_ >= 1 && day_ <= kSewnDays;
    DataGrid* g = DBGridEh1;
    g->beginUpdate();
    g->column(6).setFieldName(slot ? aqName(day_) : QString());
    // For day 12 columns 7 to 9 show a1201, a1202 and a1203, next to aq12 in column 6 and cq12 in
    // column 10.
    for (int p = 1; p <= 3; ++p) g->column(6 + p).setFieldName(slot ? periodName(day_, p) : QString());
    g->column(10).setFieldName(slot ? cqName(day_) : QString());
    g->setReadOnly(!slot);
    if (sheetTitles) {
        const QString s = spe() ? QStringLiteral("850") : QStringLiteral("915");
        const char* titles[] = {"%1 Sewn|Ttl", "%1 Sewn|NoT|Today Qty", "%1 Sewn|NoT|N1", "%1 Sewn|NoT|N2", "%1 Sewn|NoT|OT"};
        for (int i = 0; i < 5; ++i) g->column(5 + i).setTitle(QString::fromLatin1(titles[i]).arg(s));
    }
    g->endUpdate();
    auto text = [&ledgerRow](const char* n) { return ledgerRow.value(QString::fromLatin1(n)).toString(); };
    DBText[1]->setText(text("tshop"));
    DBText[2]->setText(day.line);
    DBText[3]->setText(text("j_no"));
    DBText[4]->setText(text("acol"));
    DBText[5]->setText(day.dt1.toString(QStringLiteral("yyyy-MM-dd")));
    Label12->setText(QStringList{text("j2_job"), text("cwo"), text("rwo"), text("fccs")}.join(QLatin1Char('-')));
    setCaption(kSewnCaption + (spe() ? QStringLiteral(" - AL") : QStringLiteral(" - EWs")));
    if (!slot)
        ShowMessage(QStringLiteral("Sewing day %1 of this QN has no slot (the sewn counts hold 30 days): shown read-only.")
                        .arg(day_));
}

// Change of a period or chase-back count: every day's total, then the cap of
// the T1 quantity over all days and chase-back.
void Tfrmesewn::countChanged(Field& f)
{
    // Putting a refused value back fires this handler again, and the flag ends that inner call at
    // once.
    if (restoring_) return;
    note_ = CurrentUserId() + QStringLiteral(" at ") + QDateTime::currentDateTime().toString(QStringLiteral("yy-MM-dd hh:mm:ss")) +
            QStringLiteral(" manually changed quantity");
    ClientDataSet& q = *Query1;
    auto totals = [&q](int& aq, int& cq) {
        aq = cq = 0;
        for (int d = 1; d <= kSewnDays; ++d) {
            const int dayTotal = sewNum(q, periodName(d, 1)) + sewNum(q, periodName(d, 2)) + sewNum(q, periodName(d, 3));
            // Written only when different, so days that were not touched are not set again.
            if (q.FieldByName(aqName(d))->Value() != QVariant(dayTotal)) q.FieldByName(aqName(d))->setValue(dayTotal);
            aq += dayTotal;
            cq += sewNum(q, cqName(d));
        }
    };
    int aq = 0, cq = 0;
    totals(aq, cq);
    // The cap covers the whole row, not just the day shown. With a T1 quantity of 100, 95 sewn and
    // 5 chased back pass, while 95 and 6 are refused.
    if (aq + cq > sewNum(q, QStringLiteral("ttqty"))) {
        ShowMessage(QStringLiteral("Sewn Qty > T1 Qty!"));
        restoring_ = true;
        // good_ is keyed by the lower-case names that snapshot builds, hence the conversion of the
        // field name.
        f.setValue(good_.value(f.FieldName().toLower()));
        restoring_ = false;
        // The day totals already hold the refused count, so they are worked out again from the
        // restored one. The row totals have not been written yet and need no repair.
        totals(aq, cq);
        return;
    }
    // The accepted count becomes the new fallback, so a later refusal in the same field returns to
    // this value and not to the one loaded.
    good_.insert(f.FieldName().toLower(), f.Value());
    q.FieldByName(QStringLiteral("taqty"))->setValue(aq);
    q.FieldByName(QStringLiteral("tcqty"))->setValue(cq);
    q.FieldByName(QStringLiteral("tsqty"))->setValue(aq + cq);
}

// Complete only when the sewn pieces with the sewing defects and lost pieces make the T1 quantity.
void Tfrmesewn::completeChanged(Field& f)
{
    // Taking the mark off needs no check; only setting it does.
    if (restoring_ || !f.AsBoolean()) return;
    ClientDataSet& q = *Query1;
    int total = sewNum(q, QStringLiteral("tsqty"));
    Query2->OpenWith(dialogs_sql::sql("sewSample"),
                     {q.FieldByName(QStringLiteral("pline"))->AsString(), sewNum(q, QStringLiteral("seq")),
                      q.FieldByName(QStringLiteral("j2_job"))->AsString(), q.FieldByName(QStringLiteral("rwo"))->AsString(),
                      q.FieldByName(QStringLiteral("acol"))->AsString(), q.FieldByName(QStringLiteral("psiz"))->AsString()});
    // An empty or null result counts as zero. With 95 sewn and 5 from this query, a T1 quantity of
    // 100 is met; with 4 the mark is refused. The match must be exact, in both directions.
    if (!Query2->IsEmpty() && !Query2->Fields(0)->IsNull()) total += Query2->Fields(0)->AsInteger();
    Query2->Close();
    if (total != sewNum(q, QStringLiteral("ttqty"))) {
        ShowMessage(QStringLiteral("數據不平, SEWN不能確認完成!"));
        restoring_ = true;
        f.setValue(0);
        restoring_ = false;
    }
}

// The save of a posted size line: one bound update guarded by the row's
// version and, when counts changed, its log row, in one unit of work.
void Tfrmesewn::Query1AfterPost()
{
    // The description follows the current mode, so the line is written to the table it was read
    // from.
    RowSave rs(SewnRowWrite(spe()));
    rs.scratch = Query2;
    rs.exec = saveExec_;
    rs.data = Query1;
    SaveOutcome outcome = SaveOutcome::Failed;
    try {
        // The row update and its log row share this transaction, so commit is reached only when
        // neither has thrown.
        DbTransaction tr(saveExec_->database());
        outcome = rs.saveCurrent(SaveMode::UpdateOnly);
        // A post that changed no count, such as one that only sets the complete mark, carries no
        // note and writes no log row.
        if (outcome == SaveOutcome::Updated && !note_.isEmpty()) {
            const QVariantList head = {Query1->FieldByName(QStringLiteral("pline"))->AsString(), sewNum(*Query1, QStringLiteral("seq"))};
            // the running number over the table; a number taken meanwhile is tried once more
            for (int attempt = 0;; ++attempt) {
                logRead_->OpenWith(dialogs_sql::sql("sewLogMax"));
                // An empty log starts at 1, and a highest number of 41 gives 42.
                const int next = (logRead_->IsEmpty() || logRead_->Fields(0)->IsNull() ? 0 : logRead_->Fields(0)->AsInteger()) + 1;
                logRead_->Close();
                try {
                    logWrite_->ExecuteWith(dialogs_sql::sql("sewLogInsert"), {head[0], head[1], next, lbl850->text(), note_});
                    break;
                } catch (const DataError& e) {
                    // Only a key clash on the first attempt leads to a second reading of the
                    // number. Another error, or a second clash, goes to the outer handler and the
                    // save counts as failed.
                    if (attempt > 0 || !IsKeyClash(e.text)) throw;
                }
            }
        }
        tr.commit();
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
        outcome = SaveOutcome::Failed;
    }
    // On this path note_ is kept, so the next successful save still logs the change, and Label9
    // keeps what it held.
    if (outcome != SaveOutcome::Updated) return;   // nothing logged, no write-back armed
    note_.clear();
    Label9->setText(QStringLiteral("EDIT"));
}

void Tfrmesewn::BitBtn1Click()
{
    if (Query1->State() == DataSetState::Browse || !Query1->Active()) return;
    // Label9 is cleared so that after the post it tells whether this very save worked, since
    // Query1AfterPost sets it only on success. If it did not, the earlier text comes back, and an
    // earlier save still reaches the ledger on closing.
    const QString before = Label9->text();
    Label9->clear();
    Query1->Post();
    const bool saved = Label9->text() == QLatin1String("EDIT");
    if (!saved) {
        Label9->setText(before);
        return;
    }
    // Reached only after a successful save; the entry is made for the ledger day, not for the size
    // line.
    Query2->ExecuteWith(dialogs_sql::sql("lineQuantityLog"),
                        {ledger_.line, ledger_.seq, CurrentUserId(), QDateTime::currentDateTime(),
                         QStringLiteral("Quantity"), ledger_.dt1});
}

void Tfrmesewn::viewlog1Click()
{
    if (!Query1->Active() || Query1->IsEmpty()) return;
    // The mode text is the same one Query1AfterPost stores with each log row, so the 850 and the
    // other count show separate logs.
    Query2->OpenWith(dialogs_sql::sql("sewLog"), {Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                                                  sewNum(*Query1, QStringLiteral("seq")), lbl850->text()});
    QStringList lines;
    for (Query2->First(); !Query2->Eof(); Query2->Next()) lines << Query2->FieldByName(QStringLiteral("userlog"))->AsString();
    Query2->Close();
    const QString text = lines.join(QStringLiteral("\r") + QChar(0x14));
    if (!text.isEmpty()) ShowMessage(text);
}

void Tfrmesewn::FormShow()
{
    // A note left over from an earlier showing must not be logged with the next save.
    note_.clear();
    if (!CurrentSession().chineseReports()) return;
    Query2->OpenWith(dialogs_sql::sql("sewCaptions"));
    // Position f_xh, counted from 1, selects the control to rename. Position 4 is blank and
    // skipped, so 5 leads to Label5 and 7 to the Save button.
    const char* labels[] = {"Label2", "Label3", "Label4", "", "Label5", "Label6", "BitBtn1", "BitBtn2"};
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const QString kind = Query2->FieldByName(QStringLiteral("f_lbl_grd"))->AsString();
        const int i = Query2->FieldByName(QStringLiteral("f_xh"))->AsInteger();
        const QString chn = Query2->FieldByName(QStringLiteral("f_chn"))->AsString();
        if (kind == QLatin1String("LABEL") && i >= 1 && i <= 8 && *labels[i - 1]) {
            // The name may belong to a label or a button, so both types are searched and the one
            // that exists gets the text.
            if (auto* l = findChild<QLabel*>(QString::fromLatin1(labels[i - 1]))) l->setText(chn);
            if (auto* b = findChild<QPushButton*>(QString::fromLatin1(labels[i - 1]))) b->setText(chn);
        } else if (kind == QLatin1String("GRID") && i >= 1 && i <= 12) {
            // Grid captions count from 1 as well: 1 is the size column and 12 the complete mark.
            DBGridEh1->column(i - 1).setTitle(chn);
        }
    }
    Query2->Close();
}

void Tfrmesewn::FormClose(CloseAction& action)
{
    guarded(this, [&] {
        // The pending line is posted first, because that post may be what sets "EDIT" for the test
        // that follows.
        FormKit::postRow(*Query1);
        if (Label9->text() == QLatin1String("EDIT")) writeBack();
    });
    TForm::FormClose(action);
}

// The day's totals into the ledger day the form was opened for.
void Tfrmesewn::writeBack()
{
    if (day_ < 1 || day_ > kSewnDays || !Query1->Active()) return;
    double today = 0, chase = 0;
    const Field* aq = Query1->FieldByName(aqName(day_));
    const Field* cq = Query1->FieldByName(cqName(day_));
    // Adds up the size lines by row index, which leaves the cursor of Query1 where it is. Sizes
    // with 40 and 25 sewn pieces give 65 for the day.
    for (int r = 0; r < Query1->RecordCount(); ++r) {
        today += Query1->valueAt(r, aq->Index()).toDouble();
        chase += Query1->valueAt(r, cq->Index()).toDouble();
    }
    const QString out = spe() ? QStringLiteral("aqty_sp") : QStringLiteral("aqty");
    const QString out1 = spe() ? QStringLiteral("aqty1_sp") : QStringLiteral("aqty1");
    auto put = [&](ClientDataSet& led) {
        led.Edit();
        led.FieldByName(out)->setValue(today);
        led.FieldByName(out1)->setValue(chase);
        led.Post();
    };
    // the opener's rows, when they still hold that day: its rules and save run there
    if (ClientDataSet* led = opener_.data(); led && led->Active()) {
        // A row being edited in the opener is finished before Locate moves the cursor away from
        // it.
        FormKit::postRow(*led);
        const int back = led->RecNo();
        const QVariantList key = {ledger_.line, ledger_.seq, ledger_.dt1};
        if (led->Locate(QStringLiteral("pline;seq;dt1"), QVariant(key))) {
            put(*led);
            // Returns the opener to the row the user was on, provided that number still exists
            // after the post.
            if (back > 0 && back <= led->RecordCount()) led->setRecNo(back);
            return;
        }
    }
    // else through a row model of its own
    ClientDataSet own(nullptr, QStringLiteral("sewnLedger"));
    // Attached before the rows are opened and alive until put has posted, so the ledger rules
    // apply here too. Being declared after own, it is destroyed before it.
    LedgerRow rules(&own, Label8->text() == QLatin1String("ZKTD") ? LedgerRow::Form::Sheet : LedgerRow::Form::Gai);
    own.OpenWith(dialogs_sql::sql("ledgerDay"), {ledger_.line, ledger_.seq, ledger_.dt1});
    if (!own.IsEmpty()) put(own);
}

// Returns null when the opener has no ledger row to work on. Otherwise the opener's pending row is
// posted before it is copied, so the copied key and header texts match what was posted.
Tfrmesewn* OpenSewnQuantities(TForm& opener, const QString& mark)
{
    ClientDataSet& led = Member<ClientDataSet>(opener, QStringLiteral("Query1"));
    if (!led.Active() || led.IsEmpty()) return nullptr;
    WaitCursor wait;
    const QString mode = Member<QLabel>(opener, QStringLiteral("lbl850")).text();
    FormKit::postRow(led);
    const QVariantMap row = RowOf(led);
    Tfrmesewn::LedgerDay day{row.value(QStringLiteral("pline")).toString(), row.value(QStringLiteral("seq")).toInt(),
                             row.value(QStringLiteral("dt1")).toDate()};
    ClientDataSet work;
    // Runs before the day is looked up and before openFor reads the rows.
    work.ExecuteWith(dialogs_sql::sql("genSew"), {day.line, day.seq});
    work.OpenWith(dialogs_sql::sql("sewDay"), {day.line, day.seq, QDateTime::currentDateTime(), day.dt1});
    // The query's number less 600 is the day index: 605 gives day 5, and 631 gives 31, which
    // openFor shows read-only. Without a result the first day is used.
    const int index = work.IsEmpty() || work.Fields(0)->IsNull() ? 1 : work.Fields(0)->AsInteger() - 600;
    work.Close();
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // The lambda holds references to locals of this function, so the set-up has to run before the
    // call returns.
    return OpenRegistered<Tfrmesewn>(QStringLiteral("Tfrmesewn"), o, [&](Tfrmesewn& f) {
        f.openFor(day, mode, mark, index, &led, row, mark == QLatin1String("ZKTD"));
    });
}
