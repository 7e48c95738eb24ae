/*
 * Lists machine rows in an editable grid and writes each one back as it is posted. The filter
 * boxes build the conditions of a select, and every change of their text closes and reopens Query1
 * with it. A post passes through BeforePost, which notes whether the row is new, and AfterPost,
 * which hands it to mcpool::saveMcRow; a delete runs its own statement and then drops the local
 * row. Query2 is shared by numbering, filter lists and deletes, so its result must be used up
 * before the next step. Buttons in the grid cells open the image, brand, type and location forms
 * for the current machine.
 */
#include "ie/mcpool/Tfrmallmc.h"
#include "ui_Tfrmallmc.h"

#include "ie/mcpool/Tfrmmbrand.h"
#include "ie/mcpool/Tfrmmcimg.h"
#include "ie/mcpool/Tfrmmcloc.h"
#include "ie/mcpool/Tfrmmtype.h"
#include "ie/mcpool/mcpool_sql.h"
#include "ie/mcpool/mcpoolwrite.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>

FormVar<Tfrmallmc> frmallmc;

namespace {
const QColor kPaleYellow(239, 243, 184);
}

Tfrmallmc::Tfrmallmc(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmallmc)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1", mcpool_sql::sql("pool"));
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4", mcpool_sql::sql("ratioLines"));
    Query5 = FormKit::dataSet(this, "Query5");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query4);
    Query1->LogChanges = true;
    // Orders the rows locally by type code, then type, then machine ID, independent of the order
    // in which the statement returns them.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("mtyp1;mtyp;mid"));
    Query1->setIndexName(QStringLiteral("idx1"));
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("KB")});
    // Adding items to an empty combo box selects the first one, here SL, so the choice is taken
    // back. An empty text means no plant condition in filterPart. The change signals are connected
    // further down, so this step runs no query.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(QString());
    // Text typed into the type and location boxes filters the grid but is not added to their lists
    // when Enter is pressed.
    ui->ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ui->ComboBox3->setInsertPolicy(QComboBox::NoInsert);

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setAlwaysShowEditor(true);
    g->beginUpdate();
    // Gives a column an edit button that calls a member slot. The slot is captured by value
    // because the column keeps the handler after this constructor has returned; guarded wraps the
    // call as it does for the other events of the form.
    auto button = [this](GridColumn& c, void (Tfrmallmc::*slot)()) {
        c.setEditButton(true);
        c.OnEditButtonClick = [this, slot](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { (this->*slot)(); });
        };
    };
    button(g->addColumn(QStringLiteral("mid"), QStringLiteral("Mc ID"), 90), &Tfrmallmc::DBGridEh1Columns0EditButtonClick);
    button(g->addColumn(QStringLiteral("mname"), QStringLiteral("Brand/Model"), 130), &Tfrmallmc::DBGridEh1Columns1EditButtonClick);
    // The four type columns show parts of one type, so they share the handler that opens the type
    // master.
    button(g->addColumn(QStringLiteral("mtyp1"), QStringLiteral("Mc Type|Code"), 70), &Tfrmallmc::DBGridEh1Columns2EditButtonClick);
    button(g->addColumn(QStringLiteral("mtyp2"), QStringLiteral("Mc Type|Description|English"), 110), &Tfrmallmc::DBGridEh1Columns2EditButtonClick);
    button(g->addColumn(QStringLiteral("mtyp"), QStringLiteral("Mc Type|Description|Chinese"), 90), &Tfrmallmc::DBGridEh1Columns2EditButtonClick);
    button(g->addColumn(QStringLiteral("mtyp3"), QStringLiteral("Mc Type|Description|Thai"), 90), &Tfrmallmc::DBGridEh1Columns2EditButtonClick);
    g->addColumn(QStringLiteral("vndr"), QStringLiteral("Supplier"), 90);
    g->addColumn(QStringLiteral("bdt"), QStringLiteral("Arrived Date"), 85);
    g->addColumn(QStringLiteral("uyear"), QStringLiteral("Used Year"), 60).setDisplayFormat(QStringLiteral("#0.0"));
    GridColumn& fty = g->addColumn(QStringLiteral("tplant"), QStringLiteral("Factory"), 50);
    fty.setReadOnly(true);
    fty.setColor(kPaleYellow);
    GridColumn& loc = g->addColumn(QStringLiteral("mstt"), QStringLiteral("Location"), 110);
    loc.setPickList({QStringLiteral("Standby Room"), QStringLiteral("On Repairing")});
    loc.setColor(kPaleYellow);
    button(loc, &Tfrmallmc::DBGridEh1Columns3EditButtonClick);
    g->addColumn(QStringLiteral("buyer"), QStringLiteral("Buyer"), 70);
    g->addColumn(QStringLiteral("msta"), QStringLiteral("Status"), 40).setVisible(false);
    g->addColumn(QStringLiteral("mgrp"), QStringLiteral("Group"), 45).setPickList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    g->addColumn(QStringLiteral("marks"), QStringLiteral("Remarks"), 200);
    g->addColumn(QStringLiteral("res"), QStringLiteral("Reserve to"), 60).setVisible(false);
    g->addColumn(QStringLiteral("tra"), QStringLiteral("Transfer to"), 60).setVisible(false);
    g->endUpdate();

    // Runs for each new row. The factory column is read-only in the grid, so the plant box decides
    // the plant of a new machine; with SL in the box the row starts with tplant SL, with an empty
    // box it gets an empty text.
    Query1->OnNewRecord = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("seq"))->setAsInteger(mcpool::nextSeq(*Query2, mcpool_sql::sql("poolMaxSeq")));
        q.FieldByName(QStringLiteral("tplant"))->setAsString(ui->ComboBox1->currentText());
    };
    // The state has to be read here, because after the post the row is no longer in Insert and
    // savePosted could not tell a new machine from a changed one.
    Query1->BeforePost = [this](ClientDataSet& q) { wasInsert_ = q.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet&) { savePosted(); };
    // The handler belongs to the field, not to the dataset, so it is attached again at each open
    // to the bdt field present then.
    Query1->AfterOpen = [this](ClientDataSet&) {
        Query1->FieldByName(QStringLiteral("bdt"))->OnChange = [this](Field&) { querychange(); };
    };

    // Typing and picking both change the edit text, so each refilters at once. The flag filling_
    // blocks this while fillList rebuilds a list, which would otherwise reopen Query1 for changes
    // the user did not make.
    for (QComboBox* c : {static_cast<QComboBox*>(ui->ComboBox1), static_cast<QComboBox*>(ui->ComboBox2), ui->ComboBox3})
        connect(c, &QComboBox::editTextChanged, this, [this] {
            if (!filling_)
                guarded(this, [&] { ComboBox1Change(); });
        });
    connect(ui->Edit1, &QLineEdit::textChanged, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    // The lists of these two boxes are loaded when the box gets the focus, through eventFilter, so
    // they show the values stored at that time.
    ui->ComboBox2->installEventFilter(this);
    ui->ComboBox3->installEventFilter(this);

    // The action is added to the form itself, so Alt+S works while this window is active, without
    // a visible menu or button.
    ShowRes1 = new QAction(QStringLiteral("Show Res"), this);
    ShowRes1->setObjectName(QStringLiteral("ShowRes1"));
    ShowRes1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    ShowRes1->setShortcutContext(Qt::WindowShortcut);
    addAction(ShowRes1);
    connect(ShowRes1, &QAction::triggered, this, [this] { guarded(this, [&] { ShowRes1Click(); }); });

    buildReports();
    connectClicks(this, {
        {ui->BitBtn1, &Tfrmallmc::BitBtn1Click},
        {ui->BitBtn2, &Tfrmallmc::BitBtn2Click},
        {ui->BitBtn3, &Tfrmallmc::BitBtn3Click},
        {ui->BitBtn4, &Tfrmallmc::BitBtn4Click},
        {ui->BitBtn5, &Tfrmallmc::BitBtn5Click},
        {ui->BitBtn6, &Tfrmallmc::BitBtn6Click},
    });
    connect(ui->BitBtn7, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmallmc::~Tfrmallmc() { delete ui; }

void Tfrmallmc::FormShow()
{
    // The right to edit: without r46 the grid is read-only and the writers are off.
    const bool right = mcpool::poolRight();
    ui->DBGridEh1->setReadOnly(!right);
    ui->BitBtn1->setEnabled(right);
    ui->BitBtn2->setEnabled(right);
    ui->BitBtn3->setEnabled(right);
}

bool Tfrmallmc::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == ui->ComboBox2)
            guarded(this, [&] { ComboBox2Enter(); });
        else if (o == ui->ComboBox3)
            guarded(this, [&] { ComboBox3Enter(); });
    }
    // The event goes on to the base class after the list is filled, so the box still takes the
    // focus in the normal way.
    return TForm::eventFilter(o, e);
}

