/*
 * Shows a plant's or region's yearly capacity balancing as a grouped sheet and starts the work
 * done on it: recomputing, saving a last version, printing, exporting and opening related forms. A
 * load runs procedures through Query2 and then opens Query1, whose AfterOpen handler builds the
 * month titles and reads the reference figures that colour the cells. The label in ComboBox1
 * decides between region and plant statements, and shownKey_ holds the key of the rows shown. It
 * must be set before Query1 is opened, because the handler already uses it. Query2, Query3 and
 * Query4 are shared work datasets, so each method finishes with one before calling another that
 * uses it.
 */
#include "capacity/simulation/Tfrmnewcap_ftysimulation.h"
#include "ui_Tfrmnewcap_ftysimulation.h"
#include "platform/ui/commandstrip.h"

#include "app/capacity/capacityopen.h"
#include "app/rights/rights.h"
#include "capacity/balancing/Tfrmnewcap_simfty_wk.h"
#include "capacity/simulation/simulation_sql.h"
#include "capacity/simulation/simulationheadings.h"
#include "capacity/style/style_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/colors.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/groupedgrid.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/groupedgridexport.h"

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QMenu>
#include <cmath>

FormVar<Tfrmnewcap_ftysimulation> frmnewcap_ftysimulation;

using simulation::View;

namespace {
QString Lsim(const char* s) { return QString::fromLatin1(s); }
QString nthField(const char* s, int n) { return QString::fromLatin1(s) + QString::number(n); }

// The plant a label names for the element rows and procedures, whose plant
// argument holds ten characters: none for a longer label (a region's).
constexpr int kPlantLength = 10;
QString plantPart(const QString& label)
{
    // An empty result is the sign for "no single plant": the loading methods then skip the plant
    // procedures but still open the sheet with that key.
    const QString p = simulation::factoryCode(label);
    return p.size() <= kPlantLength ? p : QString();
}

const char* const kSimMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The form's caption doubles as a mode switch. While it equals this text the option list and the
// refresh use the "Not2" statements; applySetUp changes the caption and so selects the others.
const QString kSimBalancingCaption = QStringLiteral("Factory Capacity - Balancing");

// The text of a region procedure by its name.
const SqlText& regionProcText(const QString& proc)
{
    // The names in the table are compared by length as well as data. An unknown name throws
    // instead of running something else, so a region call without a matching text stops the load
    // before any rows are shown.
    for (const SqlText& t : simulation_sql::texts)
        if (QLatin1String(t.name.data(), qsizetype(t.name.size())) == proc)
            return t;
    throw DataError(QStringLiteral("No region procedure %1").arg(proc));
}

// Region views of the cell references (other texts are one plant).
bool isReferenceRegion(const QString& t)
{
    // Matched whole. The answer decides whether the references are read by shownKey_ or by the
    // label's plant, so a new region label has to be added here as well.
    static const QStringList names = {Lsim("CHINA"), Lsim("GROUP"), Lsim("THAI"), Lsim("CHINA (SL+GG/RX)"),
                                      Lsim("CHINA (SL+GG+RX)"), Lsim("THAI (KBT+KBC)"), Lsim("GROUP(SL+FJ+KBT+KBC)"),
                                      Lsim("GUANGXI (GG+RX)"), Lsim("GUANGDONG (SL+CS)")};
    return names.contains(t);
}

// Background of a row by its element; invalid: the view's own.
QColor elementBackground(int e)
{
    // The colours of the grouped view. An invalid result has a meaning: cellStyle then gives the
    // two total columns their own shade and leaves the months alone.
    if (e == 4 || e == 7 || e == 9 || e == 17 || e == 18 || e == 19 || e == 24 || (e >= 26 && e <= 31) || e == 60
        || e == 61 || e == 65 || (e >= 101 && e <= 106) || e == 163)
        return TColorToQColor(13499643);
    if (e >= 113 && e <= 159)
        return TColorToQColor(14728372);
    if (e == 34 || e == 35 || e == 75)
        return TColorToQColor(15719410);
    if (e == 84 || e == 85 || e == 180 || e == 181)
        return TColorToQColor(14873052);
    if (e == 32 || e == 33 || e == 70 || e == 71 || e == 107 || e == 108)
        return TColorToQColor(16121073);
    return QColor();
}

bool underlined(int e) { return e == 10 || e == 20 || e == 25 || e == 36 || e == 37; }

// Green above zero (or a rising month), red below, black otherwise.
QColor signColour(double v) { return v > 0 ? QColor(0, 128, 0) : v < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0); }
} // namespace

