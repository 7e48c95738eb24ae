/*
 * Runs the waiting list for creating QNs: one dataset, tblsop, feeds both the banded view and the
 * data grid beneath it. FormShow opens the list, the project box and plant box narrow it, and the
 * print takes those same two values. Posting a row goes through tblsopAfterPost, which applies the
 * change or falls back to a keyed update. The menu's imports hand their work to OrderImport; they
 * share busy_, so one import cannot start inside another while events are being processed.
 */
#include "board/intake/TfrmRWO.h"
#include "ui_TfrmRWO.h"

#include "app/usagelog/usagelog.h"
#include "board/intake/Tfrmclrlegend.h"
#include "board/intake/intake_sql.h"
#include "board/intake/intakeprints.h"
#include "board/intake/orderimport.h"
#include "board/intake/waitinglist.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"
#include "platform/xlsx/datasetexport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

FormVar<TfrmRWO> frmRWO;

// The order of steps matters here: the datasets must exist before the grids and coveredGrid use
// them, and the menu actions must exist before the wire table names them.
TfrmRWO::TfrmRWO(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::TfrmRWO)
{
    ui->setupUi(this);
    // Hidden, but still in use: FormShow fills this box with the lines, and tblsopAfterPost takes
    // its current text for a marked row that has no line.
    ui->ComboBox1->setVisible(false);
    ui->SpeedButton5->setVisible(false);
    ui->SpeedButton1->setVisible(false);
    ui->Label4->setVisible(false);
    ui->BitBtn2->setVisible(false);
    // Filled before currentTextChanged is connected further down. Adding the items changes the
    // current text, and the filter run by that signal needs tblsop, which is still null at this
    // point.
    ui->ComboBox2->addItems({QStringLiteral("SL"), QStringLiteral("CL"), QStringLiteral("ALL")});
    ui->ComboBox2->setCurrentText(QStringLiteral("ALL"));

    tblsop = FormKit::dataSet(this, "tblsop");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", tblsop);
    // Keeps posted edits as pending changes, which is what the AfterPost handler below has to
    // apply.
    tblsop->LogChanges = true;
    tblsop->AfterPost = [this](ClientDataSet& d) { tblsopAfterPost(d); };
    ui->cxGrid1DBTableView1->setDataSource(DataSource1);
    WaitingList::addColumns(*ui->cxGrid1DBTableView1, false);
    // Titles other than stat do nothing in this view; the sort order is switched from the titles
    // of the covered grid instead.
    ui->cxGrid1DBTableView1->OnTitleClick = [this](DataGrid&, GridColumn& c) {
        if (c.fieldName() == QLatin1String("stat"))
            guarded(this, [&] { cxGrid1DBTableView1Column2HeaderClick(); });
    };

    // Must follow the creation of tblsop and DataSource1, since it dereferences the one and binds
    // the grid to the other.
    coveredGrid();
    ui->Label4->setToolTip(QStringLiteral("Red Color - Not Scheduled with WOc & RWO # or Delivery Date in 30 Days\n"
                                          "Purple Color - Delivery Date in 60 Days\nGreen Color - Delivery Date in 90 Days"));
    ui->Label4->installEventFilter(this);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Makes one menu entry with an object name. The wire table below uses the same names, so a
    // rename has to be made in both places. An entry with shown set to false keeps its action and
    // handler but does not appear in the menu.
    auto item = [&](const char* name, const QString& text, bool shown) {
        QAction* a = PopupMenu1->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setVisible(shown);
        return a;
    };
    CompleteProject1 = item("CompleteProject1", QStringLiteral("Complete Project"), true);
    GetdatafromRWO1 = item("GetdatafromRWO1", QStringLiteral("Get data from CWO"), true);
    GetdatafromRWOII1 = item("GetdatafromRWOII1", QStringLiteral("Get data from RWO II"), false);
    N1 = item("N1", QStringLiteral("Access RWO Data within 2 days"), false);
    N2 = item("N2", QStringLiteral("取最近兩天的輪制單二部資料"), false);
    GetdataforPPWS1 = item("GetdataforPPWS1", QStringLiteral("Get data for Sample of PPWS"), false);
    GetDatafromERP1 = item("GetDatafromERP1", QStringLiteral("Get Data from ERP (Color Name, Style Cat, Unit Price, HS Code)"),
                           false);
    // The hidden entry is reached by its key in the list and the top panel.
    auto* erpKey = new QAction(this);
    // A second action carries the shortcut because Qt does not fire the shortcut of an invisible
    // action; its trigger is passed on to the hidden entry. The context limits the key to this
    // form and its child widgets, so other windows of the application do not react to it.
    erpKey->setObjectName(QStringLiteral("GetDatafromERP1Key"));
    erpKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F8));
    erpKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(erpKey);
    connect(erpKey, &QAction::triggered, GetDatafromERP1, &QAction::trigger);
    // The point in the signal is relative to the widget that was clicked, so each connection
    // captures its own w to turn it into a screen position.
    for (QWidget* w : {static_cast<QWidget*>(ui->cxGrid1DBTableView1), ui->Panel1}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& p) { PopupMenu1->popup(w->mapToGlobal(p)); });
    }
    FormKit::wire(this, {{"SpeedButton5", &TfrmRWO::SpeedButton5Click},
                         {"SpeedButton2", &TfrmRWO::SpeedButton2Click},
                         {"BitBtn1", &TfrmRWO::BitBtn1Click},
                         {"BitBtn2", &TfrmRWO::BitBtn2Click},
                         {"SpeedButton1", &TfrmRWO::SpeedButton1Click},
                         {"CompleteProject1", &TfrmRWO::CompleteProject1Click},
                         {"GetdatafromRWO1", &TfrmRWO::GetdatafromRWO1Click},
                         {"GetdatafromRWOII1", &TfrmRWO::GetdatafromRWOII1Click},
                         {"N1", &TfrmRWO::N1Click},
                         {"N2", &TfrmRWO::N2Click},
                         {"GetdataforPPWS1", &TfrmRWO::GetdataforPPWS1Click},
                         {"GetDatafromERP1", &TfrmRWO::GetDatafromERP1Click}});
    FormKit::wireClose(this, "BitBtn3");
    // Return in the project box and a new choice in the plant box both run the filter, so it works
    // although SpeedButton5 itself is hidden. The guarded call keeps the handler's errors out of
    // Qt's signal dispatch.
    connect(ui->Edit3, &QLineEdit::returnPressed, this, [this] { guarded(this, [&] { SpeedButton5Click(); }); });
    connect(ui->ComboBox2, &QComboBox::currentTextChanged, this, [this] { guarded(this, [&] { SpeedButton5Click(); }); });
    UsageLog::attachEndOnly(this);
}