QString Tfrmallmc::typeFilterValue(const QString& text)
{
    // A text of "AB  CD" has its double blank at index 2 and gives "AB". A text without a double
    // blank, such as "AB", gives an empty string and not the text itself.
    const int at = text.indexOf(QStringLiteral("  "));
    return at < 0 ? QString() : text.left(at);
}

// " and tplant=:x1 ..." of the filter boxes, their values bound.
QString Tfrmallmc::filterPart(QVariantList& values, bool withMid)
{
    // The criteria object supplies both the condition text and the values, so the two stay in
    // step. With withMid the type comes before the plant and the machine ID may take part; without
    // it the plant comes first and the ID box is ignored. For plant SL, location "On Repairing"
    // and the other boxes empty, the result is two conditions, plant then location, with two
    // values in that order.
    SqlCriteria c;
    const QString type = ui->ComboBox2->currentText();
    const QString plant = ui->ComboBox1->currentText();
    const QString loc = ui->ComboBox3->currentText();
    if (withMid) {
        if (!type.isEmpty())
            c.add(QStringLiteral("mtyp="), typeFilterValue(type));
        if (!plant.isEmpty())
            c.add(QStringLiteral("tplant="), plant);
    } else {
        if (!plant.isEmpty())
            c.add(QStringLiteral("tplant="), plant);
        if (!type.isEmpty())
            c.add(QStringLiteral("mtyp="), typeFilterValue(type));
    }
    if (!loc.isEmpty())
        c.add(QStringLiteral("mstt="), loc);
    if (withMid && !ui->Edit1->text().isEmpty())
        c.add(QStringLiteral("mid="), ui->Edit1->text());
    values = c.values();
    return c.text();
}

