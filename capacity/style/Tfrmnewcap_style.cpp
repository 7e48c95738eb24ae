/*
 * Shows and edits the style quantities of one plant and year, by month, as a summary or in detail.
 * A load saves the chosen months, runs a stored procedure for plant and year and then opens Query1
 * with the condition of the selected tree node. Opening Query1 sets off the rest:
 * Query1AfterOpen() writes the month titles and DataSource1StateChange() the footers. Both grids
 * and the banded view share Query1 through DataSource1, and so the current row the commands act
 * on. Query2 is a scratch dataset reused by many methods, so its values must be read before the
 * next open.
 */
#include "capacity/style/Tfrmnewcap_style.h"
#include "capacity/style/stylescope.h"
#include "ui_Tfrmnewcap_style.h"
#include "platform/ui/commandstrip.h"

#include "capacity/style/cwodrill.h"
#include "platform/data/dbunit.h"
#include "platform/xlsx/datagridexport.h"
#include "platform/xlsx/datasetexport.h"

#include "app/capacity/capacityopen.h"
#include "app/session/session.h"
#include "capacity/lock/saleslock.h"
#include "capacity/style/scopetree.h"
#include "capacity/style/style_sql.h"
#include "capacity/style/styleviews.h"
#include "capacity/style/stylewrites.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTreeWidget>

FormVar<Tfrmnewcap_style> frmnewcap_style;

namespace {
const QColor kPaleYellow(251, 252, 205);
const QColor kLevelOffSp(254, 230, 209);
const QString kStyleTable = QStringLiteral("tbl_cap_oa_style_new");
const QString kSumTable = QStringLiteral("tbl_cap_oa_style_new_sum");
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const QString kXlsFilter = QStringLiteral("Excel files (*.xls)|*.xls");

// The month of a column of the month groups (Qmm, TWmm, TSAHmm, T3mm, REFmm01, REFmm02); 0 for the others.
int monthOfField(const QString& field)
{
    // The drill-down's own parser knows most month fields; the T3 columns are handled below.
    // "T305" has four characters and gives 5, and a T3 field whose last two characters are no
    // number gives 0.
    if (const auto mk = CwoDrill::monthKindOf(field))
        return mk->first;
    const QString f = field.toUpper();
    if (f.size() == 4 && f.startsWith(QLatin1String("T3")))
        return f.mid(2).toInt();
    return 0;
}
// The month of a delivery column of the data grids (12, 17 ... 67); 0 for the others.
int deliveryMonthOf(int column)
{
    // Column 17 lies 5 after the first month column, so it gives 5 / 5 + 1 = 2, while 13 is no
    // multiple of 5 away and gives 0. Without the lower bound a column left of the months could
    // pass: column 2 would give -1.
    const int at = column - StyleViews::kFirstMonthColumn;
    return at >= 0 && at % 5 == 0 && at / 5 < 12 ? at / 5 + 1 : 0;
}
} // namespace

