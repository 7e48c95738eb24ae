/*
 * Loads the days of one calendar option, filtered by plant and dates, into a grid and writes each
 * posted day back. A change of plant or option ends in SpeedButton1Click, which builds the select;
 * changed dates count from the next load. Opening the rows attaches handlers that keep the section
 * total current, and posting a row triggers its update. FormShow reads the user's right into
 * mayEdit_, which governs the grid, the data set and the write alike. Query2 is shared scratch for
 * the right, the option names and the row saves, so it is not left open between them.
 */
#include "masterdata/calendar/Tfrmftycalendar.h"
#include "ui_Tfrmftycalendar.h"

#include "app/language/silang.h"
#include "app/rights/rights.h"
#include "app/session/session.h"
#include "masterdata/calendar/Tfrm_ftycal_desc.h"
#include "masterdata/calendar/Tfrmftycalendar_rmk.h"
#include "masterdata/calendar/calendar_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/sqltext.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"

#include <QAction>

FormVar<Tfrmftycalendar> frmftycalendar;

namespace {
const QColor readOnlyTint(255, 255, 225);   // light yellow
}

// One row is one day of one option of one plant, hence the three key columns. Grid columns missing
// here, such as wkno and ttl, are shown but not written by this form.
const WriteDescription& factoryDayWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tplant_wk52"));
        w.text(QStringLiteral("wday"), QStringLiteral("-")).text(QStringLiteral("wkday"), QStringLiteral("-"));
        w.text(QStringLiteral("shift_i"));
        for (const char* c : {"secto", "sectt", "sectt1", "sectc", "osect"})
            w.integer(QLatin1String(c));
        w.key(QStringLiteral("tplant"), WriteType::Text).key(QStringLiteral("date1"), WriteType::Date);
        w.key(QStringLiteral("opt_c"), WriteType::Integer);
        return w;
    }();
    return d;
}

// The option column is spelled optc in this table but opt_c in tplant_wk52; the two descriptions
// must not be mixed up.
const WriteDescription& optionNameWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tplant_wk52_des"));
        w.text(QStringLiteral("des"));
        w.key(QStringLiteral("tplant"), WriteType::Text).key(QStringLiteral("optc"), WriteType::Integer);
        return w;
    }();
    return d;
}