void Tfrmallmc::ComboBox1Change()
{
    // The old result and its parameters go first, because the number of values changes with the
    // boxes filled in. The brand form also calls this method to reload the grid after it has
    // changed a machine.
    Query1->Close();
    Query1->params().Clear();
    QVariantList values;
    const QString where = filterPart(values, true);
    Query1->OpenWith(mcpool_sql::sql("poolFiltered").arg(where), values);
}

// Fills a filter list from a statement, keeping the box's text.
static void fillList(QComboBox* box, ClientDataSet& q, const QString& sql, bool& filling)
{
    filling = true;
    // The destructor resets the flag on every way out, also when the statement throws; a flag left
    // set would stop the boxes from filtering.
    struct Done { bool& f; ~Done() { f = false; } } done{filling};
    const QString keep = box->currentText();
    box->clear();
    q.OpenWith(sql);
    for (q.First(); !q.Eof(); q.Next()) {
        box->addItem(q.Fields(0)->AsString());
        QApplication::processEvents();
    }
    q.Close();
    // The first item added to the cleared box became its selection. Index -1 removes that and
    // empties the edit text, so the kept text must be restored after it. The flag is still set
    // here, so neither step refilters the grid.
    box->setCurrentIndex(-1);
    box->setEditText(keep);
}

void Tfrmallmc::ComboBox2Enter()
{
    fillList(ui->ComboBox2, *Query2, mcpool_sql::sql("typeList"), filling_);
}

void Tfrmallmc::ComboBox3Enter()
{
    fillList(ui->ComboBox3, *Query2, mcpool_sql::sql("locationList"), filling_);
}

void Tfrmallmc::BitBtn1Click()
{
    if (!Query1->Active())
        return;
    // The new row gets its number and plant from OnNewRecord; nothing is written to the database
    // until it is posted.
    FormKit::appendRow(*ui->DBGridEh1, *Query1, 0);
}