Tfrmnewcap_ftysimulation::Tfrmnewcap_ftysimulation(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_ftysimulation)
{
    ui->setupUi(this);
    // Small screens: the criteria and the command rows wrap.
    FormKit::commandStrip(ui->hl_panel);
    FormKit::fitSmallScreens(ui->hlButtons);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    qry_rpt1 = FormKit::dataSet(this, "qry_rpt1");
    // Rows are kept in this field order whatever order a statement returns, which holds the groups
    // and elements of the sheet together.
    Query1->AddIndex(Lsim("idx1"), Lsim("seq2;seq1;grp2"));
    Query1->setIndexName(Lsim("idx1"));
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->ComboBox1->addItems({Lsim("CHINA (SL+GG+RX)"), Lsim("SL"), Lsim("GUANGXI (GG+RX)"), Lsim("GG"), Lsim("RX"), Lsim("CL")});
    ui->SpinEdit1->setMinValue(2011);
    // The upper limit is 2030 until next year lies beyond it; in 2031 it becomes 2032.
    ui->SpinEdit1->setMaxValue(std::max(2030, QDate::currentDate().year() + 1));
    for (SpinEdit* s : {ui->SpinEdit2, ui->SpinEdit3}) {
        s->setMinValue(1);
        s->setMaxValue(12);
    }
    ui->DBText1->setDataSource(DataSource1);
    ui->DBText1->setDataField(Lsim("CRDT"));
    ui->DBText2->setDataSource(DataSource1);
    ui->DBText2->setDataField(Lsim("UPDT"));

    GroupedGrid* v = ui->cxView1;
    // Cells are styled at drawing time from the record's element, so nothing about colours is
    // stored in the rows.
    v->OnCustomDrawCell = [this](int record, const QString& field, GroupedCellStyle& st) { cellStyle(record, field, st); };
    v->setDataSource(DataSource1);
    // The group columns (hidden) last: a group row's title spans from the first column.
    v->addColumn(Lsim("SDESC1"), Lsim("Item(s) Description"), 230);
    v->addColumn(Lsim("TTL"), Lsim("Yearly Total "), 100);
    v->addColumn(Lsim("TTL1"), Lsim("Periodic Total"), 100);
    for (int m = 1; m <= 12; ++m)
        v->addColumn(nthField("M", m), Lsim(kSimMonths[m - 1]), 130);
    v->addColumn(Lsim("GRP"), Lsim("Group"));
    v->addColumn(Lsim("GRP1"), Lsim("Section"));
    v->addColumn(Lsim("CRDT"), Lsim("Created Date"));
    v->addColumn(Lsim("UPDT"), Lsim("Last Updated Date"));
    v->addColumn(Lsim("SEQ1"), QString());
    v->addColumn(Lsim("GRP2"), Lsim("Class"));
    // Hidden, not left out: the grouping below uses three of these columns.
    for (const char* f : {"GRP", "GRP1", "CRDT", "UPDT", "SEQ1", "GRP2"})
        v->setColumnShown(Lsim(f), false);
    // Three nested levels, outermost first. expandThirdRow counts rows of this grouped display.
    v->setGroupFields({Lsim("GRP"), Lsim("GRP1"), Lsim("GRP2")});
    v->setReadOnly(true);
    v->header()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));

    DataGrid* g = ui->DBGridEh1;
    // This grid shares Query1 with the grouped view, so both follow the same current row and the
    // same loads.
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(Lsim("SDESC"), Lsim("Balancing Option"), 90).setVisible(false);
    g->addColumn(Lsim("SDESC1"), Lsim("Item(s)"), 200);
    g->addColumn(Lsim("CRDT"), Lsim("Created Date"), 70).setDisplayFormat(Lsim("yy/MM/dd"));
    g->addColumn(Lsim("UPDT"), Lsim("Last Updated Date"), 70).setDisplayFormat(Lsim("yy/MM/dd"));
    g->addColumn(Lsim("TTL1"), Lsim("Periodic Total"), 90).setColor(QColor(251, 252, 205));
    for (int m = 1; m <= 12; ++m) {
        GridColumn& c = g->addColumn(nthField("M", m), Lsim(kSimMonths[m - 1]), 82);
        if (m == 1)
            c.setColor(QColor(220, 241, 226));
        if (m == 2)
            c.setColor(QColor(241, 252, 245));
        c.setEditButton(true);
        // The button is asked for row by row, so one month column can show it on some rows and not
        // on others.
        c.EditButtonShown = [this](GridColumn&, int row) { return monthButtonShown(row); };
        // The month is captured by value, giving each column's button its own number after the
        // loop has ended. Errors from the detail form are caught by guarded.
        c.OnEditButtonClick = [this, m](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { Showdetailform(m); });
        };
    }
    g->endUpdate();
    g->setFrozenCols(4);
    g->setReadOnly(true);
    // Close to elementBackground but not the same: 32 and 33 are yellow here and have a colour of
    // their own in the grouped view. A change of shades has to be made in both places.
    g->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        const int e = r.AsInteger(Lsim("SEQ1"));
        if (e == 4 || e == 7 || e == 9 || e == 17 || e == 18 || e == 19 || e == 24 || (e >= 26 && e <= 33) || e == 60
            || e == 61 || e == 65)
            p.background = QColor(251, 252, 205);
        else if (e == 34 || e == 35 || e == 75)
            p.background = QColor(242, 219, 239);
        else if (e == 84 || e == 85)
            p.background = QColor(220, 241, 226);
        if (underlined(e)) {
            QFont f = p.font;
            f.setPointSize(12);
            f.setUnderline(true);
            p.setFont(f);
        }
    };

    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    // A move to a row of another option re-reads the cell references.
    Query1->AfterScroll = [this](ClientDataSet& ds) {
        // While Query1 is being opened refOption_ is empty, so row moves at that stage read
        // nothing; Query1AfterOpen does the first reading once the titles are done.
        if (!ds.Active() || ds.IsEmpty() || !refOption_)
            return;
        if (ds.FieldByName(Lsim("seq"))->AsInteger() != *refOption_)
            readReferences();
    };

    // The pop-up menu's views answer only to their shortcuts (a hidden action
    // would not): they are kept off the menu.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(Lsim("PopupMenu1"));
    // The action is added to the form itself so that its shortcut works anywhere in the window.
    // The view is captured by value, since the parameter is gone when the signal fires.
    auto item = [this](QAction*& a, const char* name, const char* text, const QKeySequence& key, View view) {
        a = new QAction(Lsim(text), this);
        a->setObjectName(Lsim(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, view] { guarded(this, [this, view] { loadView(view); }); });
    };
    item(Balancing21, "Balancing21", "Balancing 2", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B), View::Balancing2);
    item(Balancing31, "Balancing31", "Balancing 3", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), View::Balancing3);
    item(Budget1, "Budget1", "Budget", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F12), View::Budget);
    connect(v, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(ui->cxView1->viewport()->mapToGlobal(p)); });

    // Focus entering the option box is caught through the event filter, which refills its list
    // before the user picks from it.
    ui->ComboBox2->installEventFilter(this);
    // A changed text reloads the sheet at once. ComboBox2Enter therefore blocks this signal while
    // it rebuilds the list.
    connect(ui->ComboBox2, &QComboBox::currentTextChanged, this, [this] { guarded(this, [this] { ComboBox2Change(); }); });
    using F = Tfrmnewcap_ftysimulation;
    // Handlers are tied to the buttons by object name. BitBtn15 and BitBtn18 share one handler.
    FormKit::wire(this, {{"BitBtn9", &F::BitBtn9Click},   {"BitBtn13", &F::BitBtn13Click}, {"BitBtn14", &F::BitBtn14Click},
                         {"BitBtn15", &F::BitBtn15Click}, {"BitBtn18", &F::BitBtn15Click}, {"BitBtn8", &F::BitBtn8Click},
                         {"BitBtn10", &F::BitBtn10Click}, {"BitBtn11", &F::BitBtn11Click}, {"BitBtn5", &F::BitBtn5Click},
                         {"BitBtn4", &F::BitBtn4Click},   {"BitBtn6", &F::BitBtn6Click},   {"BitBtn1", &F::BitBtn1Click},
                         {"BitBtn7", &F::BitBtn7Click},   {"BitBtn3", &F::BitBtn3Click},   {"BitBtn12", &F::BitBtn12Click},
                         {"BitBtn2", &F::BitBtn2Click},   {"BitBtn16", &F::BitBtn16Click}, {"BitBtn17", &F::BitBtn17Click}});
    FormKit::wireClose(this, "BitBtn19");
}

