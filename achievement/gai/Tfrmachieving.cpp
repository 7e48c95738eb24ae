/*
 * Shows the achievement ledger of one date for a chosen plant, workshops and line, and keeps those
 * selectors consistent with each other. The constructor builds the controls, then the row model,
 * then sets the mode, since each step uses the one before. The selectors are condensed into a
 * GaiSelection; the day load regenerates the server data from it, opens Query1 and fills the
 * footers, while the driver load just reads rows. Query2 is the shared scratch dataset for lookups
 * and rights, so each use must be finished before the next one starts. Mode and the PPW right are
 * kept as texts of hidden labels and read back from there.
 */
#include "achievement/gai/Tfrmachieving.h"

#include "achievement/gai/checkcombo.h"
#include "achievement/gai/gai_sql.h"
#include "achievement/gai/gaigrid.h"
#include "achievement/ledger/ledgerrow.h"
#include "app/gai/gaimode.h"
#include "app/rights/rights.h"
#include "app/usagelog/usagelog.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FormVar<Tfrmachieving> frmachieving;

namespace {

// These labels hold state or serve lookups by object name; the parent owns them, so the returned
// pointer may be ignored.
QLabel* hiddenLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->hide();
    return l;
}

// A null row leaves the button outside the layouts, as for the hidden BitBtn8, which still needs a
// parent and an object name so that it can be wired.
QPushButton* button(QWidget* parent, QBoxLayout* row, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (row) row->addWidget(b);
    return b;
}

} // namespace

