/*
 * Runs a capacity simulation whose rows are tied together by one date-time stamp, held in
 * DateTimePicker1. Choosing a factory generates candidate lines under that stamp (Query4); ticked
 * lines become simulation rows (Query5), whose edits are recalculated through simcalc and saved
 * when the row is posted. Query1 is shared by procedures, counts and look-ups, so a result must be
 * read before the next call reuses it. The second page stays shut until BitBtn1Click has set pgi
 * to 1.
 */
#include "masterdata/simfactory/Tfrmsimfactory.h"
#include "ui_Tfrmsimfactory.h"
#include "platform/ui/commandstrip.h"

#include "app/usagelog/usagelog.h"
#include "masterdata/common/mdcommon.h"
#include "masterdata/simfactory/simwrites.h"
#include "masterdata/simfactory/Tfrmsimphase.h"
#include "masterdata/simfactory/Tfrmsimratio.h"
#include "masterdata/simfactory/Tfrmsimversion.h"
#include "masterdata/simfactory/simcalc.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "masterdata/simfactory/simfactory_sql.h"
#include "platform/ui/formkit.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

// The phase and ratio forms reach this form's data sources through this variable and test it
// first, as it can be empty.
FormVar<Tfrmsimfactory> frmsimfactory;

namespace {
// Year boxes run from 2008 through next year.
int simMaxYear() { return QDate::currentDate().year() + 1; }
}

