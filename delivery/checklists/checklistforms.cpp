/*
 * Builds four small forms around a manifest or notice: outstanding RWOs, missing RWOs, a notice
 * and manifest comparison, and the notice notepad. The Open functions at the end are the way in.
 * For the missing and comparison lists they first execute statements on a temporary dataset, then
 * open the form and let its load() query with the same key. The outstanding list queries by itself
 * when shown and whenever a filter changes. The notepad runs no query of its own; it edits the
 * notice's record through a shared data source and leaves saving to the notice.
 */
#include "delivery/checklists/checklistforms.h"

#include "delivery/checklists/checklists_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

FormVar<Tfrmkesto_osrwos> frmkesto_osrwos;
FormVar<Tfrmmissingrwo> frmmissingrwo;
FormVar<Tfrmcmpkestomnf> frmcmpkestomnf;
FormVar<Tfrmkestomarks> frmkestomarks;

namespace checklistform {

using Cols = std::initializer_list<std::pair<const char*, const char*>>;

// A read-only grid on a dataset with the given columns.
DataGrid* viewGrid(QWidget* parent, const char* name, ClientDataSet* ds, Cols cols)
{
    auto* g = new DataGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    // The grid's name goes into the data source's name, so two grids on one form get distinct
    // ones, such as DataSource_DBGridEh1 and DataSource_DBGridEh2.
    g->setDataSource(FormKit::dataSource(parent, (QByteArray("DataSource_") + name).constData(), ds));
    g->setReadOnly(true);
    for (auto [f, t] : cols)
        g->addColumn(QString::fromLatin1(f), QString::fromUtf8(t));
    return g;
}

// The object name matters as much as the caption: FormKit::wire and wireClose are given that name
// to attach the click, so both places must change together.
QPushButton* button(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace checklistform

using namespace checklistform;

// ---------------------------------------------------------------- outstanding RWOs

Tfrmkesto_osrwos::Tfrmkesto_osrwos(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Outstanding RWOs"));
    Query1 = FormKit::dataSet(this, "Query1");
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Year: "), this));
    SpinEdit1 = new SpinEdit(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // The spin box clamps to this range, so next year can be chosen but nothing before 2014.
    SpinEdit1->setRange(2014, QDate::currentDate().year() + 1);
    top->addWidget(SpinEdit1);
    top->addWidget(new QLabel(QStringLiteral("Week: "), this));
    SpinEdit2 = new SpinEdit(this);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    // 53 because a long ISO year has that many weeks.
    SpinEdit2->setRange(1, 53);
    top->addWidget(SpinEdit2);
    rb1 = new QRadioButton(QStringLiteral("Based on Ex-fty Date"), this);
    rb1->setObjectName(QStringLiteral("rb1"));
    // Checked before the signals are connected further down, so this default starts no query.
    rb1->setChecked(true);
    rb2 = new QRadioButton(QStringLiteral("Based on T3 Date"), this);
    rb2->setObjectName(QStringLiteral("rb2"));
    top->addWidget(rb1);
    top->addWidget(rb2);
    top->addWidget(button(this, "BitBtn1", "OK"));
    top->addStretch();
    v->addLayout(top);
    cxGrid1 = viewGrid(this, "cxGrid1", Query1,
                       {{"J_NO", "Project No."}, {"J2_JOB", "WO No."}, {"CSTYLE", "Cust Style No."}, {"ACOL", "Color Code"},
                        {"RWO", "RWO No."}, {"QTY", "QTY"}, {"EXDT", "Ex-fty Date"}, {"AT3DT", "T3 Date"}});
    v->addWidget(cxGrid1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(button(this, "BitBtn2", "Export"));
    bottom->addWidget(button(this, "BitBtn3", "Exit"));
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmkesto_osrwos::BitBtn1Click}, {"BitBtn2", &Tfrmkesto_osrwos::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    // Any filter change lists again at once, without OK. While FormShow is setting the starting
    // values, showing_ holds this back.
    auto relist = [this] {
        if (!showing_)
            guarded(this, [this] { BitBtn1Click(); });
    };
    connect(SpinEdit1, &QSpinBox::valueChanged, this, relist);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, relist);
    // One click toggles both radio buttons. Going from rb1 to rb2, rb1 reports false and is
    // ignored, rb2 reports true and lists, so the query runs once instead of twice.
    connect(rb1, &QRadioButton::toggled, this, [relist](bool on) {
        if (on)
            relist();
    });
    connect(rb2, &QRadioButton::toggled, this, [relist](bool on) {
        if (on)
            relist();
    });
}

// The current year and ISO week, listed at once.
void Tfrmkesto_osrwos::FormShow()
{
    // Each setValue below that changes its box emits valueChanged. Without the flag, opening the
    // form could run the query for a half-set year and week before the final one.
    showing_ = true;
    const QDate today = QDate::currentDate();
    int isoYear = 0;
    const int week = today.weekNumber(&isoYear);
    SpinEdit1->setValue(today.year());
    SpinEdit2->setValue(week);
    showing_ = false;
    // Called directly because the flag suppressed the signals, and a box that already held its
    // value would not have sent one.
    BitBtn1Click();
}

void Tfrmkesto_osrwos::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmkesto_osrwos::BitBtn1Click()
{
    // The ranges set in the constructor already start above zero, so this matters only if they are
    // widened.
    if (SpinEdit1->value() <= 0 || SpinEdit2->value() <= 0)
        return;
    // A column name cannot be bound as a parameter, so it is put into the text, and only from
    // these two literals. With rb2 checked the text receives at3dt; year and week are still bound
    // as values.
    const QString col = rb2->isChecked() ? QStringLiteral("at3dt") : QStringLiteral("exdt");
    Query1->OpenWith(checklists_sql::sql("osRwos").arg(col), {SpinEdit1->value(), SpinEdit2->value()});
}

void Tfrmkesto_osrwos::BitBtn2Click()
{
    ExportDataGrid(this, cxGrid1, QString(), QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("xlsx"));
}

// ---------------------------------------------------------------- missing RWOs

Tfrmmissingrwo::Tfrmmissingrwo(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Missing RWOs"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    auto* v = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Vertical, this);
    DBGridEh1 = viewGrid(this, "DBGridEh1", Query1,
                         {{"J_NO", "Project No"}, {"J2_JOB", "WO #"}, {"RWO", "RWO"}, {"ACOL", "Style Clr Code"}});
    DBGridEh2 = viewGrid(this, "DBGridEh2", Query2,
                         {{"SEQ1", "Manifest #"}, {"J_NO", "Project"}, {"J2_JOB", "WO #"}, {"RWO", "RWO"},
                          {"ACOL", "Style Clr Code"}});
    split->addWidget(DBGridEh1);
    split->addWidget(DBGridEh2);
    v->addWidget(split);
}

void Tfrmmissingrwo::load(const QDateTime& tm)
{
    // Both lists are selected by the timestamp alone, so tm must be the very value OpenMissingRwos
    // passed to the two generating statements.
    Query1->OpenWith(checklists_sql::sql("without"), {tm});
    Query2->OpenWith(checklists_sql::sql("voyageWithout"), {tm});
}

void Tfrmmissingrwo::FormClose(CloseAction& action) { action = CloseAction::Free; }

// ---------------------------------------------------------------- notice against manifests

Tfrmcmpkestomnf::Tfrmcmpkestomnf(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Compare with Kesto and  Manifest"));
    Query1 = FormKit::dataSet(this, "Query1");
    auto* v = new QVBoxLayout(this);
    DBGridEh1 = viewGrid(this, "DBGridEh1", Query1,
                         {{"J_NO", "Project"}, {"J2_JOB", "WO#"}, {"RWO", "RWO"}, {"ACOL", "Clr Code"},
                          {"KESTO", "Kesto Ttl Qty|Kesto"}, {"MNF", "Kesto Ttl Qty|Manifest"},
                          {"KESTOEX", "Ex-fty Qty|Kesto"}, {"MNFEX", "Ex-fty Qty|Manifest"}});
    v->addWidget(DBGridEh1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(button(this, "BitBtn1", "Close"));
    v->addLayout(bottom);
    FormKit::wireClose(this, "BitBtn1");
}

// Only reads. OpenKestoManifestCompare executes the compare statement for the same seq beforehand;
// calling this alone does not run it.
void Tfrmcmpkestomnf::load(int seq) { Query1->OpenWith(checklists_sql::sql("compareRows"), {seq}); }

void Tfrmcmpkestomnf::FormClose(CloseAction& action) { action = CloseAction::Free; }

// ---------------------------------------------------------------- notice notepad texts

Tfrmkestomarks::Tfrmkestomarks(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Notepad for Kesto"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Kesto No. "), this), 0, 0);
    // The four data controls get only their field names here. They have no data source until
    // bind() runs.
    DBText1 = new DBText(this);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setDataField(QStringLiteral("KESTO"));
    g->addWidget(DBText1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Ex-fty Date "), this), 0, 2);
    DBText2 = new DBText(this);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    DBText2->setDataField(QStringLiteral("EXFTY"));
    g->addWidget(DBText2, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Notepad : - <Fty>  "), this), 1, 0, 1, 4);
    DBMemo1 = new DBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataField(QStringLiteral("MARKS"));
    g->addWidget(DBMemo1, 2, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Notepad : - <Head Office>  "), this), 3, 0, 1, 4);
    DBMemo2 = new DBMemo(this);
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    DBMemo2->setDataField(QStringLiteral("MARKS1"));
    g->addWidget(DBMemo2, 4, 0, 1, 4);
    g->addWidget(button(this, "BitBtn1", "Save"), 5, 3);
    FormKit::wire(this, {{"BitBtn1", &Tfrmkestomarks::BitBtn1Click}});
}

// All four controls share one source, so number, date and both memos follow the same notice
// record.
void Tfrmkestomarks::bind(DataSource* notice)
{
    DBText1->setDataSource(notice);
    DBText2->setDataSource(notice);
    DBMemo1->setDataSource(notice);
    DBMemo2->setDataSource(notice);
}

// The notice form's Save; its header save writes both texts.
void Tfrmkestomarks::BitBtn1Click()
{
    // With no notice bound, Save does nothing.
    if (NoticeContext* n = notice())
        n->saveNotice();
}

void Tfrmkestomarks::contextBound()
{
    if (NoticeContext* n = notice())
        bind(n->noticeSource());
}

// Hides where the three list forms ask to be freed, so the notepad keeps its bindings for the next
// opening.
void Tfrmkestomarks::FormClose(CloseAction& action) { action = CloseAction::Hide; }

// ---------------------------------------------------------------- openers

void OpenOutstandingRwos()
{
    // Needs no preparation or key: the form fills in its own filters and lists in FormShow.
    OpenRegistered<Tfrmkesto_osrwos>(QStringLiteral("Tfrmkesto_osrwos"), std::nullopt);
}

void OpenMissingRwos(int seq)
{
    WaitCursor wait;
    // Taken once and used for both statements and for load(). Reading the clock again would give a
    // different key, and the lists would not match what was generated.
    const QDateTime tm = QDateTime::currentDateTime();
    ClientDataSet p;
    p.ExecuteWith(checklists_sql::sql("genWithout"), {tm, seq});
    p.ExecuteWith(checklists_sql::sql("genVoyageWithout"), {tm, seq, -1});
    // Opened last because load() queries at once. The lambda holds tm by reference, so it must run
    // before this function returns.
    OpenRegistered<Tfrmmissingrwo>(QStringLiteral("Tfrmmissingrwo"), std::nullopt,
                                   [&](Tfrmmissingrwo& f) { f.load(tm); });
}

void OpenKestoManifestCompare(int seq)
{
    WaitCursor wait;
    ClientDataSet p;
    // Executed before the form opens, so that load() reads after the comparison for this seq has
    // run.
    p.ExecuteWith(checklists_sql::sql("compare"), {seq});
    OpenRegistered<Tfrmcmpkestomnf>(QStringLiteral("Tfrmcmpkestomnf"), std::nullopt,
                                    [&](Tfrmcmpkestomnf& f) { f.load(seq); });
}

void OpenKestoMarks(ManifestContext& manifest)
{
    // Passes the manifest context instead of a key, since the notepad works on the notice's live
    // record and not on a list of its own.
    OpenRegistered<Tfrmkestomarks>(QStringLiteral("Tfrmkestomarks"), std::nullopt,
                                   [&](Tfrmkestomarks& f) { f.bindManifest(manifest); });
}
