/*
 * Loads sales-order lines into a grid, lets the user set the mould cup on them, prints them, and
 * copies RWO details from the order-processing system. A load by order, project or date first asks
 * the application server to refill the lines and then opens tbljobno with the statement that fits
 * the filter, so the server call must come before the read. An edited row is saved from the
 * dataset's AfterPost handler, whichever control posted it. query2 runs the writing statements,
 * while query1 reads the order-processing tables through a SQL translator. The report also takes
 * its rows from tbljobno, so it prints what the last load left there.
 */
#include "board/orderforms/Tfrmsopinfo.h"
#include "ui_Tfrmsopinfo.h"

#include "app/rights/rights.h"
#include "board/orderforms/orderforms.h"
#include "board/orderforms/orderforms_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/tsqlrewrite.h"
#include "platform/data/writedescription.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

FormVar<Tfrmsopinfo> frmsopinfo;

namespace {
// Positions in the constructor's column list, counted from 0 with the hidden Jobref included:
// Customer is 0, Jobno is 4, Mb is 9. Inserting or moving a column there means adjusting these
// numbers, or the rights checks would act on the wrong column.
constexpr int kMbColumn = 9;
constexpr int kJobnoColumn = 4;
}

Tfrmsopinfo::Tfrmsopinfo(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmsopinfo)
{
    ui->setupUi(this);
    // The casts give the elements one common type, which a braced list in a range-for needs.
    for (QWidget* w : {static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->Label2),
                       static_cast<QWidget*>(ui->Label5)})
        w->hide();
    tbljobno = FormKit::dataSet(this, "tbljobno");
    // Keeps posted edits in the change log, so that saveAfterApply has a change to apply when the
    // AfterPost handler runs.
    tbljobno->LogChanges = true;
    query1 = orderforms::quoringDataSet(this, "query1");
    query2 = FormKit::dataSet(this, "query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", tbljobno);
    DataGrid* g = ui->DBGridEh1;
    const std::pair<const char*, const char*> cols[] = {
        {"Customer", "Customer"}, {"Sopno", "SO NO."},   {"Ordno", "Order Line"},           {"J2_job", "Project"},
        {"Jobno", "WO"},          {"Jobref", "製單(QuorinIS)"}, {"Artno", "Style"}, {"Ddt", "Delivery Date"},
        {"Qty", "Qty"},           {"Mb", "Mould Cup"}};
    // Mb is the one column left writable; the others show what the load delivered.
    for (auto [f, t] : cols)
        g->addColumn(QString::fromLatin1(f), QString::fromUtf8(t)).setReadOnly(QLatin1String(f) != QLatin1String("Mb"));
    // Hidden in the grid only: the field stays in the dataset, where the printed list and
    // jobRefWrite still use it.
    g->column(QStringLiteral("Jobref")).setVisible(false);
    g->column(QStringLiteral("Mb")).setCheckBox(true);
    g->setAllowInsert(false);
    g->setAllowAppend(false);
    g->setAllowDelete(false);
    g->setDataSource(DataSource1);
    // The mould cup is editable for users with r9; keys in the WO column need r7.
    g->OnCellClick = [this](DataGrid& grid) {
        if (grid.currentColumn() == kMbColumn)
            grid.column(kMbColumn).setReadOnly(!HasRight(QStringLiteral("r9")));
    };
    // The key comes by reference, so writing the null character into it replaces what was typed.
    g->OnKeyPress = [](DataGrid& grid, QChar& key) {
        if (grid.currentColumn() == kJobnoColumn && !HasRight(QStringLiteral("r7")))
            key = QChar();
    };
    ui->DBNavigator1->setDataSource(DataSource1);
    ui->DBNavigator1->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last});
    // Hooks the save to the post itself, so the save button and a post made by the grid take the
    // same path.
    tbljobno->AfterPost = [this](ClientDataSet& ds) { tbljobnoAfterPost(ds); };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Builds one action around a pointer to a member function. addAction on the form is what makes
    // the shortcut work for an action that is in no menu, and the shortcut context lets it fire
    // while a child control has the focus. An empty key sequence, as for RetrieveRWO1, means no
    // shortcut.
    auto action = [this](const char* name, const QString& text, const QKeySequence& key, void (Tfrmsopinfo::*slot)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, slot] { guarded(this, [this, slot] { (this->*slot)(); }); });
        return a;
    };
    RetrieveRWO1 = action("RetrieveRWO1", QStringLiteral("Retrieve RWO"), {}, &Tfrmsopinfo::RetrieveRWO1Click);
    UpdateProjectNo1 = action("UpdateProjectNo1", QStringLiteral("Update Project No."), QKeySequence(Qt::Key_F3),
                              &Tfrmsopinfo::UpdateProjectNo1Click);
    RemoveRecords1 = action("RemoveRecords1", QStringLiteral("Remove Records"), QKeySequence(Qt::Key_F5),
                            &Tfrmsopinfo::RemoveRecords1Click);
    Refetch1 = action("Refetch1", QStringLiteral("重新取資料"), QKeySequence(Qt::Key_F8), &Tfrmsopinfo::Refetch1Click);
    PopupMenu1->addAction(RetrieveRWO1);   // the other three are reached by their keys only
    // The signal connected next is emitted only under this policy. Its point is in the form's own
    // coordinates, hence the mapping to global ones for the popup.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    connect(ui->Edit3, &QLineEdit::returnPressed, this, [this] { guarded(this, [this] { SpeedButton6Click(); }); });
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui->Edit1), static_cast<QLineEdit*>(ui->Edit2)})
        connect(e, &QLineEdit::returnPressed, this, [this] { guarded(this, [this] { SpeedButton3Click(); }); });
    FormKit::wire(this, {{"SpeedButton6", &Tfrmsopinfo::SpeedButton6Click},
                         {"SpeedButton5", &Tfrmsopinfo::SpeedButton5Click},
                         {"SpeedButton3", &Tfrmsopinfo::SpeedButton3Click},
                         {"SpeedButton1", &Tfrmsopinfo::SpeedButton1Click},
                         {"SpeedButton4", &Tfrmsopinfo::SpeedButton4Click}});
    FormKit::wireClose(this, "SpeedButton2");
}

