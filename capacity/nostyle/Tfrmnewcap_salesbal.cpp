/*
 * Lists quantities by customer code, product type and month for the scope chosen in a tree, and
 * from there opens a month's worksheet or locks a month. The factory box fills the tree, the
 * division and code boxes act on its selection, and show_data turns that selection into the
 * condition of Query1. Opening Query1 starts Query1AfterOpen, which rebuilds the month titles from
 * week ranges and lock marks of the same scope. Query2 is shared by look-ups, marks and the lock
 * action, so its results must be used up before the next read.
 */
#include "capacity/nostyle/Tfrmnewcap_salesbal.h"
#include "ui_Tfrmnewcap_salesbal.h"

#include "app/capacity/capacityopen.h"
#include "app/rights/rights.h"
#include "capacity/lock/saleslock.h"
#include "capacity/nostyle/nostyle_sql.h"
#include "capacity/style/scopetree.h"
#include "capacity/style/style_sql.h"
#include "capacity/style/styleviews.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>

FormVar<Tfrmnewcap_salesbal> frmnewcap_salesbal;

namespace {
constexpr int kFirstMonthColumn = 5;   // Q01; Q12 is column 16
// Two digits, as in the field names: month 3 gives Q03.
QString monthField(int m) { return QStringLiteral("Q%1").arg(m, 2, 10, QLatin1Char('0')); }
} // namespace

Tfrmnewcap_salesbal::Tfrmnewcap_salesbal(QWidget* parent)
    : TForm(parent), ui(new Ui::Tfrmnewcap_salesbal)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);

    ui->ComboBox1->addItems({QStringLiteral("CHINA"), QStringLiteral("BD")});
    ui->ComboBox1->setText(QStringLiteral("CHINA"));
    ui->SpinEdit1->setMinValue(2011);
    ui->SpinEdit1->setMaxValue(std::max(2030, QDate::currentDate().year() + 1));
    ui->ComboBox2->addItems({QStringLiteral("ALL"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("E")});
    ui->ComboBox2->setText(QStringLiteral("ALL"));
    ui->TreeView1->setHeaderHidden(true);
    ui->TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->TreeView1->setSortingEnabled(true);
    ui->TreeView1->sortByColumn(0, Qt::AscendingOrder);

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->beginUpdate();
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Fty"), 50).setVisible(false);
    g->addColumn(QStringLiteral("CUST"), QStringLiteral("Cust's Proj Code"), 100);
    g->addColumn(QStringLiteral("YR"), QStringLiteral("Year"), 50).setVisible(false);
    g->addColumn(QString(), QStringLiteral("Style"), 80).setVisible(false);
    g->addColumn(QStringLiteral("FLAG6"), QStringLiteral("Prod Type"), 70)
        .setPickList({QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("U")});
    for (int m = 1; m <= 12; ++m) {
        GridColumn& c = g->addColumn(monthField(m), QString(StyleViews::monthHead(m)).left(3) + QStringLiteral("|Qty"), 90);
        c.setDisplayFormat(QStringLiteral("#,0"));
        c.setEditButton(true);
        c.OnEditButtonClick = [this, m](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { Shownostyledetailform(m); });
        };
    }
    // Column 4, the product type with its pick list, is the one column left editable.
    for (int c = 0; c < g->columnCount(); ++c)
        if (c != 4)
            g->column(c).setReadOnly(true);
    g->setFrozenCols(2);
    g->endUpdate();
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };

    ScopeTree::onText(this, ui->ComboBox1, [this] { ComboBox1Change(); });
    ScopeTree::onText(this, ui->ComboBox2, [this] { ComboBox2Change(); });
    ScopeTree::onText(this, ui->ComboBox3, [this] { ComboBox3Change(); });
    // The project codes are refilled each time the box is entered (and before its list opens).
    ScopeTree::onEnter(this, ui->ComboBox3, [this] { ComboBox3Enter(); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_salesbal::show_data},
                         {"BitBtn10", &Tfrmnewcap_salesbal::show_data},
                         {"BitBtn5", &Tfrmnewcap_salesbal::BitBtn5Click},
                         {"BitBtn12", &Tfrmnewcap_salesbal::BitBtn12Click},
                         {"BitBtn13", &Tfrmnewcap_salesbal::BitBtn13Click}});
    FormKit::wireClose(this, "BitBtn14");
}

Tfrmnewcap_salesbal::~Tfrmnewcap_salesbal() { delete ui; }

