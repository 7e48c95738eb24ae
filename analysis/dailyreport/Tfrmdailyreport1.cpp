/*
 * Lets the user choose factory, workshop, line and day and tick report boxes, then hands itself to
 * a DailyReportRun that prints the ticked reports. A change of factory refills the workshop list,
 * and a change of workshop refills the line list. All look-ups go through fillList() and Query2,
 * with signals blocked so that one refill does not set off the next. Group boxes tick or untick
 * their report boxes by object name, the same names the run later asks for through ticked().
 */
#include "analysis/dailyreport/Tfrmdailyreport1.h"
#include "ui_Tfrmdailyreport1.h"
#include "platform/ui/commandstrip.h"

#include "analysis/dailyreport/dailyreport_sql.h"
#include "analysis/dailyreport/dailyreportrun.h"
#include "app/usagelog/usagelog.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

FormVar<Tfrmdailyreport1> frmdailyreport1;

namespace {
// The report boxes of each group; the factory group's boxes without "[n.a.]".
const QStringList kGroups[] = {
    {"fo02", "fo04", "fo05", "fo07", "fo08", "fo09"},
    {"wo01", "wo02", "wo03", "wo04", "wo05", "wo06", "wo07", "wo08", "wo09"},
    {"lo01", "lo02", "lo03", "lo04", "lo05"},
    {"of01", "of02", "of03", "of04", "of05", "of06"},
    {"ow01", "ow02"},
    {"mo01", "mo02", "mo03"},
};
// Looked at only to see whether the factory group already has a tick; fo01, fo03 and fo06 count
// here but are never set by the group box.
const QStringList kFactoryAll{"fo01", "fo02", "fo03", "fo04", "fo05", "fo06", "fo07", "fo08", "fo09"};
} // namespace

