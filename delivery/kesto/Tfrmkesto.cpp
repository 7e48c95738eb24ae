/*
 * Runs the window for one notice: its header in Query1, its RWO lines in Query2, the sizes of the
 * current line in Query3, a plant's outstanding RWOs in Query4 and the work order summary in
 * Query5. opentable loads the header and then the lines, which take their number from it. Edits
 * are posted to the data sets, and their AfterPost handlers write them to the database. Status
 * commands read loadedStatus, ask the user and go through writeStatus and noticeUnit, which detect
 * a notice changed meanwhile. settingHeader_ stops controls filled by code from acting as if the
 * user had typed.
 */
#include "delivery/kesto/Tfrmkesto.h"
#include "ui_Tfrmkesto.h"

#include "app/rights/rights.h"
#include "app/main/plantweek.h"
#include "app/session/session.h"
#include "app/usagelog/usagelog.h"
#include "delivery/bcn/bcnopen.h"
#include "delivery/checklists/checklistsopen.h"
#include "delivery/dashboard/kestoselectionopen.h"
#include "delivery/hub/hubopen.h"
#include "delivery/kesto/kesto_sql.h"
#include "delivery/kesto/kestotools.h"
#include "delivery/notepad/notepadopen.h"
#include "delivery/voyage/voyageopen.h"
#include "delivery/writeoff/writeoffopen.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"
#include "platform/data/rowsave.h"
#include "platform/ui/commandstrip.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QTabBar>

#include <optional>

FormVar<Tfrmkesto> frmkesto;

namespace {

// Column positions are worked out from these counts. The size grid has 3 fixed columns and then 7
// for each slot, so slots take columns 3 to 177; a summary grid has 6 fixed columns and then 7 for
// each block, columns 6 to 75. The queries must supply fields numbered up to the same limits.
constexpr int kSlots = 25;
constexpr int kWoPages = 40;
constexpr int kRwoBlocks = 10;
const char* const kStages[] = {"QN Qty", "Kesto Qty", "T1 Qty", "T2 Qty", "T3 Qty", "AQL Qty", "Ex-fty Qty"};
// Same order as kStages, since one index reads both. Slot 3 at stage 2 is field q3t1qty in the
// size grid, and block 3 at stage 2 is r3t1qty in a summary grid.
const char* const kSlotCols[] = {"qty", "pqty", "t1qty", "t2qty", "t3qty", "aqqty", "t4qty"};
// Stage columns with a footer sum: T1, T2, T3 and ex-factory.
bool summed(int stage) { return stage >= 2 && stage <= 6 && stage != 5; }

const QString kNoRight = QStringLiteral("You have no right!");

// The stage number shown before the stage text.
QString stageOf(const QString& status)
{
    // Status codes are text and are compared as text throughout the form. "01" therefore sorts
    // between "0" and "1", and "20" between "2" and "3". A code that is not listed gives an empty
    // stage number.
    static const QHash<QString, QString> stages = {{"0", "1"},  {"1", "2.1"}, {"2", "3.1"}, {"20", "3.3"},
                                                  {"3", "4.2"}, {"4", "4.3"}, {"5", "5.1"}, {"6", "5.2"}};
    return stages.value(status);
}

bool ask(const QString& text, const QString& caption = QStringLiteral("Confirmation"))
{
    return MessageBox(text, caption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

QVariant dateOrNull(const Field* f)
{
    // An invalid date becomes a null that still carries the date type, so the parameter is bound
    // as a date without a value.
    const QDate d = f->AsDate();
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

QVariant textOrEmpty(const Field* f) { return f->AsString(); }

const QString kChanged = QStringLiteral("This Kesto has been changed by another user; it is reloaded.");

} // namespace

// The order matters: setupUi creates the widgets, the data sets come next, the data sources are
// tied to them, and layoutGrids then needs both the widgets and the data sources. The handlers are
// attached last, so nothing above sets them off.
Tfrmkesto::Tfrmkesto(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmkesto)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    DataSource3 = FormKit::dataSource(this, "DataSource3", Query3);
    DataSource4 = FormKit::dataSource(this, "DataSource4", Query4);
    DataSource5 = FormKit::dataSource(this, "DataSource5", Query5);
    ui->DBDateEdit1->setDataSource(DataSource1);
    layoutGrids();
    FormKit::fitSmallScreens(ui->hlBottom);

    FormKit::wire(this, {{"BitBtn1", &Tfrmkesto::BitBtn1Click},    {"BitBtn2", &Tfrmkesto::BitBtn2Click},
                         {"BitBtn5", &Tfrmkesto::BitBtn5Click},    {"BitBtn16", &Tfrmkesto::BitBtn16Click},
                         {"BitBtn3", &Tfrmkesto::BitBtn3Click},    {"BitBtn10", &Tfrmkesto::BitBtn10Click},
                         {"BitBtn4", &Tfrmkesto::BitBtn4Click},    {"BitBtn13", &Tfrmkesto::BitBtn13Click},
                         {"BitBtn14", &Tfrmkesto::BitBtn14Click},  {"BitBtn11", &Tfrmkesto::BitBtn11Click},
                         {"BitBtn8", &Tfrmkesto::BitBtn8Click},    {"BitBtn12", &Tfrmkesto::BitBtn12Click},
                         {"BitBtn7", &Tfrmkesto::BitBtn7Click},    {"BitBtn9", &Tfrmkesto::BitBtn9Click},
                         {"BitBtn6", &Tfrmkesto::BitBtn6Click},    {"SpeedButton1", &Tfrmkesto::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmkesto::SpeedButton2Click}, {"SpeedButton3", &Tfrmkesto::SpeedButton3Click},
                         {"SpeedButton5", &Tfrmkesto::SpeedButton5Click}, {"RemoveRWO1", &Tfrmkesto::RemoveRWO1Click},
                         {"Releaseto01", &Tfrmkesto::Releaseto01Click}, {"Releaseto21", &Tfrmkesto::Releaseto21Click}});
    FormKit::wireClose(this, "BitBtn15");
    // The pop-up menu's hidden items work through their shortcut keys.
    for (QAction* a : {ui->RemoveRWO1, ui->Releaseto01, ui->Releaseto21}) {
        // With this context the keys act while the focus is inside this window, and the action has
        // to belong to the form itself for that, hence addAction below.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }

    connect(ui->Edit1, &QLineEdit::returnPressed, this, [this] { guarded(this, [this] { Edit1KeyPress(); }); });
    connect(ui->Edit2, &QLineEdit::textChanged, this, [this] { guarded(this, [this] { Edit2Change(); }); });
    connect(ui->ComboBox1, &QComboBox::editTextChanged, this, [this] {
        // The header handlers write the plant into this box themselves. Without the flag, loading
        // a notice would also run the outstanding list for its plant.
        if (!settingHeader_)
            guarded(this, [this] { ComboBox1Change(); });
    });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this,
            [this] { guarded(this, [this] { PageControl1Change(); }); });
    connect(ui->PageControl2, &QTabWidget::currentChanged, this, [this] {
        // setupSummaryPage hides, shows and selects tabs under the flag and then calls
        // PageControl2Change itself, so a rebuild queries one page instead of every tab passed on
        // the way.
        if (!settingHeader_)
            guarded(this, [this] { PageControl2Change(); });
    });

    DataSource1->OnDataChange = [this](DataSource&, Field*) { DataSource1DataChange(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    Query1->AfterClose = [this](ClientDataSet&) { Query1AfterClose(); };
    Query2->BeforeOpen = [this](ClientDataSet&) { Query2BeforeOpen(); };
    Query2->AfterOpen = [this](ClientDataSet&) { showpage(); };
    Query2->AfterPost = [this](ClientDataSet&) { Query2AfterPost(); };
    // Keeps the quantity from before the edit, which refuseSqty puts back when the new one is not
    // accepted.
    Query3->BeforeEdit = [this](ClientDataSet& ds) { sqtyBefore_ = ds.FieldByName(QStringLiteral("sqty"))->Value(); };
    Query3->AfterOpen = [this](ClientDataSet& ds) {
        Field* sqty = ds.FieldByName(QStringLiteral("sqty"));
        sqty->OnChange = [this](Field& f) { QuerySQTYChange(f); };
        // A typed quantity is a whole number of pieces: "12.7" is refused whole.
        sqty->OnSetText = [this](Field& f, const QString& text) {
            bool whole = false;
            const QString t = text.trimmed();
            // toInt also fails on a number too large for an int, so that is refused like a
            // fraction. Blank text sets null, which QuerySQTYChange lets through; "-5" is a whole
            // number here and is turned down there.
            t.toInt(&whole);
            if (t.isEmpty() || whole)
                f.setValue(t.isEmpty() ? QVariant() : QVariant(t.toInt()));
            else
                refuseSqty(f);
        };
    };
    Query3->AfterPost = [this](ClientDataSet&) { Query3AfterPost(); };

    InstallKestoTools(*this);
    UsageLog::writeAuthority(QStringLiteral("Talvex - Kesto"));
}

Tfrmkesto::~Tfrmkesto() { delete ui; }

void Tfrmkesto::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Builds the columns of the three fixed grids in code. The size grid's columns are later reached
// by position, so their order here is part of how openSizePage works.
void Tfrmkesto::layoutGrids()
{
    DataGrid* g1 = ui->DBGridEh1;
    g1->setDataSource(DataSource4);
    g1->setReadOnly(true);
    g1->setFrozenCols(2);
    g1->setShowFooter(true);
    struct Col { const char* f; const char* t; bool sum; bool date; };
    const Col left[] = {{"j_no", "Project No", false, false},   {"j2_job", "Work Order", false, false},
                        {"custpo", "Cust PO#", false, false},   {"rwo", "CWO", false, false},
                        {"cstyle", "Cust Style", false, false}, {"acol", "Clr Code", false, false},
                        {"fwdt", "FW Start Date", false, true}, {"exdt", "Ex-fty Date", false, true},
                        {"ddt", "Del. Date", false, true},      {"qty", "RWO QTY", true, false},
                        {"oqty", "O/S QTY", true, false}};
    // Order keys and dates (with their year) show whole.
    auto addCol = [](DataGrid* g, const Col& c) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.f), QString::fromLatin1(c.t));
        if (c.sum) col.setFooterType(FooterType::Sum);
        if (c.date) col.setDisplayFormat(QStringLiteral("yyyy-mm-dd"));
        col.key = !c.sum;
    };
    for (const Col& c : left)
        addCol(g1, c);

    DataGrid* g2 = ui->DBGridEh2;
    g2->setDataSource(DataSource2);
    g2->setReadOnly(true);
    g2->setShowFooter(true);
    const Col right[] = {{"j_no", "Project No", false, false},   {"j2_job", "Work Order", false, false},
                         {"custpo", "Cust PO #", false, false},  {"rwo", "CWO", false, false},
                         {"cstyle", "Cust Style", false, false}, {"acol", "Clr Code", false, false},
                         {"fwdt", "FW Start Date", false, true}, {"exdt", "Ex-fty Date", false, true},
                         {"ddt", "Del. Date", false, true},      {"qty", "PO Qty", true, false},
                         {"sqty", "Kesto Ttl Qty", true, false}, {"bcn", "BDC # (apply to ZEZO only)", false, false}};
    for (const Col& c : right)
        addCol(g2, c);
    // The CWO and colour-code buttons open the line's customer references.
    for (const char* c : {"rwo", "acol"}) {
        GridColumn& col = g2->column(QString::fromLatin1(c));
        col.setEditButton(true);
        col.OnEditButtonClick = [this](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [this] { OpenCustomerReferences(*this); });
        };
    }

