/*
 * Shows and edits tables of thirty TMU ratios on two pages: default ratios by customer, product
 * type and brand, and present ratios by customer, product type and style. Pressing Enter in a
 * search box opens Query3 or Query1; the AfterOpen handler then titles and hides the ratio
 * columns, and a post runs saveRatios through AfterPost. Query2 is shared by the look-ups, the
 * titles and the explicit update, so one use has to be finished before the next starts. The style
 * list Tfrmartno hands its choice back through OnSelect.
 */
#include "ie/gsdtmu/Tfrmgsdtmu.h"
#include "ie/ieopen.h"
#include "ui_Tfrmgsdtmu.h"
#include "ui_Tfrmartno.h"

#include "ie/gsdtmu/gsdtmu_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

FormVar<Tfrmgsdtmu> frmgsdtmu;
FormVar<Tfrmartno> frmartno;

namespace {
const QString kRatioFormat = QStringLiteral("#0.0000;;0.0000");

// titleColumns finds the ratio columns by position: five fixed columns take 0 to 4, so T1 is
// column 5 and T30 column 34. A column added or moved here shifts that sum.
void addRatioColumns(DataGrid* g, const char* third, const char* thirdTitle)
{
    g->beginUpdate();
    for (const auto& [f, t] : {std::pair{"CUST", "Customer"}, std::pair{"PTYP", "Product Type"}, std::pair{third, thirdTitle},
                               std::pair{"SEQ", "SEQ"}, std::pair{"CUP", "Cup"}}) {
        GridColumn& c = g->addColumn(QLatin1String(f), QLatin1String(t), 80);
        c.setReadOnly(true);
        c.setColor(QColor(236, 239, 203));
        if (QLatin1String(f) == QLatin1String("SEQ"))
            c.setVisible(false);
    }
    for (int k = 1; k <= 30; ++k)
        g->addColumn(QStringLiteral("T%1").arg(k), QStringLiteral("T%1").arg(k), 55);
    g->endUpdate();
}
}

