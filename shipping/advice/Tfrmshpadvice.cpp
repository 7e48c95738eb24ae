/*
 * Lets the user pick manifests by factory, year and week and turns the marked rows into shipping
 * advice lines. A filter change reruns the query and drops the marks; marked() later reads the
 * marked rows back as (seq, seq1) pairs. Those pairs go either into a new advice, whose header is
 * inserted first, or into the advice already open in frmshpadvice1. The small second dialog asks
 * for a date or a number and hands it to a callback set by its opener, so a mode has to be set
 * before Submit does anything.
 */
#include "shipping/advice/Tfrmshpadvice.h"

#include "app/rights/rights.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "shipping/advice/Tfrmshpadvice1.h"
#include "shipping/advice/Tfrmshpadvice2.h"
#include "shipping/advice/advicewrites.h"
#include "shipping/advice/shpadvice_sql.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmshpadvice> frmshpadvice;
FormVar<Tfrmshpexfty> frmshpexfty;

namespace {

// Keeps the last two characters of "0" plus the number: 7 gives "07", and 12 gives "012" and then
// "12". It suits 0 to 99; a longer number loses its leading digits.
QString twoDigits(int n)
{
    const QString s = QStringLiteral("0") + QString::number(n);
    return s.right(2);
}

// The object name has to equal the name later passed to FormKit::wire or wireClose, which is how a
// click finds its handler.
QPushButton* button(QWidget* form, QBoxLayout* row, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, form);
    b->setObjectName(QLatin1String(name));
    row->addWidget(b);
    return b;
}

} // namespace

// Joins the parts with hyphens and pads the week, so plant SL, year 2024 and week 5 begin
// "SL-2024-05-", followed by the sequence part.
QString ShippingAdviceNumber(const QString& plant, int year, int week, int seq)
{
    return plant + QStringLiteral("-") + QString::number(year) + QStringLiteral("-") + twoDigits(week)
           + QStringLiteral("-") + (seq <= 1 ? QStringLiteral("01") : twoDigits(seq + 1));
}

Tfrmshpadvice::Tfrmshpadvice(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("Shipping Advice - Kesto manifest selection"));
    resize(820, 520);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Factory "), this));
    ComboBox1 = new UpperComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CL")});
    ComboBox1->setEditText(QStringLiteral("SL"));
    top->addWidget(ComboBox1);
    top->addWidget(new QLabel(QStringLiteral("Year "), this));
    yEdit1 = new SpinEdit(this);
    yEdit1->setObjectName(QStringLiteral("yEdit1"));
    // The upper limit is 2050 until next year passes it: in 2030 it is still 2050, in 2050 it
    // becomes 2051. The current year therefore fits, and so does the one after it.
    yEdit1->setRange(2007, std::max(2050, QDate::currentDate().year() + 1));
    yEdit1->setValue(QDate::currentDate().year());
    top->addWidget(yEdit1);
    top->addWidget(new QLabel(QStringLiteral("Week"), this));
    wEdit1 = new SpinEdit(this);
    wEdit1->setObjectName(QStringLiteral("wEdit1"));
    wEdit1->setRange(1, 53);
    top->addWidget(wEdit1);
    top->addStretch();
    v->addLayout(top);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setMultiSelect(true);
    DBGridEh1->addColumn(QStringLiteral("tplant"), QStringLiteral("Factory")).key = true;
    DBGridEh1->addColumn(QStringLiteral("kesto"), QStringLiteral("Kesto")).key = true;
    DBGridEh1->addColumn(QStringLiteral("voyn"), QStringLiteral("Manifest #")).key = true;
    DBGridEh1->addColumn(QStringLiteral("exfty"), QStringLiteral("Ex-fty Date")).key = true;
    DBGridEh1->addColumn(QStringLiteral("wk"), QStringLiteral("Week")).key = true;
    DBGridEh1->addColumn(QStringLiteral("stt"), QStringLiteral("Stage")).key = true;
    marks_.attach(DBGridEh1);
    v->addWidget(DBGridEh1, 1);
    auto* bottom = new QHBoxLayout;
    BitBtn1 = button(this, bottom, "BitBtn1", QStringLiteral("New Shipping Advice"));
    BitBtn2 = button(this, bottom, "BitBtn2", QStringLiteral("Existed Shipping Advice"));
    BitBtn3 = button(this, bottom, "BitBtn3", QStringLiteral("Close"));
    BitBtn4 = button(this, bottom, "BitBtn4", QStringLiteral("Select Manifests"));
    BitBtn5 = button(this, bottom, "BitBtn5", QStringLiteral("Close"));
    bottom->addStretch();
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmshpadvice::BitBtn1Click},
                         {"BitBtn2", &Tfrmshpadvice::BitBtn2Click},
                         {"BitBtn4", &Tfrmshpadvice::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn3");
    FormKit::wireClose(this, "BitBtn5");
    // Shared by the three filters. While loading_ is set, changes made by setFilters are ignored
    // here, since it reloads once itself.
    auto reload = [this] {
        if (!loading_)
            guarded(this, [this] { ComboBox1Change(); });
    };
    // Connected only after the starting values are in place, so building the form runs no query;
    // the first load comes from setFilters or the user's first change.
    connect(ComboBox1, &QComboBox::editTextChanged, this, reload);
    connect(yEdit1, &QSpinBox::valueChanged, this, reload);
    connect(wEdit1, &QSpinBox::valueChanged, this, reload);
    setAddMode(false);
}