Tfrmnewcap_ftysimulation::~Tfrmnewcap_ftysimulation() { delete ui; }

bool Tfrmnewcap_ftysimulation::eventFilter(QObject* o, QEvent* e)
{
    // The event is only observed: it goes on to the base class in any case, so the box gets its
    // focus as usual.
    if (o == ui->ComboBox2 && e->type() == QEvent::FocusIn)
        guarded(this, [this] { ComboBox2Enter(); });
    return TForm::eventFilter(o, e);
}

int Tfrmnewcap_ftysimulation::year() const { return ui->SpinEdit1->Value(); }

void Tfrmnewcap_ftysimulation::FormShow()
{
    // The period starts as the whole year, so the first load hides no month.
    ui->SpinEdit2->setValue2(1);
    ui->SpinEdit3->setValue2(12);
}

// The comparison form a preview drove goes with this form.
void Tfrmnewcap_ftysimulation::FormClose(CloseAction& action)
{
    ReleaseCapacityNewFormats(newFormats_);
    action = CloseAction::Free;
}

// Jan..Dec shown, then the months outside the period hidden.
void Tfrmnewcap_ftysimulation::showPeriodMonths()
{
    const int from = ui->SpinEdit2->Value();
    const int to = ui->SpinEdit3->Value();
    // Visibility is set for each of the twelve months, so widening the period brings hidden ones
    // back. A period from 3 to 5 leaves M3, M4 and M5; a start after the end leaves none.
    for (int m = 1; m <= 12; ++m)
        ui->cxView1->setColumnShown(nthField("M", m), m >= from && m <= to);
}

// The third row of the view with its sub-levels; fewer rows: nothing more.
void Tfrmnewcap_ftysimulation::expandThirdRow() { ui->cxView1->expandRow(2, true); }

void Tfrmnewcap_ftysimulation::BitBtn9Click() { loadView(View::CurrentStatus); }