TfrmRWO::~TfrmRWO() { delete ui; }

// Clears and refills everything it touches, so showing the form again starts from a fresh list and
// an empty project box.
void TfrmRWO::FormShow()
{
    guarded(this, [&] {
        ui->ComboBox1->clear();
        ClientDataSet q;
        q.OpenWith(intake_sql::sql("lines"));
        for (q.First(); !q.Eof(); q.Next())
            ui->ComboBox1->addItem(q.Fields(0)->AsString());
        ui->Edit3->clear();
        // Runs before tblsop is opened, so the rows loaded below already reflect whatever this
        // statement changed.
        q.ExecuteWith(intake_sql::sql("iqtySop"));
        tblsop->Close();
        tblsop->params().Clear();
        // The parameter list was cleared just above, so flag1 has to be created again before Open
        // binds it to the command.
        tblsop->params().CreateParam(FieldType::String, QStringLiteral("flag1")).setValue(QStringLiteral("0"));
        tblsop->CommandText = intake_sql::sql("openSop");
        // The default order: plant, then customer, then delivery date. The covered grid's title
        // click sets this same text again when it leaves the crdt order, so keep the two alike.
        tblsop->setIndexFieldNames(QStringLiteral("tplant;customer;ddt;j_no;ordline;acol"));
        tblsop->Open();
    });
}

void TfrmRWO::SpeedButton5Click()
{
    // ALL is a choice of the box and not a plant, so it is passed on as an empty string; SL or CL
    // goes through unchanged. SpeedButton2Click translates it the same way, which keeps the print
    // in step with the list.
    const QString plant = ui->ComboBox2->currentText().trimmed();
    WaitingList::filter(*tblsop, ui->Edit3->text().trimmed(), plant == QLatin1String("ALL") ? QString() : plant);
}

void TfrmRWO::SpeedButton2Click()
{
    WaitCursor wait;
    if (!tblsop->Active())
        return;
    // A current row without j_no counts as an empty list, so the message appears instead of a
    // preview.
    if (tblsop->IsEmpty() || tblsop->FieldByName(QStringLiteral("j_no"))->AsString().isEmpty()) {
        ShowMessage(QStringLiteral("No any outstanding record!"));
        return;
    }
    const QString plant = ui->ComboBox2->currentText().trimmed();
    IntakePrints::previewWaitingList(this, *tblsop, ui->Edit3->text().trimmed(),
                                     plant == QLatin1String("ALL") ? QString() : plant);
}