// Closing frees the form, so a callback that may run later has to hold it through a QPointer, as
// BitBtn1Click does.
void Tfrmshpadvice::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Two button sets share one row: add mode offers Select Manifests with its own Close, the other
// mode offers New, Existed and the other Close.
void Tfrmshpadvice::setAddMode(bool add)
{
    BitBtn1->setVisible(!add);
    BitBtn2->setVisible(!add);
    BitBtn3->setVisible(!add);
    BitBtn4->setVisible(add);
    BitBtn5->setVisible(add);
}

// Sets the three filters with a single query instead of one per changed control. The reload is
// called outright because controls that already hold these values send no change signal, and the
// list would then stay unloaded.
void Tfrmshpadvice::setFilters(const QString& plant, int year, int week)
{
    loading_ = true;
    ComboBox1->setEditText(plant);
    yEdit1->setValue(year);
    wEdit1->setValue(week);
    loading_ = false;
    ComboBox1Change();
}

// Rebuilds the manifest list from the current filters. An empty factory box adds no factory
// condition, so the list then covers every factory.
void Tfrmshpadvice::ComboBox1Change()
{
    const int week = wEdit1->value(), year = yEdit1->value();
    SqlCriteria c(2);
    if (!ComboBox1->currentText().isEmpty())
        c.add(QStringLiteral("tplant="), ComboBox1->currentText());
    QString order;
    // Week 1 can begin in late December, so the year test alone would cut it off. For year 2024
    // this takes ex-fty dates in December 2023 or January 2024; later weeks just need the year
    // itself.
    if (week <= 1) {
        const QString a = c.bind(year - 1), b = c.bind(year);
        c.addFixed(QStringLiteral("((f_month(exfty)=12 and f_year(exfty)=%1) or (f_month(exfty)=1 and f_year(exfty)=%2))")
                       .arg(a, b));
        order = QStringLiteral("wk,cust,exfty,tplant");
    } else {
        c.add(QStringLiteral("f_year(exfty)="), year);
        order = QStringLiteral("wk,cust,exfty,tplant,seq1");
    }
    // The week is the first bound value and the criteria's values follow it, which is why the
    // criteria start at 2. Keep both in step when adding a parameter.
    QVariantList values{week};
    values << c.values();
    Query1->OpenWith(shpadvice_sql::sql("manifests").arg(c.text(), order), values);
    // Marks are row positions in the previous result and would point at other manifests in the new
    // one.
    marks_.clear();
}