Tfrmnewcap_style::Tfrmnewcap_style(QWidget* parent)
    : TForm(parent), ui(new Ui::Tfrmnewcap_style)
{
    ui->setupUi(this);
    // Small screens: the criteria and the command rows wrap.
    FormKit::commandStrip(ui->hl_panel);
    FormKit::fitSmallScreens(ui->hl_panel2);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    query6 = FormKit::dataSet(this, "query6");
    // Of the form's datasets just ClientDataSet1 is given the session's remote connection here; it
    // is the one runProcedure() works on.
    if (RemoteConnection* c = CurrentSession().remoteConnection)
        ClientDataSet1->setRemoteServer(c);
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);

    ui->ComboBox1->addItems({QStringLiteral("CHINA"), QStringLiteral("BD")});
    ui->ComboBox1->setText(QStringLiteral("CHINA"));
    ui->SpinEdit1->setMinValue(2011);
    ui->SpinEdit1->setMaxValue(QDate::currentDate().year() + 1);
    ui->SpinEdit1->setValue2(2011);
    ui->ComboBox2->addItems({QStringLiteral("ALL"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("D")});
    ui->ComboBox2->setText(QStringLiteral("ALL"));
    ui->ComboBox3->addItems({QStringLiteral("ALL"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("E")});
    // The range 1 to 12 matters beyond the input: exportSelectList() uses these values as indexes
    // into the month names.
    for (SpinEdit* s : {ui->SpinEdit2, ui->SpinEdit3}) {
        s->setMinValue(1);
        s->setMaxValue(12);
    }
    ui->SpinEdit2->setValue2(1);
    ui->SpinEdit3->setValue2(12);
    ui->xh1->setItems({QStringLiteral("Summary"), QStringLiteral("Detail")}, 2);
    ui->xh1->setItemIndex(0);
    ui->TreeView1->setHeaderHidden(true);
    ui->TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->TreeView1->setSortingEnabled(true);
    ui->TreeView1->sortByColumn(0, Qt::AscendingOrder);

    // The handlers are attached after the boxes have their first texts, so filling the boxes above
    // does not start a tree load while the form is still being built.
    ScopeTree::onText(this, ui->ComboBox1, [this] { ComboBox1Change(); });
    ScopeTree::onText(this, ui->ComboBox2, [this] { ComboBox2Change(); });
    ScopeTree::onText(this, ui->ComboBox3, [this] { ComboBox3Change(); });
    // The project codes are refilled each time the box is entered (and before its list opens).
    ScopeTree::onEnter(this, ui->ComboBox3, [this] { ComboBox3Enter(); });
    FormKit::wire(this, {{"BitBtn15", &Tfrmnewcap_style::BitBtn15Click},
                         {"BitBtn10", &Tfrmnewcap_style::BitBtn10Click},
                         {"BitBtn13", &Tfrmnewcap_style::BitBtn13Click},
                         {"BitBtn1", &Tfrmnewcap_style::BitBtn1Click},
                         {"BitBtn3", &Tfrmnewcap_style::BitBtn3Click},
                         {"BitBtn4", &Tfrmnewcap_style::BitBtn4Click},
                         {"BitBtn5", &Tfrmnewcap_style::BitBtn5Click},
                         {"BitBtn6", &Tfrmnewcap_style::BitBtn6Click},
                         {"BitBtn7", &Tfrmnewcap_style::BitBtn7Click},
                         {"BitBtn8", &Tfrmnewcap_style::BitBtn8Click},
                         {"BitBtn9", &Tfrmnewcap_style::BitBtn9Click},
                         {"BitBtn12", &Tfrmnewcap_style::BitBtn12Click},
                         {"BitBtn14", &Tfrmnewcap_style::BitBtn14Click},
                         {"BitBtn17", &Tfrmnewcap_style::BitBtn17Click}});
    FormKit::wireClose(this, "BitBtn16");

    // The pop-up menu of the summary grid and the banded view above it.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Builds a menu item whose handler runs inside guarded(), like the grid handlers below. The
    // member pointer is captured by value because the action outlives this call.
    auto item = [this](const char* name, const QString& text, void (Tfrmnewcap_style::*h)()) {
        QAction* a = PopupMenu1->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, h] { guarded(this, [&] { (this->*h)(); }); });
        return a;
    };
    item("Exportdata1", QStringLiteral("Export data to Excel"), &Tfrmnewcap_style::Exportdata1Click);
    item("Weekview1", QStringLiteral("Week view"), &Tfrmnewcap_style::Weekview1Click);
    QAction* reload = item("Refreshwithoutrecalculation1", QStringLiteral("Refresh without re-calculation"),
                           &Tfrmnewcap_style::Refreshwithoutrecalculation1Click);
    reload->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F9));
    // Qt does not fire the shortcut of an invisible action. The same keys are therefore put on a
    // QShortcut of the form, which triggers the action and so reaches the same guarded handler.
    reload->setVisible(false);
    // A hidden item keeps its short cut.
    auto* key = new QShortcut(reload->shortcut(), this);
    connect(key, &QShortcut::activated, reload, &QAction::trigger);
    for (QAbstractScrollArea* v : {static_cast<QAbstractScrollArea*>(ui->DBGridEh2),
                                   static_cast<QAbstractScrollArea*>(ui->cxView1)}) {
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(v, &QWidget::customContextMenuRequested, this,
                [this, v](const QPoint& p) { PopupMenu1->popup(v->viewport()->mapToGlobal(p)); });
    }

    // One data source for all the views means that moving the row in one moves it in the others,
    // and a change of mode needs no second set of rows.
    for (DataGrid* g : {ui->DBGridEh1, ui->DBGridEh2})
        g->setDataSource(DataSource1);
    StyleViews::setupGrid(*ui->DBGridEh1, false);
    StyleViews::setupGrid(*ui->DBGridEh2, true);
    ui->cxView1->setDataSource(DataSource1);
    StyleViews::setupBands(*ui->cxView1);
    ui->DBGridEh2->setVisible(true);
    ui->cxGrid1->raise();

    // Drawing of the row kinds.
    ui->DBGridEh1->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        if (r.AsString(QStringLiteral("CSTYLE")).contains(QLatin1String("1)")))
            p.background = kPaleYellow;
    };
    ui->DBGridEh2->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        if (r.AsString(QStringLiteral("CSTYLE")).contains(QLatin1String("Level off")))
            p.setBold(true);
    };
    ui->cxView1->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        if (r.AsString(QStringLiteral("CSTYLE")).trimmed().startsWith(QLatin1String("5)")))
            p.background = kLevelOffSp;
    };
    // The month cells of both data grids list their CWO lines (the summary
    // grid's delivery cell of a projection row opens the month's worksheet).
    for (const CwoDrill::Cell& c : CwoDrill::cells()) {
        // The cell says which grid it belongs to and which month and kind it stands for. It is
        // captured by copy, since the handler is called long after this loop has ended.
        DataGrid* g = c.summary ? ui->DBGridEh2 : ui->DBGridEh1;
        g->column(c.field).OnEditButtonClick = [this, c](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { drillCell(c.summary, c.month, c.kind); });
        };
    }
    for (const char* f : {"SAH", "E01"})
        ui->DBGridEh1->column(QString::fromLatin1(f)).OnEditButtonClick = [this](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { DBGridEh1Columns8EditButtonClick(); });
        };
    ui->cxView1->OnDblClick = [this](DataGrid&) { guarded(this, [&] { cxView1DblClick(); }); };
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };

    Query1->setIndexFieldNames(QStringLiteral("tplant;grp;cust;flag6;seq1;seq"));
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    DataSource1->OnStateChange = [this](DataSource&) { DataSource1StateChange(); };
    registerViewHooks();
}

