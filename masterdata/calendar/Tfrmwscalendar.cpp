/*
 * Shows the calendar days of workshops for a chosen period and lets their sections and workforce
 * figures be changed. SpeedButton1Click first has the server make the days that are absent, then
 * opens Query1 by period, plant and workshop. Once it is open, field handlers recompute the
 * section total, the loss and the deployment share as the user types. Posting a row leads to
 * Query1AfterPost, which updates the stored day as workshopDayWrite describes. No rows are added
 * on the grid, and that is why saving can be update-only.
 */
#include "masterdata/calendar/Tfrmwscalendar.h"
#include "ui_Tfrmwscalendar.h"

#include "app/language/silang.h"
#include "app/session/session.h"
#include "masterdata/calendar/calendar_sql.h"
#include "masterdata/calendar/calendarrules.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/sqltext.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QEvent>

FormVar<Tfrmwscalendar> frmwscalendar;

// Made once and shared by the saves that follow. Fields shown on the grid but not listed here,
// such as wkno and tplant, are not written back.
const WriteDescription& workshopDayWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("wk52_ws"));
        w.number(QStringLiteral("sectt")).number(QStringLiteral("sectc")).number(QStringLiteral("sectt1"));
        w.text(QStringLiteral("wday"), QStringLiteral("-"));
        w.number(QStringLiteral("csect")).number(QStringLiteral("dcu")).integer(QStringLiteral("dwf"));
        w.integer(QStringLiteral("awf"), QVariant()).integer(QStringLiteral("awf_o"), QVariant());
        w.number(QStringLiteral("dwf_p"), 100);
        for (const char* c : {"def_sb", "def_tg", "def_kh", "def_lk", "def_ky"})
            w.number(QLatin1String(c));
        // Date and workshop together identify a day: the same date appears once for each workshop,
        // so neither is enough alone.
        w.key(QStringLiteral("date1"), WriteType::Date).key(QStringLiteral("ws"), WriteType::Text);
        return w;
    }();
    return d;
}