    // Size lines: 175 QN columns laid out once, shown and titled per RWO.
    DataGrid* g3 = ui->DBGridEh3;
    g3->beginUpdate();
    g3->setDataSource(DataSource3);
    g3->setExistingRowsOnly();
    g3->setFrozenCols(3);
    g3->setShowFooter(true);
    g3->setEnterMovesToNextCell(true);
    GridColumn& size = g3->addColumn(QStringLiteral("psiz"), QStringLiteral("Size"));
    size.setReadOnly(true);
    size.setFooterType(FooterType::StaticText);
    size.setFooterValue(QStringLiteral("Total : "));
    GridColumn& po = g3->addColumn(QStringLiteral("qty"), QStringLiteral("PO Qty"));
    po.setReadOnly(true);
    po.setFooterType(FooterType::Sum);
    g3->addColumn(QStringLiteral("sqty"), QStringLiteral("Kesto Ttl Qty")).setFooterType(FooterType::Sum);
    // Slot k at stage s lands on column 3 + 7 * (k - 1) + s, so slot 2 starts at column 10.
    // openSizePage uses the same formula; a column added before or between these would shift its
    // titles onto the wrong data.
    for (int k = 1; k <= kSlots; ++k)
        for (int s = 0; s < 7; ++s) {
            const QString f = s == 0 ? QStringLiteral("q%1qty").arg(k) : QStringLiteral("q%1%2").arg(k).arg(QLatin1String(kSlotCols[s]));
            GridColumn& c = g3->addColumn(f, QStringLiteral("QN %1|%2").arg(k).arg(QLatin1String(kStages[s])));
            c.setReadOnly(true);
            if (summed(s)) c.setFooterType(FooterType::Sum);
            c.setVisible(false);
        }
    GridColumn& cfm = g3->addColumn(QStringLiteral("cfm"));
    cfm.setVisible(false);
    GridColumn& shpd = g3->addColumn(QStringLiteral("shpd"), QStringLiteral("Actual Shipped"));
    shpd.setReadOnly(true);
    shpd.setFooterType(FooterType::Sum);
    shpd.setVisible(false);
    GridColumn& diff = g3->addColumn(QStringLiteral("diff"), QStringLiteral("Diff (Kesto vs Ex-fty)"));
    diff.setReadOnly(true);
    diff.setFooterType(FooterType::Sum);
    g3->endUpdate();
}

