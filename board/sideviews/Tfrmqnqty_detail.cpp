/*
 * Shows the board's QN rows with picked, sewn and T2 quantities in a locked banded grid with
 * column sums. All the work is in the constructor, which only describes columns; the rows come
 * from the base class once a board is bound.
 */
#include "board/sideviews/Tfrmqnqty_detail.h"

FormVar<Tfrmqnqty_detail> frmqnqty_detail;

Tfrmqnqty_detail::Tfrmqnqty_detail(QWidget* parent) : BoardSideView(parent)
{
    setCaption(QStringLiteral("QN Qty with Flow 1 & 2"));
    const QString flow2 = QStringLiteral("Flow 2 (Sewn & T2)");
    // Extends the Flow 2 path, so the sewn columns form a sub-band inside that band; changing the
    // text of flow2 moves both together.
    const QString sewn = flow2 + QStringLiteral("|Based on accu. sewn Qty");
    setColumns({
        {"j_no", "Order Information|Proj#", 80},
        {"j2_job", "Order Information|WO#", 60},
        {"cwo", "Order Information|WO suffix", 40},
        {"rwo", "Order Information|CWO suffix", 40},
        {"fccs", "Order Information|QN suffix", 40},
        {"cstyle", "Order Information|Cust Style", 80},
        {"acol", "Order Information|Clr", 40},
        {"pline", "Line|AL#", 50},
        {"scqty", "Qty|QN Qty", 60},
        {"piqty", "Flow 1|Picked Qty", 60},
        {"dta1", flow2 + QStringLiteral("|Ws sequence based on PMC|PMC"), 50},
        {"dta", flow2 + QStringLiteral("|Sewing Ws Code|IE"), 50},
        {"pf_bqty", sewn + QStringLiteral("|B"), 50},
        {"pf_fqty", sewn + QStringLiteral("|F"), 50},
        {"sqty1", sewn + QStringLiteral("|A"), 50},
        {"sqty", sewn + QStringLiteral("|E"), 50},
        {"pfqty", sewn + QStringLiteral("|P"), 50, true},
        {"bqty", flow2 + QStringLiteral("|Unsewn"), 60},
        {"t2qty", flow2 + QStringLiteral("|T2 Qty"), 60},
        {"bqty1", flow2 + QStringLiteral("|*"), 40},
    });
    cxView1->setReadOnly(true);
    cxView1->setShowFooter(true);
    // Sums are set by field name, so these names must stay in the column list above.
    for (const char* f : {"scqty", "piqty", "bqty"}) {
        GridColumn& c = cxView1->column(QString::fromLatin1(f));
        c.setFooterType(FooterType::Sum);
        c.setFooterFormat(QStringLiteral("#0"));
    }
}