// Visits each marked row by moving the dataset's cursor and then puts the cursor back. The result
// is a copy, so it stays valid when the query is reloaded or the marks are cleared.
QList<std::pair<int, int>> Tfrmshpadvice::marked()
{
    QList<std::pair<int, int>> out;
    const int keep = Query1->RecNo();
    for (int row : marks_.rows()) {
        // Marks count rows from 0, records count from 1: marked row 0 is record 1.
        Query1->setRecNo(row + 1);
        out.append({Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                    Query1->FieldByName(QStringLiteral("seq1"))->AsInteger()});
    }
    if (keep > 0)
        Query1->setRecNo(keep);
    return out;
}

void Tfrmshpadvice::BitBtn1Click()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmshpexfty, o, [this](Tfrmshpexfty& d) {
        // The date dialog is opened without an owner and can outlive this form. If the form is
        // gone when the date is submitted, self is null and no advice is made.
        QPointer<Tfrmshpadvice> self(this);
        d.setDateMode([self](const QDate& exfty) {
            if (self)
                self->newshipadvice(QStringLiteral("On board date"), exfty, QDate::currentDate());
        });
    });
}

// Creates an advice from the marked manifests and returns its number, or an empty string when
// nothing is marked or the header is refused. After success it opens the advice and closes this
// form.
QString Tfrmshpadvice::newshipadvice(const QString& category, const QDate& exfty, const QDate& transit)
{
    const QList<std::pair<int, int>> manifests = marked();
    if (manifests.isEmpty())
        return QString();
    const QString plant = ComboBox1->currentText();
    const int year = yEdit1->value(), week = wEdit1->value();
    ClientDataSet q;
    q.OpenWith(shpadvice_sql::sql("maxSeq"), {plant, year, week});
    // One above the highest sequence for this plant, year and week: a highest of 4 gives 5.
    const int seq = q.FieldByName(QStringLiteral("q"))->AsInteger() + 1;
    const QString number = ShippingAdviceNumber(plant, year, week, seq);
    // The header goes in before any lines, so a refused insert returns without generating lines
    // for that number.
    try {
        ExecuteBound(q, AdviceNewHeaderWrite().insert({{QStringLiteral("tplant"), plant},
                                                       {QStringLiteral("shpno"), number},
                                                       {QStringLiteral("yr"), year},
                                                       {QStringLiteral("wk"), week},
                                                       {QStringLiteral("seq"), seq},
                                                       {QStringLiteral("dt"), QDate::currentDate()},
                                                       {QStringLiteral("exfty"), exfty},
                                                       {QStringLiteral("trdt"), transit},
                                                       {QStringLiteral("trcat"), category}}));
    } catch (const DataError&) {
        // Another user took this sequence or number a moment ago.
        ShowMessage(QStringLiteral("Shipping Advice # %1 is already taken; no advice was created.").arg(number));
        return QString();
    }
    for (const auto& [s, s1] : manifests) {
        q.ExecuteWith(shpadvice_sql::sql("genLines"), {plant, number, s, s1});
        // Lets the windows repaint between manifests. Other pending events run here too, so the
        // loop uses only the pairs, plant and number copied before it.
        QApplication::processEvents();
    }
    OpenShippingAdvice(plant, number);
    Close();
    return number;
}

// Adds the marked manifests to the advice shown in frmshpadvice1, under its existing number and
// without a new header. It does nothing if that form is absent, its query is closed or empty, or
// no row is marked.
void Tfrmshpadvice::BitBtn4Click()
{
    Tfrmshpadvice1* a = frmshpadvice1;
    if (!a || !a->Query1->Active() || a->Query1->IsEmpty())
        return;
    const QList<std::pair<int, int>> manifests = marked();
    if (manifests.isEmpty())
        return;
    const QString number = a->Query1->FieldByName(QStringLiteral("shpno"))->AsString();
    const QString plant = ComboBox1->currentText();
    ClientDataSet q;
    for (const auto& [s, s1] : manifests) {
        q.ExecuteWith(shpadvice_sql::sql("genLines"), {plant, number, s, s1});
        QApplication::processEvents();
    }
    OpenShippingAdvice(plant, number);
    Close();
}