void TfrmRWO::BitBtn1Click()
{
    ExportDataGrid(this, ui->cxGrid1DBTableView1, QString(), QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("xlsx"));
}

// Work orders copied from the RWO database that have no CWO yet, to a workbook.
void TfrmRWO::BitBtn2Click()
{
    WaitCursor wait;
    ClientDataSet q;
    q.OpenWith(intake_sql::sql("woWithoutRwo"));
    // Stops silently when there is nothing to export; a first row whose seventh column (index 6)
    // is null counts as nothing too. This comes before the file dialog, so no name is asked for in
    // vain.
    if (q.IsEmpty() || q.Fields(6)->IsNull())
        return;
    const QString file = SaveFileDialog(this, QString(), QStringLiteral("*.xlsx|*.xlsx"), QString(), QStringLiteral("xlsx"));
    if (file.isEmpty())
        return;
    // The export reports failure through its return value and this text; throwing it as a
    // DataError hands it to the same error handling as a failed query.
    QString error;
    if (!ExportDataSetToXlsx(&q, file, {}, &error))
        throw DataError(error);
}

// The marks of the waiting list: selection, line, dates; keyed by the whole
// order line.
const WriteDescription& sopSelectionWrite()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers. The five key columns pick the row; sel, pline, fdt and exfty are the
    // values written, with exfty as a stamp where fdt is a plain date.
    static const WriteDescription d = [] {
        WriteDescription base(QStringLiteral("tbl_sop"));
        base.key(QStringLiteral("j_no"), WriteType::Text)
            .key(QStringLiteral("ordline"), WriteType::Integer)
            .key(QStringLiteral("j2_job"), WriteType::Text)
            .key(QStringLiteral("acol"), WriteType::Text)
            .key(QStringLiteral("rwo"), WriteType::Text)
            .flag(QStringLiteral("sel"))
            .text(QStringLiteral("pline"))
            .date(QStringLiteral("fdt"))
            .column(QStringLiteral("exfty"), WriteType::Stamp);
        return base.shaped(QString(), QString(), intake_sql::sql("saveSel"));
    }();
    return d;
}

void TfrmRWO::SpeedButton1Click()
{
    WaitCursor wait;
    FormKit::postRow(*tblsop);
}

// A posted row: its changes applied; only when that fails is the row written
// by its key, a marked row without a line taking the line box's.
void TfrmRWO::tblsopAfterPost(ClientDataSet& ds)
{
    RowSave save(sopSelectionWrite());
    save.data = &ds;
    // Works on the map of values for the write and not on the dataset. With sel 1 and an empty
    // pline the row gets the text of ComboBox1; with sel 0 an empty pline stays empty, and a line
    // already present is kept in either case.
    save.complete = [this](QVariantMap& row) {
        if (row.value(QStringLiteral("pline")).toString().isEmpty() && row.value(QStringLiteral("sel")).toInt() != 0)
            row.insert(QStringLiteral("pline"), ui->ComboBox1->currentText());
    };
    save.saveAfterApply(SaveMode::UpdateOnly);
}

void TfrmRWO::CompleteProject1Click()
{
    WaitingList::completeProject(this, *tblsop, false);
}

// Imports the one project typed in Edit3. The source travels as an int and is cast back to
// RwoSource, so callers must pass a value of that enum.
void TfrmRWO::importOne(int source, bool placeholders)
{
    if (busy_)
        return;
    const QString project = ui->Edit3->text().trimmed();
    if (project.isEmpty()) {
        ShowMessage(QStringLiteral("Pls input a project #!"));
        return;
    }
    WaitCursor wait;
    busy_ = true;
    // Resets busy_ when the function is left, also by an exception from the import; without it one
    // failed import would block all later ones until the form is rebuilt. The flag is needed
    // because processEvents lets the user click the menu again while the import is still running.
    struct Done { bool& b; ~Done() { b = false; } } done{busy_};
    OrderImport::importProject(project, RwoSource(source), placeholders, [] { QApplication::processEvents(); });
    ShowMessage(QStringLiteral("OK!"));
}