Tfrmartno::Tfrmartno(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    // The Ui object just holds pointers and may go at the end of the constructor; the widgets
    // themselves belong to the form.
    Ui::Tfrmartno u;
    u.setupUi(this);
    query1 = FormKit::dataSet(this, "query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", query1);
    u.DBGridEh1->setDataSource(DataSource1);
    u.DBGridEh1->setReadOnly(true);
    u.DBGridEh1->addColumn(QStringLiteral("CUST"), QStringLiteral("Customer"), 80);
    u.DBGridEh1->addColumn(QStringLiteral("PTYP"), QStringLiteral("Product Type"), 90);
    u.DBGridEh1->addColumn(QStringLiteral("ARTNO"), QStringLiteral("Style"), 120);
    connectClicks(this, {{u.BitBtn1, &Tfrmartno::BitBtn1Click}});
    connect(u.BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

// Hands over the style of the current row and leaves the list open for another choice. With no
// rows, or before a receiver is set, nothing happens; calling an empty std::function would throw.
void Tfrmartno::BitBtn1Click()
{
    if (!query1->Active() || query1->IsEmpty())
        return;
    if (OnSelect)
        OnSelect(query1->FieldByName(QStringLiteral("artno"))->AsString());
}

Tfrmgsdtmu::Tfrmgsdtmu(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmgsdtmu)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1", gsdtmu_sql::sql("styleRatios"));
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3", gsdtmu_sql::sql("sizeRatios"));
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query3);
    // Without the change log ApplyUpdates would have nothing to send.
    Query1->LogChanges = Query3->LogChanges = true;

    auto combo = [this](QWidget* parent, const char* name) {
        auto* c = new UpperComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumWidth(120);
        c->installEventFilter(this);
        return c;
    };
    auto edit = [](QWidget* parent, const char* name) {
        auto* e = new UpperEdit(parent);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    // Page "Default TMU Ratio".
    auto* p1 = new QWidget(ui->PageControl1);
    p1->setObjectName(QStringLiteral("TabSheet1"));
    auto* v1 = new QVBoxLayout(p1);
    auto* h1 = new QHBoxLayout;
    ComboBox3 = combo(p1, "ComboBox3");
    ComboBox4 = combo(p1, "ComboBox4");
    ComboBox5 = combo(p1, "ComboBox5");
    h1->addWidget(new QLabel(QStringLiteral("Customer"), p1));
    h1->addWidget(ComboBox3);
    h1->addWidget(new QLabel(QStringLiteral("Product Type"), p1));
    h1->addWidget(ComboBox4);
    h1->addWidget(new QLabel(QStringLiteral("Brand"), p1));
    h1->addWidget(ComboBox5);
    h1->addStretch();
    v1->addLayout(h1);
    DBGridEh2 = new DataGrid(p1);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    v1->addWidget(DBGridEh2);
    auto* b1 = new QHBoxLayout;
    auto* save1 = new QPushButton(QStringLiteral("Save"), p1);
    save1->setObjectName(QStringLiteral("BitBtn1"));
    auto* exit1 = new QPushButton(QStringLiteral("Exit"), p1);
    exit1->setObjectName(QStringLiteral("BitBtn4"));
    b1->addStretch();
    b1->addWidget(save1);
    b1->addWidget(exit1);
    v1->addLayout(b1);
    ui->PageControl1->addTab(p1, QStringLiteral("Default TMU Ratio"));
    // A hidden page of settings without a function.
    auto* p3 = new QWidget(ui->PageControl1);
    p3->setObjectName(QStringLiteral("TabSheet3"));
    ui->PageControl1->addTab(p3, QStringLiteral("Settings"));
    // A hidden tab still counts, so the present page gets index 2, the one OpenGsdTmu selects.
    ui->PageControl1->setTabVisible(1, false);
    // Page "Present TMU Ratio".
    auto* p2 = new QWidget(ui->PageControl1);
    p2->setObjectName(QStringLiteral("TabSheet2"));
    auto* v2 = new QVBoxLayout(p2);
    auto* h2 = new QHBoxLayout;
    ComboBox1 = combo(p2, "ComboBox1");
    ComboBox2 = combo(p2, "ComboBox2");
    Edit1 = edit(p2, "Edit1");
    Edit2 = edit(p2, "Edit2");
    Edit3 = edit(p2, "Edit3");
    Edit1->installEventFilter(this);
    auto* sb = new QPushButton(QStringLiteral("..."), p2);
    sb->setObjectName(QStringLiteral("SpeedButton1"));
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel(QStringLiteral("Customer"), p2), ComboBox1,
                                                      new QLabel(QStringLiteral("Product Type"), p2), ComboBox2,
                                                      new QLabel(QStringLiteral("Style"), p2), Edit1, sb,
                                                      new QLabel(QStringLiteral("Basic Size for Costing"), p2), Edit2,
                                                      new QLabel(QStringLiteral("Basic Size for Production"), p2), Edit3})
        h2->addWidget(w);
    h2->addStretch();
    v2->addLayout(h2);
    DBGridEh1 = new DataGrid(p2);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    v2->addWidget(DBGridEh1);
    auto* b2 = new QHBoxLayout;
    auto* save2 = new QPushButton(QStringLiteral("Save"), p2);
    save2->setObjectName(QStringLiteral("BitBtn2"));
    auto* exit2 = new QPushButton(QStringLiteral("Exit"), p2);
    exit2->setObjectName(QStringLiteral("BitBtn3"));
    b2->addStretch();
    b2->addWidget(save2);
    b2->addWidget(exit2);
    v2->addLayout(b2);
    ui->PageControl1->addTab(p2, QStringLiteral("Present TMU Ratio"));

    DBGridEh2->setDataSource(DataSource2);
    DBGridEh2->setExistingRowsOnly();
    addRatioColumns(DBGridEh2, "LST2", "Brand");
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    addRatioColumns(DBGridEh1, "ARTNO", "Style");

    Query3->AfterOpen = [this](ClientDataSet& q) {
        titleColumns(DBGridEh2, &q, gsdtmu_sql::sql("sizeRow"),
                     {ComboBox3->currentText(), ComboBox4->currentText(), ComboBox5->currentText()});
    };
    Query1->AfterOpen = [this](ClientDataSet& q) {
        titleColumns(DBGridEh1, &q, gsdtmu_sql::sql("presentSizeRow"), {ComboBox1->currentText(), ComboBox2->currentText()});
    };
    // A post saves at once, whatever caused it, not just one from the Save buttons. The key column
    // differs: the brand in lst2 for default ratios, the style in artno for present ones.
    Query3->AfterPost = [this](ClientDataSet& q) { saveRatios(&q, gsdtmu_sql::sql("saveSizeRatios"), "lst2"); };
    Query1->AfterPost = [this](ClientDataSet& q) { saveRatios(&q, gsdtmu_sql::sql("saveStyleRatios"), "artno"); };
    connect(save1, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn1Click(); }); });
    connect(save2, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn2Click(); }); });
    connect(sb, &QPushButton::clicked, this, [this] { guarded(this, [&] { SpeedButton1Click(); }); });
    connect(exit1, &QPushButton::clicked, this, [this] { Close(); });
    connect(exit2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmgsdtmu::~Tfrmgsdtmu() { delete ui; }

// Fills the customer and product type boxes of both pages from the same two queries. ComboBox5 is
// left out, since its brands depend on the customer and are read when it gets the focus.
void Tfrmgsdtmu::FormShow()
{
    for (QComboBox* c : {static_cast<QComboBox*>(ComboBox1), static_cast<QComboBox*>(ComboBox2),
                         static_cast<QComboBox*>(ComboBox3), static_cast<QComboBox*>(ComboBox4)})
        c->clear();
    Query2->OpenWith(gsdtmu_sql::sql("customers"));
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        ComboBox1->addItem(Query2->Fields(0)->AsString());
        ComboBox3->addItem(Query2->Fields(0)->AsString());
        QApplication::processEvents();
    }
    Query2->OpenWith(gsdtmu_sql::sql("types"));
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        ComboBox2->addItem(Query2->Fields(0)->AsString());
        ComboBox4->addItem(Query2->Fields(0)->AsString());
        QApplication::processEvents();
    }
    Query2->Close();
    // Adding the first item selects it; -1 leaves the boxes blank, so that Enter opens nothing
    // until values are chosen.
    for (QComboBox* c : {static_cast<QComboBox*>(ComboBox1), static_cast<QComboBox*>(ComboBox2),
                         static_cast<QComboBox*>(ComboBox3), static_cast<QComboBox*>(ComboBox4)})
        c->setCurrentIndex(-1);
}