// What the worksheet and its dialogs read of this form (the selected node, the
// current row) and write back (SAH and efficiency of the current row); nothing
// once the form is closed.
void Tfrmnewcap_style::registerViewHooks()
{
    // The hooks stay registered after the form is closed and freed, so they hold a QPointer, which
    // turns null with the form, and not the bare this.
    QPointer<Tfrmnewcap_style> self(this);
    // The one gate for the row hooks: a form that is gone or hidden, a closed query and an empty
    // list all give null, and the hooks then answer "no row" or false.
    auto rowOf = [self]() -> ClientDataSet* {
        if (!self || !self->isVisible() || !self->Query1->Active() || self->Query1->IsEmpty())
            return nullptr;
        return self->Query1;
    };
    StyleViewHooks h;
    h.selectedNode = [self]() -> std::optional<QString> {
        if (!self || !self->isVisible() || !self->ui->TreeView1->currentItem())
            return std::nullopt;
        return self->ui->TreeView1->currentItem()->text(0);
    };
    h.currentRow = [rowOf]() -> std::optional<StyleViewRow> {
        ClientDataSet* q = rowOf();
        if (!q)
            return std::nullopt;
        return StyleViewRow{q->FieldByName(QStringLiteral("TPLANT"))->AsString(),
                            q->FieldByName(QStringLiteral("YR"))->AsInteger(),
                            q->FieldByName(QStringLiteral("CUST"))->AsString(),
                            q->FieldByName(QStringLiteral("FLAG6"))->AsString()};
    };
    // Both values are written in one edit and posted together. If the post fails and the row is
    // still in edit state, the edit is cancelled, so the row goes back to its former values and
    // the caller gets false.
    h.setSahEff = [rowOf](double sah, double eff) {
        ClientDataSet* q = rowOf();
        if (!q)
            return false;
        q->Edit();
        q->FieldByName(QStringLiteral("SAH"))->setAsFloat(sah);
        q->FieldByName(QStringLiteral("E01"))->setAsFloat(eff);
        if (FormKit::post(*q))
            return true;
        if (q->State() == DataSetState::Edit)
            q->Cancel();
        return false;
    };
    // A refresh goes the way of a changed period: it saves the months again and runs the period
    // procedures, not those of the full load.
    h.refresh = [self] {
        if (self && self->isVisible())
            self->SpinEdit2Change();
    };
    RegisterStyleViewHooks(std::move(h));
}

Tfrmnewcap_style::~Tfrmnewcap_style() { delete ui; }

// The two region names stand for one plant each; another text is taken as the plant code itself.
QString Tfrmnewcap_style::plantOf(const QString& factory)
{
    if (factory == QLatin1String("CHINA"))
        return QStringLiteral("SL");
    if (factory == QLatin1String("BD"))
        return QStringLiteral("CL");
    return factory;
}

QString Tfrmnewcap_style::plant() const { return plantOf(ui->ComboBox1->Text()); }

// Just index 1 is detail, so a group with no choice made counts as summary.
bool Tfrmnewcap_style::summaryMode() const { return ui->xh1->ItemIndex() != 1; }

void Tfrmnewcap_style::FormShow()
{
    WaitCursor wait(CursorKind::SQLWait);
    ui->ComboBox1->setText(QStringLiteral("CHINA"));
    // Called directly so that the tree is filled even if the box already held "CHINA" and setting
    // it again signals no change.
    ComboBox1Change();
    Query2->OpenWith(style_sql::sql("refPeriod"));
    // Without a stored reference period the date falls back to yesterday and the text beside it is
    // cleared.
    if (Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("stdt"))->IsNull()) {
        ui->DateEdit1->setDate2(QDate::currentDate().addDays(-1));
        ui->Edit1->clear();
    } else {
        ui->DateEdit1->setDate2(Query2->FieldByName(QStringLiteral("stdt"))->AsDate());
        ui->Edit1->setText(Query2->FieldByName(QStringLiteral("m1"))->AsString());
    }
    ui->SpinEdit2->setValue2(1);
    ui->SpinEdit3->setValue2(12);
    ui->cxView1->column(QStringLiteral("FLAG6")).setFooterValue(QStringLiteral("TTL"));
}

// Closing frees the form, so nothing on it survives to the next opening, and code that can outlive
// it has to test for that, as the hooks do.
void Tfrmnewcap_style::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_style::ComboBox1Change()
{
    if (ui->ComboBox1->Text().isEmpty())
        return;
    ScopeTree::fill(*ui->TreeView1, *Query2, plant());
}

void Tfrmnewcap_style::ComboBox2Change() { ScopeTree::selectText(*ui->TreeView1, ui->ComboBox2->Text()); }

void Tfrmnewcap_style::ComboBox3Enter()
{
    const QString division = ui->ComboBox2->Text();
    // Signals are blocked because clearing and refilling the box would otherwise run
    // ComboBox3Change() and move the tree selection. The text the user had is put back before they
    // are let through again.
    ui->ComboBox3->blockSignals(true);
    const QString text = ui->ComboBox3->Text();
    ui->ComboBox3->clear();
    if (division.isEmpty() || division == QLatin1String("ALL"))
        Query2->OpenWith(style_sql::sql("projectCodes"));
    else
        Query2->OpenWith(style_sql::sql("projectCodesOfDivision"), {division});
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        ui->ComboBox3->addItem(Query2->FieldByName(QStringLiteral("cust"))->AsString());
    ui->ComboBox3->setText(text);
    ui->ComboBox3->blockSignals(false);
}

void Tfrmnewcap_style::ComboBox3Change()
{
    ScopeTree::codeChanged(*ui->TreeView1, *Query2, *ui->ComboBox2, ui->ComboBox3->Text());
}

void Tfrmnewcap_style::BitBtn15Click() { show_data(); }
void Tfrmnewcap_style::BitBtn10Click() { show_data(); }
void Tfrmnewcap_style::TreeView1Change() { show_data(); }