void Tfrmshpadvice::BitBtn2Click()
{
    // The enabled state of the New button carries the right checked in startFromHub on to the
    // enquiry.
    OpenAdviceEnquiry(ComboBox1->currentText(), yEdit1->value(), wEdit1->value(), BitBtn1->isEnabled());
}

void Tfrmshpadvice::startFromHub(const QString& plant, int year, int week)
{
    setAddMode(false);
    // Only "QuorinSL" is translated, to the "SL" used in the factory box; other plant values pass
    // unchanged. This call also loads the list.
    setFilters(plant == QLatin1String("QuorinSL") ? QStringLiteral("SL") : plant, year, week);
    BitBtn1->setEnabled(HasRight(QStringLiteral("kestoemail")));
}

void OpenManifestSelection(const QString& plant, int year, int week)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmshpadvice, o, [&](Tfrmshpadvice& f) { f.startFromHub(plant, year, week); });
}

// Builds both input rows, the date and the number; setDateMode or setNumberMode then shows one and
// hides the other.
Tfrmshpexfty::Tfrmshpexfty(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("Shipping Advice - Actual Ex-fty Date"));
    auto* v = new QVBoxLayout(this);
    auto* r1 = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Actual Ex-fty Date  "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    DateEdit1 = new DateEdit(this);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    r1->addWidget(Label1);
    r1->addWidget(DateEdit1);
    v->addLayout(r1);
    auto* r2 = new QHBoxLayout;
    Label4 = new QLabel(QStringLiteral("單據號  "), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Turns typed text into capitals. textEdited fires for the user's edits and not for setText,
    // so the replacement does not call this again. setText moves the cursor to the end, hence the
    // restore: typing "b" inside "AC" gives "ABC" with the cursor still after the B.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = Edit1->cursorPosition();
            Edit1->setText(t.toUpper());
            Edit1->setCursorPosition(pos);
        }
    });
    r2->addWidget(Label4);
    r2->addWidget(Edit1);
    v->addLayout(r2);
    BitBtn1 = new QPushButton(QStringLiteral("Submit"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    v->addWidget(BitBtn1);
    FormKit::wire(this, {{"BitBtn1", &Tfrmshpexfty::BitBtn1Click}});
}

void Tfrmshpexfty::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmshpexfty::setDateMode(std::function<void(const QDate&)> submit)
{
    setCaption(QStringLiteral("Shipping Advice - Actual Ex-fty Date"));
    DateEdit1->setDate2(QDate::currentDate());
    Label1->setVisible(true);
    DateEdit1->setVisible(true);
    Label4->setVisible(false);
    Edit1->setVisible(false);
    onDate_ = std::move(submit);
    // Just one callback may be set at a time, as it decides which input Submit reads.
    onNumber_ = nullptr;
}

void Tfrmshpexfty::setNumberMode(const QString& caption, std::function<void(const QString&)> submit)
{
    setCaption(caption);
    DateEdit1->setDate2(QDate::currentDate());
    Label1->setVisible(false);
    DateEdit1->setVisible(false);
    Label4->setVisible(true);
    Edit1->setVisible(true);
    Edit1->setFocus();
    onNumber_ = std::move(submit);
    // Submit tests onDate_ first, so a date callback left over from an earlier mode would win over
    // the number.
    onDate_ = nullptr;
}

// Empty input leaves the dialog open for another try. The callback runs before Close, so an
// exception from it also leaves the dialog open.
void Tfrmshpexfty::BitBtn1Click()
{
    if (onDate_) {
        if (DateEdit1->isEmpty())
            return;
        // Runs a copy, because a callback that switches the mode would otherwise replace the
        // function while it is executing.
        auto f = onDate_;
        f(DateEdit1->Date());
        Close();
    } else if (onNumber_) {
        const QString number = Edit1->text().trimmed();
        if (number.isEmpty())
            return;
        auto f = onNumber_;
        f(number);
        Close();
    }
}