// The common path of the four views. It may rename the label for the year, runs the region
// procedure or the two plant procedures, and opens Query1 on the rows they wrote. With an empty
// label nothing is computed or opened, and just the labels and visible months change.
void Tfrmnewcap_ftysimulation::loadView(View v)
{
    WaitCursor wait(CursorKind::SQLWait);
    ui->lbluser->setVisible(false);
    showPeriodMonths();
    // Query1AfterOpen reads Label11 while the rows are being opened, so the view's label has to
    // stand before that. The budget view is the exception and sets its label after the open, so
    // its titles are built with the previous label.
    if (v != View::Budget)
        ui->Label11->setText(simulation::viewLabel(v));
    const QString text = simulation::yearRename(ui->ComboBox1->Text(), year(), v);
    // Written back before the load, because the title and reference code reads the box again and
    // must see the renamed text.
    ui->ComboBox1->setText(text);
    if (!text.isEmpty()) {
        const int s = simulation::viewOption(v);
        const int from = ui->SpinEdit2->Value();
        const int to = ui->SpinEdit3->Value();
        // An empty procedure name marks a label that isn't a region, which sends it down the plant
        // branch.
        const simulation::RegionCall rc = simulation::regionCall(text, v);
        if (!rc.proc.isEmpty()) {
            Query2->ExecuteWith(regionProcText(rc.proc), {year(), rc.x2, rc.x3, rc.x4, from, to});
            // The rows the call wrote, under its key only.
            shownKey_ = simulation::callKey(rc);
            Query1->OpenWith(simulation_sql::sql("regionSheet"), {year(), shownKey_, s});
        } else {
            shownKey_ = plantPart(text);
            // A label too long for a plant gives an empty key and skips both procedures. For a
            // plant, "compute" must come first, as "period" works on the same plant, year and
            // option with the chosen months.
            if (!shownKey_.isEmpty()) {
                Query2->ExecuteWith(simulation_sql::sql("compute"), {shownKey_, year(), s, QString()});
                Query2->ExecuteWith(simulation_sql::sql("period"), {shownKey_, year(), s, from, to});
            }
            Query1->OpenWith(simulation_sql::sql("factorySheet"), {s, shownKey_, year()});
        }
    }
    if (v == View::Budget)
        ui->Label11->setText(simulation::viewLabel(v));
    expandThirdRow();
}

// Reloads after weekly edits: the option of ComboBox2 (1 when none).
void Tfrmnewcap_ftysimulation::ComboBox2Change()
{
    // Keeps the option at 1 unless the chosen name is found with a number. An empty name shows the
    // plant's rows without an option filter; a name shows that option alone.
    const QString name = ui->ComboBox2->currentText();
    const QString label = ui->ComboBox1->Text();
    const QString plant = plantPart(label);
    int option = 1;
    if (!name.isEmpty()) {
        Query2->OpenWith(simulation_sql::sql("optionSeq"), {name, plant, year()});
        if (!Query2->IsEmpty() && !Query2->FieldByName(Lsim("seq"))->IsNull())
            option = Query2->FieldByName(Lsim("seq"))->AsInteger();
        Query2->Close();
    }
    const bool combined = label == QLatin1String("SL+FJ") || label == QLatin1String("SL+FJ+KB");
    // Option 1 is not recomputed here. The two combined labels are left to ComboBox1Change, which
    // has its own procedure for a region.
    if (option > 1 && !combined)
        Query2->ExecuteWith(simulation_sql::sql("compute"), {plant, year(), option, name});
    if (combined) {
        ComboBox1Change();
        return;
    }
    const bool not2 = Caption() == kSimBalancingCaption;
    shownKey_ = plant;
    if (name.isEmpty())
        Query1->OpenWith(not2 ? simulation_sql::sql("refreshAllNot2") : simulation_sql::sql("refreshAll"), {plant, year()});
    else
        Query1->OpenWith(not2 ? simulation_sql::sql("refreshOptionNot2") : simulation_sql::sql("refreshOption"),
                         {plant, year(), name == QLatin1String("Default") ? 1 : option});
}

// The selection routine of the refresh for region codes.
void Tfrmnewcap_ftysimulation::ComboBox1Change()
{
    // Recomputes with 999 in place of an option number and shows all rows of the key for the year.
    // Texts in the list and "SL+FJ" go through the region procedure, others through the plant one.
    const QString text = ui->ComboBox1->Text();
    if (text.isEmpty())
        return;
    const int from = ui->SpinEdit2->Value();
    const int to = ui->SpinEdit3->Value();
    static const QStringList all = {Lsim("SL+GG+RX"), Lsim("CHINA (SL+GG/RX)"), Lsim("GROUP"), Lsim("CHINA (SL+CS+GG+RX)"),
                                    Lsim("THAI (KBT+KBC)"), Lsim("GROUP(SL+FJ+KBT+KBC)")};
    if (text == QLatin1String("SL+FJ") || all.contains(text)) {
        // The last argument separates the two cases: 999 for a listed text, 0 for "SL+FJ". The key
        // is derived from the same structure that feeds the call, so the rows opened are those the
        // call wrote.
        simulation::RegionCall rc{Lsim("sp_cap_balsum_new_new"), 999, 999, all.contains(text) ? 999 : 0};
        Query2->ExecuteWith(simulation_sql::sql("sp_cap_balsum_new_new"), {year(), rc.x2, rc.x3, rc.x4, from, to});
        shownKey_ = simulation::callKey(rc);
        Query1->OpenWith(simulation_sql::sql("regionYear"), {year(), shownKey_});
        return;
    }
    // Set before the open, as in loadView, since the reference reading that follows the open may
    // use it.
    shownKey_ = plantPart(text);
    if (!shownKey_.isEmpty())
        Query2->ExecuteWith(simulation_sql::sql("compute"), {shownKey_, year(), 999, QString()});
    Query1->OpenWith(simulation_sql::sql("factory999"), {shownKey_, year()});
}