void Tfrmnewcap_style::BitBtn13Click()
{
    // Each month's "Qty" column of the style grid: 12, 17 ... 67.
    const int month = ui->DBGridEh1->isVisible() ? deliveryMonthOf(ui->DBGridEh1->currentColumn()) : 0;
    // Month 0 is passed when the style grid is hidden or its current column is not a month's
    // quantity column.
    SalesLock::lockAction(*Query2, SalesLock::currentRow(*Query1), month);
}
void Tfrmnewcap_style::SpinEdit1Click() { show_data(); }
void Tfrmnewcap_style::xh1Click() { show_data(); }

void Tfrmnewcap_style::setPeriodViews(bool bands)
{
    // Shows the months from the first to the last spin value and hides the others. If the first is
    // greater than the last, no month passes the test and all the month columns are hidden.
    const int from = ui->SpinEdit2->Value();
    const int to = ui->SpinEdit3->Value();
    for (DataGrid* g : {ui->DBGridEh1, ui->DBGridEh2}) {
        g->beginUpdate();
        // Each month takes five neighbouring columns. With the first at 12, March starts at 12 + 5
        // * 2 = 22 and ends at 26.
        for (int m = 1; m <= 12; ++m)
            for (int i = 0; i < 5; ++i)
                g->column(StyleViews::kFirstMonthColumn + 5 * (m - 1) + i).setVisible(m >= from && m <= to);
        g->endUpdate();
    }
    // The bands change just on a full load with recalculation; a changed period or a plain reload
    // alters the two data grids and leaves the banded view.
    if (!bands)
        return;
    for (int m = 1; m <= 12; ++m)
        ui->cxView1->setBandVisible(StyleViews::monthBand(m), m >= from && m <= to);
}