// Imports the projects amended in the last two days one after another: run on 10 March, it asks
// for 8 March to 10 March. An exception from one project ends the loop, leaving the later ones
// unimported and the OK message unshown.
void TfrmRWO::importAmended(int source)
{
    if (busy_)
        return;
    WaitCursor wait;
    busy_ = true;
    struct Done { bool& b; ~Done() { b = false; } } done{busy_};
    const QDate today = QDate::currentDate();
    for (const QString& project : OrderImport::amendedProjects(RwoSource(source), today.addDays(-2), today)) {
        OrderImport::importProject(project, RwoSource(source), true, [] { QApplication::processEvents(); });
        QApplication::processEvents();
    }
    ShowMessage(QStringLiteral("OK!"));
}

// Of the five import entries this is the one that passes false for placeholders; the other two
// single imports pass true here, and importAmended does so itself.
void TfrmRWO::GetdatafromRWO1Click() { importOne(int(RwoSource::Cwo), false); }
void TfrmRWO::GetdatafromRWOII1Click() { importOne(int(RwoSource::RwoII), true); }
void TfrmRWO::GetdataforPPWS1Click() { importOne(int(RwoSource::Ppws), true); }
void TfrmRWO::N1Click() { importAmended(int(RwoSource::Cwo)); }
void TfrmRWO::N2Click() { importAmended(int(RwoSource::RwoII)); }

void TfrmRWO::GetDatafromERP1Click()
{
    if (busy_)
        return;
    WaitCursor wait;
    busy_ = true;
    struct Done { bool& b; ~Done() { b = false; } } done{busy_};
    // The project text may be empty here; unlike importOne, this handler passes it on without
    // asking for a number.
    OrderImport::importErp(ui->Edit3->text().trimmed(), QDate::currentDate(), [] { QApplication::processEvents(); });
    ShowMessage(QStringLiteral("OK!"));
}

// The data grid under the banded view: font colours by delivery date, its
// titles switch the order, the RWO column starts the RWO print program.
void TfrmRWO::coveredGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    WaitingList::addCoveredColumns(*g, *tblsop, QStringLiteral("CWO - Suffix"), this);
    // Colours a row only while the dataset is browsing and the row has both a sopno and a delivery
    // date; otherwise the grid's own colour stays. The values come from the row being painted and
    // not from the dataset's current record, which may be a different one.
    g->OnGetCellParams = [this](DataGrid&, GridColumn&, const GridRow& row, CellParams& p) {
        if (tblsop->State() != DataSetState::Browse || row.AsString(QStringLiteral("sopno")).isEmpty() ||
            row.IsNull(QStringLiteral("ddt")))
            return;
        p.foreground = WaitingList::deliveryColour(row.AsDate(QStringLiteral("ddt")),
                                                   row.AsString(QStringLiteral("cwo")), QDate::currentDate());
    };
    g->OnTitleClick = [this](DataGrid&, GridColumn& c) {
        guarded(this, [&] {
            if (c.fieldName() == QLatin1String("stat")) {
                IntakePrints::openFlagExplanation(QStringLiteral("Flag Explanation - Project Process/工程流程"));
                return;
            }
            // Clicking crdt moves the delivery date ahead of the customer; a click on another
            // title except stat returns to the default order. The plant leads in both. First then
            // brings the top of the new order into view.
            tblsop->setIndexFieldNames(c.fieldName() == QLatin1String("crdt")
                                           ? QStringLiteral("tplant;ddt;customer;j_no;ordline;acol")
                                           : QStringLiteral("tplant;customer;ddt;j_no;ordline;acol"));
            tblsop->First();
        });
    };
}

// Only observes the label: the event goes on to the base class in both cases, so normal handling
// is not cut off.
bool TfrmRWO::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->Label4) {
        if (e->type() == QEvent::Enter) {
            // The legend is built when its variable is empty and shared through that global; its
            // own FormClose asks to be freed on closing, so do not keep another pointer to it.
            if (!frmclrlegend)
                frmclrlegend = new Tfrmclrlegend;
            frmclrlegend->move(mapToGlobal(QPoint(ui->Label4->x() - 100, ui->DBGridEh1->height() - 100)));
            frmclrlegend->Show();
        } else if (e->type() == QEvent::Leave && frmclrlegend) {
            frmclrlegend->Close();
        }
    }
    return TForm::eventFilter(watched, e);
}

// The banded view's stat title opens the work order page, while the same title in the covered grid
// opens the project page.
void TfrmRWO::cxGrid1DBTableView1Column2HeaderClick()
{
    IntakePrints::openFlagExplanation(QStringLiteral("Flag Explanation - WO Process/製單流程"));
}