// Pages count from 0 and grid names from 1, so page 0 is DBGridWo1. The result is used unchecked,
// so the form must have a grid for each page up to kWoPages.
DataGrid* Tfrmkesto::woGrid(int page) const
{
    return findChild<DataGrid*>(QStringLiteral("DBGridWo%1").arg(page + 1));
}

// Gives a summary grid its columns on the first visit to its page and leaves it alone afterwards.
// The summary grids share DataSource5 and so one data set, which is why PageControl2Change reopens
// Query5 for the page in view.
void Tfrmkesto::layoutWoGrid(DataGrid& g)
{
    if (g.columnCount() > 0)
        return;
    g.beginUpdate();
    g.setDataSource(DataSource5);
    g.setReadOnly(true);
    g.setShowFooter(true);
    GridColumn& p = g.addColumn(QStringLiteral("j_no"), QStringLiteral("Project No"));
    p.setFooterType(FooterType::StaticText);
    p.setFooterValue(QStringLiteral("Total : "));
    p.key = true;
    g.addColumn(QStringLiteral("j2_job"), QStringLiteral("WO #")).key = true;
    g.addColumn(QStringLiteral("acol"), QStringLiteral("Clr Code"));
    g.addColumn(QStringLiteral("psiz"), QStringLiteral("Size"));
    g.addColumn(QStringLiteral("qty"), QStringLiteral("WO Qty")).setFooterType(FooterType::Sum);
    g.addColumn(QStringLiteral("sqty"), QStringLiteral("Kesto Ttl Qty")).setFooterType(FooterType::Sum);
    // The six columns above come first, so block k at stage s is column 6 + 7 * (k - 1) + s; the
    // last one, block 10 at stage 6, is column 75. They stay hidden until PageControl2Change finds
    // an RWO for the block.
    for (int k = 1; k <= kRwoBlocks; ++k)
        for (int s = 0; s < 7; ++s) {
            GridColumn& c = g.addColumn(QStringLiteral("r%1%2").arg(k).arg(QLatin1String(kSlotCols[s])),
                                        QStringLiteral("RWO %1|%2").arg(k).arg(QLatin1String(kStages[s])));
            if (summed(s)) c.setFooterType(FooterType::Sum);
            c.setVisible(false);
        }
    g.endUpdate();
}

// Empty when no notice is loaded. Empty text sorts before "0", so a test such as "below 20" also
// passes without a notice; callers have to check for a notice or for rows separately.
QString Tfrmkesto::status() const
{
    return Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("status"))->AsString() : QString();
}

// 0 means no notice. newSeq starts its lower range at 1, so 0 does not clash with a number it
// gives out.
int Tfrmkesto::noticeSeq() const
{
    return Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("seq"))->AsInteger() : 0;
}

// Closing Query1 also empties the header controls through Query1AfterClose. Pages 1 and 2 make
// sense only with a notice, so they are hidden here and come back through showpage when lines are
// opened.
void Tfrmkesto::closeAll()
{
    for (ClientDataSet* q : {Query1, Query2, Query3, Query4})
        q->Close();
    ui->PageControl1->setTabVisible(1, false);
    ui->PageControl1->setTabVisible(2, false);
}

void Tfrmkesto::FormShow()
{
    settingHeader_ = true;
    ui->Edit1->clear();
    ui->ComboBox1->setEditText(QString());
    settingHeader_ = false;
    closeAll();
    // Raised again because Query1AfterClose, run by closeAll when a notice was open, leaves the
    // flag lowered.
    settingHeader_ = true;
    ui->wEdit1->setValue(PlantWeekNo(QDate::currentDate()));
    settingHeader_ = false;
}

// ---------------------------------------------------------------------------
// Header

int Tfrmkesto::newSeq(bool kb, bool* full)
{
    // Plant KB counts up from 160000, the other plants from 1 and below 160000. A highest KB
    // number of 160004 gives 160005; for the others a next number of 160000 sets full, and the
    // caller must not use it. The number is read and not reserved, so another user can take it
    // before the insert.
    ClientDataSet q;
    q.OpenWith(kb ? kesto_sql::sql("maxSeqKb") : kesto_sql::sql("maxSeqOther"));
    const Field* f = q.FieldByName(QStringLiteral("q1"));
    const int next = f->IsNull() ? (kb ? 160000 : 1) : f->AsInteger() + 1;
    *full = !kb && next >= 160000;
    return next;
}

// Enter in the number box opens the notice with this number and plant, or creates it when there is
// none. Both boxes must be filled; otherwise nothing happens.
void Tfrmkesto::Edit1KeyPress()
{
    QString plant = ui->ComboBox1->currentText().trimmed();
    // Two spellings of one plant are turned into its code SL, so that the search and a new notice
    // use the same value.
    if (plant == QLatin1String("QuorinSL") || plant == QLatin1String("QUORINSL"))
        plant = QStringLiteral("SL");
    const QString number = ui->Edit1->text().trimmed().toUpper();
    if (number.isEmpty() || plant.isEmpty())
        return;
    ClientDataSet q;
    q.OpenWith(kesto_sql::sql("findNotice"), {number, plant});
    if (!q.IsEmpty()) {
        opentable(q.FieldByName(QStringLiteral("seq"))->AsInteger());
        return;
    }
    // Opening an existing notice needs no right; r52 is asked for once a new one would have to be
    // created.
    if (!HasRight(QStringLiteral("r52"))) {
        ShowMessage(kNoRight);
        return;
    }
    const bool kb = plant == QLatin1String("KB");
    // The next number of the plant's range, taken again once when another
    // planner took it first.
    for (int attempt = 0;; ++attempt) {
        bool full = false;
        const int seq = newSeq(kb, &full);
        if (full) {
            ShowMessage(QStringLiteral("The Kesto numbers below 160000 are used up!"));
            return;
        }
        try {
            // A new notice starts in status "0", the one status in which BitBtn2Click lets it be
            // deleted.
            q.ExecuteWith(kesto_sql::sql("newNotice"), {seq, number, plant, QStringLiteral("0"), ui->wEdit1->value()});
            opentable(seq);
            return;
        } catch (const DataError&) {
            // The first failure is taken for a number already used and tried again with a fresh
            // one. A second failure goes to the caller, so a lasting database error does not loop.
            if (attempt > 0)
                throw;
        }
    }
}

// The header must be opened first. Opening Query2 runs Query2BeforeOpen, which takes the notice
// number from Query1; in the reverse order the line totals would be run for the notice shown
// before.
void Tfrmkesto::opentable(int seq)
{
    WaitCursor wait;
    Query1->OpenWith(kesto_sql::sql("header"), {seq});
    Query2->OpenWith(kesto_sql::sql("lines"), {seq});
    // The summary page in view shows the WOs of the notice just loaded.
    if (ui->PageControl1->currentIndex() == 1)
        setupSummaryPage();
}

