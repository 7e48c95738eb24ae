/*
 * Finds a style in a sorted list and opens its packing sheet, inserting the sheet first when the
 * style has none. OpenStyleFinder stores the mode in Label2, load() picks the query by it, and
 * Edit1Change searches the column that query sorts by, so the three must agree on the mode.
 * BitBtn1Click, also reached by a double click in the grid, hands the sheet's seq to frmpackopt
 * and closes.
 */
#include "analysis/packing/Tfrmselstyle.h"
#include "ui_Tfrmselstyle.h"

#include "analysis/packing/Tfrmpackopt.h"
#include "analysis/packing/packing_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmselstyle> frmselstyle;

namespace {
// The mode lives in the text of Label2: "1" means artno, any other text cstyle. It has to be set
// before load() runs.
bool byArtno() { return frmselstyle && frmselstyle->ui->Label2->text() == QLatin1String("1"); }
} // namespace

Tfrmselstyle::Tfrmselstyle(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmselstyle)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->DBGridEh1->setDataSource(DataSource1);
    ui->DBGridEh1->setReadOnly(true);
    ui->DBGridEh1->addColumn(QStringLiteral("artno"), QStringLiteral("Quorin 款號"), 120);
    ui->DBGridEh1->addColumn(QStringLiteral("cstyle"), QStringLiteral("客戶款號"), 160);
    connect(ui->DBGridEh1, &QAbstractItemView::doubleClicked, this, [this] { guarded(this, [this] { BitBtn1Click(); }); });
    connect(ui->Edit1, &QLineEdit::textChanged, this, [this] { guarded(this, [this] { Edit1Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmselstyle::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmselstyle::~Tfrmselstyle() { delete ui; }

void OpenStyleFinder(const QString& label, const QString& mode)
{
    if (!frmselstyle)
        frmselstyle = new Tfrmselstyle();
    frmselstyle->ui->Label1->setText(label);
    frmselstyle->ui->Label2->setText(mode);
    // A visible form gets no new FormShow from show(), so a changed mode would leave the old list
    // standing. A hidden one is loaded by FormShow, and loading it here as well would run the
    // query twice.
    if (frmselstyle->isVisible())
        frmselstyle->load();
    frmselstyle->show();
    frmselstyle->raise();
}

void Tfrmselstyle::FormShow() { load(); }

void Tfrmselstyle::load()
{
    Query1->OpenWith(byArtno() ? packing_sql::sql("stylesByArtno") : packing_sql::sql("stylesByCstyle"));
    Query1->First();
}

void Tfrmselstyle::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The first row whose sort column is at or after the typed text.
void Tfrmselstyle::Edit1Change()
{
    const QString typed = ui->Edit1->text();
    if (typed.isEmpty() || !Query1->Active() || Query1->IsEmpty())
        return;
    const QString column = byArtno() ? QStringLiteral("artno") : QStringLiteral("cstyle");
    const int n = Query1->RecordCount();
    // Moves the current row along with the search, from row 1 at each keystroke, and relies on the
    // list being sorted by the same column. With A10, B20 and C30, typing "B" stops at B20 and "C"
    // at C30; "D" finds nothing and leaves the last row current. The comparison is case-sensitive.
    for (int i = 1; i <= n; ++i) {
        Query1->setRecNo(i);
        if (Query1->FieldByName(column)->AsString().compare(typed) >= 0)
            return;
    }
}

void Tfrmselstyle::BitBtn1Click()
{
    // The sheet is opened in the packing form: gone with it, the finder closes.
    if (!frmpackopt) {
        close();
        return;
    }
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    const QString cstyle = Query1->FieldByName(QStringLiteral("cstyle"))->AsString();
    ClientDataSet q;
    // The sheet is looked up by cstyle alone, so two artno rows with the same cstyle open the same
    // sheet. If several sheets match, the order by seq makes the lowest one win.
    q.OpenWith(packing_sql::sql("sheetOfStyle"), {cstyle});
    int seq = q.IsEmpty() ? 0 : q.Fields(0)->AsInteger();
    if (seq == 0) {
        // The new key is one above the highest in the table: 41 gives 42. The row must be inserted
        // before openSheet is called, which is given only the number.
        q.OpenWith(packing_sql::sql("sheetNext"));
        seq = q.Fields(0)->AsInteger() + 1;
        q.ExecuteWith(packing_sql::sql("sheetInsert"),
                      {seq, Query1->FieldByName(QStringLiteral("artno"))->AsString(), cstyle});
    }
    frmpackopt->openSheet(seq);
    close();
}