void Tfrmallmc::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    if (MessageBox(QStringLiteral("Want to delete this Mc?"), QStringLiteral("Confirmation"),
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // A row still in Insert was never posted, so there is nothing to delete in the database and
    // cancelling it is enough.
    if (Query1->State() == DataSetState::Insert) {
        Query1->Cancel();
        return;
    }
    // The database row goes first, found by its seq. If the statement throws, the local row is not
    // dropped and the grid still shows the machine.
    Query2->ExecuteWith(mcpool_sql::sql("poolDelete"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    DropLocalRow(*Query1);
}

void Tfrmallmc::BitBtn3Click()
{
    // Posting is what saves: it sets off BeforePost and AfterPost, and the latter writes the
    // machine.
    FormKit::postRow(*Query1);
}

void Tfrmallmc::ShowRes1Click()
{
    GridColumn& c = ui->DBGridEh1->column(10);
    c.setVisible(!c.visible());
}

double Tfrmallmc::usedYears(const QDate& arrived, const QDate& today)
{
    if (!arrived.isValid())
        return 0;
    // Arrived in October 2020 and seen in April 2023 gives 3 + (4 - 10) / 12.0 = 2.5. The divisor
    // must be a floating-point number, since integer division would turn the -6 / 12 into 0 and
    // give 3.
    return (today.year() - arrived.year()) + (today.month() - arrived.month()) / 12.0;
}

void Tfrmallmc::querychange()
{
    // Called from the change event of bdt, so the years go into the same row while it is being
    // edited. An empty or invalid date sets them to 0.
    Field* bdt = Query1->FieldByName(QStringLiteral("bdt"));
    Query1->FieldByName(QStringLiteral("uyear"))->setAsFloat(usedYears(bdt->AsDate(), QDate::currentDate()));
}

void Tfrmallmc::savePosted()
{
    // Query2 and Query3 are lent as working datasets, so the cursor of the grid's own dataset is
    // not used for the look-ups and writes.
    mcpool::saveMcRow(mcpool::machineWrite(), *Query1, wasInsert_, mcpool_sql::sql("poolMaxSeq"), *Query2, *Query3,
                      QStringLiteral("Machine"));
}

void Tfrmallmc::DBGridEh1Columns0EditButtonClick()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Maximized;
    const QString img = Query1->FieldByName(QStringLiteral("img"))->AsString();
    // The mode "mcpool" makes a picture loaded in the image form go into the img field of this
    // grid's current machine.
    OpenForm(frmmcimg, o, [&](Tfrmmcimg& f) {
        f.setMode(QStringLiteral("mcpool"));
        if (!img.isEmpty())
            f.navigate(img);
    });
}

void Tfrmallmc::DBGridEh1Columns1EditButtonClick()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    const QString plant = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
    const QString name = Query1->FieldByName(QStringLiteral("mname"))->AsString();
    // Replaces the brand form's rows by those of this machine's plant and looks for its model. The
    // result of Locate is not tested, so the form opens also when the model is not in the list.
    OpenForm(frmmbrand, o, [&](Tfrmmbrand& f) {
        f.Query1->Close();
        f.Query1->params().Clear();
        f.Query1->OpenWith(mcpool_sql::sql("brands"), {plant});
        f.Query1->Locate(QStringLiteral("mbrand"), name, LocateOptions{false, true});
    });
}

void Tfrmallmc::DBGridEh1Columns2EditButtonClick()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    const QString plant = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
    const QString code = Query1->FieldByName(QStringLiteral("mtyp1"))->AsString();
    // Works like the brand button, but finds the type by its code in mtyp1, whichever of the four
    // type columns was clicked.
    OpenForm(frmmtype, o, [&](Tfrmmtype& f) {
        f.Query1->Close();
        f.Query1->params().Clear();
        f.Query1->OpenWith(mcpool_sql::sql("types"), {plant});
        f.Query1->Locate(QStringLiteral("mtyp1"), code, LocateOptions{false, true});
    });
}

void Tfrmallmc::DBGridEh1Columns3EditButtonClick()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // The location form receives this whole form, not single values, and takes its presets from
    // it.
    OpenForm(frmmcloc, o, [this](Tfrmmcloc& f) { f.presetFrom(*this); });
}