void Tfrmkesto::ComboBox1Change()
{
    WaitCursor wait;
    // Taken once and passed to both statements, so the list reads back the rows of this run. A
    // second reading of the clock could differ and match none of them.
    const QDateTime tm = QDateTime::currentDateTime();
    const QString plant = ui->ComboBox1->currentText();
    if (plant.isEmpty())
        return;
    // The window caption decides which projects are listed: with this word in it, those whose
    // number starts with CRTE, otherwise the rest.
    const bool daduz = Caption().contains(QLatin1String("DADUZ"));
    ClientDataSet p;
    p.ExecuteWith(kesto_sql::sql("outstanding"), {tm, plant, daduz ? QStringLiteral("CRTE") : QString()});
    Query4->OpenWith(kesto_sql::sql("outstandingRows")
                         .arg(daduz ? QStringLiteral("and j_no like 'CRTE%'") : QStringLiteral("and j_no not like 'CRTE%'")),
                     {tm});
}

// Copies the header record into the plant, week and number controls, and builds the status label.
// It writes to controls that have change handlers, so that part runs under settingHeader_.
void Tfrmkesto::DataSource1DataChange()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    settingHeader_ = true;
    ui->ComboBox1->setEditText(Query1->FieldByName(QStringLiteral("tplant"))->AsString());
    const Field* wk = Query1->FieldByName(QStringLiteral("wk"));
    if (wk->IsNull()) {
        // no stored week: the plant week of the ex-factory date, else of today
        const QDate exfty = Query1->FieldByName(QStringLiteral("exfty"))->AsDate();
        // The week already shown serves as the fallback when the date has no plant week.
        ui->wEdit1->setValue(PlantWeekNoOr(exfty.isValid() ? exfty : QDate::currentDate(), ui->wEdit1->value()));
    } else {
        ui->wEdit1->setValue(wk->AsInteger());
    }
    ui->Edit1->setText(Query1->FieldByName(QStringLiteral("kesto"))->AsString());
    settingHeader_ = false;
    const QString stt = Query1->FieldByName(QStringLiteral("stt"))->AsString();
    // Status "2" with the text "Booked" and version 4 gives "3.1 - Booked      Version: 4".
    // Without a status text the stage number is left out too, and the label holds just the
    // version, if there is one.
    QString label = stt.isEmpty() ? QString() : stageOf(status()) + QStringLiteral(" - ") + stt;
    ClientDataSet v;
    v.OpenWith(kesto_sql::sql("version"), {noticeSeq()});
    const QString ver = v.FieldByName(QStringLiteral("ver1"))->AsString();
    if (!ver.isEmpty())
        label = label.isEmpty() ? QStringLiteral("Version: ") + ver : label + QStringLiteral("      Version: ") + ver;
    ui->Label8->setText(label);
}

void Tfrmkesto::BitBtn1Click()
{
    FormKit::reportSave([this] {
        // Both posts are run before their results are joined. Written as one "or" expression, a
        // successful header post would skip the size post and leave that edit pending.
        const bool header = FormKit::post(*Query1);
        const bool sizes = Query3->State() == DataSetState::Edit && FormKit::post(*Query3);
        return header || sizes;
    });
}

// The header's own columns and both notepads, bound, with the plant week of
// the ex-factory date (the manifests take it too) and the status settled by
// the server: one unit of work.
void Tfrmkesto::Query1AfterPost()
{
    auto f = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n)); };
    // The time can arrive as a full date and time or as a time alone; the time part is kept, and a
    // missing one is bound as a null of type time.
    const QVariant tm = f("acttm")->Value();
    const QTime t = tm.typeId() == QMetaType::QDateTime ? tm.toDateTime().time() : tm.toTime();
    const QVariant acttm = t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime));
    QVariant wk = f("wk")->IsNull() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(f("wk")->AsInteger());
    const QDate exfty = f("exfty")->AsDate();
    if (exfty.isValid()) {
        try {
            wk = PlantWeekNo(exfty);
        } catch (const ConversionError&) {
            // a date beyond the plant calendar keeps the stored week
        }
    }
    // Read before the unit starts, since a conflict makes noticeUnit reload the header while this
    // number is still needed afterwards.
    const int seq = f("seq")->AsInteger();
    // Tells a failed save from a notice changed by someone else. An update conflict is thrown on
    // to noticeUnit, which reports it and reloads. Other errors in the two updates, or a header
    // update that touches no row, set this flag and end in "Can not save!". The false passed as
    // the last argument keeps noticeUnit from also calling such a refusal a change by another
    // user.
    bool refused = false;
    noticeUnit([&](ClientDataSet& q) {
        try {
            q.ExecuteWith(kesto_sql::sql("saveHeader"),
                          {dateOrNull(f("exfty")), textOrEmpty(f("tplant")),
                           textOrEmpty(f("ds_marks")), dateOrNull(f("actdt")), acttm, textOrEmpty(f("marks")),
                           textOrEmpty(f("marks1")), seq, wk});
            if (q.RowsAffected() <= 0) {
                refused = true;
                return false;
            }
            q.ExecuteWith(kesto_sql::sql("voyagesWeek"), {wk, seq});
        } catch (const DataError& e) {
            if (IsUpdateConflict(e.text))
                throw;
            refused = true;
            return false;
        }
        // Outside the inner try on purpose or not, its errors take a different way: they reach
        // noticeUnit directly, where a conflict leads to a reload and anything else goes on to the
        // caller.
        q.ExecuteWith(kesto_sql::sql("updStatus"), {seq});
        return true;
    }, false);
    if (refused)
        ShowMessage(QStringLiteral("Can not save!"));
    else if (Query1->Active() && !Query1->IsEmpty() && f("seq")->AsInteger() == seq)
        Query1->RefreshCurrentValues({{QStringLiteral("wk"), wk}});
}

// Runs a group of writes as one unit and returns whether they were carried out. The callback
// returns false to give up; with staleWhenFalse that means the notice no longer has the expected
// status, and the user is told and the header reloaded, just as after an update conflict. Errors
// other than a conflict pass through to the caller.
bool Tfrmkesto::noticeUnit(const std::function<bool(ClientDataSet&)>& writes, bool staleWhenFalse)
{
    ClientDataSet q;
    const QSqlDatabase db = q.database();
    bool written = false;
    try {
        // Lives inside the try block, so after a false result or an exception it is gone,
        // uncommitted, before reloadHeader reads the notice again.
        std::optional<FbWork> unit;
        // NoWait makes a row locked by another user fail at once instead of holding up the window.
        // When this kind of unit is not available, the writes run without one and the commit below
        // is skipped.
        if (FbRoadAvailable(db))
            unit.emplace(db, FbWork::Locks::NoWait);
        written = writes(q);
        if (written && unit)
            unit->commit();
        if (written || !staleWhenFalse)
            return written;
    } catch (const DataError& e) {
        if (!IsUpdateConflict(e.text))
            throw;
    }
    ShowMessage(kChanged);
    reloadHeader();
    return false;
}