void Tfrmnewcap_style::writePeriodFlags()
{
    // One row per plant and year carries twelve flags, 1 inside the period and 0 outside: a period
    // from 3 to 5 sets m3, m4 and m5 to 1 and the other nine to 0.
    QVariantMap row{{QStringLiteral("tplant"), plant()}, {QStringLiteral("yr"), ui->SpinEdit1->Value()}};
    for (int m = 1; m <= 12; ++m)
        row.insert(QStringLiteral("m%1").arg(m), m >= ui->SpinEdit2->Value() && m <= ui->SpinEdit3->Value() ? 1 : 0);
    QuorinServicePtr service = SessionService();
    // A result of 0 is reported as a failed save. The method returns nothing, so the caller goes
    // on with its load after the message.
    if (service->UpdateTalvex(StylePeriodWrite().updateText(row)) == 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

void Tfrmnewcap_style::runProcedure(const QString& text)
{
    // The procedure gets plant and year and no months. The period is not a parameter, which is why
    // both loads write the period flags before they come here.
    ClientDataSet1->ExecuteWith(text, {plant(), ui->SpinEdit1->Value()});
}

void Tfrmnewcap_style::openRows(bool summary)
{
    // Exactly one of the two data grids is visible after this, and adjust() and the lock command
    // rely on that to find the grid in use.
    ui->DBGridEh1->setVisible(!summary);
    ui->DBGridEh2->setVisible(summary);
    const ScopeTree::Scope scope = ScopeTree::scopeOf(*ui->TreeView1);
    // The values have to follow the order of the places in the text: plant and year first, then
    // those of the scope condition, which is inserted into the text as the second argument. The
    // other queries with a scope condition in this form build their list the same way.
    QVariantList values{plant(), ui->SpinEdit1->Value()};
    values += scope.values();
    Query1->OpenWith(style_sql::sql("rows").arg(summary ? kSumTable : kStyleTable, scope.condition), values);
}

void Tfrmnewcap_style::show_data() { load(true); }

// The full load; without recalculation the bands, the style procedure and the
// banded footer are left as they are.
void Tfrmnewcap_style::load(bool recalculate)
{
    WaitCursor wait(CursorKind::SQLWait);
    // The months shown and the saved flags are brought up to date even when no tree node is
    // selected; the load then stops before a procedure runs, and the rows on screen stay.
    setPeriodViews(recalculate);
    writePeriodFlags();
    if (!ui->TreeView1->currentItem())
        return;
    // Mode and recalculation pick the procedure. A reload without recalculation still runs
    // updstyleSum in summary mode, but in detail mode it runs nothing and simply opens the rows
    // again.
    if (recalculate && summaryMode())
        runProcedure(style_sql::sql("updoastyleosSum"));
    else if (recalculate)
        runProcedure(style_sql::sql("updoastyleos"));
    else if (summaryMode())
        runProcedure(style_sql::sql("updstyleSum"));
    openRows(summaryMode());
    if (recalculate)
        ui->cxView1->column(QStringLiteral("FLAG6")).setFooterValue(QStringLiteral("TTL"));
}

void Tfrmnewcap_style::show_data1()
{
    WaitCursor wait(CursorKind::SQLWait);
    // Unlike load(), this goes on without a selected node: summary mode then runs
    // updstyleSumPeriod, detail mode runs no procedure, and the rows are opened in either case.
    // With a node the period variants of the two style procedures run.
    const bool styles = ui->TreeView1->currentItem() != nullptr;
    if (styles && summaryMode())
        runProcedure(style_sql::sql("updoastyleosSumPeriod"));
    else if (styles)
        runProcedure(style_sql::sql("updoastyleosPeriod"));
    else if (summaryMode())
        runProcedure(style_sql::sql("updstyleSumPeriod"));
    openRows(summaryMode());
}

void Tfrmnewcap_style::Query1AfterOpen()
{
    const ScopeTree::Scope scope = ScopeTree::scopeOf(*ui->TreeView1);
    const int year = ui->SpinEdit1->Value();
    // Change handlers belong to the fields of the opened result, so they are set after each open.
    // FindField() is used because a missing column should be passed over.
    if (Field* f = Query1->FindField(QStringLiteral("sah")))
        f->OnChange = [](Field&) {};
    if (Field* f = Query1->FindField(QStringLiteral("e01")))
        f->OnChange = [this](Field&) { querye01change(); };

    // "*" on a month without an unlocked row in scope.
    QString marker[13];
    // One query per month looks for a lock column that is still open: month 3 reads "lck03". No
    // row, or a null, marks the month with "*". The array has 13 places so that the month number
    // is the index; place 0 stays unused.
    for (int m = 1; m <= 12; ++m) {
        const QString col = QStringLiteral("lck%1").arg(m, 2, 10, QLatin1Char('0'));
        QVariantList values{plant(), year};
        values += scope.values();
        Query2->OpenWith(style_sql::sql("unlocked").arg(col, scope.condition), values);
        marker[m] = Query2->IsEmpty() || Query2->FieldByName(col)->IsNull() ? QStringLiteral("*") : QString();
    }

    Query2->OpenWith(style_sql::sql("weekRanges"), {year});
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        // The check keeps the month inside the marker array. A month without a week row is not
        // visited at all, so its band and columns keep the titles they had.
        const int m = Query2->FieldByName(QStringLiteral("m1"))->AsInteger();
        if (m < 1 || m > 12)
            continue;
        // Weeks 10 to 13 are written as "10-13)" behind the month's head, which supplies the text
        // before them.
        const QString weeks = StyleViews::monthHead(m) + Query2->FieldByName(QStringLiteral("x1"))->AsString()
            + QLatin1Char('-') + Query2->FieldByName(QStringLiteral("x2"))->AsString() + QLatin1Char(')');
        ui->cxView1->setBandCaption(StyleViews::monthBand(m),
                                     StyleViews::bandText(weeks + StyleViews::chineseMonth(m) + marker[m]));
        // The list is read at indexes 0 to 4, so it must hold a title for each of the month's five
        // columns. Both grids get them, and a later change of mode finds its titles ready.
        const QStringList titles = StyleViews::monthTitles(weeks + marker[m]);
        for (DataGrid* g : {ui->DBGridEh1, ui->DBGridEh2}) {
            g->beginUpdate();
            for (int i = 0; i < 5; ++i)
                g->column(StyleViews::kFirstMonthColumn + 5 * (m - 1) + i).setTitle(titles[i]);
            g->endUpdate();
        }
    }
}

void Tfrmnewcap_style::DataSource1StateChange()
{
    // Footers are worked out when the dataset is back in browse state, for example after an open,
    // a post or a cancel, and not while a row is being edited. They are summed by queries on the
    // stored table, so an edit held just in the loaded rows does not change them.
    if (Query1->State() != DataSetState::Browse)
        return;
    const bool summary = summaryMode();
    DataGrid* g = summary ? ui->DBGridEh2 : ui->DBGridEh1;
    const auto& fields = StyleViews::footerFields();
    // Everything is set to 0 first, because the query by code returns no row for a code without
    // data and the numbers of the previous selection would stay on screen. The loop relies on the
    // footer rows being numbered without gaps from RowB to RowTTL.
    g->beginUpdate();
    for (const auto& f : fields)
        for (int row = StyleViews::RowB; row <= StyleViews::RowTTL; ++row)
            g->column(f.field.toUpper()).setFooterValue(row, QStringLiteral("0"));
    // In detail mode these two columns show counts for the three codes, so they are emptied
    // instead of set to 0.
    if (!summary)
        for (int row = StyleViews::RowB; row <= StyleViews::RowU; ++row) {
            g->column(QStringLiteral("CUST")).setFooterValue(row, QString());
            g->column(QStringLiteral("CSTYLE")).setFooterValue(row, QString());
        }
    g->endUpdate();
    const ScopeTree::Scope scope = ScopeTree::scopeOf(*ui->TreeView1);
    // Without a selected node there is no condition to sum by, so the zeros just set are shown and
    // no query runs.
    if (!scope.selected) {
        g->refreshFooters();
        return;
    }
    // A null sum (no rows of the scope) shows 0.
    auto amount = [](Field* f) { return f->IsNull() ? 0.0 : f->AsFloat(); };
    QVariantList values{plant(), ui->SpinEdit1->Value()};
    values += scope.values();
    const QString table = summary ? kSumTable : kStyleTable;

    Query2->OpenWith(style_sql::sql("footerByCode").arg(table, scope.condition), values);
    g->beginUpdate();
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const QString code = Query2->FieldByName(QStringLiteral("flag6"))->AsString();
        // The code picks the footer row. A code other than B, K or U has no row of its own and is
        // passed over.
        const int row = code == QLatin1String("B") ? StyleViews::RowB
            : code == QLatin1String("K")            ? StyleViews::RowK
            : code == QLatin1String("U")            ? StyleViews::RowU
                                                    : -1;
        if (row < 0)
            continue;
        for (const auto& f : fields)
            g->column(f.field.toUpper())
                .setFooterValue(row, FormatFloat(QStringLiteral("#,0"), amount(Query2->FieldByName(f.alias))));
        if (!summary) {
            g->column(QStringLiteral("CUST"))
                .setFooterValue(row, QString::number(Query2->FieldByName(QStringLiteral("x0"))->AsInteger()));
            g->column(QStringLiteral("CSTYLE"))
                .setFooterValue(row, QString::number(Query2->FieldByName(QStringLiteral("x00"))->AsInteger() - 1));
        }
    }
    g->endUpdate();

    // The total is a query of its own and not the sum of the three rows above, so it does not
    // depend on which codes those rows cover.
    Query2->OpenWith(style_sql::sql("footerTotal").arg(table, scope.condition), values);
    g->beginUpdate();
    for (const auto& f : fields)
        g->column(f.field.toUpper())
            .setFooterValue(StyleViews::RowTTL, FormatFloat(QStringLiteral("#,0"), amount(Query2->FieldByName(f.alias))));
    g->endUpdate();
    g->refreshFooters();
    // The banded view takes its totals from the result still open in Query2, so this block has to
    // come before Query2 is used again.
    if (summary) {
        BandedView& v = *ui->cxView1;
        v.column(QStringLiteral("TQ")).setFooterValue(FormatFloat(QStringLiteral("#0"), amount(Query2->FieldByName(QStringLiteral("x1")))));
        // The aliases of the monthly quantities lie three apart: January reads x4, February x7 and
        // December x37.
        for (int m = 1; m <= 12; ++m)
            v.column(QStringLiteral("Q%1").arg(m, 2, 10, QLatin1Char('0')))
                .setFooterValue(FormatFloat(QStringLiteral("#0"),
                                            amount(Query2->FieldByName(QStringLiteral("x%1").arg(3 * m + 1)))));
        v.refreshFooters();
    }
}