// The Ui object is not a QObject child of the form, so it has to be deleted by hand; the widgets
// it points to are freed with the form.
Tfrmsopinfo::~Tfrmsopinfo() { delete ui; }

void Tfrmsopinfo::FormClose(CloseAction& action) { action = CloseAction::Free; }

QString Tfrmsopinfo::salesOrderNo() const
{
    const QString t = ui->Edit2->text();
    // Six zeros in front and a cut to the last seven: "123" becomes "000000123" and then
    // "0000123", while "12345678" comes out as "2345678".
    return t.isEmpty() ? QString() : (QStringLiteral("000000") + t).right(7);
}

// GETERPDATA or GETQUORINISDATA, then the lines of the order, else of the
// date the call returned, else every line to be shown.
void Tfrmsopinfo::fetch(const char* method)
{
    const QString order = ui->Edit3->text();
    const QDate date = ui->DateEdit2->Date();
    // The refill has to finish before tbljobno is opened below. An empty date edit is sent as an
    // invalid variant, which the server method treats as no date; when an order is given as well,
    // the order wins there and the date is not used.
    const QVariant back = tbljobno->RemoteServer()->AppServer().call(QString::fromLatin1(method),
                                                                       {order, ui->DateEdit2->isEmpty() ? QVariant() : QVariant(date)});
    // In these statements the zero is the first parameter, whereas those of SpeedButton3Click take
    // it last; the lists are positional, so the two orders must not be mixed.
    const QString zero = QStringLiteral("0");
    if (!order.isEmpty())
        tbljobno->OpenWith(orderforms_sql::sql("jobnoBySo"), {zero, order});
    else if (!ui->DateEdit2->isEmpty())
        tbljobno->OpenWith(orderforms_sql::sql("jobnoByDate"), {zero, back.isValid() ? back.toDate() : date});
    else
        tbljobno->OpenWith(orderforms_sql::sql("jobnoAll0"), {zero});
    tbljobno->setIndexFieldNames(QStringLiteral("customer;sopno;ordno"));
}

void Tfrmsopinfo::SpeedButton6Click() { fetch("GETERPDATA"); }
void Tfrmsopinfo::SpeedButton5Click() { fetch("GETQUORINISDATA"); }