Tfrmachieving::Tfrmachieving(QWidget* parent) : TForm(parent, FormStyle::MDIChild)
{
    setCaption(QStringLiteral("Goal Achievement Index"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query6 = FormKit::dataSet(this, "Query6");
    Query7 = FormKit::dataSet(this, "Query7");
    Query8 = FormKit::dataSet(this, "Query8");
    Query9 = FormKit::dataSet(this, "Query9");
    Query10 = FormKit::dataSet(this, "Query10");
    ROQuery1 = FormKit::dataSet(this, "ROQuery1");
    // Footers, workshop remarks and phases are read again at every day and print.
    Query3->KeepPrepared = true;
    Query6->KeepPrepared = true;
    Query10->KeepPrepared = true;
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource5 = FormKit::dataSource(this, "DataSource5", Query8);
    DataSource6 = FormKit::dataSource(this, "DataSource6", Query9);
    Query1->setIndexFieldNames(QStringLiteral("tplant;tshop;pline;seq;dt1;date1"));
    buildControls();
    rules = new LedgerRow(Query1, LedgerRow::Form::Gai, this);
    // A new instance is in 915 mode until an opener sets one.
    const QString caption = Caption();
    // Must follow buildControls and the creation of rules, because setMode works on the controls
    // and writes rules->workshops. The caption is saved before and put back after, so the plain
    // title is what remains until a mode is set from outside.
    setMode(false);
    setCaption(caption);
    UsageLog::writeAuthority(QStringLiteral("Talvex - GAI"));
}

Tfrmachieving::~Tfrmachieving() = default;

void Tfrmachieving::buildControls()
{
    auto* top = new QVBoxLayout(this);
    auto* sel = new QHBoxLayout;
    top->addLayout(sel);
    auto label = [&](const QString& t) { sel->addWidget(new QLabel(t, this)); };
    label(QStringLiteral("Fty"));
    ComboBox1 = new UpperComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("CN"), QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CL")});
    ComboBox1->setText(QStringLiteral("CN"));
    sel->addWidget(ComboBox1);
    label(QStringLiteral("Ws"));
    ComboBox2 = new CheckCombo(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setMinimumWidth(120);
    sel->addWidget(ComboBox2);
    label(QStringLiteral("Line"));
    Edit1 = new UpperComboBox(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEditable(true);
    Edit1->setMinimumWidth(90);
    sel->addWidget(Edit1);
    label(QStringLiteral("As at date"));
    DateEdit1 = new DateEdit(this);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    sel->addWidget(DateEdit1);
    BitBtn9 = button(this, sel, "BitBtn9", QStringLiteral("OK"));
    sel->addStretch();

    lbl850 = hiddenLabel(this, "lbl850");
    Label12 = hiddenLabel(this, "Label12", QStringLiteral("0"));
    hiddenLabel(this, "Label6");
    opt1 = new RadioGroup(this);
    opt1->setObjectName(QStringLiteral("opt1"));
    opt1->setItems({QStringLiteral("資料未確認(PMC)"), QStringLiteral("成績未確認(執行者)"), QStringLiteral("全部")});
    // BitBtn8Click takes the driverOpen text at index 0 and driverAll at any other index, so the
    // starting value 2 loads all rows.
    opt1->setItemIndex(2);
    opt1->hide();
    DateEdit2 = new DateEdit(this);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    DateEdit2->hide();
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->hide();
    BitBtn8 = button(this, nullptr, "BitBtn8", QString());
    BitBtn8->hide();
    // Holds the addresses of the members, so the loop can create each button and store it in its
    // own field.
    QRadioButton** xh[] = {&xh0, &xh1, &xh2, &xh3};
    const char* xhText[] = {"PPMC ,", "Executor", "All", "Sewing ."};
    for (int i = 0; i < 4; ++i) {
        *xh[i] = new QRadioButton(QString::fromLatin1(xhText[i]), this);
        (*xh[i])->setObjectName(QStringLiteral("xh%1").arg(i));
        (*xh[i])->hide();
    }
    xh2->setChecked(true);   // All

    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    GaiGrid::build(*DBGridEh1);
    top->addWidget(DBGridEh1, 1);

    auto* cmds = new QHBoxLayout;
    top->addLayout(cmds);
    BitBtn1 = button(this, cmds, "BitBtn1", QStringLiteral("Save"));
    BitBtn2 = button(this, cmds, "BitBtn2", QStringLiteral("Preview"));
    BitBtn3 = button(this, cmds, "BitBtn3", QStringLiteral("Transit Summary"));
    BitBtn4 = button(this, cmds, "BitBtn4", QStringLiteral("Ws Daily GAI - Adjusted Def"));
    BitBtn5 = button(this, cmds, "BitBtn5", QStringLiteral("Daily Output - Style Image"));
    BitBtn6 = button(this, cmds, "BitBtn6", QStringLiteral("Remarks"));
    BitBtn7 = button(this, cmds, "BitBtn7", QStringLiteral("Exit"));
    BitBtn10 = button(this, cmds, "BitBtn10", QStringLiteral("Data Refresh"));
    BitBtn10->hide();
    cmds->addStretch();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Adding the action to the form does two jobs: its shortcut works while the focus is anywhere
    // inside the form, and it appears in actions(), which setBusy walks to disable it during a
    // run. inMenu decides just whether the popup menu shows it.
    auto action = [this](const char* name, const QString& caption, const QKeySequence& key, bool inMenu) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        addAction(a);   // hidden entries are reached through their shortcut
        if (inMenu) PopupMenu1->addAction(a);
        return a;
    };
    WIPStylesImage1 = action("WIPStylesImage1", QStringLiteral("WIP - Styles Image Illustration"), {}, false);
    PDFFILES1 = action("PDFFILES1", QStringLiteral("PDF FILES"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L), false);
    ExporttoExcel1 = action("ExporttoExcel1", QStringLiteral("Export to Excel"),
                            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), false);
    RefreshGAI1 = action("RefreshGAI1", QStringLiteral("Refresh GAI"), QKeySequence(Qt::CTRL | Qt::Key_F9), false);
    GAIPeriodicSummary1 = action("GAIPeriodicSummary1", QStringLiteral("GAI Periodic Summary Analysis"), {}, true);
    ReviewWAveLineEff1 = action("ReviewWAveLineEff1", QStringLiteral("Line Eff% by QN"), {}, true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    DBGridEh1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is in the coordinates of the widget that was clicked, so each widget
    // needs its own connection and its own mapToGlobal.
    auto popup = [this](QWidget* w) {
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& p) { PopupMenu1->popup(w->mapToGlobal(p)); });
    };
    popup(this);
    popup(DBGridEh1);

    FormKit::wire(this, {{"BitBtn9", &Tfrmachieving::ComboBox1Change},
                         {"BitBtn8", &Tfrmachieving::BitBtn8Click},
                         {"BitBtn1", &Tfrmachieving::BitBtn1Click},
                         {"BitBtn2", &Tfrmachieving::BitBtn2Click},
                         {"BitBtn3", &Tfrmachieving::BitBtn3Click},
                         {"BitBtn4", &Tfrmachieving::BitBtn4Click},
                         {"BitBtn5", &Tfrmachieving::BitBtn5Click},
                         {"BitBtn6", &Tfrmachieving::BitBtn6Click},
                         {"BitBtn10", &Tfrmachieving::RefreshGAI1Click},
                         {"WIPStylesImage1", &Tfrmachieving::WIPStylesImage1Click},
                         {"PDFFILES1", &Tfrmachieving::PDFFILES1Click},
                         {"ExporttoExcel1", &Tfrmachieving::ExporttoExcel1Click},
                         {"RefreshGAI1", &Tfrmachieving::RefreshGAI1Click},
                         {"GAIPeriodicSummary1", &Tfrmachieving::GAIPeriodicSummary1Click},
                         {"ReviewWAveLineEff1", &Tfrmachieving::ReviewWAveLineEff1Click}});
    FormKit::wireClose(this, "BitBtn7");

    // Changing the style-image end date or customer loads the day.
    connect(DateEdit2, &QDateEdit::dateChanged, this, [this] {
        // date2_ and edit2Text_ remember the last value handled, so a signal that repeats the same
        // value does not start another costly load. The new value is stored before the load, so a
        // failed load is not repeated for it.
        if (DateEdit2->Date() == date2_) return;
        date2_ = DateEdit2->Date();
        guarded(this, [&] { ComboBox1Change(); });
    });
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t == edit2Text_) return;
        edit2Text_ = t;
        guarded(this, [&] { ComboBox1Change(); });
    });
    // Both lists are read when they drop down, so they reflect the plant and workshops chosen at
    // that moment.
    ComboBox2->OnDropDown = [this] { guarded(this, [&] { fillWorkshops(); }); };
    connect(ComboBox2, &CheckCombo::textChanged, this, [this] { guarded(this, [&] { workshopsChanged(); }); });
    Edit1->OnDropDown = [this] { guarded(this, [&] { fillLines(); }); };
    // textActivated covers a pick from the list, editingFinished a typed line confirmed by Enter
    // or by leaving the box. One choice can trigger both, which just repeats the same lookup.
    connect(Edit1, &QComboBox::textActivated, this, [this] { guarded(this, [&] { lineChanged(); }); });
    connect(Edit1->lineEdit(), &QLineEdit::editingFinished, this, [this] { guarded(this, [&] { lineChanged(); }); });

    // Binds a cell button to a member function. handled is set before the handler runs, so the
    // click counts as dealt with even when the handler fails inside guarded.
    auto onButton = [this](int col, void (Tfrmachieving::*handler)()) {
        DBGridEh1->column(col).OnEditButtonClick = [this, handler](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { (this->*handler)(); });
        };
    };
    onButton(GaiGrid::ColQnQty, &Tfrmachieving::buttonQnQty);
    onButton(GaiGrid::ColActSect, &Tfrmachieving::buttonActSect);
    onButton(GaiGrid::ColOutput, &Tfrmachieving::buttonOutput);
    onButton(GaiGrid::ColActWf, &Tfrmachieving::buttonActWf);
    onButton(GaiGrid::ColLossSect, &Tfrmachieving::buttonLossSect);
    DBGridEh1->OnDblClick = [this](DataGrid& g) {
        if (g.currentColumn() == GaiGrid::ColOutput) guarded(this, [&] { DBGridEh1DblClick(); });
    };
    DBGridEh1->OnTitleClick = [this](DataGrid&, GridColumn& c) { guarded(this, [&] { titleClick(c.index()); }); };
}