void Tfrmnewcap_style::Shownostyledetailform(int m)
{
    // Opens the projection worksheet for one month in progress mode. It gets the factory as the
    // box shows it as well as the plant code, since the two differ for "CHINA" and "BD".
    WaitCursor wait(CursorKind::SQLWait);
    WorksheetOpening o;
    o.factory = ui->ComboBox1->Text();
    o.plant = plant();
    o.year = ui->SpinEdit1->Value();
    o.month = m;
    o.mode = WorksheetMode::Progress;
    OpenProjectionWorksheet(o);
}

void Tfrmnewcap_style::databyweek(int k, int m)
{
    // Takes the seq of the row and the month. A projection row is turned away with a note; for
    // other rows, or with no rows loaded, the week window is opened.
    WaitCursor wait(CursorKind::SQLWait);
    if (Query1->Active() && !Query1->IsEmpty()
        && Query1->FieldByName(QStringLiteral("CSTYLE"))->AsString().contains(QLatin1String("1)"))) {
        FormNote(this, QStringLiteral("Week view shows a style row; a projection row (\"")
                           + Query1->FieldByName(QStringLiteral("CSTYLE"))->AsString().trimmed()
                           + QStringLiteral("\") has no weeks of its own."));
        return;
    }
    OpenStyleWk(k, m);
}

// ---------------------------------------------------------------- row commands

void Tfrmnewcap_style::Query1NewRecord()
{
    // The new number is one above the highest stored: 41 gives 42, and a null maximum, as for an
    // empty table, gives 1. It is read through Query3 and leaves the results in Query2 alone.
    Query3->OpenWith(style_sql::sql("maxSeq"));
    Field* q = Query3->FieldByName(QStringLiteral("q"));
    Query1->FieldByName(QStringLiteral("seq"))->setValue(q->IsNull() ? 1 : q->AsInteger() + 1);
    Query1->FieldByName(QStringLiteral("tplant"))->setValue(plant());
    Query1->FieldByName(QStringLiteral("yr"))->setValue(ui->SpinEdit1->Value());
    // Without a selected node the customer stays unset.
    if (QTreeWidgetItem* node = ui->TreeView1->currentItem())
        Query1->FieldByName(QStringLiteral("cust"))->setValue(node->text(0));
    // The quantities start at 0 and not at null, so the new row shows numbers from the start.
    Query1->FieldByName(QStringLiteral("sah"))->setValue(0);
    for (int m = 1; m <= 12; ++m)
        Query1->FieldByName(QStringLiteral("q%1").arg(m, 2, 10, QLatin1Char('0')))->setValue(0);
}

void Tfrmnewcap_style::querye01change()
{
    // e101 follows e01 just while it is null or 0. If e101 is 0 and e01 is set to 65, e101 becomes
    // 65; setting e01 to 70 later leaves e101 at 65, so a value already there is not overwritten.
    Field* e01 = Query1->FieldByName(QStringLiteral("e01"));
    Field* e101 = Query1->FieldByName(QStringLiteral("e101"));
    if (!e01->IsNull() && (e101->IsNull() || e101->AsFloat() == 0))
        e101->setValue(e01->Value());
}

// Edits stay in the loaded rows (the next load replaces them).
void Tfrmnewcap_style::BitBtn7Click() { FormKit::post(*Query1); }

void Tfrmnewcap_style::BitBtn9Click()
{
    FormKit::post(*Query1);
    close();
}