void Tfrmnewcap_ftysimulation::ComboBox2Enter()
{
    const bool not2 = Caption() == kSimBalancingCaption;
    Query2->OpenWith(not2 ? simulation_sql::sql("optionListNot2") : simulation_sql::sql("optionList"),
                     {plantPart(ui->ComboBox1->Text()), year()});
    // Clearing, filling and restoring the text would each fire the change signal and reload the
    // sheet. The blocker lasts to the end of the method and so covers the restore as well.
    const QSignalBlocker block(ui->ComboBox2);
    // The user's choice survives the rebuild: it is put back afterwards even if the new list
    // doesn't contain it.
    const QString text = ui->ComboBox2->currentText();
    ui->ComboBox2->clear();
    ui->ComboBox2->addItem(Lsim("Default"));
    for (; !Query2->Eof(); Query2->Next())
        ui->ComboBox2->addItem(Query2->FieldByName(Lsim("sdesc"))->AsString());
    ui->ComboBox2->setText(text);
    Query2->Close();
}

QString Tfrmnewcap_ftysimulation::wrkhrs(const QString& tplant, int optc)
{
    // Runs on Query3 and Query4, so a caller must not be stepping through either of them. The
    // printed month header calls this once per calendar row.
    return simulation::HeadingBuilder(*Query3, *Query4).wrkhrs(tplant, optc);
}

QString Tfrmnewcap_ftysimulation::sbcode(const QString& state) const
{
    // The result depends on the label and year set on the form at the moment of the call, not on
    // the rows shown.
    return simulation::sbcode(state, ui->ComboBox1->Text(), ui->SpinEdit1->Value());
}

// Month cell text: a yymmdd date for element 95, else two decimals, zero blank.
QString Tfrmnewcap_ftysimulation::monthText(int element, const QVariant& m)
{
    if (m.isNull() || !m.isValid())
        return QString();
    const double v = m.toDouble();
    // 240315 plus 20000000 is 20240315, which is cut into "2024/03/15". A value of 100 or less
    // can't be such a date and is formatted as a number.
    if (element == 95 && v > 100) {
        const QString d = QString::number(std::llround(v) + 20000000);
        return d.left(d.size() - 4) + Lsim("/") + d.right(4).left(2) + Lsim("/") + d.right(2);
    }
    return FormatFloat(Lsim("#,0.00;;''"), v);
}

void Tfrmnewcap_ftysimulation::setMonthTexts()
{
    // Attached anew after each open, to the fields the open result has. A month the statement
    // doesn't return is skipped.
    for (int m = 1; m <= 12; ++m)
        if (Field* f = Query1->FindField(nthField("m", m)))
            f->OnGetText = [this](Field& fld, QString& text, bool) {
                text.clear();
                // Outside browse state, or on a row without a plant, the cell stays blank.
                if (Query1->State() != DataSetState::Browse || Query1->FieldByName(Lsim("tplant"))->IsNull())
                    return;
                text = monthText(Query1->FieldByName(Lsim("seq1"))->AsInteger(), fld.Value());
            };
}