void Tfrmachieving::setMode(bool is850)
{
    GaiMode::apply(*this, is850);
    // The row model keeps its own copy of the workshop text, so it is refreshed once the mode has
    // been applied.
    rules->workshops = ComboBox2->text();
}

// The label text is the mode itself; there is no separate flag that could disagree with it. Any
// text other than exactly SPE means 915.
bool Tfrmachieving::is850() const { return lbl850->text() == QLatin1String("SPE"); }

// Takes a snapshot, so a run works with fixed values even if the selectors change later. An empty
// date box gives an invalid QDate, which the day load tests for. Plant GD is replaced by SL, so a
// box holding " GD " yields "SL".
GaiSelection Tfrmachieving::selection() const
{
    GaiSelection s;
    s.asAt = DateEdit1->isEmpty() ? QDate() : DateEdit1->Date();
    const QString plant = ComboBox1->Text().trimmed();
    s.plant = plant == QLatin1String("GD") ? QStringLiteral("SL") : plant;
    s.workshops = ComboBox2->text();
    s.line = Edit1->Text().trimmed();
    s.is850 = is850();
    s.ppw = Label12->text() == QLatin1String("1");
    return s;
}

void Tfrmachieving::FormShow()
{
    // The set-up runs once per instance. A second show would otherwise append the mode suffix to
    // the caption again, giving "- 915 GAI - 915 GAI".
    if (shown_) return;
    shown_ = true;
    Query2->OpenWith(gai_sql::sql("shopsAll"));
    QStringList shops;
    for (Query2->First(); !Query2->Eof(); Query2->Next()) shops << Query2->FieldByName(QStringLiteral("tshop"))->AsString();
    Query2->Close();
    ComboBox2->setItems(shops);
    readRights();
    setCaption(Caption() + (is850() ? QStringLiteral(" - 850 GAI") : QStringLiteral(" - 915 GAI")));
}