void Tfrmkesto::Query1AfterClose()
{
    settingHeader_ = true;
    ui->ComboBox1->setEditText(QString());
    ui->Edit1->clear();
    ui->Label8->clear();
    ui->wEdit1->setValue(PlantWeekNoOr(QDate::currentDate(), ui->wEdit1->value()));
    settingHeader_ = false;
}

// Deleting a notice in status 0, with everything on it, in one transaction.
void Tfrmkesto::BitBtn2Click()
{
    // Anything but status "0" stops here without a message; "01", a submitted notice, is already
    // too late.
    if (!Query1->Active() || Query1->IsEmpty() || status() != QLatin1String("0"))
        return;
    if (!HasRight(QStringLiteral("r52"))) {
        ShowMessage(kNoRight);
        return;
    }
    if (!ask(QStringLiteral("Want to delete this Kesto?")))
        return;
    const int seq = noticeSeq();
    ClientDataSet q;
    {
        // The deletes take effect together at commit. The notice row goes last, after the rows
        // that carry its number, so no step in between leaves them without their notice.
        DbTransaction tr(q.database());
        q.ExecuteWith(kesto_sql::sql("deleteVoyages"), {seq, -1});
        for (const SqlText* t : {&kesto_sql::sql("deleteRwo"), &kesto_sql::sql("deleteHeadings"),
                                 &kesto_sql::sql("deleteSizes"), &kesto_sql::sql("deleteWriteOff"),
                                 &kesto_sql::sql("deleteNotice")})
            q.ExecuteWith(*t, {seq});
        tr.commit();
    }
    ui->Edit1->clear();
    closeAll();
}

// Just empties the window and puts the cursor in the plant box. The new notice is created later,
// by Edit1KeyPress, when a plant and number have been entered.
void Tfrmkesto::BitBtn16Click()
{
    if (!HasRight(QStringLiteral("r52")))
        return;
    closeAll();
    settingHeader_ = true;
    ui->ComboBox1->setEditText(QString());
    ui->Edit1->clear();
    settingHeader_ = false;
    ui->ComboBox1->setFocus();
}

void Tfrmkesto::SpeedButton5Click()
{
    OpenKestoSelection(*this);
}

void Tfrmkesto::BitBtn7Click() { OpenKestoNotepad(*this); }

void Tfrmkesto::OutstandingRWOs1Click() { OpenOutstandingRwos(); }

void Tfrmkesto::CheckRWO1Click()
{
    if (noticeSeq() != 0)
        OpenMissingRwos(noticeSeq());
}

void Tfrmkesto::CompareKestoMNF1Click()
{
    if (noticeSeq() != 0)
        OpenKestoManifestCompare(noticeSeq());
}

void Tfrmkesto::BitBtn9Click()
{
    OpenKestoPast(false);
}

void Tfrmkesto::BitBtn6Click()
{
    if (!Query1->Active())
        return;
    // Settles a pending header edit first, so that Query1AfterPost has run before the reports are
    // opened for the notice.
    Query1->CheckBrowseMode();
    OpenKestoReports(*this);
}

// ---------------------------------------------------------------------------
// RWO lines

void Tfrmkesto::Query2BeforeOpen()
{
    // Runs on each opening of the lines, reloadLines included, so the rows are read after the
    // totals have been worked out again.
    WaitCursor wait;
    ClientDataSet p;
    p.ExecuteWith(kesto_sql::sql("lineTotals"), {noticeSeq()});
}

// Called by Query2's AfterOpen, and once more by removeLine after it has moved the cursor. It
// brings back pages 1 and 2 and names page 2 after the current line as project, work order and
// RWO.
void Tfrmkesto::showpage()
{
    ui->PageControl1->setTabVisible(1, true);
    ui->PageControl1->setTabVisible(2, true);
    if (Query2->Active() && !Query2->IsEmpty() && !Query2->FieldByName(QStringLiteral("j_no"))->AsString().isEmpty()) {
        auto f = [this](const char* n) { return Query2->FieldByName(QString::fromLatin1(n))->AsString(); };
        ui->PageControl1->setTabText(2, f("j_no") + QStringLiteral(" - ") + f("j2_job") + QStringLiteral(" - ") + f("rwo"));
    }
}

void Tfrmkesto::reloadLines()
{
    Query2->OpenWith(kesto_sql::sql("lines"), {noticeSeq()});
}

void Tfrmkesto::Edit2Change()
{
    if (!Query4->Active())
        return;
    const QString text = ui->Edit2->text();
    // An emptied search box returns to the top of the list instead of looking for an empty project
    // number.
    if (text.isEmpty())
        Query4->First();
    else
        Query4->Locate(QStringLiteral("j_no"), text, {false, true});
}

// Adds the current row of the outstanding list to the notice as a new line. This needs r52 and a
// status that sorts below "20": "0", "01", "1" and "2" pass, while "20" and "3" are stopped.
void Tfrmkesto::SpeedButton1Click()
{
    WaitCursor wait;
    // A pending header edit is settled before the number and status are read for the checks below.
    if (Query1->Active() && Query1->State() == DataSetState::Edit)
        Query1->Post();
    if (!HasRight(QStringLiteral("r52")) || noticeSeq() == 0)
        return;
    if (QString::compare(status(), QStringLiteral("20")) >= 0)
        return;
    if (!Query4->Active() || Query4->IsEmpty())
        return;
    auto f = [this](const char* n) { return Query4->FieldByName(QString::fromLatin1(n)); };
    if (f("j_no")->AsString().isEmpty())
        return;
    const int seq = noticeSeq();
    ClientDataSet q;
    q.OpenWith(kesto_sql::sql("lineOf"), {f("j_no")->AsString(), f("j2_job")->AsString(), f("rwo")->AsString(),
                                          f("acol")->AsString(), seq});
    // The same project, work order, RWO and colour is already on this notice, so nothing is added.
    if (!q.IsEmpty())
        return;
    q.OpenWith(kesto_sql::sql("maxLine"), {seq});
    const int dseq = q.FieldByName(QStringLiteral("q1"))->AsInteger() + 1;
    q.ExecuteWith(kesto_sql::sql("addLine"),
                  {seq, dseq, f("j_no")->AsString(), f("j2_job")->AsString(), f("rwo")->AsString(), f("acol")->AsString(),
                   f("cstyle")->AsString(), QDate::currentDate(), CurrentUserId(), dateOrNull(f("fwdt")),
                   dateOrNull(f("exdt")), dateOrNull(f("ddt")), f("custpo")->AsString()});
    reloadLines();
    Query2->Last();
    // Steps on in the outstanding list, so that repeated clicks add one RWO after another; on the
    // last row the cursor stays.
    if (Query4->RecNo() < Query4->RecordCount())
        Query4->Next();
}