void Tfrmnewcap_style::BitBtn3Click()
{
    if (!Query1->Active())
        return;
    // Query1NewRecord() fills the key fields and the zeros of the new row.
    FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void Tfrmnewcap_style::BitBtn4Click()
{
    // A summary row's seq may name an unrelated style row: nothing in that mode.
    if (summaryMode() || !Query1->Active() || Query1->IsEmpty())
        return;
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
        return;
    // The number is taken before anything is deleted, as it is the one parameter of all three
    // statements.
    const int seq = Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
    // The style row and its child rows go together or not at all.
    DbUnit unit(Query3->database());
    for (const SqlText* t : {&style_sql::sql("deleteStyle1"), &style_sql::sql("deleteStyle2"),
                             &style_sql::sql("deleteStyle")})
        Query3->ExecuteWith(*t, {seq});
    unit.commit();
    // The row leaves the list after the commit, so if a statement throws, the row stays on screen
    // as it stays in the database.
    Query1->Delete();
}

void Tfrmnewcap_style::adjust(bool t3)
{
    // The command needs a visible grid and a projection row under the cursor, else it does
    // nothing. The month comes from the current column of that grid; a column that is no delivery
    // column gives month 0, and the dialog is opened with that.
    DataGrid* g = ui->DBGridEh1->isVisible() ? ui->DBGridEh1 : ui->DBGridEh2->isVisible() ? ui->DBGridEh2 : nullptr;
    if (!g || !Query1->Active() || Query1->IsEmpty()
        || !Query1->FieldByName(QStringLiteral("cstyle"))->AsString().contains(QLatin1String("1)")))
        return;
    OpenStyleAdjust(ui->SpinEdit1->Value(), deliveryMonthOf(g->currentColumn()),
                    t3 ? StyleAdjustKind::AdjustT3 : StyleAdjustKind::Adjust);
}

void Tfrmnewcap_style::BitBtn5Click() { adjust(true); }
void Tfrmnewcap_style::BitBtn8Click() { adjust(false); }

void Tfrmnewcap_style::DBGridEh1Columns8EditButtonClick() { OpenStyleReference(DataSource1); }

void Tfrmnewcap_style::BitBtn1Click()
{
    // The setup is opened just from a node on level 2 of the tree and with a current row, from
    // which plant and customer are taken.
    if (ScopeTree::level(ui->TreeView1->currentItem()) != 2 || !Query1->Active() || Query1->IsEmpty())
        return;
    OpenProgressStatusSetup(DataSource1, Query1->FieldByName(QStringLiteral("tplant"))->AsString(),
                            Query1->FieldByName(QStringLiteral("cust"))->AsString());
}

void Tfrmnewcap_style::Refreshwithoutrecalculation1Click() { load(false); }

void Tfrmnewcap_style::BitBtn14Click()
{
    // The mode is read before the switch, since summaryMode() answers differently once the index
    // is set. The button text names the mode the next click leads to: in detail it reads
    // "Summary".
    const bool toDetail = summaryMode();
    ui->xh1->setItemIndex(toDetail ? 1 : 0);
    ui->BitBtn14->setText(toDetail ? QStringLiteral("Summary") : QStringLiteral("Styles Qty b/down"));
    show_data();
}

// ---------------------------------------------------------------- period, exports, level-off

void Tfrmnewcap_style::SpinEdit2Change()
{
    // A changed period does not run the full procedures. The order matters: the flags are saved
    // before show_data1() runs the period procedures, which are not given the months as
    // parameters.
    WaitCursor wait(CursorKind::SQLWait);
    setPeriodViews(false);
    writePeriodFlags();
    show_data1();
}

QString Tfrmnewcap_style::exportSelectList() const
{
    // Nine fixed columns come first, then five for each month of the period. The list is put
    // together from constants and month numbers and goes into the SQL text as it is. A period
    // whose first month is after its last leaves the nine alone.
    QStringList cols{QStringLiteral("grp as Div"), QStringLiteral("cust"), QStringLiteral("cstyle as \"Cust Style\""),
                     QStringLiteral("flag6 as \"Prod Code\""), QStringLiteral("tq as \"Ttl Del Qty\""),
                     QStringLiteral("tw as \"Ttl T3 Qty\""), QStringLiteral("tsah as \"Ttl aT3 Qty\""),
                     QStringLiteral("ttl01 as \"Ttl goto previous\""), QStringLiteral("ttl02 as \"Ttl come from future\"")};
    for (int m = ui->SpinEdit2->Value(); m <= ui->SpinEdit3->Value(); ++m) {
        const QString d = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        const QString n = QString::fromLatin1(kMonthNames[m - 1]);
        const char* const parts[][2] = {{"q", " Del Qty"},
                                        {"tw", " T3 Qty"},
                                        {"tsah", " aT3 Qty"},
                                        {"ref", " goto previous"},
                                        {"ref", " come from future"}};
        // For March this gives q03 as "Mar Del Qty", tw03 and tsah03 likewise, then ref0301 as
        // "Mar goto previous" and ref0302 as "Mar come from future"; the last two share the prefix
        // "ref" and differ by the ending.
        for (int i = 0; i < 5; ++i)
            cols << QString::fromLatin1(parts[i][0]) + d + (i == 3 ? QStringLiteral("01") : i == 4 ? QStringLiteral("02") : QString())
                    + QStringLiteral(" as \"") + n + QString::fromLatin1(parts[i][1]) + QLatin1Char('"');
    }
    return cols.join(QLatin1Char(','));
}

void Tfrmnewcap_style::Exportdata1Click()
{
    const ScopeTree::Scope scope = ScopeTree::scopeOf(*ui->TreeView1);
    if (!scope.selected)
        return;
    QVariantList values{plant(), ui->SpinEdit1->Value()};
    values += scope.values();
    // The export has its own dataset, so Query1 and its current row are not disturbed. The columns
    // follow the period; summary or detail mode makes no difference to this query.
    query6->OpenWith(style_sql::sql("exportRows").arg(exportSelectList(), scope.condition), values);
    // With nothing to export the command ends without a message and before a file is asked for.
    if (query6->IsEmpty() || query6->FieldByName(QStringLiteral("cust"))->IsNull())
        return;
    // The captions as the select list names them ("Div" and "cust" unquoted there).
    query6->Fields(0)->DisplayLabel = QStringLiteral("Div");
    query6->Fields(1)->DisplayLabel = QStringLiteral("cust");
    // Float columns are shown as whole numbers with thousands separators: 1234.6 appears as 1,235.
    for (int i = 0; i < query6->FieldCount(); ++i)
        if (query6->Fields(i)->DataType() == FieldType::Float)
            query6->Fields(i)->DisplayFormat = QStringLiteral("#,###,##0");
    const QString file = SaveFileDialog(this, QString(), kXlsFilter, QString(), QStringLiteral("xls"));
    if (file.isEmpty())
        return;
    DataSetExportOptions o;
    o.currencyFormat = QStringLiteral("$#,###,##0");
    QString error;
    // The exporter reports a failure by its result and a text. It is turned into an exception here
    // so that it reaches the guarded menu handler.
    if (!ExportDataSetToXlsx(query6, file, o, &error))
        throw DataError(error);
}

void Tfrmnewcap_style::BitBtn17Click()
{
    ExportDataGrid(this, ui->cxView1, QString(), kXlsFilter, QStringLiteral("xls"));
}

void Tfrmnewcap_style::BitBtn12Click() { OpenCapacityActionLog(); }

void Tfrmnewcap_style::BitBtn6Click()
{
    // The month comes from the current column of the banded view, and just a delivery column will
    // do: a cell of Q05 gives month 5. No current column is -1, which must not be used to look up
    // a column.
    const int col = ui->cxView1->currentColumn();
    const auto mk = col < 0 ? std::nullopt : CwoDrill::monthKindOf(ui->cxView1->column(col).fieldName().toUpper());
    if (!mk || mk->second != CwoDrill::Delivery) {
        FormNote(this, QStringLiteral("Level off works on one month: click a cell of that month's \"Del Qty\" column first."));
        return;
    }
    Showleveloffdetailform(mk->first);
}

void Tfrmnewcap_style::Showleveloffdetailform(int m)
{
    WaitCursor wait(CursorKind::SQLWait);
    // The levelOffRows statement runs for plant, year and month before the window is opened on the
    // same three values.
    Query2->ExecuteWith(style_sql::sql("levelOffRows"), {plant(), ui->SpinEdit1->Value(), m});
    OpenLevelOff(plant(), ui->SpinEdit1->Value(), m);
}

// ---------------------------------------------------------------- CWO drill-downs, week view

void Tfrmnewcap_style::drillCell(bool summary, int month, int kind)
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // The decision is left to CwoDrill, from the mode, the kind of cell, the style text and seq1.
    // seq1 is passed as a raw value, so a null is not turned into 0 on the way. A summary row
    // lists the lines of all styles, a detail row those of its own style.
    switch (CwoDrill::actionOf(summary, kind, Query1->FieldByName(QStringLiteral("cstyle"))->AsString(),
                               Query1->FieldByName(QStringLiteral("seq1"))->Value())) {
    case CwoDrill::Action::Worksheet: Shownostyledetailform(month); break;
    case CwoDrill::Action::List:
        Showrwodetailform(month, summary ? CwoDrill::AllStyles : CwoDrill::OneStyle, kind);
        break;
    case CwoDrill::Action::Nothing: break;
    }
}

