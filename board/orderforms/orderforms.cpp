/*
 * Supplies the order forms with their shared data access: translated datasets, the server methods
 * that refill the sales-order lines, and the drill-down of the matching grids. The server methods
 * all end in refill, which runs one statement with a project, an order and a date, of which the
 * unused ones are blank or null. matchingDrillDown picks a view from the name of the clicked
 * column and the values of the current row.
 */
#include "board/orderforms/orderforms.h"

#include "board/orderforms/ProcessingView.h"
#include "board/orderforms/Tfrmremarks.h"
#include "board/orderforms/Tfrmwl1mat.h"
#include "board/orderforms/orderforms_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/tsqlrewrite.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QRegularExpression>

namespace orderforms {

ClientDataSet* quoringDataSet(QObject* owner, const char* name)
{
    ClientDataSet* ds = FormKit::dataSet(owner, name);
    ds->ProviderName = QStringLiteral("dspQuorinG");
    ds->setSqlTranslator([](const QString& s) { return tsqlToFirebird(s); });
    return ds;
}

// 5 March 2024 gives 20240305 - 19000000 = 1240305, and 31 December 1999 gives 991231. An invalid
// date gives 0.
int centuryNumber(const QDate& d)
{
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() - 19000000 : 0;
}

namespace {

// A null that still carries the date type, unlike a default QVariant, which has no type at all.
QVariant nullDate() { return QVariant(QMetaType(QMetaType::QDate)); }

// Day zero, 30 December 1899, and anything before it count as empty, as do values that are no
// date.
bool emptyDate(const QVariant& v)
{
    const QDate d = v.toDate();
    return !d.isValid() || d <= QDate(1899, 12, 30);
}

// The refill of tbljobno: a project prefix and/or a sales order, or a date.
void refill(RemoteConnection& conn, const QString& project, const QString& sopno, const QVariant& date)
{
    ClientDataSet q;
    q.setRemoteServer(&conn);
    // All three parameters are always bound; an empty date is turned into a typed null instead of
    // day zero.
    q.ExecuteWith(orderforms_sql::sql("refill"),
                  {project, sopno, emptyDate(date) ? nullDate() : QVariant(date.toDate())});
}

// GETERPDATA / GETQUORINISDATA (order number, date by reference): the order
// when one is given, else the date; the date comes back as it was.
QVariant byOrderOrDate(RemoteConnection& conn, const QVariantList& a)
{
    // Trimmed first, so an order of blanks only falls through to the date. With neither of them
    // nothing is refilled.
    const QString order = a.value(0).toString().trimmed();
    if (!order.isEmpty())
        refill(conn, QString(), order, QVariant());
    else if (!emptyDate(a.value(1)))
        refill(conn, QString(), QString(), a.value(1));
    return a.value(1);
}

} // namespace

void registerServerMethods()
{
    AppServerObject::registerMethod(QStringLiteral("getdata1"), [](RemoteConnection& c, const QVariantList& a) {
        refill(c, a.value(0).toString().trimmed(), a.value(1).toString().trimmed(), QVariant());
        return QVariant();
    });
    // geterpdata(date) and GETERPDATA(order, date): method names are not case-sensitive.
    AppServerObject::registerMethod(QStringLiteral("geterpdata"), [](RemoteConnection& c, const QVariantList& a) {
        // Both spellings reach this one handler, so the number of arguments tells the forms apart:
        // one is a date, two are an order and a date.
        if (a.size() < 2) {
            if (!emptyDate(a.value(0)))
                refill(c, QString(), QString(), a.value(0));
            return a.value(0);
        }
        return byOrderOrDate(c, a);
    });
    // The information system's orders reach this database through the same ERP copies.
    AppServerObject::registerMethod(QStringLiteral("GETQUORINISDATA"), byOrderOrDate);
}

QString gavrinText(const QString& columns)
{
    return orderforms_sql::sql("gavrin").arg(columns, linkedServerTable(QStringLiteral("pk_gavrin02")));
}

void matchingDrillDown(DataGrid& grid, DataSource* rows, bool editable)
{
    ClientDataSet* ds = rows ? rows->DataSet() : nullptr;
    // A null first field is treated like an empty grid, so a placeholder row opens nothing.
    if (!ds || !ds->Active() || ds->IsEmpty() || ds->Fields(0)->IsNull())
        return;
    const int col = grid.currentColumn();
    if (col < 0)
        return;
    // Lower case, because the patterns and the table below are written that way.
    const QString f = grid.column(col).fieldName().toLower();
    const QString project = ds->FieldByName(QStringLiteral("j_no"))->AsString();
    WaitCursor wait;
    static const QRegularExpression mark(QStringLiteral("^wlf([1-8])$"));
    static const QRegularExpression date(QStringLiteral("^wl([1-8])$"));
    // Column wlf3, for example, opens the remarks in field wl3r.
    if (const auto m = mark.match(f); m.hasMatch()) {
        Tfrmremarks::open(rows, QStringLiteral("wl%1r").arg(m.captured(1)), !editable);
        return;
    }
    struct View {
        const char* field;
        const char* columns;
    };
    static const View views[] = {{"wl5", "lbl as LBL,hh as HH,hg as HG,st as ST"},
                                 {"wl6", "pb as PB,ctn as CTN"},
                                 {"khb", "appdate as [SZ Fitting Approved]"},
                                 {"zd", "sc as SC"},
                                 {"ccb", "pp as PP,s_c as SC,os as OS"},
                                 {"gcb", "pp as PP,s_c as SC,os as OS"},
                                 {"bzzl", "pp as PP,s_c as SC,os as OS"}};
    // This lookup must stay ahead of the date pattern: wl5 and wl6 match that pattern too and
    // would otherwise open Tfrmfeltor.
    for (const View& v : views)
        if (f == QLatin1String(v.field)) {
            Tfrmgavrin::open(gavrinText(QString::fromLatin1(v.columns)), project);
            return;
        }
    if (date.match(f).hasMatch()) {
        Tfrmfeltor::open(project);
        return;
    }
    if (f == QLatin1String("j2_job")) {
        auto s = [ds](const char* n) { return ds->FieldByName(QString::fromLatin1(n))->AsString(); };
        Tfrmwl1mat::open({s("j_no"), s("j2_job"), s("acol"), s("sopno"),
                          ds->FieldByName(QStringLiteral("ordline"))->AsInteger()},
                         editable);
    }
}

} // namespace orderforms