// Turns user rights into read-only columns and button states. The right r40 governs both the
// production management column and Remarks, and is kept in remarksRight_ so that setBusy does not
// enable Remarks for a user without it. Label12 becomes "1" or "0", which the selection and the
// list lookups read.
void Tfrmachieving::readRights()
{
    const bool ppmc = HasRight(QStringLiteral("rppccfm"), *Query2);
    const bool sewing = HasRight(QStringLiteral("rcfm1"), *Query2);
    const bool prdn = HasRight(QStringLiteral("r40"), *Query2);
    DBGridEh1->column(GaiGrid::ColPpmc).setReadOnly(!ppmc);
    DBGridEh1->column(GaiGrid::ColSewing).setReadOnly(!sewing);
    DBGridEh1->column(GaiGrid::ColPrdnMgt).setReadOnly(!prdn);
    remarksRight_ = prdn;
    BitBtn6->setEnabled(prdn);
    Label12->setText(HasRight(QStringLiteral("r_ppw"), *Query2) ? QStringLiteral("1") : QStringLiteral("0"));
}

void Tfrmachieving::FormClose(CloseAction& action)
{
    // A row still being edited is posted before the base class handles the close, so the last edit
    // is not dropped. If Post throws, the base handling is not reached.
    if (Query1->Active() && (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert))
        Query1->Post();
    TForm::FormClose(action);
}

// firstParam is the number given to the first bound value, so the caller must pass one more than
// the parameters already in its statement. A plant text that resolves to no plants gives an empty
// condition.
SqlCriteria Tfrmachieving::plantCondition(int firstParam, bool withPpw) const
{
    SqlCriteria c(firstParam);
    if (GaiPlants(ComboBox1->Text()).isEmpty()) return c;
    AddPlantCondition(c, ComboBox1->Text(), QStringLiteral("tplant"));
    if (withPpw && Label12->text() == QLatin1String("0")) c.addFixed(QStringLiteral("tshop<>'PPW'"));
    return c;
}