void Tfrmnewcap_style::Showrwodetailform(int month, int scope, int kind)
{
    WaitCursor wait(CursorKind::SQLWait);
    // The identifying texts of the row are copied out first, so the detail window works from them
    // and not from Query1's current row.
    const CwoDrill::Row row{Query1->FieldByName(QStringLiteral("cust"))->AsString(),
                            Query1->FieldByName(QStringLiteral("flag6"))->AsString(),
                            Query1->FieldByName(QStringLiteral("cstyle"))->AsString()};
    OpenCwoDetail(CwoDrill::opening(plant(), ui->SpinEdit1->Value(), month, scope, kind, row));
}

void Tfrmnewcap_style::cxView1DblClick()
{
    const int col = ui->cxView1->currentColumn();
    // A double click outside the columns gives -1 and is ignored, and so is one on a column that
    // belongs to no month.
    if (col < 0)
        return;
    if (const auto mk = CwoDrill::monthKindOf(ui->cxView1->column(col).fieldName()))
        drillCell(summaryMode(), mk->first, mk->second);
}

void Tfrmnewcap_style::Weekview1Click()
{
    const int col = ui->cxView1->currentColumn();
    if (!Query1->Active() || Query1->IsEmpty()) {
        FormNote(this, QStringLiteral("Week view needs a style row: the list is empty."));
        return;
    }
    // Any column of a month's group will do here, T3 columns included, while the level-off command
    // asks for the delivery column.
    const int m = col < 0 ? 0 : monthOfField(ui->cxView1->column(col).fieldName());
    if (m == 0) {
        FormNote(this, QStringLiteral("Week view works on one month: click a cell of that month first."));
        return;
    }
    Field* seq1 = Query1->FieldByName(QStringLiteral("seq1"));
    // A style row is known by seq1 equal to 4; a null counts as another kind of row. The checks
    // run from list to month to row, so the user is told of the first thing missing.
    if (seq1->IsNull() || seq1->AsInteger() != 4) {
        FormNote(this, QStringLiteral("Week view shows a style row; \"")
                           + Query1->FieldByName(QStringLiteral("cstyle"))->AsString().trimmed()
                           + QStringLiteral("\" is not one."));
        return;
    }
    databyweek(Query1->FieldByName(QStringLiteral("seq"))->AsInteger(), m);
}

void Tfrmnewcap_style::applySetUp(const PlantYearSetUp& s)
{
    // Sets plant and year from the dialog's choice; no load is called here.
    SetComboText(*ui->ComboBox1, s.plant);
    ui->SpinEdit1->setValue2(s.year);
}

ScopeTree::Scope StyleViewScope()
{
    // Lets code outside the form use its tree selection. With the form closed the caller gets a
    // default scope, so the form is not touched.
    if (!frmnewcap_style.isOpen())
        return {};
    return ScopeTree::scopeOf(*frmnewcap_style->ui->TreeView1);
}