Tfrmsimfactory::Tfrmsimfactory(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmsimfactory)
{
    ui->setupUi(this);
    // Small screens: the criteria row and the option groups wrap.
    FormKit::commandStrip(ui->hl_3);
    FormKit::commandStrip(ui->hl_5);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query4 = new ClientDataSet(this, QStringLiteral("Query4"));
    Query5 = new ClientDataSet(this, QStringLiteral("Query5"));
    Query6 = new ClientDataSet(this, QStringLiteral("Query6"));
    ClientDataSet2 = new ClientDataSet(this, QStringLiteral("ClientDataSet2"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource2 = new DataSource(this, QStringLiteral("DataSource2"));
    DataSource3 = new DataSource(this, QStringLiteral("DataSource3"));
    DataSource1->setDataSet(Query4);
    // DataSource2 feeds DBGridEh2, DBGridEh3 and the phase form, so they work on the same Query5
    // rows and share its current row.
    DataSource2->setDataSet(Query5);
    DataSource3->setDataSet(Query6);

    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("KB")});
    ui->ComboBox3->addItems({QStringLiteral("P"), QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("U")});
    // Query4BeforeEdit refuses every edit while this box is empty, so it starts with a code filled
    // in.
    ui->ComboBox3->setEditText(QStringLiteral("B"));
    for (SpinEdit* s : {ui->SpinEdit1, ui->SpinEdit3}) {
        s->setMinValue(2008);
        s->setMaxValue(simMaxYear());
    }
    // An ISO year has 52 or 53 weeks, so 53 is the highest number these boxes must hold.
    for (SpinEdit* s : {ui->SpinEdit2, ui->SpinEdit4}) {
        s->setMinValue(1);
        s->setMaxValue(53);
    }
    ui->xh1->setItems({QStringLiteral("128 sect hrs"), QStringLiteral("Based on calendar ")}, 2);
    // The code goes by the index, not the text: 0 takes SECT1 and 1 takes SECT2 in
    // Query5RATIO1Change and colours, and BitBtn1Click passes the index on to addSimLine. The
    // order of the items must therefore stay.
    ui->xh1->setItemIndex(1);
    ui->xh2->setItems({QStringLiteral("Based on 9217/6"), QStringLiteral("Based on line profile")}, 2);
    // The same holds here: 0 stands for WF1 and 1 for WF2. ComboBox1Change rewrites the text of
    // item 0 but not its meaning for the code.
    ui->xh2->setItemIndex(0);
    ui->DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));

    DataGrid* g1 = ui->DBGridEh1;
    g1->setDataSource(DataSource1);
    g1->setExistingRowsOnly();
    g1->setShowFooter(true);
    g1->addColumn(QStringLiteral("SEL"), QStringLiteral("Selection"), 55).setCheckBox(true);
    // The footers of SEL and PLINE are plain texts set by footers() from two count queries; the
    // grid does not add them up.
    g1->column(QStringLiteral("SEL")).setFooterType(FooterType::StaticText);
    g1->addColumn(QStringLiteral("TSHOP"), QStringLiteral("Workshop"), 60).setReadOnly(true);
    g1->addColumn(QStringLiteral("PLINE"), QStringLiteral("Line"), 60).setReadOnly(true);
    g1->column(QStringLiteral("PLINE")).setFooterType(FooterType::StaticText);
    g1->addColumn(QStringLiteral("CUST"), QStringLiteral("Customer"), 60).setReadOnly(true);
    g1->addColumn(QStringLiteral("PTYP"), QStringLiteral("Prod Code"), 50).setReadOnly(true);

    DataGrid* g2 = ui->DBGridEh2;
    g2->setDataSource(DataSource2);
    g2->setExistingRowsOnly();
    g2->addColumn(QStringLiteral("PLINE"), QStringLiteral("Line"), 55).setReadOnly(true);
    g2->addColumn(QStringLiteral("ADPT"), QStringLiteral("Adaptability"), 60).setDisplayFormat(QStringLiteral("0.00"));
    g2->column(QStringLiteral("ADPT")).setReadOnly(true);
    g2->addColumn(QStringLiteral("PGRP"), QStringLiteral("Customer"), 60);
    g2->addColumn(QStringLiteral("FLAG6"), QStringLiteral("Prod Code"), 45);
    g2->addColumn(QStringLiteral("YR1"), QStringLiteral("Year"), 45);
    g2->addColumn(QStringLiteral("WK1"), QStringLiteral("Week"), 40);
    g2->addColumn(QStringLiteral("SECT1"), QStringLiteral("Sect Hrs|(128 sect hrs per week)"), 70).setReadOnly(true);
    g2->addColumn(QStringLiteral("SECT2"), QStringLiteral("Sect Hrs|(Calendar)"), 70).setReadOnly(true);
    g2->addColumn(QStringLiteral("WF1"), QStringLiteral("WF|(9217/6)"), 55).setReadOnly(true);
    g2->addColumn(QStringLiteral("WF2"), QStringLiteral("WF|(Line profile)"), 55).setReadOnly(true);

    DataGrid* g3 = ui->DBGridEh3;
    g3->setDataSource(DataSource2);
    g3->setExistingRowsOnly();
    g3->setShowFooter(true);
    g3->beginUpdate();
    // Columns are read-only unless the caller says otherwise. The ones opened for typing are
    // RATIO1, RATIO3, the FLR and TLR phases, PSAH and PEFF, and Query5AfterOpen hooks each of
    // them for recalculation; a newly opened input needs adding there too. The column is returned
    // so that a footer or pick list can be chained on.
    auto col = [&](const char* f, const QString& t, int w, const QString& fmt = QString(), bool ro = true) -> GridColumn& {
        GridColumn& c = g3->addColumn(QLatin1String(f), t, w);
        if (!fmt.isEmpty())
            c.setDisplayFormat(fmt);
        c.setReadOnly(ro);
        return c;
    };
    col("TPLANT", QStringLiteral("Factory"), 45);
    col("TSHOP", QStringLiteral("Workshop"), 50);
    col("PLINE", QStringLiteral("Line"), 55);
    col("PGRP", QStringLiteral("Customer"), 55);
    col("FLAG6", QStringLiteral("Prod Code"), 40);
    col("ADPT", QStringLiteral("Adaptability"), 55, QStringLiteral("0.00"));
    col("REFDT1", QStringLiteral("Reference|Period|From"), 75);
    col("REFDT2", QStringLiteral("Reference|Period|To"), 75);
    col("REFSAH", QStringLiteral("Reference|SHV"), 60, QStringLiteral("0.0000"));
    col("REFLST", QStringLiteral("Reference|Capacity Lost"), 60, QStringLiteral("0.00"));
    col("REFEFF", QStringLiteral("Reference|Eff%"), 55, QStringLiteral("0.00"));
    col("YR1", QStringLiteral("Sim Period|From|Year"), 45);
    col("WK1", QStringLiteral("Sim Period|From|Week"), 40);
    col("YR2", QStringLiteral("Sim Period|To|Year"), 45);
    col("WK2", QStringLiteral("Sim Period|To|Week"), 40);
    col("SECT1", QStringLiteral("Sect Hrs|(128 Sect Hrs per Week)"), 70, QStringLiteral("#0")).setFooterType(FooterType::Sum);
    col("SECT2", QStringLiteral("Sect Hrs|(Calendar)"), 70, QStringLiteral("#0")).setFooterType(FooterType::Sum);
    col("WF1", QStringLiteral("WF|(9217/6)"), 55, QStringLiteral("0.00")).setFooterType(FooterType::Sum);
    col("WF2", QStringLiteral("WF|(Line Profile)"), 55, QStringLiteral("#0")).setFooterType(FooterType::Sum);
    const QStringList phases = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
    const char* names[4] = {"New Style", "Repeated Style", "Small Order", "Big Order"};
    for (int k = 1; k <= 4; ++k) {
        // For k = 3 the titles start with "Learning Curve|Small Order|" and the fields are RATIO3,
        // FLR3 and TLR3.
        const QString band = QStringLiteral("Learning Curve|") + QLatin1String(names[k - 1]) + QLatin1Char('|');
        // RATIO2 and RATIO4 are results of the calculation and stay locked; 1 and 3 are typed. The
        // pointer from toLatin1() is good only until the end of this statement, so it must not be
        // kept.
        col(QStringLiteral("RATIO%1").arg(k).toLatin1().constData(), band + QStringLiteral("Ratio"), 45, QString(), k == 2 || k == 4);
        col(QStringLiteral("FLR%1").arg(k).toLatin1().constData(), band + QStringLiteral("PLC From"), 45, QString(), false).setPickList(phases);
        GridColumn& to = col(QStringLiteral("TLR%1").arg(k).toLatin1().constData(), band + QStringLiteral("PLC To"), 45, QString(), false);
        to.setPickList(phases);
        // The upper phase is hidden, yet its stored value still goes into the calculation as
        // in.tlr.
        to.setVisible(false);
    }
    col("PSAH", QStringLiteral("Default|SHV"), 60, QStringLiteral("0.0000"), false);
    col("PEFF", QStringLiteral("Default|Capacity Utilization"), 60, QStringLiteral("0.00"), false);
    col("LEFF", QStringLiteral("Default|Eff%"), 55, QStringLiteral("0.00"));
    col("CAP", QStringLiteral("Capacity"), 60, QStringLiteral("#0")).setFooterType(FooterType::Sum);
    g3->endUpdate();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    defaultSAH1 = new QAction(QStringLiteral("default SAH"), this);
    defaultSAH1->setObjectName(QStringLiteral("defaultSAH1"));
    defaultSAH1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U));
    defaultSAH1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    defaultSAH1->setVisible(false);
    PopupMenu1->addAction(defaultSAH1);
    // A hidden item answers no short cut by itself: the grid carries it.
    auto* sc = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U), g3);
    sc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(sc, &QShortcut::activated, defaultSAH1, &QAction::trigger);
    g3->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives relative to the widget, while popup needs screen coordinates.
    connect(g3, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu1->popup(ui->DBGridEh3->mapToGlobal(p)); });
    connectClick(this, defaultSAH1, &Tfrmsimfactory::defaultSAH1Click);

    // The dataset handlers are attached before FormShow opens anything. Field handlers cannot be
    // set here, as the fields are looked up in the opened dataset; the AfterOpen handlers do that.
    Query4->AfterOpen = [this](ClientDataSet&) { Query4AfterOpen(); };
    Query4->BeforeEdit = [this](ClientDataSet&) { Query4BeforeEdit(); };
    // Rows keyed by the run stamp are saved bound (a stamp cannot be matched
    // as a literal date).
    Query4->AfterPost = [this](ClientDataSet& q) {
        // The row is saved before the footers are refreshed, because the counts are queried anew
        // by stamp and would otherwise miss this change. Both steps use Query1, one after the
        // other.
        md::saveRow(simfactory::candidateLineWrite(), &q, Query1);
        footers();
    };
    Query5->AfterOpen = [this](ClientDataSet&) { Query5AfterOpen(); };
    Query5->AfterPost = [this](ClientDataSet& q) { md::saveRow(simfactory::simLineWrite(), &q, Query1); };

    // Usage log: the form's line number in the session; no start line is
    // written, the end is stamped at destruction.
    logSeq = UsageLog::attachEndOnly(this);

    // The factory's change event: picked from the list or typed (not text set by code).
    connect(ui->ComboBox1, &QComboBox::textActivated, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    // lineEdit() is null for a box that is not editable; picking from the list is then the one
    // trigger.
    if (QLineEdit* e = ui->ComboBox1->lineEdit())
        connect(e, &QLineEdit::textEdited, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    // currentChanged also fires when code turns the page, which is why the methods that set the
    // index block the signals first.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { guarded(this, [&] { PageControl1Change(); }); });
    connectClicks(this, {
        {ui->SpeedButton1, &Tfrmsimfactory::SpeedButton1Click},
        {ui->SpeedButton2, &Tfrmsimfactory::SpeedButton2Click},
        {ui->SpeedButton3, &Tfrmsimfactory::SpeedButton3Click},
        {ui->BitBtn1, &Tfrmsimfactory::BitBtn1Click},
        {ui->BitBtn2, &Tfrmsimfactory::BitBtn2Click},
        {ui->BitBtn3, &Tfrmsimfactory::BitBtn3Click},
        {ui->BitBtn4, &Tfrmsimfactory::BitBtn4Click},
        {ui->BitBtn5, &Tfrmsimfactory::BitBtn5Click},
        {ui->BitBtn6, &Tfrmsimfactory::BitBtn6Click}
    });
    connect(ui->BitBtn7, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmsimfactory::~Tfrmsimfactory()
{
    // The Ui object is no QObject child of the form, so Qt does not delete it along with the form.
    delete ui;
}

// The picker itself stores the stamp, and each action reads it afresh. Rows are looked up by this
// value, so setting another one makes the following actions work on another run.
QDateTime Tfrmsimfactory::stamp() const { return ui->DateTimePicker1->dateTime(); }
void Tfrmsimfactory::setStamp(const QDateTime& tm) { ui->DateTimePicker1->setDateTime(tm); }

// Sets the defaults of a fresh run each time the form is shown. The stamp must be set before
// ComboBox1Change, which generates and opens the candidate lines under it.
void Tfrmsimfactory::FormShow()
{
    setMaximized();
    guarded(this, [&] {
        const QSignalBlocker b(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(0);
        ui->ComboBox2->clear();
        ui->ComboBox2->addItems(md::readList(*Query1, simfactory_sql::sql("productGroups")));
        const QDate today = QDate::currentDate();
        // The reference period covers the current year up to yesterday: shown on 10 March, it runs
        // from 1 January to 9 March.
        ui->DateEdit1->setDate2(QDate(today.year(), 1, 1));
        ui->DateEdit2->setDate2(today.addDays(-1));
        ui->SpinEdit1->setValue2(today.year());
        ui->SpinEdit2->setValue2(today.weekNumber());
        ui->SpinEdit3->setValue2(today.year());
        ui->SpinEdit4->setValue2(53);
        setStamp(QDateTime::currentDateTime());
        ComboBox1Change();
        // Shuts the second page again until BitBtn1Click has run for the new stamp.
        pgi = QStringLiteral("0");
    });
}

// Adapts the WF labels to the factory and regenerates the candidate lines under the current stamp.
// KB gives 9514/7, and any other text, an empty one included, gives 9217/6. Only titles change;
// the field behind the column remains WF1 in both cases.
void Tfrmsimfactory::ComboBox1Change()
{
    const bool kb = ui->ComboBox1->currentText().trimmed() == QLatin1String("KB");
    const QString wf = kb ? QStringLiteral("Based on 9514/7") : QStringLiteral("Based on 9217/6");
    ui->xh2->setItemText(0, wf);
    ui->xh2->setItemText(1, QStringLiteral("Based on line profile"));
    const QString title = kb ? QStringLiteral("WF|(9514/7)") : QStringLiteral("WF|(9217/6)");
    ui->DBGridEh2->column(QStringLiteral("WF1")).setTitle(title);
    ui->DBGridEh3->column(QStringLiteral("WF1")).setTitle(title);
    {
        const QSignalBlocker b(ui->xh2);
        ui->xh2->setItemIndex(0);
    }
    // The lines are generated first and Query4 is reopened afterwards, so that the grid reads them
    // by the same stamp. Opening Query4 also renews the SEL hook and the footers through
    // Query4AfterOpen.
    Query1->ExecuteWith(simfactory_sql::sql("genTempLines"), {stamp(), ui->ComboBox1->currentText().trimmed()});
    Query4->Close();
    Query4->params().Clear();
    Query4->CommandText = simfactory_sql::sql("tempLines");
    Query4->params().CreateParam(FieldType::DateTime, QStringLiteral("x1")).setAsDateTime(stamp());
    Query4->Open();
}

// Shows the number of selected lines under SEL and of all lines under PLINE, both for the current
// stamp. The first count is copied into sel before Query1 is opened again for the second. An empty
// result or a null counts as 0.
void Tfrmsimfactory::footers()
{
    Query1->OpenWith(simfactory_sql::sql("selectedTempLines"), {stamp()});
    const QString sel = Query1->IsEmpty() || Query1->Fields(0)->IsNull() ? QStringLiteral("0") : Query1->Fields(0)->AsString();
    Query1->OpenWith(simfactory_sql::sql("tempLineCount"), {stamp()});
    const QString all = Query1->IsEmpty() || Query1->Fields(0)->IsNull() ? QStringLiteral("0") : Query1->Fields(0)->AsString();
    Query1->Close();
    ui->DBGridEh1->column(QStringLiteral("SEL")).setFooterValue(sel);
    ui->DBGridEh1->column(QStringLiteral("PLINE")).setFooterValue(all);
}

// Hooks the tick of the freshly opened dataset, so that a change of sel fills or clears the row's
// criteria, then refreshes the counts. Without a sel column the hook is left out.
void Tfrmsimfactory::Query4AfterOpen()
{
    if (Field* f = Query4->FindField(QStringLiteral("sel")))
        f->OnChange = [this](Field&) { QuerySELChange(); };
    footers();
}

// Decides whether a candidate line may be edited. Customer and product code must both be filled
// in, or the edit is dropped without a message. A line already taken for one customer is refused
// while another is chosen: a row with cust A opens under A, but gives the message under B. A row
// with no customer is free to take.
void Tfrmsimfactory::Query4BeforeEdit()
{
    const QString cust = ui->ComboBox2->currentText().trimmed();
    const QString prod = ui->ComboBox3->currentText().trimmed();
    if (cust.isEmpty() || prod.isEmpty())
        throw ClientDataSet::Abort();
    const QString own = Query4->FieldByName(QStringLiteral("cust"))->AsString().trimmed();
    if (!own.isEmpty() && own != cust) {
        ShowMessage(QStringLiteral("Can't select this line!"));
        throw ClientDataSet::Abort();
    }
}

// Counts the weeks of a period with both ends included. Within one year, week 5 to week 8 gives 8
// - 5 + 1 = 4. Across a year end the last week of y1 comes in: week 50 of a 52-week year to week 3
// of the next gives 52 - 50 + 3 + 1 = 6. Uses Query1, so no result of it may still be in use by
// the caller.
int Tfrmsimfactory::weeksOf(int y1, int w1, int y2, int w2)
{
    if (y1 == y2)
        return w2 - w1 + 1;
    Query1->OpenWith(simfactory_sql::sql("lastWeek"), {y1});
    // A year with no last week on record is taken to have 53.
    const int last = Query1->IsEmpty() || Query1->Fields(0)->IsNull() ? 53 : Query1->Fields(0)->AsInteger();
    Query1->Close();
    return last - w1 + w2 + 1;
}

// Copies the criteria now on screen into a ticked line, so later changes to the boxes do not alter
// lines already ticked. Unticking empties the customer again, which is what lets Query4BeforeEdit
// give the line to another one. The fields are only set here; the row is saved when it is posted.
void Tfrmsimfactory::QuerySELChange()
{
    ClientDataSet& q = *Query4;
    if (q.FieldByName(QStringLiteral("sel"))->AsBoolean()) {
        const int y1 = ui->SpinEdit1->Value(), w1 = ui->SpinEdit2->Value();
        const int y2 = ui->SpinEdit3->Value(), w2 = ui->SpinEdit4->Value();
        q.FieldByName(QStringLiteral("cust"))->setAsString(ui->ComboBox2->currentText().trimmed());
        q.FieldByName(QStringLiteral("ptyp"))->setAsString(ui->ComboBox3->currentText().trimmed());
        q.FieldByName(QStringLiteral("yr1"))->setAsInteger(y1);
        q.FieldByName(QStringLiteral("wk1"))->setAsInteger(w1);
        q.FieldByName(QStringLiteral("yr2"))->setAsInteger(y2);
        q.FieldByName(QStringLiteral("wk2"))->setAsInteger(w2);
        q.FieldByName(QStringLiteral("twk"))->setAsInteger(weeksOf(y1, w1, y2, w2));
    } else {
        q.FieldByName(QStringLiteral("cust"))->setAsString(QStringLiteral(""));
        q.FieldByName(QStringLiteral("ptyp"))->setAsString(QStringLiteral(""));
        for (const char* n : {"yr1", "wk1", "yr2", "wk2", "twk"})
            q.FieldByName(QLatin1String(n))->setAsInteger(0);
    }
}

// Turns the ticked candidate lines into simulation rows of this run and shows them.
void Tfrmsimfactory::SpeedButton1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    // A tick still being edited exists only in the dataset. Posting it saves the row through
    // AfterPost, before addSimLines runs with just the stamp, customer and period.
    if (Query4->State() == DataSetState::Edit)
        Query4->Post();
    Query1->ExecuteWith(simfactory_sql::sql("addSimLines"),
                        {stamp(), ui->ComboBox2->currentText().trimmed(), ui->DateEdit1->Date(), ui->DateEdit2->Date()});
    Query5->Close();
    Query5->params().Clear();
    Query5->CommandText = simfactory_sql::sql("simLines");
    Query5->params().CreateParam(FieldType::DateTime, QStringLiteral("x1")).setAsDateTime(stamp());
    Query5->Open();
}

// Deletes by stamp, so the question concerns the whole run and not the current row. Query5 is
// reopened to show the result; the candidate lines in Query4 are not reloaded.
void Tfrmsimfactory::SpeedButton3Click()
{
    if (MessageBox(QStringLiteral("Remove these lines?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    Query1->ExecuteWith(simfactory_sql::sql("deleteSimLines"), {stamp()});
    Query5->Close();
    Query5->params().Clear();
    Query5->CommandText = simfactory_sql::sql("simLines");
    Query5->params().CreateParam(FieldType::DateTime, QStringLiteral("x1")).setAsDateTime(stamp());
    Query5->Open();
}

// Hands the period and the two chosen bases to addSimLine, reloads the rows and moves to the
// second page. The reload comes before the page is turned, so the page appears with the new rows.
void Tfrmsimfactory::BitBtn1Click()
{
    Query1->ExecuteWith(simfactory_sql::sql("addSimLine"),
                        {stamp(), ui->DateEdit1->Date(), ui->DateEdit2->Date(), ui->xh1->ItemIndex(), ui->xh2->ItemIndex()});
    Query5->Close();
    Query5->params().Clear();
    Query5->CommandText = simfactory_sql::sql("simLines");
    Query5->params().CreateParam(FieldType::DateTime, QStringLiteral("x1")).setAsDateTime(stamp());
    Query5->Open();
    // Must be set before PageControl1Change is called below, which would otherwise turn back to
    // the first page.
    pgi = QStringLiteral("1");
    {
        const QSignalBlocker b(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(1);
    }
    // With the signals blocked, the page change has not called its handler, so it is called by
    // hand.
    PageControl1Change();
}

// Guards the second page. Returning to the first page sets pgi back to 0, so each further visit
// needs BitBtn1Click again: after a calculation, a click on the first tab and then on the second
// ends on the first.
void Tfrmsimfactory::PageControl1Change()
{
    if (ui->PageControl1->currentIndex() == 0) {
        pgi = QStringLiteral("0");
        return;
    }
    if (pgi == QLatin1String("0")) {
        // Without the blocker, turning back would call this handler a second time from within
        // itself.
        const QSignalBlocker b(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(0);
        return;
    }
    colours();
}

// Marks in red the columns the calculation reads, in both grids. With xh1 at 1 and xh2 at 0, SECT2
// and WF1 are red and the other two black. The choice must match the one for in.s and in.w in
// Query5RATIO1Change.
void Tfrmsimfactory::colours()
{
    const bool s1 = ui->xh1->ItemIndex() == 0;
    const bool w1 = ui->xh2->ItemIndex() == 0;
    for (DataGrid* g : {ui->DBGridEh2, ui->DBGridEh3}) {
        g->column(QStringLiteral("SECT1")).setFontColor(s1 ? Qt::red : Qt::black);
        g->column(QStringLiteral("SECT2")).setFontColor(s1 ? Qt::black : Qt::red);
        g->column(QStringLiteral("WF1")).setFontColor(w1 ? Qt::red : Qt::black);
        g->column(QStringLiteral("WF2")).setFontColor(w1 ? Qt::black : Qt::red);
    }
}

// Hooks the inputs of the calculation to one handler after every opening; columns that are absent
// are skipped. The results ratio2, ratio4, leff and cap are left out on purpose, being written by
// that handler. lr10 is typed on the phase form, not in this form's grids.
void Tfrmsimfactory::Query5AfterOpen()
{
    QStringList names = {QStringLiteral("ratio1"), QStringLiteral("ratio3"), QStringLiteral("psah"), QStringLiteral("peff"), QStringLiteral("lr10")};
    for (int k = 1; k <= 4; ++k)
        names << QStringLiteral("flr%1").arg(k) << QStringLiteral("tlr%1").arg(k);
    for (const QString& n : names)
        if (Field* f = Query5->FindField(n))
            f->OnChange = [this](Field&) { Query5RATIO1Change(); };
    colours();
}

// Recalculates the current row after any hooked input has changed. It gathers the inputs by the
// chosen bases, lets simcalc::calc work them out and puts four results back into the row, where
// they wait for the post to be saved.
void Tfrmsimfactory::Query5RATIO1Change()
{
    // Field changes made while a calculation is running do not start another one.
    if (calc_)
        return;
    calc_ = true;
    // Clears the flag on every way out, also when a field look-up or the calculation throws. If it
    // stayed set, no later change would be recalculated.
    struct Reset { bool& b; ~Reset() { b = false; } } reset{calc_};
    ClientDataSet& q = *Query5;
    auto V = [&](const QString& n) { return q.FieldByName(n)->Value(); };
    simcalc::Input in;
    in.s = ui->xh1->ItemIndex() == 0 ? V(QStringLiteral("sect1")) : V(QStringLiteral("sect2"));
    in.w = ui->xh2->ItemIndex() == 0 ? V(QStringLiteral("wf1")) : V(QStringLiteral("wf2"));
    // A row without its own SHV falls back on the reference: psah null and refsah 0.25 gives 0.25.
    // A typed 0 is not null and is used as it stands.
    in.h = q.FieldByName(QStringLiteral("psah"))->IsNull() ? V(QStringLiteral("refsah")) : V(QStringLiteral("psah"));
    in.a = V(QStringLiteral("adpt"));
    // The utilization follows the same rule, with refpeff as the fallback.
    in.p = q.FieldByName(QStringLiteral("peff"))->IsNull() ? V(QStringLiteral("refpeff")) : V(QStringLiteral("peff"));
    in.ratio1 = V(QStringLiteral("ratio1"));
    in.ratio3 = V(QStringLiteral("ratio3"));
    // Fields count from 1 and the arrays from 0: flr1 goes to in.flr[0], and below, lr10 goes to
    // in.lr[9].
    for (int k = 0; k < 4; ++k) {
        in.flr[k] = V(QStringLiteral("flr%1").arg(k + 1));
        in.tlr[k] = V(QStringLiteral("tlr%1").arg(k + 1));
    }
    for (int i = 0; i < 10; ++i) {
        in.lr[i] = V(QStringLiteral("lr%1").arg(i + 1));
        in.le[i] = V(QStringLiteral("le%1").arg(i + 1));
    }
    const simcalc::Output o = simcalc::calc(in);
    q.FieldByName(QStringLiteral("ratio2"))->setAsFloat(o.ratio2);
    q.FieldByName(QStringLiteral("ratio4"))->setAsFloat(o.ratio4);
    q.FieldByName(QStringLiteral("leff"))->setAsFloat(o.leff);
    q.FieldByName(QStringLiteral("cap"))->setAsFloat(o.cap);
}

// Also called by the phase form's button and by BitBtn6Click. The write itself sits in Query5's
// AfterPost handler.
void Tfrmsimfactory::BitBtn3Click()
{
    FormKit::postRow(*Query5);
}

// Confirms the whole run by its stamp, although the check for an earlier confirmation looks at the
// current row alone. Active and IsEmpty are tested first, so that cfm is read only when there is a
// row.
void Tfrmsimfactory::BitBtn4Click()
{
    if (!Query5->Active() || Query5->IsEmpty() || Query5->FieldByName(QStringLiteral("cfm"))->AsBoolean())
        return;
    Query1->ExecuteWith(simfactory_sql::sql("confirmSimLines"), {stamp()});
}

// Gives every row of the run its reference SHV as default, replacing values typed before. Each
// assignment sets off the recalculation through OnChange, and each Post saves its row, so the
// results are stored along with it. The cursor ends at the last row.
void Tfrmsimfactory::defaultSAH1Click()
{
    if (!Query5->Active())
        return;
    for (Query5->First(); !Query5->Eof(); Query5->Next()) {
        Query5->Edit();
        Query5->FieldByName(QStringLiteral("psah"))->setValue(Query5->FieldByName(QStringLiteral("refsah"))->Value());
        Query5->Post();
    }
}

void Tfrmsimfactory::BitBtn2Click()
{
    // The form gets no owner and frees itself on closing. It edits the same Query5 rows through
    // DataSource2.
    Tfrmsimphase* f = CreateForm(frmsimphase, FormOwner::None);
    f->Show();
}

// Generates the ratio rows for the stamp and opens them in Query6 before the form is created,
// whose grid takes them from DataSource3.
void Tfrmsimfactory::BitBtn5Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    Query1->ExecuteWith(simfactory_sql::sql("genSimLines1"), {stamp()});
    Query6->Close();
    Query6->params().Clear();
    Query6->CommandText = simfactory_sql::sql("simLines1");
    Query6->params().CreateParam(FieldType::DateTime, QStringLiteral("x1")).setAsDateTime(stamp());
    Query6->Open();
    Tfrmsimratio* f = CreateForm(frmsimratio, FormOwner::None);
    f->Show();
}

void Tfrmsimfactory::SpeedButton2Click()
{
    Tfrmsimversion* f = CreateForm(frmsimversion, FormOwner::None);
    // This is the Query4 of the version form, not the candidate lines here. It is opened with the
    // stamp of the current run before the form is shown.
    f->Query4->Close();
    f->Query4->params().Clear();
    f->Query4->CommandText = simfactory_sql::sql("otherVersions");
    f->Query4->params().CreateParam(FieldType::DateTime, QStringLiteral("x1")).setAsDateTime(stamp());
    f->Query4->Open();
    f->Show();
}

void Tfrmsimfactory::BitBtn6Click()
{
    // A pending edit is posted first, so the report does not miss it. Without a row, or without a
    // stamp in the current one, nothing is printed.
    BitBtn3Click();
    if (!Query5->Active() || Query5->IsEmpty() || Query5->FieldByName(QStringLiteral("tm"))->IsNull())
        return;
    printReport(printToFile);
}

// Closing destroys the form, which is also the moment the usage log stamps its end.
void Tfrmsimfactory::FormClose(CloseAction& action) { action = CloseAction::Free; }