void Tfrmachieving::fillWorkshops()
{
    const SqlCriteria c = plantCondition(1, true);
    Query2->OpenWith(gai_sql::sql("shops").arg(c.text()), c.values());
    QStringList shops;
    for (Query2->First(); !Query2->Eof(); Query2->Next()) shops << Query2->FieldByName(QStringLiteral("tshop"))->AsString();
    // Query2 is closed before the list is replaced, because a change of the box's text runs
    // workshopsChanged, which opens Query2 itself.
    Query2->Close();
    ComboBox2->setItems(shops);   // the ticks of workshops still listed stay
}

void Tfrmachieving::workshopsChanged()
{
    const QString shops = ComboBox2->text();
    // The row model gets the new text even when it is empty; the early return below skips just the
    // plant lookup. Setting ComboBox1 here loads nothing, as the day load hangs on the OK button.
    rules->workshops = shops;
    if (shops.isEmpty()) return;
    Query2->OpenWith(gai_sql::sql("shopPlant"), {shops});
    if (!Query2->IsEmpty()) ComboBox1->setText(Query2->FieldByName(QStringLiteral("tplant"))->AsString());
    Query2->Close();
}

void Tfrmachieving::fillLines()
{
    SqlCriteria c = plantCondition(1, false);
    // PPW is excluded here and not through withPpw, so the exclusion also holds when the plant
    // gives no condition.
    if (Label12->text() == QLatin1String("0")) c.addFixed(QStringLiteral("tshop<>'PPW'"));
    if (!ComboBox2->text().isEmpty())
        c.addFixed(QStringLiteral("f_substr(tshop,") + c.bind(ComboBox2->text()) + QStringLiteral(")>=0"));
    Query2->OpenWith(gai_sql::sql("lines").arg(c.text()), c.values());
    QStringList lines;
    for (Query2->First(); !Query2->Eof(); Query2->Next()) lines << Query2->FieldByName(QStringLiteral("pline"))->AsString();
    Query2->Close();
    // Adding items to an emptied QComboBox selects the first one, which would replace the user's
    // line. The old text is therefore saved and put back, even if it is not in the new list, and
    // the combo's signals are blocked meanwhile.
    const QString current = Edit1->Text();
    const QSignalBlocker block(Edit1);
    Edit1->clear();
    Edit1->addItems(lines);
    Edit1->setText(current);
}

// Derives plant and workshop from the line. An empty line, an unknown line or a null column leaves
// the matching selector as it was.
void Tfrmachieving::lineChanged()
{
    const QString line = Edit1->Text().trimmed();
    if (line.isEmpty()) return;
    Query2->OpenWith(gai_sql::sql("linePlantShop"), {line});
    if (!Query2->IsEmpty()) {
        if (!Query2->FieldByName(QStringLiteral("tplant"))->IsNull())
            ComboBox1->setText(Query2->FieldByName(QStringLiteral("tplant"))->AsString());
        if (!Query2->FieldByName(QStringLiteral("tshop"))->IsNull()) {
            // Without the block, setText would run workshopsChanged, which reopens and closes
            // Query2 while its row is still being read here. The row model's copy then has to be
            // set by hand.
            const QSignalBlocker block(ComboBox2);
            ComboBox2->setText(Query2->FieldByName(QStringLiteral("tshop"))->AsString());
            rules->workshops = ComboBox2->text();
        }
    }
    Query2->Close();
}

// Disables the commands during a run and restores them after it. busy_ is needed as well, since
// changes of DateEdit2 or Edit2 reach ComboBox1Change without a button.
void Tfrmachieving::setBusy(bool on)
{
    busy_ = on;
    for (QPushButton* b : {BitBtn9, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn7, BitBtn10})
        b->setEnabled(!on);
    BitBtn6->setEnabled(!on && remarksRight_);
    for (QAction* a : actions()) a->setEnabled(!on);
}

