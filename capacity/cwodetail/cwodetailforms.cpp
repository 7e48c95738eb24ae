/*
 * Holds what the CWO detail forms have in common: their registration, the list of their SQL texts,
 * the setup of a read-only list grid, the grid export and the loading of the demo lines. A list
 * form passes its own query and source pointers to SetUpCwoList, which creates both objects and
 * ties the grid to them.
 */
#include "capacity/cwodetail/cwodetailforms.h"

#include "capacity/cwodetail/Tfrmnewcap_rwodetail.h"
#include "capacity/cwodetail/Tfrmnewcap_rwodetail1.h"
#include "capacity/cwodetail/TfrmCAP_SAHEnquery.h"
#include "capacity/cwodetail/Tfrmcap_wowithoutsah.h"
#include "capacity/cwodetail/cwodetail_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/schemainstaller.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/xlsx/datagridexport.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

void registerCwoDetailForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_rwodetail"), frmnewcap_rwodetail, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_rwodetail1"), frmnewcap_rwodetail1, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("TfrmCAP_SAHEnquery"), frmCAP_SAHEnquery, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmcap_wowithoutsah"), frmcap_wowithoutsah, {{FormOwner::None, ShowAs::Show}});
}

std::vector<SqlFamily> cwoDetailSqlTexts()
{
    return {{"cwodetail", cwodetail_sql::texts}};
}

void ExportCwoDetailGrid(QWidget* parent, DataGrid* grid)
{
    ExportDataGrid(parent, grid, QString(), QString::fromLatin1(kCwoXlsxFilter), QStringLiteral("xlsx"));
}

void SetUpCwoList(QWidget* form, DataGrid* grid, const std::vector<CwoListColumn>& columns, ClientDataSet*& query,
                  DataSource*& source)
{
    // query and source are references to the form's own pointers, so the caller's members are set
    // here and must not be used before this call.
    query = FormKit::dataSet(form, "Query1");
    source = FormKit::dataSource(form, "DataSource1", query);
    grid->setDataSource(source);
    grid->beginUpdate();
    for (const CwoListColumn& c : columns) {
        GridColumn& col = grid->addColumn(QString::fromLatin1(c.field), c.title, c.width);
        // Without a format the column keeps its default display.
        if (!c.format.isEmpty())
            col.setDisplayFormat(c.format);
    }
    grid->endUpdate();
    grid->setReadOnly(true);
    grid->setExistingRowsOnly();
}

void cwodetail::LoadDemo()
{
    QFile f(QStringLiteral(":/demo/9a7_cwodetail.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("demo/9a7_cwodetail.sql is missing"));
    // The script is run one statement at a time. The first one that fails ends the run with the
    // database's message, and the statements after it are not executed.
    for (const QString& st : SchemaInstaller::splitStatements(QString::fromUtf8(f.readAll()))) {
        QSqlQuery q(Databases::scheduling());
        if (!q.exec(st))
            throw DataError(q.lastError().text());
    }
}