// The plant code depends on the use as well as on the factory. BD is CL for loading, month cells
// and the button, but stays BD for the marks; THAI is KB for marks and month cells. A text such as
// FJ passes unchanged for Load and Marks, and becomes SL for the other two.
QString Tfrmnewcap_salesbal::plantOf(const QString& factory, Use use)
{
    const bool china = factory == QLatin1String("CHINA");
    const bool bd = factory == QLatin1String("BD");
    const bool thai = factory == QLatin1String("THAI");
    switch (use) {
    case Use::Load:
        return china ? QStringLiteral("SL") : bd ? QStringLiteral("CL") : factory;
    case Use::Marks:
        return china ? QStringLiteral("SL") : thai ? QStringLiteral("KB") : factory;
    case Use::MonthCell:
        return bd ? QStringLiteral("CL") : thai ? QStringLiteral("KB") : QStringLiteral("SL");
    case Use::At3Button:
        return bd || factory == QLatin1String("CL") ? QStringLiteral("CL") : QStringLiteral("SL");
    }
    return factory;
}

// Columns 5 to 16 give 1 to 12; any other, such as 4 or 17, gives 0, which callers take as "no
// month".
int Tfrmnewcap_salesbal::monthOfColumn(int column)
{
    return column >= kFirstMonthColumn && column < kFirstMonthColumn + 12 ? column - kFirstMonthColumn + 1 : 0;
}

// No selection is told apart from a node whose text is empty: the first gives nullopt, the second
// an empty string.
std::optional<QString> Tfrmnewcap_salesbal::selectedNode() const
{
    const QTreeWidgetItem* node = ui->TreeView1->currentItem();
    return node ? std::optional<QString>(node->text(0)) : std::nullopt;
}

void Tfrmnewcap_salesbal::FormShow()
{
    ui->ComboBox1->setText(QStringLiteral("CHINA"));
    ComboBox1Change();
    Query2->OpenWith(style_sql::sql("refPeriod"));
    // Without a reference period the date falls back to yesterday and the month text is cleared.
    if (Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("stdt"))->IsNull()) {
        ui->DateEdit1->setDate2(QDate::currentDate().addDays(-1));
        ui->Edit1->clear();
    } else {
        ui->DateEdit1->setDate2(Query2->FieldByName(QStringLiteral("stdt"))->AsDate());
        ui->Edit1->setText(Query2->FieldByName(QStringLiteral("m1"))->AsString());
    }
    Query2->Close();
    ui->BitBtn5->setVisible(HasRight(QStringLiteral("r_at3")));
}

void Tfrmnewcap_salesbal::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Refills the tree only; the rows in the grid stay until show_data runs. An empty factory text
// leaves the tree alone.
void Tfrmnewcap_salesbal::ComboBox1Change()
{
    const QString factory = ui->ComboBox1->Text();
    if (factory.isEmpty())
        return;
    ScopeTree::fill(*ui->TreeView1, *Query3, plantOf(factory, Use::Load), nostyle_sql::sql("scopeCodes"));
}

void Tfrmnewcap_salesbal::ComboBox2Change() { ScopeTree::selectText(*ui->TreeView1, ui->ComboBox2->Text()); }

// ALL lists the codes of the whole plant, any other text those of that division. The plant follows
// the Marks rule, so BD is looked up as BD here, though the tree was filled for CL.
void Tfrmnewcap_salesbal::ComboBox3Enter()
{
    const QString division = ui->ComboBox2->Text();
    const QString plant = plantOf(ui->ComboBox1->Text(), Use::Marks);
    // The refill empties the box, so its text is saved first and put back at the end, with the
    // box's signals silenced throughout.
    const QSignalBlocker block(ui->ComboBox3);
    const QString text = ui->ComboBox3->Text();
    ui->ComboBox3->clear();
    if (division == QLatin1String("ALL"))
        Query2->OpenWith(nostyle_sql::sql("projectCodes"), {plant});
    else
        Query2->OpenWith(nostyle_sql::sql("projectCodesOfDivision"), {plant, division});
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        ui->ComboBox3->addItem(Query2->FieldByName(QStringLiteral("pgrp"))->AsString());
    Query2->Close();
    ui->ComboBox3->setText(text);
}

void Tfrmnewcap_salesbal::ComboBox3Change()
{
    ScopeTree::codeChanged(*ui->TreeView1, *Query2, *ui->ComboBox2, ui->ComboBox3->Text());
}

void Tfrmnewcap_salesbal::TreeView1Change() {}