// Takes the current line off after a question. With checkRights the user needs r52, and from
// status "1" on r62 as well. RemoveRWO1Click passes false because it has already checked r62
// itself and works at any status.
void Tfrmkesto::removeLine(bool checkRights)
{
    if (checkRights) {
        const bool r52 = HasRight(QStringLiteral("r52")), r62 = HasRight(QStringLiteral("r62"));
        if (!r52 || !(QString::compare(status(), QStringLiteral("1")) < 0 || r62))
            return;
    }
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    const int seq = noticeSeq();
    const int dseq = Query2->FieldByName(QStringLiteral("dseq"))->AsInteger();
    ClientDataSet q;
    // Read before the delete, to know afterwards whether the removed line was the last one.
    q.OpenWith(kesto_sql::sql("maxLine"), {seq});
    const int last = q.FieldByName(QStringLiteral("q1"))->AsInteger();
    if (!ask(QStringLiteral("Delete this RWO?")))
        return;
    q.ExecuteWith(kesto_sql::sql("removeLine"), {seq, dseq});
    reloadLines();
    // The cursor goes to the line that now has the removed number, if there is one, and otherwise
    // to the last line.
    if (dseq >= last || !Query2->Locate(QStringLiteral("dseq"), dseq))
        Query2->Last();
    // Opening the lines already ran this, but with the cursor on another line; the page title has
    // to follow the line now selected.
    showpage();
}

void Tfrmkesto::SpeedButton2Click() { removeLine(true); }

// The hidden "Remove RWO" takes a line off at any status, for users with r62.
void Tfrmkesto::RemoveRWO1Click()
{
    if (!HasRight(QStringLiteral("r62")))
        return;
    removeLine(false);
}

void Tfrmkesto::SpeedButton3Click()
{
    // Stricter than removing a single line: from status "1" on this is closed to r62 users too.
    if (!HasRight(QStringLiteral("r52")) || QString::compare(status(), QStringLiteral("1")) >= 0)
        return;
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    if (!ask(QStringLiteral("Delete all RWOs?")))
        return;
    ClientDataSet q;
    // Line number 0 in place of a real one makes the same statement take off all lines of the
    // notice.
    q.ExecuteWith(kesto_sql::sql("removeLine"), {Query2->FieldByName(QStringLiteral("seq"))->AsInteger(), 0});
    reloadLines();
}