Tfrmdailyreport1::Tfrmdailyreport1(QWidget* parent)
    : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmdailyreport1)
{
    ui->setupUi(this);
    // Small screens: the report groups scroll, the criteria and the buttons wrap.
    FormKit::commandStrip(ui->criteria);
    FormKit::fitSmallScreens(ui->buttons, ui->groupsPanel);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    // The defaults are set before the change signals are connected, so they start no look-up and
    // ComboBox1Change() does not replace them.
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    ui->ComboBox2->setEditText(QStringLiteral("4B"));
    ui->Edit1->setEditText(QStringLiteral("T002"));
    ui->DateEdit1->clear();
    ui->Label5->setVisible(false);
    // g is captured by value because the loop is over when toggled fires; groupClick() counts
    // groups from 1, so g = 0 stands for opt1.
    for (int g = 0; g < 6; ++g) {
        QCheckBox* group = box(QStringLiteral("opt%1").arg(g + 1));
        connect(group, &QCheckBox::toggled, this, [this, g] { guarded(this, [&] { groupClick(g + 1); }); });
    }
    connect(ui->ComboBox1, &QComboBox::editTextChanged, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    connect(ui->ComboBox2, &QComboBox::editTextChanged, this, [this] { guarded(this, [this] { ComboBox2Change(); }); });
    ui->Edit1->installEventFilter(this);
    if (ui->Edit1->lineEdit()) ui->Edit1->lineEdit()->installEventFilter(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmdailyreport1::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    UsageLog::attach(this, QStringLiteral("Talvex - Daily Report(Top Management)"), UsageLog::NoEndStamp);
}

Tfrmdailyreport1::~Tfrmdailyreport1() { delete ui; }

// Names are put together at run time, so those in kGroups and in the run's step table must match
// the form's object names; the compiler does not check them.
QCheckBox* Tfrmdailyreport1::box(const QString& name) const { return &Member<QCheckBox>(*const_cast<Tfrmdailyreport1*>(this), name); }

bool Tfrmdailyreport1::ticked(const QString& name) const { return box(name)->isChecked(); }

QString Tfrmdailyreport1::factory() const { return ui->ComboBox1->currentText(); }
QString Tfrmdailyreport1::workshop() const { return ui->ComboBox2->currentText(); }
QString Tfrmdailyreport1::line() const { return ui->Edit1->currentText(); }

QString Tfrmdailyreport1::lookupPlant() const
{
    // With KBT chosen, the workshop and line lists come from rows whose tplant is KB, while
    // factory() still returns KBT.
    return factory() == QLatin1String("KBT") ? QStringLiteral("KB") : factory();
}

const QStringList& Tfrmdailyreport1::preparedForms()
{
    // FormClose() goes through this list, so a form that a run newly prepares has to be added here
    // to be forgotten too.
    static const QStringList forms{
        "Tfrmachieving", "Tfrmwkf",        "Tfrmqnsum",       "Tfrmzktd",     "Tfrmlwo",        "TfrmdailyT2",
        "TfrmdailyT3",   "TfrmdailyT4",    "Tfrmcalendar",    "Tfrmcurrcal",  "Tfrmglossary",   "Tfrmflow2report1",
        "Tfrmfprofile",  "Tfrmwprofile",   "Tfrmlineinfo",    "Tfrmlineeff",  "Tfrmcalendarchart", "Tworksheet1",
        "Tfrmselkesto",  "Tfrmaqlflow"};
    return forms;
}

void Tfrmdailyreport1::FormShow()
{
    // A group box that was unticked fires toggled and so reaches groupClick(), which fills the
    // group only when it has no tick yet.
    for (int g = 1; g <= 6; ++g) box(QStringLiteral("opt%1").arg(g))->setChecked(true);
}

void Tfrmdailyreport1::FormClose(CloseAction& action)
{
    for (const QString& id : preparedForms()) FormRegistry::forget(id);
    TForm::FormClose(action);
}

void Tfrmdailyreport1::groupClick(int group)
{
    // Group numbers run from 1 to 6, the array from 0; any other number would read outside it.
    const QStringList& boxes = kGroups[group - 1];
    if (!box(QStringLiteral("opt%1").arg(group))->isChecked()) {
        for (const QString& b : boxes) box(b)->setChecked(false);
        return;
    }
    // A tick already present is taken as the user's own choice and kept: with only wo03 ticked,
    // ticking opt2 leaves wo03 alone, while with none ticked all nine boxes are set.
    const QStringList& any = group == 1 ? kFactoryAll : boxes;
    for (const QString& b : any)
        if (ticked(b)) return;
    for (const QString& b : boxes) box(b)->setChecked(true);
}

// Refills a list, keeping the text the box shows.
void Tfrmdailyreport1::fillList(QComboBox* combo, const QString& sql, const QVariantList& values)
{
    // Clearing, adding items and restoring the text all change the edit text, and unblocked
    // signals would run the box's change handler in the middle of the refill.
    const QSignalBlocker block(combo);
    const QString text = combo->currentText();
    combo->clear();
    Query2->Close();
    Query2->OpenWith(sql, values);
    for (Query2->First(); !Query2->Eof(); Query2->Next()) combo->addItem(Query2->Fields(0)->AsString());
    combo->setEditText(text);
}

void Tfrmdailyreport1::ComboBox1Change()
{
    if (factory().isEmpty()) return;
    fillList(ui->ComboBox2, dailyreport_sql::sql("workshops"), {lookupPlant()});
    QString shop, line;
    // SL and KB bring their own workshop and line; for other factories the texts shown stay and
    // just the workshop list is new.
    if (factory() == QLatin1String("SL")) {
        shop = QStringLiteral("4B");
        line = QStringLiteral("T002U");
    } else if (factory() == QLatin1String("KB")) {
        shop = QStringLiteral("KB2");
        line = QStringLiteral("T098");
    } else {
        return;
    }
    // Without this block ComboBox2Change() would run and put the first line of the workshop in
    // place of the one set here.
    const QSignalBlocker b2(ui->ComboBox2);
    ui->ComboBox2->setEditText(shop);
    ui->Edit1->setEditText(line);
}

void Tfrmdailyreport1::ComboBox2Change()
{
    if (workshop().isEmpty()) return;
    fillList(ui->Edit1, dailyreport_sql::sql("lines"), {lookupPlant(), workshop()});
    // fillList() has kept the old line, which may belong to another workshop, so the first line
    // found replaces it, or an empty text when there is none.
    ui->Edit1->setEditText(ui->Edit1->count() ? ui->Edit1->itemText(0) : QString());
}

void Tfrmdailyreport1::Edit1Enter()
{
    if (workshop().isEmpty()) return;
    fillList(ui->Edit1, dailyreport_sql::sql("lines"), {lookupPlant(), workshop()});
}

bool Tfrmdailyreport1::eventFilter(QObject* o, QEvent* e)
{
    // The property makes one entry refill the list once, though both the combo and its line edit
    // are watched; it is reset when focus has left the combo.
    if (e->type() == QEvent::FocusIn && (o == ui->Edit1 || o == ui->Edit1->lineEdit()) && !ui->Edit1->property("entered").toBool()) {
        ui->Edit1->setProperty("entered", true);
        guarded(this, [this] { Edit1Enter(); });
    } else if (e->type() == QEvent::FocusOut && (o == ui->Edit1 || o == ui->Edit1->lineEdit()) && !ui->Edit1->hasFocus()) {
        ui->Edit1->setProperty("entered", false);
    }
    return TForm::eventFilter(o, e);
}

void Tfrmdailyreport1::BitBtn1Click()
{
    // One run at a time: Preview waits for the end of the run it started.
    ui->BitBtn1->setEnabled(false);
    // The destructor enables the button again on every way out, also when the run throws.
    struct Enable {
        QWidget* w;
        ~Enable() { w->setEnabled(true); }
    } enable{ui->BitBtn1};
    DailyReportRun(*this).execute();
}

void Tfrmdailyreport1::applySetUp(const DailyReportSetUp& s)
{
    // The change handlers return at once on an empty factory or workshop, so emptying the boxes
    // needs no look-up.
    SetBoxText(*ui->ComboBox1, QString());
    SetBoxText(*ui->ComboBox2, QString());
    SetBoxText(*ui->Edit1, QString());
    ui->DateEdit1->setDate2(s.day);
}