// The filters have a fixed priority: the sales order, then the project, then DateEdit1, and with
// all of them empty every line without a server call.
void Tfrmsopinfo::SpeedButton3Click()
{
    WaitCursor wait;
    const QString project = ui->Edit1->text(), so = salesOrderNo();
    const QString zero = QStringLiteral("0");
    AppServerObject& server = tbljobno->RemoteServer()->AppServer();
    if (!project.isEmpty() || !so.isEmpty()) {
        // The server gets both values even when both are filled in, although the read below then
        // filters by the sales order alone. The project is matched as a prefix: "AB1" is searched
        // as "AB1%".
        server.call(QStringLiteral("getdata1"), {project, so});
        if (!so.isEmpty())
            tbljobno->OpenWith(orderforms_sql::sql("jobnoSo"), {so, zero});
        else
            tbljobno->OpenWith(orderforms_sql::sql("jobnoProject"), {project + QLatin1Char('%'), zero});
    } else if (!ui->DateEdit1->isEmpty()) {
        const QDate d = ui->DateEdit1->Date();
        // One argument selects the date-only branch of geterpdata; with two, the server would read
        // the first as an order number.
        server.call(QStringLiteral("geterpdata"), {d});
        // The statement compares with the ERP's number form of the date: 5 March 2024 is passed as
        // 1240305.
        tbljobno->OpenWith(orderforms_sql::sql("jobnoDtso"), {orderforms::centuryNumber(d), zero});
    } else {
        tbljobno->OpenWith(orderforms_sql::sql("jobnoEvery"));
    }
    tbljobno->setIndexFieldNames(QStringLiteral("customer;sopno;ordno"));
}

// Only gets the pending row posted; the write to the database happens in tbljobnoAfterPost.
void Tfrmsopinfo::SpeedButton1Click() { FormKit::postRow(*tbljobno); }

// The change applied; when that fails the reference and the mould cup are
// written by the line's key (a null reference as empty text, a null cup as 0).
const WriteDescription& jobRefWrite()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const WriteDescription d = [] {
        WriteDescription base(QStringLiteral("tbljobno"));
        base.key(QStringLiteral("sopno"), WriteType::Text)
            .key(QStringLiteral("ordno"), WriteType::Integer)
            .key(QStringLiteral("jobno"), WriteType::Text)
            .text(QStringLiteral("jobref"), QString())
            .flag(QStringLiteral("mb"), 0);
        // toLower changes the whole statement, quoted literals included, so jobnoSave must not
        // depend on upper case inside a literal.
        return base.shaped(QString(), QString(), orderforms_sql::sql("jobnoSave").str().toLower());
    }();
    return d;
}

void Tfrmsopinfo::tbljobnoAfterPost(ClientDataSet& ds)
{
    WaitCursor wait;
    RowSave save(jobRefWrite());
    save.data = &ds;
    save.saveAfterApply(SaveMode::UpdateOnly);
}

// Rewrites the project of a sales order's lines, waiting list and QNs.
void Tfrmsopinfo::UpdateProjectNo1Click()
{
    WaitCursor wait;
    const QString so = salesOrderNo();
    QString project;
    // A cancelled dialog and an empty answer both leave before anything is written.
    if (!InputQuery(QStringLiteral("Amend the project No."), QStringLiteral("Please input a new project no.:"), project) ||
        project.isEmpty())
        return;
    using orderforms_sql::sql;
    // The three statements share one positional parameter list, the new project first and the
    // padded order number second.
    for (const SqlText* t : {&sql("newProject1"), &sql("newProject2"), &sql("newProject3")})
        query2->ExecuteWith(*t, {project, so});
}

void Tfrmsopinfo::RemoveRecords1Click()
{
    WaitCursor wait;
    ShowMessage(QStringLiteral("OK!"));
}

// Deletes the order's QNs, waiting-list lines, lines and material matching and
// fetches the order again.
void Tfrmsopinfo::Refetch1Click()
{
    WaitCursor wait;
    // Taken as typed, without the zero padding of salesOrderNo, because fetch reads the same edit
    // the same way.
    const QString so = ui->Edit3->text();
    using orderforms_sql::sql;
    for (const SqlText* t : {&sql("refetch1"), &sql("refetch2"), &sql("refetch3"), &sql("refetch4")})
        query2->ExecuteWith(*t, {so});
    // Must follow the deletions: it refills and reopens the lines for the order still standing in
    // Edit3.
    SpeedButton5Click();
}

