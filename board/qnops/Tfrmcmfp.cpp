/*
 * Lets the user set, per size, how much of a QN moves to a new one, and derives what stays and
 * which picked and T1 pieces move along. The base form supplies the frame; this class gives it the
 * row query, the recalculation after an edit, the columns, the row write and the hand-over of the
 * total to the split window.
 */
#include "board/qnops/Tfrmcmfp.h"
#include "ui_breakdownform.h"

#include "board/qnops/Tfrmxgsl.h"
#include "ui_Tfrmxgsl.h"
#include "board/qnops/qnops.h"
#include "board/qnops/qnops_sql.h"
#include "platform/data/rowsave.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

FormVar<Tfrmcmfp> frmcmfp;

Tfrmcmfp::Tfrmcmfp(QWidget* parent) : BreakdownForm(parent)
{
    translate(QStringLiteral("Size B/down Re-organize"), QString::fromUtf8("尺碼分配重組"));
}

QString Tfrmcmfp::rowsText() const { return qnops_sql::sql("tmpRows"); }

// What stays is the QN quantity (the picked once picking is complete) less
// the transfers; the picked and T1 pieces above it go with the transfer.
void Tfrmcmfp::fieldChanged(Field&)
{
    auto v = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n))->AsInteger(); };
    // With pqty 100, tqty 90, ttqty 60, cmp unset and 30 moved, 70 stay: 20 picked pieces go along
    // and no T1 pieces. With cmp set, the 90 picked are the base, so 60 stay and 30 picked go.
    const int moved = v("mqty") + v("mqty1");
    const bool picked = Query1->FieldByName(QStringLiteral("cmp"))->AsBoolean();
    const int stays = (picked ? v("tqty") : v("pqty")) - moved;
    Query1->FieldByName(QStringLiteral("tmqty"))->setValue(stays);
    Query1->FieldByName(QStringLiteral("tq1"))->setValue(v("tqty") >= stays ? v("tqty") - stays : 0);
    Query1->FieldByName(QStringLiteral("tq2"))->setValue(v("ttqty") >= stays ? v("ttqty") - stays : 0);
}

void Tfrmcmfp::setColumns()
{
    DataGrid* g = ui->DBGridEh1;
    g->clearColumns();
    const std::pair<const char*, const char*> cols[] = {
        {"psiz", "Size"}, {"qty", "RWO Qty"}, {"pqty", "QN Qty"}, {"tqty", "Picked Qty"}, {"cmp", "CMP"},
        {"ttqty", "T1 Qty"}, {"tpqty", "T2 Qty"}, {"mqty", "QN Transfer Qty"}, {"mqty1", "DSQN Qty"},
        {"tmqty", "USQN Qty (U)"}, {"tq1", "Picked Transfer"}, {"tq2", "T1 Transfer"}};
    for (auto [f, t] : cols) {
        GridColumn& c = g->addColumn(QString::fromLatin1(f), QString::fromUtf8(t));
        if (QLatin1String(f) == QLatin1String("cmp")) c.setCheckBox(true);
        else if (QLatin1String(f) != QLatin1String("psiz")) c.setFooterType(FooterType::Sum);
    }
    // Hidden only from view: fieldChanged still computes with both fields and writeRow stores
    // them.
    g->column(QStringLiteral("mqty1")).setVisible(false);
    g->column(QStringLiteral("tmqty")).setVisible(false);
    g->setFooterRowCount(2);
    g->column(QStringLiteral("psiz")).setFooterValue(1, QStringLiteral("總計"));
}

void Tfrmcmfp::writeRow()
{
    auto n = [this](const char* f) { return Query1->FieldByName(QString::fromLatin1(f))->AsInteger(); };
    RowSave save(qnops::splitBreakdownWrite());
    save.scratch = ClientDataSet1;
    // The derived tmqty, tq1 and tq2 are stored as they stand in the row, so fieldChanged must
    // have run after the last edit. The update-only mode expects the row to exist already.
    save.save({{QStringLiteral("dt"), Query1->FieldByName(QStringLiteral("dt"))->AsDateTime()},
               {QStringLiteral("pline"), line_}, {QStringLiteral("seq"), seq_}, {QStringLiteral("did"), n("did")},
               {QStringLiteral("mqty"), n("mqty")}, {QStringLiteral("mqty1"), n("mqty1")},
               {QStringLiteral("tmqty"), n("tmqty")}, {QStringLiteral("tq1"), n("tq1")}, {QStringLiteral("tq2"), n("tq2")}},
              SaveMode::UpdateOnly);
}

// The transferred total becomes the split window's "Split Qty".
void Tfrmcmfp::passTotal()
{
    const QVariant q1 = total(qnops_sql::sql("tmpTotal"));
    // Label1 names the window this breakdown serves, and that window may be gone, so both are
    // checked before its field is touched. A null total arrives as 0.
    if (ui->Label1->text() == QLatin1String("XGSL") && frmxgsl) frmxgsl->ui->SpinEdit1->setValue2(q1.toInt());
}