// Watches ComboBox5 for focus and the search boxes for Enter, from the main keys or the keypad.
// The event then goes on to the base class in any case, so a search does not swallow the key here.
bool Tfrmgsdtmu::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && o == ComboBox5)
        guarded(this, [&] { ComboBox5Enter(); });
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (o == ComboBox3 || o == ComboBox4 || o == ComboBox5)
                guarded(this, [&] { openDefault(); });
            else if (o == ComboBox1 || o == ComboBox2 || o == Edit1)
                guarded(this, [&] { openPresent(); });
        }
    }
    return TForm::eventFilter(o, e);
}

// Reads the brands anew at each focus, because the customer may have changed since. The typed text
// is saved first and set last, as clear and the index -1 both empty the box.
void Tfrmgsdtmu::ComboBox5Enter()
{
    const QString keep = ComboBox5->currentText();
    ComboBox5->clear();
    Query2->OpenWith(gsdtmu_sql::sql("brands"), {ComboBox3->currentText()});
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        ComboBox5->addItem(Query2->Fields(0)->AsString());
    Query2->Close();
    ComboBox5->setCurrentIndex(-1);
    ComboBox5->setEditText(keep);
}

// All three boxes are needed, as the query compares each with an exact value; a blank one leaves
// the rows shown as they are.
void Tfrmgsdtmu::openDefault()
{
    const QString c = ComboBox3->currentText(), p = ComboBox4->currentText(), b = ComboBox5->currentText();
    if (c.isEmpty() || p.isEmpty() || b.isEmpty())
        return;
    Query3->Close();
    Query3->params().Clear();
    Query3->OpenWith(gsdtmu_sql::sql("defaultRatios"), {c, p, b});
}

void Tfrmgsdtmu::openPresent()
{
    const QString c = ComboBox1->currentText(), p = ComboBox2->currentText();
    if (c.isEmpty() || p.isEmpty())
        return;
    // Numbering starts at 3 because customer and product type are x1 and x2. With style AB1 the
    // criterion becomes artno=:x3 and three values are passed; with Edit1 empty there is no
    // criterion, two values are passed and all styles of that customer and type are listed.
    SqlCriteria crit(3);
    QVariantList values{c, p};
    if (!Edit1->text().isEmpty())
        crit.add(QStringLiteral("artno="), Edit1->text());
    values += crit.values();
    Query1->Close();
    Query1->params().Clear();
    Query1->OpenWith(gsdtmu_sql::sql("presentRatios").arg(crit.text()), values);
}