// Titles of the months (weeks and the plants' summaries) and of the totals.
void Tfrmnewcap_ftysimulation::Query1AfterOpen()
{
    // Order matters here. The old references are dropped first, so that new rows aren't coloured
    // by them, then the titles are built, and the references are read last because titles and
    // references share Query3.
    setMonthTexts();
    refs_.clear();
    refOption_.reset();
    // An empty result, or one without a plant, keeps the previous titles and leaves the references
    // empty.
    if (Query1->IsEmpty() || Query1->FieldByName(Lsim("tplant"))->IsNull())
        return;
    for (const char* f : {"ttl", "ttl1"})
        Query1->FieldByName(Lsim(f))->DisplayFormat = Lsim("#,0.00;;''");
    simulation::HeadingInput in;
    in.text = ui->ComboBox1->Text();
    in.year = year();
    in.label = ui->Label11->text();
    in.firstSeq = Query1->FieldByName(Lsim("seq"))->AsInteger();
    // The twelve summaries are finished before Query3 is opened again for the week ranges.
    const std::array<QString, 12> sums = simulation::HeadingBuilder(*Query3, *Query4).summaries(in);
    GroupedGrid* v = ui->cxView1;
    Query3->OpenWith(style_sql::sql("weekRanges"), {year()});
    for (; !Query3->Eof(); Query3->Next()) {
        const int m = Query3->FieldByName(Lsim("m1"))->AsInteger();
        if (m < 1 || m > 12)
            continue;
        // Two parts around the break: "Jan (wk1-5) " and below it the plants' summary for that
        // month. A month without a week row keeps its former title.
        const QString title = Lsim(kSimMonths[m - 1]) + Lsim(" (wk") + Query3->FieldByName(Lsim("x1"))->AsString() + Lsim("-")
                              + Query3->FieldByName(Lsim("x2"))->AsString() + Lsim(") ") + simulation::kHeadingBreak
                              + sums[size_t(m - 1)];
        v->setColumnTitle(nthField("M", m), simulation::shownTitle(title));
    }
    Query3->Close();
    v->setColumnTitle(Lsim("TTL"), simulation::shownTitle(Lsim("Yearly Total") + simulation::kHeadingBreak + Lsim("(12 months)")));
    // Counts both ends of the period: 3 to 8 gives "(6 months)".
    v->setColumnTitle(Lsim("TTL1"),
                      simulation::shownTitle(Lsim("Periodic Total") + simulation::kHeadingBreak + Lsim("(")
                                             + QString::number(ui->SpinEdit3->Value() - ui->SpinEdit2->Value() + 1)
                                             + Lsim(" months)")));
    readReferences();
}

bool Tfrmnewcap_ftysimulation::regionView() const { return isReferenceRegion(ui->ComboBox1->Text()); }

// The reference rows of the coloured elements for the current row's option,
// read once; a failing read is reported once and leaves the figures black.
void Tfrmnewcap_ftysimulation::readReferences()
{
    refs_.clear();
    refOption_.reset();
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    const int option = Query1->FieldByName(Lsim("seq"))->AsInteger();
    // Recorded before the read. If the read fails, moving between rows of the same option doesn't
    // try again and show the same error each time.
    refOption_ = option;
    try {
        // Regions are looked up by the key the load used, plants by the label, so shownKey_ must
        // already belong to the open rows.
        if (regionView())
            Query3->OpenWith(simulation_sql::sql("refRegion"), {year(), shownKey_, option});
        else
            Query3->OpenWith(simulation_sql::sql("refFactory"),
                             {year(), plantPart(ui->ComboBox1->Text()), option});
    } catch (const DataError& e) {
        ShowError(e.text, this);
        return;
    }
    // The order here is the index cellStyle computes: 0 and 1 for the totals, then month k at k +
    // 1. Changing one means changing the other.
    static const char* const cols[14] = {"ttl", "ttl1", "m1", "m2", "m3", "m4",  "m5",
                                         "m6",  "m7",   "m8", "m9", "m10", "m11", "m12"};
    for (; !Query3->Eof(); Query3->Next()) {
        std::array<std::optional<double>, 14> r;
        for (int i = 0; i < 14; ++i) {
            Field* f = Query3->FieldByName(Lsim(cols[i]));
            // A null stays an absent value, which cellStyle draws in black, and isn't mixed up
            // with a real zero.
            if (!f->IsNull())
                r[size_t(i)] = f->AsFloat();
        }
        refs_.insert(Query3->FieldByName(Lsim("seq1"))->AsInteger(), r);
    }
    Query3->Close();
    // Cells may have been painted before the references arrived, so the view is drawn again.
    ui->cxView1->viewport()->update();
}

void Tfrmnewcap_ftysimulation::cellStyle(int record, const QString& field, GroupedCellStyle& st)
{
    // The view can ask for styles before any rows were opened, when the field doesn't exist yet.
    Field* seq1 = Query1->FindField(Lsim("SEQ1"));
    if (!seq1)
        return;
    // Read from the record being drawn. The dataset's current row is usually another one and must
    // not be moved during painting.
    const int e = Query1->valueAt(record, seq1->Index()).toInt();
    const QString f = field.toUpper();
    // Column position among the reference values: 0 ttl, 1 ttl1, k + 1 month k.
    int col = -1;
    if (f == QLatin1String("TTL"))
        col = 0;
    else if (f == QLatin1String("TTL1"))
        col = 1;
    else if (f.startsWith(QLatin1Char('M')))
        col = f.mid(1).toInt() + 1;
    // "M3" gives column 4 and "TTL1" column 1; a field that is neither a total nor a month keeps
    // -1 and gets no reference colour.
    st.background = elementBackground(e);
    if (!st.background.isValid() && (col == 0 || col == 1))
        st.background = TColorToQColor(13499643);
    if (e == 34 || e == 35 || e == 75) {
        st.bold = true;
        if (col >= 0) {
            const auto r = refs_.constFind(e);
            // No reference row for the element, or a null in this column, gives black rather than
            // an error.
            const std::optional<double> v = r == refs_.constEnd() ? std::nullopt : (*r)[size_t(col)];
            st.foreground = v ? signColour(*v) : QColor(0, 0, 0);
        }
    }
    if (underlined(e)) {
        st.pointSize = 12;
        st.underline = true;
    }
    // Each month is coloured by the step to the next one: with 120 in March and 150 in April the
    // difference is 30 and March is green. The range ends at column 12, November, because December
    // is column 13 and has no month after it.
    if (e == 7 && col >= 2 && col <= 12) {
        const auto r = refs_.constFind(7);
        const std::optional<double> a = r == refs_.constEnd() ? std::nullopt : (*r)[size_t(col)];
        const std::optional<double> b = r == refs_.constEnd() ? std::nullopt : (*r)[size_t(col + 1)];
        st.foreground = a && b ? signColour(*b - *a) : QColor(0, 0, 0);
    }
}