// Serves BitBtn1 and BitBtn10. Without a selected node it leaves before the at3 statement, so
// neither the database nor the grid is touched.
void Tfrmnewcap_salesbal::show_data()
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString plant = plantOf(ui->ComboBox1->Text(), Use::Load);
    const ScopeTree::Scope scope = ScopeTree::scopeOf(*ui->TreeView1);
    if (!scope.selected)
        return;
    const int year = ui->SpinEdit1->Value();
    Query2->ExecuteWith(nostyle_sql::sql("at3"), {plant, year});
    // The values are bound by position: plant and year first, then those of the scope, whose
    // condition text is put into the statement. Changing the order on one side means changing it
    // on the other.
    QVariantList values{plant, year};
    values += scope.values();
    Query1->OpenWith(nostyle_sql::sql("balancingRows").arg(scope.condition), values);
}

// Runs inside the opening of Query1 and reads the controls again, so it sees the scope, year and
// factory that show_data used; only the plant is worked out by another rule, Marks instead of
// Load.
void Tfrmnewcap_salesbal::Query1AfterOpen()
{
    const QString plant = plantOf(ui->ComboBox1->Text(), Use::Marks);
    const int year = ui->SpinEdit1->Value();
    const ScopeTree::Scope scope = ScopeTree::scopeOf(*ui->TreeView1);
    QString mark[13];
    for (int m = 1; m <= 12; ++m) {
        const QString col = QStringLiteral("lck%1").arg(m, 2, 10, QLatin1Char('0'));
        QVariantList values{plant, year};
        values += scope.values();
        // One read for each month's lock column. A month gets "*" when the "unlocked" statement
        // finds no row or a null. Both texts go into one arg call, so a percent sign inside the
        // condition is not taken for a placeholder.
        Query2->OpenWith(style_sql::sql("unlocked").arg(col, scope.condition), values);
        mark[m] = Query2->IsEmpty() || Query2->FieldByName(col)->IsNull() ? QStringLiteral("*") : QString();
    }
    // The marks were collected beforehand because this read takes over Query2.
    Query2->OpenWith(style_sql::sql("weekRanges"), {year});
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const int m = Query2->FieldByName(QStringLiteral("m1"))->AsInteger();
        // Month 0 would retitle column 4, the product type, and month 13 would point past the last
        // column.
        if (m < 1 || m > 12)
            continue;
        g->column(kFirstMonthColumn + m - 1)
            .setTitle(StyleViews::monthHead(m) + Query2->FieldByName(QStringLiteral("x1"))->AsString()
                      + QLatin1Char('-') + Query2->FieldByName(QStringLiteral("x2"))->AsString() + QLatin1Char(')')
                      + mark[m] + QStringLiteral("|Del Qty"));
    }
    g->endUpdate();
    Query2->Close();
}

// Both ways of opening are read-only and differ in the plant rule and the mode. The factory goes
// along as the box shows it, next to the mapped plant: CHINA with SL.
void Tfrmnewcap_salesbal::openWorksheet(int m, bool balancing)
{
    WaitCursor wait(CursorKind::SQLWait);
    WorksheetOpening o;
    o.factory = ui->ComboBox1->Text();
    o.plant = plantOf(o.factory, balancing ? Use::At3Button : Use::MonthCell);
    o.year = ui->SpinEdit1->Value();
    o.month = m;
    o.mode = balancing ? WorksheetMode::Balancing : WorksheetMode::Plain;
    o.readOnly = true;
    OpenProjectionWorksheet(o);
}

void Tfrmnewcap_salesbal::Shownostyledetailform(int m) { openWorksheet(m, false); }

void Tfrmnewcap_salesbal::Shownostyledetailform1(int m) { openWorksheet(m, true); }

void Tfrmnewcap_salesbal::BitBtn5Click()
{
    // With a column outside the months selected, the button does nothing.
    const int m = monthOfColumn(ui->DBGridEh1->currentColumn());
    if (m > 0)
        Shownostyledetailform1(m);
}

void Tfrmnewcap_salesbal::BitBtn12Click() { OpenCapacityActionLog(); }

// The row to lock is Query1's current one, while Query2 does the reading and writing. A hidden
// grid counts as having no month column selected.
void Tfrmnewcap_salesbal::BitBtn13Click()
{
    const int m = ui->DBGridEh1->isVisible() ? monthOfColumn(ui->DBGridEh1->currentColumn()) : 0;
    SalesLock::lockAction(*Query2, SalesLock::currentRow(*Query1), m);
}

// Presets the factory and year without loading rows. The year has no change handler here, so it
// takes effect at the next show_data.
void Tfrmnewcap_salesbal::applySetUp(const PlantYearSetUp& s)
{
    SetComboText(*ui->ComboBox1, s.plant);
    ui->SpinEdit1->setValue2(s.year);
}
