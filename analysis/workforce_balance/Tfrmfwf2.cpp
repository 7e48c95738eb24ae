#include "analysis/workforce_balance/Tfrmfwf2.h"
#include "ui_Tfrmfwf2.h"

#include "analysis/workforce_balance/Tfrmfwf1.h"
#include "analysis/workforce_balance/fwf_sql.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmfwf2> frmfwf2;

namespace {
std::pair<QDate, QDate> range;   // the unit's From and To, apart from Tfrmfwf1's
}

// Rows by plant, then workshop: one footer per plant.
Tfrmfwf2::Tfrmfwf2(QWidget* parent) : WfDashboardForm(parent, Tfrmfwf1::member(), range)
{
    Ui::Tfrmfwf2 ui;
    ui.setupUi(this);
    setObjectName(QStringLiteral("frmfwf2"));
    build("Talvex ---- Group Work Force/Machine Dashboard", fwf_sql::sql("rowsByPlant"), false);
    FormKit::wire(this, {{"BitBtn1", &Tfrmfwf2::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}