void Tfrmnewcap_ftysimulation::BitBtn13Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString text = ui->ComboBox1->Text();
    // The procedure says how many rows it saved: none without a current status.
    Query2->Close();
    // The parameters are created by hand, unlike elsewhere, because the statement returns a count
    // through an output parameter. Those of an earlier statement on Query2 must be removed first.
    Query2->params().Clear();
    Query2->params().CreateParam(FieldType::String, Lsim("x1")).setValue(text == QLatin1String("OFF-SHORE (CG)") ? Lsim("CG") : text);
    Query2->params().CreateParam(FieldType::Integer, Lsim("x2")).setValue(year());
    Query2->params().CreateParam(FieldType::Date, Lsim("x3")).setValue(QDate::currentDate());
    Query2->params().CreateParam(FieldType::String, Lsim("x4")).setValue(CurrentUserId());
    Query2->params().CreateParam(FieldType::Integer, Lsim("n"), ParamType::Output);
    Query2->CommandText = simulation_sql::sql("saveLast");
    Query2->Execute();
    // Readable only after Execute. A count of zero is reported as a failed save.
    ShowMessage(Query2->ParamByName(Lsim("n")).Value().toInt() > 0 ? Lsim("Last version saved!") : Lsim("Can not save!"));
}

// The saved last version of the label's plant or region key.
void Tfrmnewcap_ftysimulation::BitBtn14Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    // Hidden first and shown again further down if a saver is found. BitBtn15Click takes the state
    // of this label as its flag, so it must not stay visible from an earlier call.
    ui->lbluser->setVisible(false);
    showPeriodMonths();
    const QString text = ui->ComboBox1->Text();
    if (text.isEmpty())
        return;
    const QString key = simulation::regionKey(text);
    // Runs the period procedure with -1 in the place of the option number, before the saved rows
    // are read for the chosen months.
    Query2->ExecuteWith(simulation_sql::sql("period"), {key, year(), -1, ui->SpinEdit2->Value(), ui->SpinEdit3->Value()});
    shownKey_ = key;
    // A "+" in the key means several plants, whose saved rows are read with the region statement.
    Query1->OpenWith(key.contains(QLatin1Char('+')) ? simulation_sql::sql("lastRegion") : simulation_sql::sql("lastFactory"),
                     {key, year()});
    if (Query1->IsEmpty()) {
        ShowMessage(Lsim("There is not record for last version!"));
        return;
    }
    // The saver is looked up by the plant stored in the rows. If there is none, or the user is
    // empty, the label simply stays hidden.
    Query2->OpenWith(simulation_sql::sql("lastSaved"), {Query1->FieldByName(Lsim("tplant"))->AsString(), year()});
    if (!Query2->IsEmpty() && !Query2->FieldByName(Lsim("usr"))->AsString().isEmpty()) {
        ui->lbluser->setText(Lsim("Saved by: ") + Query2->FieldByName(Lsim("usr"))->AsString() + Lsim("  at: ")
                             + FormatDateTime(Lsim("yy/MM/dd hh:nn:ss"), Query2->FieldByName(Lsim("tm"))->AsDateTime()));
        ui->lbluser->setVisible(true);
    }
    Query2->Close();
    ui->Label11->setText(Lsim("Last Version"));
    expandThirdRow();
}

void Tfrmnewcap_ftysimulation::BitBtn15Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // A difference of 8 is nine months: 1 to 9 passes, 1 to 10 is refused. The report draws nine
    // month cells per row.
    if (ui->SpinEdit3->Value() - ui->SpinEdit2->Value() > 8) {
        ShowMessage(Lsim("Report can not show data more than 9 months!"));
        return;
    }
    // Tells the option form whether the saver's label is set to show. isHidden asks for the
    // label's own state and so doesn't depend on whether its window is on screen.
    OpenSimulationReportOption(!ui->lbluser->isHidden());
}

bool Tfrmnewcap_ftysimulation::exportTo(const QString& fileName)
{
    QString error;
    // A failure is turned into an exception carrying the writer's message, so a return means the
    // export reported success.
    if (!SaveGroupedGridToXlsx(ui->cxView1, fileName, &error))
        throw DataError(error);
    return true;
}

