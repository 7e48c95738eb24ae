/*
 * Lists the locked QNs of one line, with day differences and buffers, in a read-only grid that can
 * be exported. Fill runs the procedure under a time stamp and load reads back the rows with that
 * stamp, so they are called in that order with the same value. The grid marks negative buffers by
 * colour while it paints; the stored rows are not changed by this.
 */
#include "board/sideforms/Tfrmlockedqn.h"
#include "ui_Tfrmlockedqn.h"

#include "board/sideforms/sideforms_sql.h"
#include "board/sideforms/sidelist.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmlockedqn> frmlockedqn;

Tfrmlockedqn::Tfrmlockedqn(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmlockedqn)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DBGridEh1 = ui->DBGridEh1;
    const char* const md = "MM/dd";
    // Titles here go up to three levels, so "Smpl", "FWS dd" and "Ex-fty dd" are sub-headings
    // under one question. The lockcfks column is added but not visible.
    SideList::setUpColumns(*ui->DBGridEh1, {
        {"j_no", "Order Information|Proj#"},
        {"j2_job", "Order Information|WO#"},
        {"cstyle", "Order Information|Cust Style"},
        {"acol", "Order Information|Clr"},
        {"rwo", "Order Information|RWO"},
        {"fccs", "Order Information|QN"},
        {"pline", "AL#"},
        {"lock_dt", "Locked QN's Day diff|Issued dd", md},
        {"cfksrq", "Locked QN's Day diff|Start dd", md},
        {"lock_gap", "Locked QN's Day diff|Day diff|Locked"},
        {"kdjs", "Locked QN's Day diff|Day diff|Variance (a)"},
        {"lockcfks", "Lock", "", false},
        {"s_def", "Do variance column (a) affect below 3 points?|Smpl|Def.", md},
        {"s_buff", "Do variance column (a) affect below 3 points?|Smpl|Buffer"},
        {"fw_def", "Do variance column (a) affect below 3 points?|FWS dd|Def.", md},
        {"fw_adj", "Do variance column (a) affect below 3 points?|FWS dd|Adj.", md},
        {"fw_act", "Do variance column (a) affect below 3 points?|FWS dd|Act.", md},
        {"fw_buff", "Do variance column (a) affect below 3 points?|FWS dd|Buffer"},
        {"ex_def", "Do variance column (a) affect below 3 points?|Ex-fty dd|Def.", md},
        {"ex_adj", "Do variance column (a) affect below 3 points?|Ex-fty dd|Adj.", md},
        {"ex_buff", "Do variance column (a) affect below 3 points?|Ex-fty dd|Buffer"},
    });
    ui->DBGridEh1->setReadOnly(true);
    ui->DBGridEh1->setDataSource(DataSource1);
    // A buffer the variance overruns shows red; an empty one counts as 0.
    ui->DBGridEh1->OnGetCellParams = [](DataGrid&, GridColumn& c, const GridRow& r, CellParams& p) {
        // The handler is asked for cells of all columns, so it filters by field name and leaves
        // the others with their own colour. A buffer of -2 is drawn red, while 0 and 3 are drawn
        // black. A new buffer column has to be added to this test to be coloured.
        const QString f = c.fieldName();
        if (f == QLatin1String("s_buff") || f == QLatin1String("fw_buff") || f == QLatin1String("ex_buff"))
            p.foreground = r.AsInteger(f) < 0 ? QColor(Qt::red) : QColor(Qt::black);
    };
    FormKit::wire(this, {{"BitBtn1", &Tfrmlockedqn::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmlockedqn::~Tfrmlockedqn() { delete ui; }

void Tfrmlockedqn::fill(const QDateTime& tm, const QString& line)
{
    // The data set is closed before it executes the procedure, as it may still hold the rows of an
    // earlier run.
    Query1->Close();
    Query1->ExecuteWith(sideforms_sql::sql("lockQn"), {tm, line});
}

// A stamp that differs from the one given to fill selects other rows or none, because the query
// compares tm for equality.
void Tfrmlockedqn::load(const QDateTime& tm) { SideList::openRun(*Query1, sideforms_sql::sql("lockQnRows"), tm); }

void Tfrmlockedqn::BitBtn1Click() { SideList::exportGrid(this, ui->DBGridEh1); }

// The form is freed on closing, so a caller must not keep a pointer to it.
void Tfrmlockedqn::FormClose(CloseAction& action) { action = CloseAction::Free; }