// Builds the form in a fixed order: start values before the signals are connected, so that no load
// runs during construction, and the language before the grid, whose titles depend on it.
Tfrmftycalendar::Tfrmftycalendar(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmftycalendar)
{
    ui->setupUi(this);
    // Small screens: the calendar choices scroll sideways on their own; OK and Exit stay in view.
    FormKit::scrollInPlace(ui->RadioGroup1, Qt::Horizontal);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->setIndexFieldNames(QStringLiteral("tplant;date1"));

    QStringList items;
    for (int i = 1; i <= 8; ++i)
        items << QStringLiteral("Calendar%1").arg(i);
    ui->RadioGroup1->setItems(items, 8);
    ui->RadioGroup2->setItems(items, 8);
    ui->RadioGroup1->setItemIndex(0);
    ui->RadioGroup2->setItemIndex(0);
    ui->RadioGroup2->setVisible(false);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CL")});
    // Starts without a plant, which SpeedButton1Click treats as no plant filter. The box is
    // editable, so codes outside the list can be typed.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(QString());
    ui->DateTimePicker1->clear();
    ui->DateTimePicker2->clear();

    siLang1 = new TsiLang(this);
    // Each entry gives an object name, a property and its English and Chinese text, in that order.
    // An empty object name means the form itself.
    siLang1->addCaptions({
        {QString(), QStringLiteral("windowTitle"), {QStringLiteral("Fty Calendar"), QStringLiteral("廠日曆")}},
        {QStringLiteral("GroupBox1"), QStringLiteral("title"), {QStringLiteral("Period Range"), QStringLiteral("時期")}},
        {QStringLiteral("Label4"), QStringLiteral("text"), {QStringLiteral("From"), QStringLiteral("從 ")}},
        {QStringLiteral("Label5"), QStringLiteral("text"), {QStringLiteral("To"), QStringLiteral("到 ")}},
        {QStringLiteral("Label1"), QStringLiteral("text"), {QStringLiteral("Fty"), QStringLiteral("廠")}},
        {QStringLiteral("RadioGroup1"), QStringLiteral("title"), {QStringLiteral("Working Hrs/week (Hrs)"), QStringLiteral("週生產時間 (小時)")}},
        {QStringLiteral("RadioGroup2"), QStringLiteral("title"), {QStringLiteral("Working Hrs/week (Hrs)"), QStringLiteral("週工作時間 (小時)")}},
        {QStringLiteral("SpeedButton1"), QStringLiteral("text"), {QStringLiteral("OK"), QStringLiteral("確定")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("Save"), QStringLiteral("保存")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("Preview"), QStringLiteral("預覽")}},
        {QStringLiteral("BitBtn3"), QStringLiteral("text"), {QStringLiteral("備註"), QStringLiteral("備註")}},
        {QStringLiteral("BitBtn4"), QStringLiteral("text"), {QStringLiteral("Exit"), QStringLiteral("退出")}},
    });
    // Must come before buildGrid, which reads the language index once to choose the column titles.
    siLang1->followMainWindow();
    buildGrid();

    ModifyCalendar1 = new QAction(QStringLiteral("Modify Calendar"), this);
    ModifyCalendar1->setObjectName(QStringLiteral("ModifyCalendar1"));
    ModifyCalendar1->setShortcut(QKeySequence(Qt::Key_F12));
    ChangeCalendardescription1 = new QAction(QStringLiteral("Change Calendar description"), this);
    ChangeCalendardescription1->setObjectName(QStringLiteral("ChangeCalendardescription1"));
    ChangeCalendardescription1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U));
    for (QAction* a : {ModifyCalendar1, ChangeCalendardescription1}) {
        // The shortcuts work only while the focus is in this form or one of its children, so F12
        // in another window does not start the subtotals here. A shortcut is active only after
        // addAction.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }

    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    connect(ui->ComboBox1, &QComboBox::editTextChanged, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    for (RadioGroup* g : {ui->RadioGroup1, ui->RadioGroup2})
        connect(g, &RadioGroup::itemIndexChanged, this, [this, g] {
            // Both groups are connected but only the shown one may load, since chosenOption reads
            // that one. Visibility is tested relative to the form, so the answer does not depend
            // on the form itself being on screen.
            if (g->isVisibleTo(this))
                guarded(this, [&] { SpeedButton1Click(); });
        });
    FormKit::wire(this, {{"SpeedButton1", &Tfrmftycalendar::SpeedButton1Click},
                         {"BitBtn1", &Tfrmftycalendar::BitBtn1Click},
                         {"BitBtn2", &Tfrmftycalendar::BitBtn2Click},
                         {"BitBtn3", &Tfrmftycalendar::BitBtn3Click},
                         {"ModifyCalendar1", &Tfrmftycalendar::ModifyCalendar1Click},
                         {"ChangeCalendardescription1", &Tfrmftycalendar::ChangeCalendardescription1Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmftycalendar::~Tfrmftycalendar() { delete ui; }

// Adds the columns with titles in the current language; "|" separates header levels, so
// "Production Sect|Def|N1" sits two bands deep. The helper also tints read-only columns, to show
// which cells cannot be typed in.
void Tfrmftycalendar::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    const bool zh = siLang1->languageIndex() == 1;
    auto col = [&](const QString& f, const QString& en, const QString& cn, int w, bool ro) -> GridColumn& {
        GridColumn& c = g->addColumn(f, zh ? cn : en, w);
        if (ro) {
            c.setReadOnly(true);
            c.setColor(readOnlyTint);
        }
        return c;
    };
    g->beginUpdate();
    col(QStringLiteral("tplant"), QStringLiteral("Fty"), QStringLiteral("廠"), 40, true);
    col(QStringLiteral("date1"), QStringLiteral("Date"), QStringLiteral("日期"), 80, true);
    col(QStringLiteral("wday"), QStringLiteral("Holiday|Def"), QStringLiteral("休假|預設"), 50, false)
        .setPickList({QStringLiteral("WD"), QStringLiteral("RDF"), QStringLiteral("RDS"), QStringLiteral("H")});
    col(QStringLiteral("wkno"), QStringLiteral("Week"), QStringLiteral("週期"), 40, true);
    col(QStringLiteral("wkday"), QStringLiteral("Day of the Week"), QStringLiteral("星期幾"), 60, true);
    // Read-only because sectionChange calculates it from the four section columns.
    col(QStringLiteral("secto"), QStringLiteral("Production Sect|Provided"), QStringLiteral("生產節時|提供"), 60, true);
    col(QStringLiteral("sectt"), QStringLiteral("Production Sect|Def|N1"), QStringLiteral("生產節時|預設|N1"), 45, false);
    col(QStringLiteral("sectt1"), QStringLiteral("Production Sect|Def|N2"), QStringLiteral("生產節時|預設|N2"), 45, false);
    col(QStringLiteral("sectc"), QStringLiteral("Production Sect|Def|OT"), QStringLiteral("生產節時|預設|OT"), 45, false);
    // Hidden, but still loaded, counted in secto and written with the row.
    col(QStringLiteral("osect"), QStringLiteral("Work Section Hr|Current|CsT"), QStringLiteral("Work Section Hr|Current|CsT"), 45, false)
        .setVisible(false);
    col(QStringLiteral("shift_i"), QStringLiteral("Shifted"), QStringLiteral("調換"), 45, false)
        .setPickList({QStringLiteral("*"), QStringLiteral("+")});
    col(QStringLiteral("ttl"), QStringLiteral("Sub-ttl (Week)"), QStringLiteral("週小計"), 60, true).setDisplayFormat(QStringLiteral("#0;-#0"));
    g->endUpdate();
}

// Starts with the first option group and reads the edit right. Without the right, the grid and the
// data set are both locked, so neither typing nor code working on the data set changes a day.
void Tfrmftycalendar::FormShow()
{
    ui->RadioGroup1->setVisible(true);
    ui->RadioGroup2->setVisible(false);
    mayEdit_ = HasRight(QStringLiteral("r3"), *Query2);
    ui->DBGridEh1->setReadOnly(!mayEdit_);
    Query1->CanModify = mayEdit_;
}

void Tfrmftycalendar::FormClose(CloseAction& action) { action = CloseAction::Free; }

RadioGroup* Tfrmftycalendar::optionGroup() const
{
    // isVisibleTo tells whether the group would show once the form does; isVisible would be false
    // for both before that. Qt asks for a non-const widget, hence the cast.
    return ui->RadioGroup2->isVisibleTo(const_cast<Tfrmftycalendar*>(this)) ? ui->RadioGroup2 : ui->RadioGroup1;
}

int Tfrmftycalendar::chosenOption() const
{
    // Items count from 0 and options from 1: the first item gives 1, the eighth gives 8.
    return optionGroup()->ItemIndex() + 1;
}

QString Tfrmftycalendar::plantCode() const
{
    const QString p = ui->ComboBox1->currentText();
    // Only the exact text KBT is mapped; other text, including an empty one, passes unchanged.
    return p == QLatin1String("KBT") ? QStringLiteral("KB") : p;
}

QDate Tfrmftycalendar::fromDate() const { return ui->DateTimePicker1->Date(); }
QDate Tfrmftycalendar::toDate() const { return ui->DateTimePicker2->Date(); }

// Runs on each change of the text, so also while a code is being typed. It swaps the option
// groups, fetches the option names and then loads the days.
void Tfrmftycalendar::ComboBox1Change()
{
    const QString plant = ui->ComboBox1->currentText();
    ui->Label1->setText(plant == QLatin1String("HK") ? QStringLiteral("HK") : QStringLiteral("Factory"));
    // A text that contains KB, so KB as well as KBT, shows the second option group instead of the
    // first.
    const bool kb = plant.contains(QLatin1String("KB"));
    {
        // Keeps both groups silent during the swap, so the days are loaded once, by the call at
        // the end.
        const QSignalBlocker b1(ui->RadioGroup1), b2(ui->RadioGroup2);
        ui->RadioGroup2->setVisible(kb);
        ui->RadioGroup1->setVisible(!kb);
    }
    if (!plant.isEmpty()) {
        // Each option's name goes to its own item (by optc, not by row position).
        Query2->OpenWith(calendar_sql::sql("optionNames"), {plant});
        for (Query2->First(); !Query2->Eof(); Query2->Next()) {
            const int optc = Query2->FieldByName(QStringLiteral("optc"))->AsInteger();
            // Guards the item index: optc 1 goes to item 0 and 8 to item 7, and any other number
            // has no item.
            if (optc >= 1 && optc <= 8)
                ui->RadioGroup1->setItemText(optc - 1, Query2->FieldByName(QStringLiteral("des"))->AsString());
        }
        Query2->Close();
    }
    // Last, because the load takes its option from whichever group is now visible.
    SpeedButton1Click();
}

// Loads the days for the chosen option and whichever of plant, from date and to date are filled
// in. With all three empty, the option is the only value passed.
void Tfrmftycalendar::SpeedButton1Click()
{
    // Numbering starts at 2 because the option is the first parameter. With plant SL and only a
    // from date, the plant is value 2 and the date value 3.
    SqlCriteria c(2);
    const QString plant = plantCode();
    if (!plant.isEmpty())
        c.add(QStringLiteral("tplant="), plant);
    if (!ui->DateTimePicker1->isEmpty())
        c.add(QStringLiteral("date1>="), fromDate());
    if (!ui->DateTimePicker2->isEmpty())
        c.add(QStringLiteral("date1<="), toDate());
    // The values must follow the order of the parameters: the option first, then the criteria in
    // the order they were added.
    QVariantList args{chosenOption()};
    args += c.values();
    Query1->OpenWith(calendar_sql::sql("factoryDays").arg(c.text()), args);
}

// Attached after each open, to the fields of the current result. secto is not among them, so
// setting the total does not call sectionChange again.
void Tfrmftycalendar::Query1AfterOpen()
{
    for (const char* n : {"sectt", "sectt1", "sectc", "osect"})
        Query1->FieldByName(QLatin1String(n))->OnChange = [this](Field&) { sectionChange(); };
}

// Adds the four section columns afresh instead of applying the difference, so the total fits
// whichever one changed: 4, 4, 2 and 0 give 10.
void Tfrmftycalendar::sectionChange()
{
    int s = 0;
    for (const char* n : {"sectt", "sectt1", "sectc", "osect"})
        s += Query1->FieldByName(QLatin1String(n))->AsInteger();
    Query1->FieldByName(QStringLiteral("secto"))->setAsInteger(s);
}

// Writes the posted day, provided the user may edit. It only updates: a day without a stored row
// is not created from here.
void Tfrmftycalendar::Query1AfterPost()
{
    if (!mayEdit_)
        return;
    RowSave save(factoryDayWrite());
    save.scratch = Query2;
    save.data = Query1;
    // Held in a local because RowSave keeps just the raw pointer, which has to stay valid through
    // saveCurrent.
    QuorinServicePtr service = SessionService();
    save.service = service.get();
    save.saveCurrent(SaveMode::UpdateOnly);
}

void Tfrmftycalendar::BitBtn1Click()
{
    // Posting is all that Save needs to do; Query1AfterPost then sends the row to the database.
    FormKit::postRow(*Query1);
}

void Tfrmftycalendar::BitBtn2Click()
{
    // Called without a file name, so the print goes to the preview rather than to a PDF.
    printCalendar();
}

// Opens the remark window with the text of the current day, or with an empty text when no days are
// loaded. The window is created without an owner and then tied to this form.
void Tfrmftycalendar::BitBtn3Click()
{
    Tfrmftycalendar_rmk* r = CreateForm(frmftycalendar_rmk, FormOwner::None);
    FormHost::ownBy(r, this);
    r->setRemark(Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("rmk"))->AsString() : QString());
    r->Show();
    r->raise();
}

// Has the server work out the weekly subtotals, then loads again, since the grid would otherwise
// keep showing the old ones. The call passes no plant or dates, so the filters on the form do not
// limit it.
void Tfrmftycalendar::ModifyCalendar1Click()
{
    WaitCursor wait;
    ClientDataSet1->ExecuteWith(calendar_sql::sql("weeklySubtotals"));
    SpeedButton1Click();
}

void Tfrmftycalendar::ChangeCalendardescription1Click()
{
    const QString plant = ui->ComboBox1->currentText();
    // Option names are kept per plant, so without a plant there is nothing to edit.
    if (plant.isEmpty())
        return;
    Tfrm_ftycal_desc* d = CreateForm(frm_ftycal_desc, FormOwner::None);
    d->setPlant(plant);
    d->Show();
    d->raise();
}