void Tfrmnewcap_ftysimulation::BitBtn8Click()
{
    const QString name = SaveFileDialog(this, Lsim("Save As"), Lsim("Excel File (*.xls);;All (*.*)"), QString(), Lsim("xls"));
    // A cancelled dialog gives an empty name and nothing is written.
    if (!name.isEmpty())
        exportTo(name);
}

void Tfrmnewcap_ftysimulation::BitBtn10Click() { ui->cxView1->FullExpand(); }
void Tfrmnewcap_ftysimulation::BitBtn11Click() { ui->cxView1->FullCollapse(); }

void Tfrmnewcap_ftysimulation::BitBtn5Click()
{
    const QString t = ui->ComboBox1->Text();
    // The two combined labels have no single plant to choose options for, so the button does
    // nothing on them. BitBtn4 and BitBtn6 follow the same rule with their own modes.
    if (t != QLatin1String("SL+FJ") && t != QLatin1String("SL+FJ+KB"))
        OpenFirstChoiceFromSimulation(SimulationChoiceMode::Choose);
}

void Tfrmnewcap_ftysimulation::BitBtn4Click()
{
    const QString t = ui->ComboBox1->Text();
    if (t != QLatin1String("SL+FJ") && t != QLatin1String("SL+FJ+KB"))
        OpenFirstChoiceFromSimulation(SimulationChoiceMode::Confirm);
}

void Tfrmnewcap_ftysimulation::BitBtn6Click()
{
    const QString t = ui->ComboBox1->Text();
    if (t != QLatin1String("SL+FJ") && t != QLatin1String("SL+FJ+KB"))
        OpenFirstChoiceFromSimulation(SimulationChoiceMode::Lock);
}

// Month buttons only on element 1 rows.
bool Tfrmnewcap_ftysimulation::monthButtonShown(int row) const
{
    // The grid may ask while the dataset is closed or for a row outside it; both get no button.
    if (!Query1->Active() || row < 0 || row >= Query1->RecordCount())
        return false;
    return GridRow(Query1, row).AsInteger(Lsim("SEQ1")) == 1;
}

// Opens the weekly breakdown of one month for the current row's option. Without rows the option is
// 0. The marker tells the breakdown that it was called from this sheet, and the caption is built
// from the form's present one.
void Tfrmnewcap_ftysimulation::Showdetailform(int month)
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString plant = plantPart(ui->ComboBox1->Text());
    const int option = Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(Lsim("seq"))->AsInteger() : 0;
    WeekBreakdown w;
    w.caption = Caption() + Lsim(" by week");
    w.plant = plant;
    w.year = year();
    w.option = option;
    w.month = month;
    w.marker = Lsim("Simulation");
    GenerateWeekBreakdown(*Query2, w);
}

void Tfrmnewcap_ftysimulation::BitBtn1Click()
{
    Query2->OpenWith(simulation_sql::sql("maxOption"), {plantPart(ui->ComboBox1->Text()), year()});
    // No row or a null counts as 1. With 3 as the result the setup form is opened for "Balancing
    // 3".
    const int n = Query2->IsEmpty() || Query2->FieldByName(Lsim("q"))->IsNull() ? 1 : Query2->FieldByName(Lsim("q"))->AsInteger();
    Query2->Close();
    OpenResourcesSetupNamed(Lsim("Balancing ") + QString::number(n));
}

void Tfrmnewcap_ftysimulation::BitBtn7Click() { OpenCapacityNotepad(); }

void Tfrmnewcap_ftysimulation::BitBtn3Click()
{
    const int option = Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(Lsim("seq"))->AsInteger() : 0;
    // The form is remembered so that FormClose can release it. A preview that returns none leaves
    // the earlier one in place.
    if (TForm* f = PreviewCapacityNewFormats(year(), QString::number(option)))
        newFormats_ = f;
}

void Tfrmnewcap_ftysimulation::BitBtn12Click() { OpenStyleProjection(); }

void Tfrmnewcap_ftysimulation::BitBtn2Click()
{
    // Posts a row that is being edited or inserted; in browse state there is nothing to write.
    if (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert)
        Query1->Post();
}

void Tfrmnewcap_ftysimulation::applySetUp(const SimulationSetUp& s)
{
    // Prepares the sheet for confirmation or review before the user loads anything. The new
    // caption differs from the balancing one in both modes, so ComboBox2 uses the statements
    // without "Not2" from here on.
    const bool confirm = s.mode == SimulationMode::BalConfirmation;
    setCaption(confirm ? QStringLiteral("Factory Capacity - BAL Confirmation")
                       : QStringLiteral("Capacity Planning - Review Balancing"));
    ui->BitBtn1->setEnabled(false);
    ui->BitBtn3->setVisible(false);
    // Confirm and lock belong to the confirmation mode, while choosing an option is hidden in
    // both.
    ui->BitBtn4->setVisible(confirm);
    ui->BitBtn5->setVisible(false);
    ui->BitBtn6->setVisible(confirm);
    if (!confirm)
        ui->BitBtn5->setEnabled(false);
    // Sets the label and year that later loads will read; no rows are opened here.
    SetComboText(*ui->ComboBox1, s.plant);
    ui->SpinEdit1->setValue(s.year);
}
