/*
 * Fills a banded grid with the workshop section-hour figures of the board's QN rows and lets
 * entitled users change two of its columns. The constructor lays out the columns through
 * setColumns, which locks each one; FormShow then unlocks the two workforce columns if a board is
 * bound and the right is held. The export reads the same grid, so it needs the board's dataset to
 * be open.
 */
#include "board/sideviews/TfrmSAH_p2.h"

#include "app/rights/rights.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

#include <QHBoxLayout>
#include <QPushButton>

FormVar<TfrmSAH_p2> frmSAH_p2;

namespace {
const char* const kHow = "How to calculate Ttl sect hr of diff Ws";
// Puts the shared top band in front of a path, so how("B|dWF") nests dWF under B under the long
// title. The same text names a band when it is hidden.
QString how(const char* rest) { return QString::fromLatin1(kHow) + QLatin1Char('|') + QString::fromLatin1(rest); }
} // namespace

TfrmSAH_p2::TfrmSAH_p2(QWidget* parent) : BoardSideView(parent)
{
    setCaption(QString::fromLatin1(kHow));
    setColumns({
        {"j_no", "Order|Proj#", 80},
        {"cwono1", "Order|QN#", 90},
        {"flag6", "Order|BKU", 40},
        {"artno", "Order|Style|ERP", 80},
        {"cstyle", "Order|Style|Cust", 80},
        {"scqty", "Order|QN Qty", 60},
        {"pline", "Line|AL#", 50},
        {"flag2", "Line|LB process", 40},
        {"cwo", "Line|CWO", 40, true},
        {"rwo", "Line|RWO", 40, true},
        {"fccs", "Line|FCCS", 40, true},
        {"dta1", "Ws flow|Code", 40},
        {"lk_s1", "Linkage sect hr|Default", 60},
        {"ttl_s2", "Linkage sect hr|Actual", 60},
        {"sah_ttl", how("Accumulation|GSD SAH"), 60},
        {"sah_ttlw", how("Accumulation|dWF"), 50},
        {"ttl_s1", how("Accumulation|Ttl sect hr"), 60},
        {"sah_b", how("B|GSD SAH"), 60},
        {"sah_bw", how("B|dWF"), 50},
        {"sah_bq", how("B|Qty / sect hr"), 60},
        {"b_s1", how("B|Ttl sect hr"), 60},
        {"pfsah", how("F|GSD SAH"), 60},
        {"pfrs_a", how("F|dWF"), 50},
        {"pfxjs", how("F|Qty / sect hr"), 60},
        {"f_s1", how("F|Ttl sect hr"), 60},
        {"asah", how("AL|GSD SAH"), 60},
        {"awf", how("AL|dWF"), 50},
        {"alxjs", how("AL|Qty / sect hr"), 60},
        {"lflag", how("AL|Initial PLC"), 50},
        {"yszjs", how("AL|Ttl sect hr"), 60},
        {"esah", how("E|GSD SAH"), 60},
        {"ewf", how("E|dWF"), 50},
        {"exjs", how("E|Qty / sect hr"), 60},
        {"e_s1", how("E|Ttl sect hr"), 60},
    });
    // The path must match the one the F columns were added with, so it is built by the same
    // helper.
    cxView1->setBandVisible(how("F"), false);
    cxView1->setExistingRowsOnly();

    auto* exportButton = new QPushButton(QStringLiteral("Export"), this);
    exportButton->setObjectName(QStringLiteral("BitBtn1"));
    buttons->addWidget(exportButton);
    FormKit::wire(this, {{"BitBtn1", &TfrmSAH_p2::BitBtn1Click}});
}

// The workforce of AL and E may be changed by users holding r_cls1 only.
void TfrmSAH_p2::FormShow()
{
    const bool canEdit = board() && HasRight(QStringLiteral("r_cls1"));
    // The grid and the two columns each have their own lock, and setColumns has closed the
    // columns, so both levels are set here on each show.
    cxView1->setReadOnly(!canEdit);
    for (const char* f : {"awf", "ewf"}) cxView1->column(QString::fromLatin1(f)).setReadOnly(!canEdit);
}

void TfrmSAH_p2::BitBtn1Click()
{
    QString name = SaveFileDialog(this, QStringLiteral("Export"), QStringLiteral("*.xlsx|*.xlsx"), QString(),
                                  QStringLiteral("xlsx"));
    // A cancelled dialog gives an empty name; without an open dataset there is nothing to write
    // either.
    if (name.isEmpty() || !cxView1->dataSet() || !cxView1->dataSet()->Active()) return;
    // Ends an edit still pending in the grid before the rows are written out.
    cxView1->dataSet()->CheckBrowseMode();
    QString error;
    if (!SaveDataGridToXlsx(cxView1, name, &error)) throw DataError(error);
}
