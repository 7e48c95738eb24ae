/*
 * Lays out the columns of two grids for orders waiting to be scheduled, loads the rows by project
 * and plant, colours delivery dates, completes a project and starts the outside print program. The
 * data actions work on a ClientDataSet passed in by the caller: filter opens it, and completing a
 * project or printing reads its current row.
 */
#include "board/intake/waitinglist.h"

#include "board/intake/intake_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"

#include <QProcess>

namespace WaitingList {

// One table serves both layouts: `worder` picks the title, and a null title leaves the column out.
// With `worder`, Fty is therefore skipped as first column and appended as the last.
void addColumns(DataGrid& grid, bool worder)
{
    struct Col { const char* field; const char* rwo; const char* worder; int width; };
    static const Col cols[] = {
        {"tplant", "Fty", nullptr, 40},
        {"customer", "Customer", "Customer", 70},
        {"stat", "WO|pro-|cess", "Proj|pro-|cess", 40},
        {"sopno", "SO#", nullptr, 80},
        {"j_no", "Proj#", "Proj#", 90},
        {"cwono1", "CWO#", "Cop WO#", 120},
        {"flag6", "Prdt|Cate-|gory", "Prdt|Cate|-grory", 45},
        {"cstyle", "Cust Style#", "Cust Style#", 110},
        {"artno", "ERP Style#", "ERP Style#", 130},
        {"acol", "ERP|Clr|Code", "ERP|Clr|Code", 45},
        {"qty", "CWO|Qty", "CWO|Qty", 60},
        {"iqty", "Created|QN|Qty", "Sch.|Qty", 60},
        {"rqty", "Rest|Qty", "Rest|Qty", 60},
        {"crdt", "CWO|Create|dd", "Creation|dd", 80},
        {"appdt", "CWO|Cfm|dd", "Approval|dd", 80},
        {"fdt", "CWO|FW Start|dd", "FW Start|dd", 80},
        {"exfty", "CWO|Ex-fty|dd", "Ex-fty|dd", 80},
        {"ddt", "WO|Delivery|dd", "Delivery|dd", 80},
    };
    grid.beginUpdate();
    for (const Col& c : cols) {
        const char* title = worder ? c.worder : c.rwo;
        if (!title)
            continue;
        GridColumn& g = grid.addColumn(QLatin1String(c.field), QString::fromUtf8(title), c.width);
        g.setReadOnly(true);
    }
    if (worder)
        grid.addColumn(QStringLiteral("tplant"), QStringLiteral("Fty"), 40).setReadOnly(true);
    grid.column(QStringLiteral("exfty")).setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Hidden but present, since its footer is set up below in both layouts. sopno is hidden only
    // without `worder`, because the other layout has no such column to look up.
    grid.column(QStringLiteral("rqty")).setVisible(false);
    if (!worder)
        grid.column(QStringLiteral("sopno")).setVisible(false);
    grid.column(QStringLiteral("cwono1")).setFooterType(FooterType::Count);
    grid.column(QStringLiteral("qty")).setFooterType(FooterType::Sum);
    grid.column(QStringLiteral("rqty")).setFooterType(FooterType::Sum);
    for (const char* f : {"cwono1", "qty", "rqty"})
        grid.column(QLatin1String(f)).setFooterFormat(QStringLiteral("#0"));
    grid.setShowFooter(true);
    grid.setReadOnly(true);
    grid.endUpdate();
}

// The button's handler keeps a reference to `list` and the `form` pointer, so both must live as
// long as the grid can be clicked. The one null title in the table is replaced by `rwoTitle`.
void addCoveredColumns(DataGrid& g, ClientDataSet& list, const QString& rwoTitle, QWidget* form)
{
    g.beginUpdate();
    struct Col { const char* field; const char* title; };
    static const Col cols[] = {
        {"sel", "Selection"}, {"pline", "Line"}, {"customer", "Customer"}, {"sopno", "SO #"}, {"ordline", "SO Line"},
        {"stat", "Proj|process"}, {"j_no", "Project #"}, {"j2_job", "WO #"}, {"cwo", "WO - Suffix"},
        {"rwo", nullptr}, {"flag6", "Prod Category"}, {"cstyle", "Cust Style"}, {"acol", "Clr Code"},
        {"qty", "CWO Qty"}, {"iqty", "Scheduled Qty"}, {"rqty", "Rest Qty"}, {"crdt", "RWO Creation Date"},
        {"appdt", "RWO Approval Date"}, {"fdt", "RWO FW Start Date"}, {"ddt", "Delivery Date"},
        {"exfty", "RWO Ex-fty Date"}, {"tplant", "Fty"},
    };
    for (const Col& c : cols)
        g.addColumn(QLatin1String(c.field), c.title ? QString::fromUtf8(c.title) : rwoTitle).setReadOnly(true);
    g.column(QStringLiteral("sel")).setVisible(false);
    g.column(QStringLiteral("pline")).setVisible(false);
    GridColumn& rwo = g.column(QStringLiteral("rwo"));
    rwo.setEditButton(true);
    rwo.OnEditButtonClick = [&list, form](GridColumn&, bool& handled) {
        handled = true;
        guarded(form, [&] { printRwo(list); });
    };
    g.setExistingRowsOnly();
    g.endUpdate();
}

void filter(ClientDataSet& list, const QString& project, const QString& plant)
{
    // The fixed "0" is the first value, so the criteria start at 2. The project matches as a
    // prefix, the plant exactly, and an empty one adds no condition: "AB" and "X" give the values
    // "0", "AB%", "X".
    SqlCriteria c(2);
    if (!project.isEmpty())
        c.add(QStringLiteral("j_no like "), project + QLatin1Char('%'));
    if (!plant.isEmpty())
        c.add(QStringLiteral("tplant="), plant);
    QVariantList values{QStringLiteral("0")};
    values += c.values();
    list.OpenWith(intake_sql::sql("filterSop").arg(c.text()), values);
}

bool completeProject(QWidget* form, ClientDataSet& list, bool ppws)
{
    (void)form;
    if (MessageBox(QStringLiteral("Remove this project?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    const QString project = list.Active() && !list.IsEmpty() ? list.FieldByName(QStringLiteral("j_no"))->AsString() : QString();
    if (project.isEmpty())
        return false;
    ClientDataSet q;
    // Both statements share one transaction, so the first is not kept when the second throws. True
    // is returned only after the commit.
    DbTransaction tr(q.database());
    q.ExecuteWith(intake_sql::sql("completeProject"), {project});
    q.ExecuteWith(ppws ? intake_sql::sql("completePpws") : intake_sql::sql("completeSop"), {project});
    tr.commit();
    return true;
}

// A non-empty `cwo` is red whatever the date. Otherwise the days left decide: up to 29, past dates
// included, red; 30 to 59 purple; 60 to 89 green; from 90 black. Qt counts an invalid date as 0
// days, so it comes out red.
QColor deliveryColour(const QDate& ddt, const QString& cwo, const QDate& today)
{
    const qint64 d = today.daysTo(ddt);
    if (!cwo.isEmpty() || d < 30)
        return Qt::red;
    if (d < 60)
        return QColor(128, 0, 128);
    if (d < 90)
        return Qt::darkGreen;
    return Qt::black;
}

void printRwo(const ClientDataSet& list)
{
    // splitCommand keeps a quoted path with spaces as one part. The setting may carry arguments of
    // its own, which then stand before P1.
    QStringList cmd = QProcess::splitCommand(SiteSettings::instance().text(QStringLiteral("programs/rwo_print")));
    if (cmd.isEmpty()) {
        ShowMessage(QStringLiteral("The RWO print program is not set up (programs/rwo_print in merovan.ini)."));
        return;
    }
    const QString program = cmd.takeFirst();
    cmd << QStringLiteral("P1") << list.FieldByName(QStringLiteral("j_no"))->AsString()
        << list.FieldByName(QStringLiteral("ordline"))->AsString() << list.FieldByName(QStringLiteral("rwo"))->AsString()
        << SiteSettings::instance().text(QStringLiteral("server/address1"), QStringLiteral("embedded"));
    // Tells only of a failed start; the detached program's own result is not seen here.
    if (!QProcess::startDetached(program, cmd))
        ShowMessage(QStringLiteral("The RWO print program could not be started: ") + program);
}

} // namespace WaitingList