void Tfrmachieving::ComboBox1Change()
{
    if (busy_) return;
    WaitCursor wait(CursorKind::SQLWait);
    runStamp_ = QDateTime::currentDateTime();
    const GaiSelection s = selection();
    // A load needs a valid date and at least one of plant, workshops or line; otherwise it ends
    // here with the current rows still displayed.
    if (!s.asAt.isValid() || (s.plant.isEmpty() && s.workshops.isEmpty() && s.line.isEmpty())) return;
    // The destructor releases the form on every way out, including an exception from one of the
    // statements below.
    struct Busy {
        Tfrmachieving* f;
        ~Busy() { f->setBusy(false); }
    } busy{this};
    setBusy(true);
    // The pending row must be stored before the server regenerates the day and Query1 is reopened,
    // or the edit would be lost with the old rows.
    if (Query1->Active() && (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert))
        Query1->Post();
    // The regeneration takes a single workshop or none: "A" is passed as "A", but "A;B" becomes an
    // empty argument. The read below still applies the full selection.
    const QString shopArg = s.workshops.contains(QLatin1Char(';')) ? QString() : s.workshops;
    // Both regeneration statements must finish before dayRows is opened, or the grid would show
    // the day as it was before them.
    ROQuery1->ExecuteWith(gai_sql::sql("regenerate1"), {s.asAt, s.plant, shopArg, s.line});
    Query3->ExecuteWith(gai_sql::sql("regenerate2"), {runStamp_, s.plant, shopArg, s.asAt, s.line});
    rules->asAtDate = s.asAt;
    rules->workshops = s.workshops;
    const SqlCriteria c = s.conditions();
    // The date fills the first parameter and the values of the conditions follow in the order they
    // were added.
    QVariantList values{s.asAt};
    values += c.values();
    Query1->OpenWith(gai_sql::sql("dayRows").arg(c.text()), values);
    GaiGrid::fillFooters(*DBGridEh1, *Query3, s);
}

void Tfrmachieving::BitBtn8Click()
{
    // Closed first, so that an empty date leaves no rows from an earlier load behind.
    Query1->Close();
    if (DateEdit1->isEmpty()) return;
    // Today and the as-at date take parameters 1 and 2, so the conditions start numbering at 3.
    // The values list below must keep that order.
    SqlCriteria c(3);
    QString plant = ComboBox1->Text().trimmed();
    if (plant == QLatin1String("KBT")) plant = QStringLiteral("KB");
    AddPlantCondition(c, plant, QStringLiteral("tplant"));
    if (!ComboBox2->text().isEmpty())
        c.addFixed(QStringLiteral("f_substr(tshop,") + c.bind(ComboBox2->text()) + QStringLiteral(")>=0"));
    if (!Edit1->Text().trimmed().isEmpty()) c.add(QStringLiteral("pline="), Edit1->Text().trimmed());
    QVariantList values{QDate::currentDate(), DateEdit1->Date()};
    values += c.values();
    const SqlText& text = opt1->ItemIndex() == 0 ? gai_sql::sql("driverOpen") : gai_sql::sql("driverAll");
    rules->asAtDate = DateEdit1->Date();
    rules->workshops = ComboBox2->text();
    Query1->OpenWith(text.arg(c.text()), values);
}

// Callers of rowValue and rowText need this check first, as those two read the current row without
// testing for one.
bool Tfrmachieving::hasRow() const { return Query1->Active() && !Query1->IsEmpty(); }

QVariant Tfrmachieving::rowValue(const char* field) const
{
    return Query1->FieldByName(QString::fromLatin1(field))->Value();
}

// Gives the field as text, where rowValue keeps the QVariant and so the difference between null
// and empty.
QString Tfrmachieving::rowText(const char* field) const
{
    return Query1->FieldByName(QString::fromLatin1(field))->AsString();
}
