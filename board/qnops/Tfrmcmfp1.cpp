/*
 * Splits each size of a planned QN into a part that stays and a part that goes to the SQN, for
 * work halted at a given stage. It follows the same base form pattern as the plain split: edits
 * recompute the row, writeRow stores it, and passTotal shows the sum in the SQN window. Submitting
 * additionally marks that window and closes this one.
 */
#include "board/qnops/Tfrmcmfp1.h"
#include "ui_breakdownform.h"

#include "board/qnops/Tfrmxgsl1.h"
#include "ui_Tfrmxgsl1.h"
#include "board/qnops/qnops.h"
#include "board/qnops/qnops_sql.h"
#include "platform/data/rowsave.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

FormVar<Tfrmcmfp1> frmcmfp1;

Tfrmcmfp1::Tfrmcmfp1(QWidget* parent) : BreakdownForm(parent)
{
    translate(QStringLiteral("Size B/Down Re-organize"), QString::fromUtf8("尺碼分配重組 (游拉制單)"));
}

QString Tfrmcmfp1::rowsText() const { return qnops_sql::sql("haltRows"); }

// What does not stay goes to the SQN.
void Tfrmcmfp1::fieldChanged(Field&)
{
    const int p = Query1->FieldByName(QStringLiteral("pqty"))->AsInteger();
    const int stays = Query1->FieldByName(QStringLiteral("mqty1"))->AsInteger();
    // With pqty 100 and 70 staying, 30 go to the SQN; if 120 were entered as staying, the result
    // is held at 0 instead of going negative.
    Query1->FieldByName(QStringLiteral("mqty"))->setValue(p >= stays ? p - stays : 0);
}

void Tfrmcmfp1::setColumns()
{
    DataGrid* g = ui->DBGridEh1;
    g->clearColumns();
    const std::pair<const char*, const char*> cols[] = {
        {"psiz", "Size"}, {"qty", "RWO Qty"}, {"pqty", "QN Planned Qty"}, {"tqty", "Picked Qty"},
        {"cmp", "CMP|Picked"}, {"ttqty", "T1 Qty"}, {"cmp1", "CMP|T1"}, {"tsqty", "Sewn Qty"}, {"cmps", "CMP|Sewn"},
        {"tpqty", "T2 Qty"}, {"cmp2", "CMP|T2"}, {"tip", "iPack Qty"}, {"cmpip", "CMP|IP"},
        {"tfqty", "cPacked Qty"}, {"cmp3", "CMP|cPacked"}, {"taql", "AQL Qty"}, {"cmpaql", "CMP|AQL"},
        {"mqty1", "Planned USQN Qty"}, {"mqty", "DSQN Qty"}};
    for (auto [f, t] : cols) {
        GridColumn& c = g->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
        // The name prefix selects the check boxes, so a quantity field beginning with "cmp" would
        // wrongly become one and lose its footer sum.
        if (QLatin1String(f).startsWith(QLatin1String("cmp"))) c.setCheckBox(true);
        else if (QLatin1String(f) != QLatin1String("psiz")) c.setFooterType(FooterType::Sum);
    }
}

// "cPacked" shows T2; the earlier locations hide T2 and the packing stages.
void Tfrmcmfp1::showStages(const QString& location)
{
    // Looks columns up by name, so setColumns must have built them first.
    DataGrid* g = ui->DBGridEh1;
    const bool t2 = location == QLatin1String("cPacked");
    for (const char* f : {"tpqty", "cmp2"}) g->column(QString::fromLatin1(f)).setVisible(t2);
    // These packing and AQL columns are hidden for every location, "cPacked" included; only the T2
    // pair depends on the argument.
    for (const char* f : {"tip", "cmpip", "tfqty", "cmp3", "taql", "cmpaql"}) g->column(QString::fromLatin1(f)).setVisible(false);
}

void Tfrmcmfp1::writeRow()
{
    auto n = [this](const char* f) { return Query1->FieldByName(QString::fromLatin1(f))->AsInteger(); };
    RowSave save(qnops::haltBreakdownWrite());
    save.scratch = ClientDataSet1;
    // Both halves of the split are stored, mqty as computed by fieldChanged and mqty1 as it stands
    // in the row. The update-only mode expects the row to exist.
    save.save({{QStringLiteral("dt"), Query1->FieldByName(QStringLiteral("dt"))->AsDateTime()},
               {QStringLiteral("pline"), line_}, {QStringLiteral("seq"), seq_}, {QStringLiteral("did"), n("did")},
               {QStringLiteral("mqty"), n("mqty")}, {QStringLiteral("mqty1"), n("mqty1")}},
              SaveMode::UpdateOnly);
}

// The SQN's total becomes the SQN window's "Quantity".
void Tfrmcmfp1::passTotal()
{
    const QVariant q1 = total(qnops_sql::sql("haltTotal"));
    // The window is updated only if it is the one named in Label1 and still exists; its submitted
    // mark is left alone here.
    if (ui->Label1->text() == QLatin1String("XGSL1") && frmxgsl1) frmxgsl1->ui->SpinEdit1->setValue2(q1.toInt());
}

// Submit hands the total over and marks the breakdown as submitted.
void Tfrmcmfp1::submitted()
{
    // For any other caller nothing happens, and the form stays open too.
    if (ui->Label1->text() != QLatin1String("XGSL1")) return;
    const QVariant q1 = total(qnops_sql::sql("haltTotal"));
    if (frmxgsl1) {
        frmxgsl1->ui->SpinEdit1->setValue2(q1.toInt());
        // A null total still sets the quantity to 0 but leaves Label3 unmarked, so a breakdown
        // without a total does not count as submitted.
        if (!q1.isNull()) frmxgsl1->ui->Label3->setText(QStringLiteral("1"));
    }
    Close();
}
