/*
 * Lists the operations that make up one total of the ending-operation form, read-only and with a
 * footer of sums. The form sets up Query1, its order and the grid, but runs no query itself: the
 * opener fills Query1, as frmnewcap_spwf does from its edit buttons.
 */
#include "capacity/headcount/Tfrmnewcap_spwf_detail.h"
#include "ui_Tfrmnewcap_spwf_detail.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_spwf_detail> frmnewcap_spwf_detail;

namespace {
QString Ld(const char* s) { return QString::fromLatin1(s); }
}

Tfrmnewcap_spwf_detail::Tfrmnewcap_spwf_detail(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_spwf_detail)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The first seven fields are those of the totals form's index; opt comes last, so lines that
    // agree on all seven follow the operation sequence.
    Query1->AddIndex(Ld("idx1"), Ld("grp;wfid;dt;j2_job;acol;rwo;fccs;opt"));
    Query1->setIndexName(Ld("idx1"));
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    struct Col { const char* field; const char* title; int width; const char* format; };
    static const Col cols[] = {{"grp", "Team", 60, ""},
                               {"wfid", "Workforce|ID", 80, ""},
                               {"wfname", "Workforce|Name", 100, ""},
                               {"dt", "Date", 80, ""},
                               {"j2_job", "WO #", 70, ""},
                               {"style", "Cust Style", 100, ""},
                               {"acol", "Clr Code", 60, ""},
                               {"rwo", "RWO # Suffix", 70, ""},
                               {"fccs", "QN # Suffix", 70, ""},
                               {"opt", "Operation|Seq", 60, ""},
                               {"optname", "Operation|Description", 200, ""},
                               {"qty", "Qty", 60, ""},
                               {"tmu", "SAH / PC", 70, "0.0000"},
                               {"tsah", "Total SAH", 70, "0.00"}};
    g->beginUpdate();
    for (const Col& c : cols) {
        GridColumn& col = g->addColumn(Ld(c.field), QString::fromUtf8(c.title), c.width);
        // Formats are given for the two SAH columns. The value per piece needs four decimals:
        // 0.0325 would show as 0.03 with the two used for the total.
        if (*c.format)
            col.setDisplayFormat(Ld(c.format));
    }
    g->endUpdate();
    g->setFooterRowCount(1);
    g->column(Ld("grp")).setFooterType(FooterType::StaticText);
    g->column(Ld("grp")).setFooterValue(Ld("Total:"));
    g->column(Ld("qty")).setFooterType(FooterType::Sum);
    g->column(Ld("tsah")).setFooterType(FooterType::Sum);
    // The footer's format is set apart from the column's display format, so the two decimals are
    // given again for the sum.
    g->column(Ld("tsah")).setFooterFormat(Ld("0.00"));
    FormKit::wireClose(this, "BitBtn1");
}

Tfrmnewcap_spwf_detail::~Tfrmnewcap_spwf_detail() { delete ui; }

void Tfrmnewcap_spwf_detail::FormClose(CloseAction& action) { action = CloseAction::Free; }