void Tfrmkesto::Query2AfterPost()
{
    // Writes the changeable columns of one line, found by seq and dseq. A database error is shown
    // here and not passed on to whoever posted the row.
    auto f = [this](const char* n) { return Query2->FieldByName(QString::fromLatin1(n)); };
    ClientDataSet q;
    try {
        q.ExecuteWith(kesto_sql::sql("saveLine"), {f("bcn")->AsString(), f("castl1")->AsBoolean() ? 1 : 0,
                                                   f("custpo")->AsString(), f("seq")->AsInteger(), f("dseq")->AsInteger(),
                                                   f("cname")->AsString()});
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

// ---------------------------------------------------------------------------
// Pages

void Tfrmkesto::PageControl1Change()
{
    // Both pages are rebuilt on each visit, from the notice and line current at that moment; page
    // 0 needs no work.
    const int page = ui->PageControl1->currentIndex();
    if (page == 2)
        openSizePage();
    else if (page == 1)
        setupSummaryPage();
}

// r52 is needed in each case; from status "20" on, r62 is needed as well. The comparison is by
// text, so "2" is still open to r52 alone while "3" is not.
bool Tfrmkesto::editingAllowed(bool r52, bool r62) const
{
    return r52 && (QString::compare(status(), QStringLiteral("20")) < 0 || r62);
}

// Shows the sizes of the current RWO line. The slot columns are hidden first, then the line's data
// is prepared and read, and finally the slots that have a heading are titled and shown. Each early
// return therefore leaves no slot of the previous line on view.
void Tfrmkesto::openSizePage()
{
    WaitCursor wait;
    const bool r52 = HasRight(QStringLiteral("r52")), r62 = HasRight(QStringLiteral("r62"));
    DataGrid* g = ui->DBGridEh3;
    g->beginUpdate();
    for (int c = 3; c < 3 + 7 * kSlots; ++c)
        g->column(c).setVisible(false);
    g->endUpdate();
    if (!Query2->Active() || Query2->IsEmpty()) {
        Query3->Close();
        return;
    }
    const int seq = noticeSeq();
    const int dseq = Query2->FieldByName(QStringLiteral("dseq"))->AsInteger();
    ClientDataSet line;
    // The line is read again from the database, as it may have been removed since the list was
    // loaded; then the size grid is emptied.
    line.OpenWith(kesto_sql::sql("line"), {seq, dseq});
    if (line.IsEmpty()) {
        Query3->Close();
        return;
    }
    auto f = [&line](const char* n) { return line.FieldByName(QString::fromLatin1(n))->AsString(); };
    const QString jno = f("j_no"), job = f("j2_job"), rwo = f("rwo"), acol = f("acol");
    ui->PageControl1->setTabText(2, jno + QStringLiteral(" - ") + job + QStringLiteral(" - ") + rwo);
    ClientDataSet p;
    // Has to come before the sizes and headings are opened, so that both are read after it has
    // done its work.
    p.ExecuteWith(kesto_sql::sql("generate"), {seq, dseq});
    g->setReadOnly(!editingAllowed(r52, r62));
    Query3->OpenWith(kesto_sql::sql("sizes"), {seq, jno, job, rwo, acol});
    ClientDataSet h;
    h.OpenWith(kesto_sql::sql("headings"), {seq, jno, job, rwo, acol});
    if (h.IsEmpty())
        return;
    g->beginUpdate();
    for (int k = 1; k <= kSlots; ++k) {
        // A slot counts as used when its line field has text; its title comes from the matching qn
        // field. If qn2 holds "A7", column 12 is titled "A7|T1 Qty", as 3 + 7 * 1 + 2 is 12.
        if (h.FieldByName(QStringLiteral("q%1line").arg(k))->AsString().isEmpty())
            continue;
        const QString qn = h.FieldByName(QStringLiteral("qn%1").arg(k))->AsString();
        for (int s = 0; s < 7; ++s) {
            GridColumn& c = g->column(3 + 7 * (k - 1) + s);
            c.setTitle(qn + QLatin1Char('|') + QLatin1String(kStages[s]));
            c.setVisible(true);
        }
    }
    g->endUpdate();
}

// Checks a new size quantity against what other notices already take of the same RWO size. With a
// PO quantity of 100 and 70 elsewhere, 30 is accepted, while 40 brings the message and is set back
// to 30. An empty quantity is not checked.
void Tfrmkesto::QuerySQTYChange(Field& f)
{
    if (checkingSqty_ || f.IsNull())
        return;
    if (f.AsInteger() < 0) {
        refuseSqty(f);
        return;
    }
    auto v = [this](const char* n) { return Query3->FieldByName(QString::fromLatin1(n)); };
    ClientDataSet q;
    q.OpenWith(kesto_sql::sql("otherNotices"),
               {Query1->FieldByName(QStringLiteral("tplant"))->AsString(), v("seq")->AsInteger(), v("j2_job")->AsString(),
                v("rwo")->AsString(), v("acol")->AsString(), v("psiz")->AsString()});
    const int ttl = q.FieldByName(QStringLiteral("ttl_shp"))->AsInteger();
    const int qty = v("qty")->AsInteger();
    if (f.AsInteger() + ttl > qty) {
        ShowMessage(QStringLiteral("Kesto ttl Qty can not larger than RWO Qty!"));
        // Setting the field raises its change event again; the flag makes that inner call return
        // at once, so the correction is not checked and reported a second time.
        checkingSqty_ = true;
        f.setValue(qty - ttl);
        checkingSqty_ = false;
    }
}

// A size quantity below 0 or not whole: refused, the size keeps its quantity.
void Tfrmkesto::refuseSqty(Field& f)
{
    ShowMessage(QStringLiteral("Kesto Qty must be a whole number not less than 0!"));
    checkingSqty_ = true;
    // Goes back to the quantity from before the edit began, not to the last one typed: 20 changed
    // to 25 and then to -3 becomes 20 again.
    f.setValue(sqtyBefore_);
    checkingSqty_ = false;
}

void Tfrmkesto::Query3AfterPost()
{
    // Runs for each posted size row, whether it comes from the grid, from Save or from the copy in
    // BitBtn5Click. An error is shown and not thrown, so a copy goes on with the next size.
    auto v = [this](const char* n) { return Query3->FieldByName(QString::fromLatin1(n)); };
    ClientDataSet q;
    try {
        q.ExecuteWith(kesto_sql::sql("saveSize"),
                      {v("sqty")->AsInteger(), v("seq")->AsInteger(), v("j_no")->AsString(), v("j2_job")->AsString(),
                       v("ordline")->AsInteger(), v("rwo")->AsString(), v("acol")->AsString(), v("did")->AsInteger()});
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

// Sets each size's notice quantity to its PO quantity. It works on the size page and below status
// "20"; unlike editing by hand, r62 does not open it later.
void Tfrmkesto::BitBtn5Click()
{
    const bool r52 = HasRight(QStringLiteral("r52"));
    if (ui->PageControl1->currentIndex() != 2 || QString::compare(status(), QStringLiteral("20")) >= 0 || !r52)
        return;
    if (!Query3->Active() || MessageBox(QStringLiteral("Copy data?"), QStringLiteral("Confirmation"),
                                        MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        Query3->Edit();
        // The change check applies here as well, so a size with 100 ordered and 70 on other
        // notices ends at 30, with the message shown.
        Query3->FieldByName(QStringLiteral("sqty"))->setValue(Query3->FieldByName(QStringLiteral("qty"))->AsInteger());
        Query3->Post();
        // Lets the window repaint between rows, as each one costs a query and a write.
        QApplication::processEvents();
    }
}

// The summary page lists the notice's WOs, one page each (40 at most); each
// page keeps its own project and WO.
void Tfrmkesto::setupSummaryPage()
{
    WaitCursor wait;
    // One stamp serves all pages of this setup. PageControl2Change writes and reads summary rows
    // under it, which keeps them apart from those of an earlier setup.
    woStamp_ = QDateTime::currentDateTime();
    settingHeader_ = true;
    for (int i = 0; i < kWoPages; ++i)
        ui->PageControl2->setTabVisible(i, false);
    woPages_.clear();
    ClientDataSet q;
    q.OpenWith(kesto_sql::sql("workOrders"), {noticeSeq()});
    // The position in woPages_ is also the tab number and leads to the grid, so entries are added
    // without gaps and stop at kWoPages.
    for (q.First(); !q.Eof() && woPages_.size() < kWoPages; q.Next()) {
        const QString jno = q.FieldByName(QStringLiteral("j_no"))->AsString();
        const QString job = q.FieldByName(QStringLiteral("j2_job"))->AsString();
        const int i = int(woPages_.size());
        woPages_.append({jno, job});
        ui->PageControl2->setTabText(i, jno + QStringLiteral(" - ") + job);
        ui->PageControl2->setTabVisible(i, true);
    }
    // Selecting the tab gives no signal when it is already current, so it is done under the flag,
    // and the page is filled by the direct call at the end in both cases.
    if (!woPages_.isEmpty())
        ui->PageControl2->setCurrentIndex(0);
    settingHeader_ = false;
    if (woPages_.isEmpty()) {
        // Without work orders the rows of the notice shown before must not stay in the shared data
        // set.
        Query5->Close();
        return;
    }
    PageControl2Change();
}

// Fills the summary page in view: the block columns are hidden, the rows are produced and opened
// under the setup's stamp, and blocks with an RWO are shown again.
void Tfrmkesto::PageControl2Change()
{
    const int page = ui->PageControl2->currentIndex();
    // Covers a tab control without a current page and tabs that have no work order behind them.
    if (page < 0 || page >= woPages_.size())
        return;
    WaitCursor wait;
    DataGrid* g = woGrid(page);
    layoutWoGrid(*g);
    g->beginUpdate();
    for (int c = 6; c < 6 + 7 * kRwoBlocks; ++c)
        g->column(c).setVisible(false);
    g->endUpdate();
    const auto& [jno, job] = woPages_.at(page);
    const int seq = noticeSeq();
    ClientDataSet p;
    p.ExecuteWith(kesto_sql::sql("summary"), {woStamp_, seq, jno, job});
    Query5->OpenWith(kesto_sql::sql("summaryRows"), {woStamp_, seq, jno, job});
    ClientDataSet r;
    r.OpenWith(kesto_sql::sql("summaryRwos"), {woStamp_, seq, jno, job});
    if (r.IsEmpty())
        return;
    g->beginUpdate();
    for (int k = 1; k <= kRwoBlocks; ++k) {
        const Field* f = r.FieldByName(QStringLiteral("r%1").arg(k));
        // A null marks an unused block, whose seven columns stay hidden. If r2 holds "R5", column
        // 13 is titled "R5|QN Qty", as 6 + 7 * 1 is 13.
        if (f->IsNull())
            continue;
        for (int s = 0; s < 7; ++s) {
            GridColumn& c = g->column(6 + 7 * (k - 1) + s);
            c.setTitle(f->AsString() + QLatin1Char('|') + QLatin1String(kStages[s]));
            c.setVisible(true);
        }
    }
    g->endUpdate();
}

// ---------------------------------------------------------------------------
// Status commands. Each decides on the status as loaded and writes its new
// status only while the notice still has it; a notice changed meanwhile is
// reloaded, not overwritten.

QString Tfrmkesto::loadedStatus()
{
    // Pending header edits are stored first, because a status command ends by reloading the
    // header, which would drop them.
    if (Query1->Active() && (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert))
        Query1->Post();
    return status();
}

// Moves the notice from one status to another and returns whether it did. The loaded status goes
// into the statement as a condition: if the window shows "1" and another user has set "20", no row
// changes and the answer is false. With acted, the current date and time are stored along with it.
bool Tfrmkesto::writeStatus(const QString& loaded, const QString& to, bool acted)
{
    const int seq = noticeSeq();
    const bool written = noticeUnit([&](ClientDataSet& q) {
        if (acted)
            q.ExecuteWith(kesto_sql::sql("writeActed"), {to, QDate::currentDate(), QTime::currentTime(), seq, loaded});
        else
            q.ExecuteWith(kesto_sql::sql("writeStatus"), {to, seq, loaded});
        if (q.RowsAffected() == 0)
            return false;
        // Part of the same unit as the write above, so where a unit is in use the two are
        // committed together.
        q.ExecuteWith(kesto_sql::sql("updStatus"), {seq});
        return true;
    });
    // A notice changed meanwhile has already been reloaded by noticeUnit, which leaves just the
    // successful case to do here.
    if (written)
        reloadHeader();
    return written;
}

void Tfrmkesto::reloadHeader()
{
    // The number is taken from the open record before OpenWith replaces it. The lines in Query2
    // are left as they are.
    Query1->OpenWith(kesto_sql::sql("header"), {noticeSeq()});
}

void Tfrmkesto::BitBtn3Click()
{
    if (!HasRight(QStringLiteral("r52"))) {
        ShowMessage(kNoRight);
        return;
    }
    if (noticeSeq() == 0)
        return;
    // Submission is open to status "0" alone, given that a notice is loaded. The new "01" sorts
    // below "1", so the notice can still be activated and its lines can still be removed with r52.
    const QString st = loadedStatus();
    if (QString::compare(st, QStringLiteral("0")) <= 0 && ask(QStringLiteral("Submission this Kesto?"), QStringLiteral("confirmation")))
        writeStatus(st, QStringLiteral("01"));
}

void Tfrmkesto::BitBtn10Click()
{
    if (!HasRight(QStringLiteral("r53"))) {
        ShowMessage(kNoRight);
        return;
    }
    if (noticeSeq() == 0)
        return;
    // Activation starts from "0" or "01", so a notice need not have been submitted first.
    const QString st = loadedStatus();
    if (QString::compare(st, QStringLiteral("1")) < 0 && ask(QStringLiteral("Active this Kesto?"), QStringLiteral("confirmation")))
        writeStatus(st, QStringLiteral("1"));
}

void Tfrmkesto::BitBtn4Click()
{
    WaitCursor wait;
    if (noticeSeq() == 0)
        return;
    // Done before the manifest form opens, so that the form starts after the weights have been
    // refreshed.
    RefreshNetWeights();
    manifest::openFor(ManifestOpening::Instruction, *this);
}

void Tfrmkesto::BitBtn13Click()
{
    manifest::openFor(ManifestOpening::Confirmation, *this);
}

// Shared end of the sample, delay and write-off commands: the notice's rows are prepared before
// the form opens, and the mode tells the form which command called it.
void Tfrmkesto::openWriteOff(const QString& mode)
{
    ClientDataSet p;
    p.ExecuteWith(kesto_sql::sql("writeOffRows"), {noticeSeq()});
    OpenWriteOff(*this, mode);
}

// Unlike the delay and write-off commands, this one leaves the notice's status as it is.
void Tfrmkesto::BitBtn14Click()
{
    WaitCursor wait;
    if (!HasRight(QStringLiteral("r61"))) {
        ShowMessage(kNoRight);
        return;
    }
    if (noticeSeq() == 0)
        return;
    openWriteOff(QStringLiteral("SAMPLE"));
}

void Tfrmkesto::BitBtn11Click()
{
    WaitCursor wait;
    if (!HasRight(QStringLiteral("r55"))) {
        ShowMessage(kNoRight);
        return;
    }
    if (noticeSeq() == 0)
        return;
    // The status becomes "3" just when it lies between "20" and "3" in text order; "2" and "4" are
    // left alone. The form opens in any case, also after Cancel, so rows can be looked at without
    // moving the notice.
    const QString st = loadedStatus();
    if (QString::compare(st, QStringLiteral("3")) <= 0 && ask(QStringLiteral("Want to delay ship rest SKU?")) &&
        QString::compare(st, QStringLiteral("20")) >= 0)
        writeStatus(st, QStringLiteral("3"));
    openWriteOff(QStringLiteral("DELAY"));
}

void Tfrmkesto::BitBtn8Click()
{
    WaitCursor wait;
    if (!HasRight(QStringLiteral("r55"))) {
        ShowMessage(kNoRight);
        return;
    }
    if (noticeSeq() == 0)
        return;
    // Statuses from "20" up to but not including "5", such as "3" and "4", move to "5" when the
    // user agrees. As with the delay, the form opens whatever the answer was.
    const QString st = loadedStatus();
    if (QString::compare(st, QStringLiteral("5")) < 0 && ask(QStringLiteral("Want to write off some SKU?")) &&
        QString::compare(st, QStringLiteral("20")) >= 0)
        writeStatus(st, QStringLiteral("5"));
    openWriteOff(QStringLiteral("WRITEOFF"));
}

void Tfrmkesto::BitBtn12Click()
{
    if (!HasRight(QStringLiteral("r56"))) {
        ShowMessage(kNoRight);
        return;
    }
    if (noticeSeq() == 0)
        return;
    // Open from "3" up to but not including "6", so "20" is too early and a second run on "6" does
    // nothing. The true passed to writeStatus stores the date and time of this step.
    const QString st = loadedStatus();
    if (QString::compare(st, QStringLiteral("3")) >= 0 && QString::compare(st, QStringLiteral("6")) < 0 &&
        ask(QStringLiteral("Want to act this Kesto?")))
        writeStatus(st, QStringLiteral("6"), true);
}

void Tfrmkesto::Releaseto01Click()
{
    if (!HasRight(QStringLiteral("r58")) || noticeSeq() == 0)
        return;
    // The status seen by the user is passed as the condition of the release; if no row matches it,
    // noticeUnit reports the change and reloads instead.
    const QString st = loadedStatus();
    const int seq = noticeSeq();
    if (noticeUnit([&](ClientDataSet& q) {
            q.ExecuteWith(kesto_sql::sql("releaseTo0"), {seq, st});
            return q.RowsAffected() > 0;
        }))
        reloadHeader();
}

// The manifests follow only a notice that was released.
void Tfrmkesto::Releaseto21Click()
{
    if (!HasRight(QStringLiteral("r58")) || noticeSeq() == 0)
        return;
    const QString st = loadedStatus();
    const int seq = noticeSeq();
    if (noticeUnit([&](ClientDataSet& q) {
            q.ExecuteWith(kesto_sql::sql("releaseTo2"), {seq, st});
            if (q.RowsAffected() == 0)
                return false;
            // Reached after the notice itself was released, and within the same unit, so where a
            // unit is in use an error here also takes back the notice's release.
            q.ExecuteWith(kesto_sql::sql("releaseVoyagesTo2"), {seq});
            return true;
        }))
        reloadHeader();
}
