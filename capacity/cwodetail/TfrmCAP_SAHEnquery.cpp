/*
 * Builds a grid of customer styles with a pair of quantity columns for each month, and fills it on
 * request for the year entered in se1. The constructor sets neither Query1 nor DataSource1 itself
 * but hands both to SetUpCwoList, so that call has to come before anything uses them. BitBtn1Click
 * then loads the rows, and BitBtn13Click exports the same grid.
 */
#include "capacity/cwodetail/TfrmCAP_SAHEnquery.h"
#include "ui_TfrmCAP_SAHEnquery.h"

#include "capacity/cwodetail/cwodetail_sql.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"

#include <QLocale>

FormVar<TfrmCAP_SAHEnquery> frmCAP_SAHEnquery;

TfrmCAP_SAHEnquery::TfrmCAP_SAHEnquery(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::TfrmCAP_SAHEnquery)
{
    ui->setupUi(this);
    const QString sah = QStringLiteral("0.0000");
    std::vector<CwoListColumn> cols{{"TPLANT", QStringLiteral("Fty"), 40},
                                    {"CUST", QStringLiteral("Cust"), 50},
                                    {"CSTYLE", QStringLiteral("Cust Style"), 120},
                                    {"FLAG6", QStringLiteral("Prod|Cat."), 40},
                                    {"SAH", QStringLiteral("SAH"), 60, sah}};
    // Each month's T3 and aT3 quantities side by side under the month's name.
    static const char* const fields[] = {"TW01", "TSAH01", "TW02", "TSAH02", "TW03", "TSAH03", "TW04", "TSAH04",
                                         "TW05", "TSAH05", "TW06", "TSAH06", "TW07", "TSAH07", "TW08", "TSAH08",
                                         "TW09", "TSAH09", "TW10", "TSAH10", "TW11", "TSAH11", "TW12", "TSAH12"};
    // Month m takes the field pair at 2m-2 and 2m-1: m = 3 reads entries 4 and 5, TW03 and TSAH03,
    // under "Mar". The order of the fields array therefore has to stay T3 first, aT3 second.
    for (int m = 1; m <= 12; ++m) {
        // The C locale keeps the month names English whatever the user's language.
        const QString name = QLocale::c().monthName(m, QLocale::ShortFormat);
        cols.push_back({fields[2 * m - 2], name + QStringLiteral("|T3 Qty"), 60});
        cols.push_back({fields[2 * m - 1], name + QStringLiteral("|aT3 Qty"), 60});
    }
    SetUpCwoList(this, ui->cxGrid1, cols, Query1, DataSource1);
    FormKit::wire(this, {{"BitBtn1", &TfrmCAP_SAHEnquery::BitBtn1Click}, {"BitBtn13", &TfrmCAP_SAHEnquery::BitBtn13Click}});
    FormKit::wireClose(this, "BitBtn2");
}

TfrmCAP_SAHEnquery::~TfrmCAP_SAHEnquery() { delete ui; }

void TfrmCAP_SAHEnquery::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TfrmCAP_SAHEnquery::BitBtn1Click()
{
    // Closed first so that another click reruns the query with the year now in se1.
    Query1->Close();
    Query1->OpenWith(cwodetail_sql::sql("sahStyles"), {ui->se1->Value()});
}

void TfrmCAP_SAHEnquery::BitBtn13Click() { ExportCwoDetailGrid(this, ui->cxGrid1); }