void Tfrmsopinfo::RetrieveRWO1Click()
{
    // Empties the target first, so that a repeated copy does not add to the rows of the previous
    // one.
    query2->ExecuteWith(orderforms_sql::sql("rwoClear"));
    query1->OpenWith(orderforms_sql::sql("rwoRead").arg(linkedServerTable(QStringLiteral("opc_swom")),
                                                        linkedServerTable(QStringLiteral("opc_swod"))));
    // Day zero of the date type used here stands in for a null date; emptyDate in orderforms.cpp
    // counts the same day as empty.
    const QDate zero(1899, 12, 30);
    auto date = [this, &zero](const char* f) {
        const QVariant v = query1->FieldByName(QString::fromLatin1(f))->Value();
        return v.isValid() && !v.isNull() ? v.toDate() : zero;
    };
    auto text = [this](const char* f) { return query1->FieldByName(QString::fromLatin1(f))->AsString(); };
    auto number = [this](const char* f) { return query1->FieldByName(QString::fromLatin1(f))->AsInteger(); };
    for (query1->First(); !query1->Eof(); query1->Next()) {
        const QString style = text("styleno");
        // The twelve values are positional and must keep the order of rwoInsert's parameters. A
        // null style is stored as one blank.
        query2->ExecuteWith(orderforms_sql::sql("rwoInsert"),
                            {text("company"), text("salesorderno"), number("orderline"), text("wororderno"),
                             text("swono"), number("swoid"), text("projectno"), date("productionstartdate"),
                             date("exftydate"), text("colorcode"), number("qty"),
                             query1->FieldByName(QStringLiteral("styleno"))->IsNull() ? QStringLiteral(" ") : style});
        // Handles waiting events after each row so that the window repaints during a long copy;
        // user input is handled at this point too.
        QApplication::processEvents();
    }
    ShowMessage(QStringLiteral("OK!"));
}

void Tfrmsopinfo::buildReport()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report& r = *ppReport1;
    r.Passes = PassSetting::TwoPass;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    // Shares the grid's dataset, so the print follows its current rows and their order by
    // customer, sopno and ordno.
    pipe->setDataSet(tbljobno);
    r.setPipeline(pipe);
    ReportBand* h = r.Header();
    h->Height = 20;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("ERP SOP INFOMATION"), 60, 0, 80, 8);
    t->Font.setPointSize(14);
    t->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Page:"), 160, 2, 12);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 172, 2, 15, 4)->VarType = ReportSystemVariable::PageNo;
    ReportBand* d = r.Detail();
    d->Height = 5;
    const BandColumns cols({{"Customer", 18, {}, false}, {"Sopno", 18, {}, false}, {"Ordno", 10, {}, true},
                            {"J2_job", 26, {}, false}, {"Jobno", 20, {}, false}, {"Jobref", 22, {}, false},
                            {"Artno", 24, {}, false}, {"Qty", 20, "#,0;-#,0", true}, {"Ddt", 24, "yyyy/mm/dd", false}});
    const char* titles[] = {"Customer", "SOP No.", "Line", "Project No.", "Work Order", "QuorinIS Ref.",
                            "Style No.", "Qty", "Delivery Date"};
    ColumnLook look;
    look.pointSize = 8;
    // One index serves the columns and the titles, so both lists need the same length and order;
    // at present each has nine entries.
    for (size_t i = 0; i < cols.size(); ++i) {
        cols.addLabel(h, i, QStringLiteral("ppLabelC%1").arg(i + 1), QString::fromLatin1(titles[i]), 14, look);
        cols.addText(d, i, QStringLiteral("ppDBText%1").arg(i + 1), look);
    }
}

void Tfrmsopinfo::SpeedButton4Click()
{
    WaitCursor wait;
    if (!tbljobno->Active() || tbljobno->IsEmpty())
        return;
    // Built on the first print and reused; the form owns it.
    if (!ppReport1)
        buildReport();
    ppReport1->Print();
}