// Sets the number format and headings of T1 to T30 from the first row of a size query. A column
// whose size name is blank is hidden: if just the first six names are filled, T1 to T6 stay and T7
// to T30 vanish. Without a size row all thirty are hidden.
void Tfrmgsdtmu::titleColumns(DataGrid* g, ClientDataSet* q, const QString& sql, const QVariantList& args)
{
    for (int k = 1; k <= 30; ++k)
        if (Field* f = q->FindField(QStringLiteral("t%1").arg(k)))
            f->DisplayFormat = kRatioFormat;
    // Shown again first, since an earlier search may have hidden columns that this one needs.
    for (int k = 1; k <= 30; ++k)
        g->column(4 + k).setVisible(true);
    Query2->OpenWith(sql, args);
    for (int k = 1; k <= 30; ++k) {
        // Read by position: field 3 belongs to T1 and field 32 to T30, so the column order of
        // ie_cactmu1 matters, because the query selects *.
        const QString name = Query2->IsEmpty() ? QString() : Query2->Fields(k + 2)->AsString();
        g->column(4 + k).setTitle(name);
        if (name.isEmpty())
            g->column(4 + k).setVisible(false);
    }
    Query2->Close();
}

// Sends the changed row with ApplyUpdates and, when that reports an error or throws, writes the
// row with the explicit update text instead. The fallback takes its values from the current row,
// so the posted row must still be the current one, as it is when called from AfterPost.
void Tfrmgsdtmu::saveRatios(ClientDataSet* q, const SqlText& update, const char* keyColumn)
{
    int failed = 0;
    try {
        // -1 sets no limit on errors, so the whole log is tried and the number of failures comes
        // back.
        failed = q->ApplyUpdates(-1);
    } catch (const DataError&) {
        failed = 1;
    }
    // Done on failure too: the log is emptied, so the same change is not sent again at the next
    // post, and the update below remains its one way to the table.
    q->MergeChangeLog();
    if (failed == 0)
        return;
    Query2->Close();
    Query2->params().Clear();
    Query2->CommandText = update;
    for (int k = 1; k <= 30; ++k)
        Query2->params().CreateParam(FieldType::Float, QStringLiteral("t%1").arg(k))
            .setAsFloat(q->FieldByName(QStringLiteral("t%1").arg(k))->AsFloat());
    Query2->params().CreateParam(FieldType::String, QStringLiteral("cust")).setAsString(q->FieldByName(QStringLiteral("cust"))->AsString());
    Query2->params().CreateParam(FieldType::String, QStringLiteral("ptyp")).setAsString(q->FieldByName(QStringLiteral("ptyp"))->AsString());
    Query2->params().CreateParam(FieldType::String, QStringLiteral("artno")).setAsString(q->FieldByName(QLatin1String(keyColumn))->AsString());
    Query2->params().CreateParam(FieldType::Integer, QStringLiteral("seq")).setAsInteger(q->FieldByName(QStringLiteral("seq"))->AsInteger());
    Query2->Execute();
}

// Just posts; the AfterPost handler does the saving. With no edit open there is nothing to do, as
// earlier posts have already been through it.
void Tfrmgsdtmu::BitBtn1Click()
{
    if (Query3->State() == DataSetState::Edit)
        Query3->Post();
}

void Tfrmgsdtmu::BitBtn2Click()
{
    if (Query1->State() == DataSetState::Edit)
        Query1->Post();
}

void Tfrmgsdtmu::SpeedButton1Click()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmartno, o, [this](Tfrmartno& f) {
        f.query1->Close();
        f.query1->params().Clear();
        f.query1->OpenWith(gsdtmu_sql::sql("styles"));
        f.OnSelect = [this](const QString& style) {
            // The list is shown without an owner and can outlast this form, so the form is checked
            // before its Edit1 is touched. Setting the text loads no rows; that still takes Enter
            // in a search box.
            if (frmgsdtmu)
                Edit1->setText(style);
        };
    });
}

Tfrmgsdtmu* OpenGsdTmu()
{
    return OpenRegistered<Tfrmgsdtmu>(QStringLiteral("Tfrmgsdtmu"), [](Tfrmgsdtmu& f) {
        f.ui->PageControl1->setCurrentIndex(2);
        f.ComboBox1->setFocus();
    });
}