Tfrmwscalendar::Tfrmwscalendar(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmwscalendar)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Keeps the workshops of one date next to each other, in the order of the two key fields.
    Query1->setIndexFieldNames(QStringLiteral("date1;ws"));
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CL")});
    // A combo box selects its first entry when filled, so SL would be preset. The selection is
    // taken away, because a blank plant means no restriction to a plant.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(QString());
    ui->ComboBox2->setEditText(QString());

    siLang1 = new TsiLang(this);
    siLang1->addCaptions({
        {QStringLiteral("GroupBox1"), QStringLiteral("title"), {QStringLiteral("Period"), QStringLiteral("時期")}},
        {QStringLiteral("Label3"), QStringLiteral("text"), {QStringLiteral("From"), QStringLiteral("從 ")}},
        {QStringLiteral("Label4"), QStringLiteral("text"), {QStringLiteral("To"), QStringLiteral("到 ")}},
        {QStringLiteral("Label1"), QStringLiteral("text"), {QStringLiteral("Fty"), QStringLiteral("廠")}},
        {QStringLiteral("Label2"), QStringLiteral("text"), {QStringLiteral("Ws"), QStringLiteral("工場")}},
        {QStringLiteral("SpeedButton1"), QStringLiteral("text"), {QStringLiteral("OK"), QStringLiteral("確定")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("Save"), QStringLiteral("保存")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("Exit"), QStringLiteral("退出")}},
    });
    siLang1->followMainWindow();
    // The caption list above has no entry for the window title, so it is set here for language 0;
    // other languages keep the title the form came with.
    if (siLang1->languageIndex() == 0)
        setCaption(QStringLiteral("Ws Calendar"));
    buildGrid();

    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    // The workshop list is refreshed on two occasions, when the box gets the focus and when it
    // drops down, so it follows a plant changed in between.
    ui->ComboBox2->installEventFilter(this);
    ui->ComboBox2->OnDropDown = [this] { guarded(this, [&] { ComboBox2Enter(); }); };
    FormKit::wire(this, {{"SpeedButton1", &Tfrmwscalendar::SpeedButton1Click}, {"BitBtn1", &Tfrmwscalendar::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmwscalendar::~Tfrmwscalendar() { delete ui; }

bool Tfrmwscalendar::eventFilter(QObject* o, QEvent* e)
{
    // Refreshes the list and then passes the event on; taking it here would keep the box from
    // handling its own focus.
    if (o == ui->ComboBox2 && e->type() == QEvent::FocusIn)
        guarded(this, [&] { ComboBox2Enter(); });
    return TForm::eventFilter(o, e);
}

void Tfrmwscalendar::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    const bool zh = siLang1->languageIndex() == 1;
    // Returns the column so that a call can go on setting it, as the wday column does with its
    // pick list.
    auto col = [&](const QString& f, const QString& en, const QString& cn, int w, bool ro, const QString& fmt = QString(),
                   bool shown = true) -> GridColumn& {
        GridColumn& c = g->addColumn(f, zh ? cn : en, w);
        c.setReadOnly(ro);
        if (!fmt.isEmpty())
            c.setDisplayFormat(fmt);
        c.setVisible(shown);
        return c;
    };
    const QString f1 = QStringLiteral("0.0");
    g->beginUpdate();
    // The trailing numbers are column positions, and the footer code below relies on them. Hidden
    // columns take a position too: three of them at 6 to 8 put def_ky at 9. A column put in or
    // taken out moves the later ones.
    col(QStringLiteral("date1"), QStringLiteral("Date"), QStringLiteral("日期"), 80, true);                                   // 0
    col(QStringLiteral("wkno"), QStringLiteral("Week"), QStringLiteral("週期"), 40, true);                                    // 1
    col(QStringLiteral("wday"), QStringLiteral("Holiday|Def"), QStringLiteral("休假|預設"), 50, false)                         // 2
        .setPickList({QStringLiteral("H"), QStringLiteral("RDF"), QStringLiteral("RDS"), QStringLiteral("WD")});
    col(QStringLiteral("tplant"), QStringLiteral("Production Site|Fty"), QStringLiteral("生產地點|廠"), 40, true);             // 3
    col(QStringLiteral("ws"), QStringLiteral("Production Site|Ws"), QStringLiteral("生產地點|工場"), 50, true);                // 4
    col(QStringLiteral("def_tg"), QStringLiteral("Default Section"), QStringLiteral("預設節數"), 60, false, f1);               // 5
    col(QStringLiteral("def_tg"), QStringLiteral("Work Section|Def|Provided (Gross)"), QStringLiteral("生產節數|預設|提供 (毛)"), 60, false, QString(), false);
    col(QStringLiteral("def_kh"), QStringLiteral("Work Section|Def|Non Production|Meeting"), QStringLiteral("生產節數|預設|非生產性|開會"), 60, false, QString(), false);
    col(QStringLiteral("def_lk"), QStringLiteral("Work Section|Def|Non Production|Linkage"), QStringLiteral("生產節數|預設|非生產性|接連"), 60, false, QString(), false);
    // Read-only because sectionChange works it out from the section fields.
    col(QStringLiteral("def_ky"), QStringLiteral("Adjust Section|Ttl"), QStringLiteral("修訂節數|總計"), 55, true, f1);         // 9
    col(QStringLiteral("sectt"), QStringLiteral("Adjust Section|N1"), QStringLiteral("修訂節數|N1"), 50, false, f1);           // 10
    col(QStringLiteral("sectt1"), QStringLiteral("Adjust Section|N2"), QStringLiteral("修訂節數|N2"), 50, false, f1);          // 11
    col(QStringLiteral("sectc"), QStringLiteral("Adjust Section|OT"), QStringLiteral("修訂節數|OT"), 50, false, f1);           // 12
    col(QStringLiteral("dcu"), QStringLiteral("CU Loss%|Def"), QStringLiteral("產量(CU)損耗率%|預設"), 55, false, QString(), false);
    col(QStringLiteral("dwf"), QStringLiteral("WF Deployment %|Def. WF"), QStringLiteral("WF Deployment %|Def. WF"), 55, true); // 14
    col(QStringLiteral("awf"), QStringLiteral("WF Deployment %|Deploy WF|N1 + N2"), QStringLiteral("WF Deployment %|Deploy WF|N1 + N2"), 60, false);
    col(QStringLiteral("awf_o"), QStringLiteral("WF Deployment %|Deploy WF|OT"), QStringLiteral("WF Deployment %|Deploy WF|OT"), 55, false);
    // Read-only as well; deploymentChange supplies the value.
    col(QStringLiteral("dwf_p"), QStringLiteral("WF Deployment %|%"), QStringLiteral("WF Deployment %|%"), 55, true, QStringLiteral("#0%"));
    g->column(0).setFooterType(FooterType::StaticText);
    g->column(0).setFooterValue(QStringLiteral("Ttl:"));
    // Sums under the default sections (5), the adjusted total (9) and its parts N1, N2 and OT (10
    // to 12). Column 0 holds the fixed text in front of them.
    for (int i : {5, 9, 10, 11, 12}) {
        g->column(i).setFooterType(FooterType::Sum);
        g->column(i).setFooterFormat(f1);
    }
    g->endUpdate();
    g->setShowFooter(true);
    // Days are made by the server in SpeedButton1Click, not typed in; a row added here would have
    // no stored day for the update to reach.
    g->setExistingRowsOnly();
}

void Tfrmwscalendar::FormShow()
{
    // Both ends start at today, so the first OK without a choice covers a single day.
    ui->DateTimePicker1->setDate2(QDate::currentDate());
    ui->DateTimePicker2->setDate2(QDate::currentDate());
}

void Tfrmwscalendar::FormClose(CloseAction& action) { action = CloseAction::Free; }

QDate Tfrmwscalendar::periodFrom() const
{
    // An emptied start date means today.
    return ui->DateTimePicker1->isEmpty() ? QDate::currentDate() : ui->DateTimePicker1->Date();
}

QDate Tfrmwscalendar::periodTo() const
{
    // An emptied end date means the last day of the current year, so with both boxes empty on 10
    // May the period runs from 10 May to 31 December.
    return ui->DateTimePicker2->isEmpty() ? QDate(QDate::currentDate().year(), 12, 31) : ui->DateTimePicker2->Date();
}

void Tfrmwscalendar::ComboBox2Enter()
{
    // Without a plant no condition is added, and the list is not narrowed to one.
    SqlCriteria c;
    const QString plant = ui->ComboBox1->currentText();
    if (!plant.isEmpty())
        c.add(QStringLiteral("tplant="), plant);
    // Kept aside because clear() also empties the edit text; it is put back at the end, so what
    // the user typed survives the refresh even when it is not in the list.
    const QString typed = ui->ComboBox2->currentText();
    // Silences the box until the method returns, so that emptying and refilling it does not look
    // like a choice by the user.
    const QSignalBlocker b(ui->ComboBox2);
    ui->ComboBox2->clear();
    // The condition text goes into the statement and the values go along separately, in the order
    // they were added.
    Query2->OpenWith(calendar_sql::sql("workshops").arg(c.text()), c.values());
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        ui->ComboBox2->addItem(Query2->Fields(0)->AsString());
    Query2->Close();
    ui->ComboBox2->setEditText(typed);
}

void Tfrmwscalendar::SpeedButton1Click()
{
    WaitCursor wait;
    const QString plant = ui->ComboBox1->currentText(), ws = ui->ComboBox2->currentText();
    // Days of the listed workshops that do not exist yet are made first.
    Query2->ExecuteWith(calendar_sql::sql("makeWorkshopDays"), {plant, ws, periodFrom(), periodTo()});
    // The two dates take the first two parameter places, so the conditions are counted from 3.
    // With plant SL and no workshop the list becomes from, to, SL.
    SqlCriteria c(3);
    if (!plant.isEmpty())
        c.add(QStringLiteral("tplant="), plant);
    if (!ws.isEmpty())
        c.add(QStringLiteral("ws="), ws);
    QVariantList args{periodFrom(), periodTo()};
    // Appended after the dates, in line with the count started above.
    args += c.values();
    Query1->OpenWith(calendar_sql::sql("workshopDays").arg(c.text()), args);
}

void Tfrmwscalendar::Query1AfterOpen()
{
    // Attached at each opening, as in the shift form. The handlers write def_ky, dcu and dwf_p,
    // which are in neither list, so they do not set each other off.
    for (const char* n : {"sectt", "sectt1", "sectc", "def_kh", "def_lk"})
        Query1->FieldByName(QLatin1String(n))->OnChange = [this](Field&) { sectionChange(); };
    for (const char* n : {"dwf", "awf", "awf_o"})
        Query1->FieldByName(QLatin1String(n))->OnChange = [this](Field&) { deploymentChange(); };
}

void Tfrmwscalendar::sectionChange()
{
    auto v = [this](const char* n) { return Query1->FieldByName(QLatin1String(n))->Value(); };
    // The three adjusted section figures and the two non-production ones go in together, and both
    // results are written from one calculation, so total and loss belong to the same input.
    const calrules::WsSections s = calrules::wsSections(v("sectt"), v("sectt1"), v("sectc"), v("def_kh"), v("def_lk"));
    Query1->FieldByName(QStringLiteral("def_ky"))->setAsFloat(s.total);
    Query1->FieldByName(QStringLiteral("dcu"))->setAsFloat(s.cuLoss);
}

void Tfrmwscalendar::deploymentChange()
{
    auto v = [this](const char* n) { return Query1->FieldByName(QLatin1String(n))->Value(); };
    // Weighs the deployed workforce against the default one with the sections of the day, all read
    // from the current row.
    Query1->FieldByName(QStringLiteral("dwf_p"))
        ->setAsFloat(calrules::wsDeployment(v("dwf"), v("awf"), v("awf_o"), v("sectt"), v("sectt1"), v("sectc")));
}

void Tfrmwscalendar::Query1AfterPost()
{
    RowSave save(workshopDayWrite());
    save.scratch = Query2;
    save.data = Query1;
    // The local variable keeps the service alive while save holds the bare pointer from get().
    QuorinServicePtr service = SessionService();
    save.service = service.get();
    // The day was made before it was shown, so there is no insert path here.
    save.saveCurrent(SaveMode::UpdateOnly);
}

void Tfrmwscalendar::BitBtn1Click()
{
    // Posts the current row; the write itself follows in Query1AfterPost.
    FormKit::postRow(*Query1);
}
