/*
 * Looks up recorded shipments by project and shows them in a read-only grid. Enter in the edit box
 * and the OK button run the same search, which reopens Query1 with or without a condition.
 */
#include "board/orderforms/Tfrmchcx.h"
#include "ui_Tfrmchcx.h"

#include "board/orderforms/orderforms_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqltext.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmchcx> frmchcx;

Tfrmchcx::Tfrmchcx(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmchcx)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query1->CanModify = false;
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->DBGridEh1;
    for (auto [f, t] : {std::pair{"J_NO", "工程號"}, {"J2_JOB", "製單"}, {"ARTNO", "款號"}, {"ACOL", "顏色"},
                        {"EXFTY", "實際出貨日期"}, {"REMARKS", "備註"}})
        g->addColumn(QString::fromLatin1(f), QString::fromUtf8(t), 100);
    g->setReadOnly(true);
    g->setDataSource(DataSource1);
    connect(ui->Edit1, &QLineEdit::returnPressed, this, [this] { guarded(this, [this] { BitBtn1Click(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmchcx::BitBtn1Click}});
}

Tfrmchcx::~Tfrmchcx() { delete ui; }

void Tfrmchcx::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The project typed is bound as a prefix.
void Tfrmchcx::BitBtn1Click()
{
    const QString project = ui->Edit1->text();
    // With nothing typed the statement's slot is filled with empty text, so no project condition
    // applies.
    if (project.isEmpty()) {
        Query1->OpenWith(orderforms_sql::sql("shipments").arg(QString()));
        return;
    }
    SqlCriteria c;
    c.add(QStringLiteral("j_no like "), project + QLatin1Char('%'));
    // The criteria text starts with " and", ready to follow another condition. As this one is the
    // first, mid(4) cuts those four characters and " where" takes their place. The typed project
    // travels separately in c.values().
    Query1->OpenWith(orderforms_sql::sql("shipments").arg(QStringLiteral(" where") + c.text().mid(4)), c.values());
}
