/*
 * Supplies order-intake tests with a source database to fill and a scheduling database to read
 * back. A test changes the RwoRow fields it cares about, passes the row to addRwo, which writes it
 * through maker(), and after the import checks the result with value or rows. SetUp registers one
 * ADO connection as the default and TearDown withdraws it, so the link need not be passed around.
 * Derived fixtures that override either must call it, setup first and teardown last.
 */
#pragma once
// Order-intake tests: maker-database RWO rows written by the test, imported
// into a fresh scheduling database through the ADO link.
#include "tests/common/uitest.h"

#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/writedescription.h"

#include <QDate>
#include <QVariantMap>
#include <memory>

namespace intaketest {

// One size line of the RWO database's view.
struct RwoRow {
    QString project = QStringLiteral("DADU0001");
    QString so = QStringLiteral("SO100");
    int line = 1;
    QString wo = QStringLiteral("W1001");
    QString colour = QStringLiteral("BLK");
    QString woc = QStringLiteral("01");
    QString rwo = QStringLiteral("1/2");
    QString cup = QStringLiteral("B");
    QString size = QStringLiteral("34");
    int cupOrder = 1;
    int sizeOrder = 1;
    int bulk = 100;
    int sample = 0;
    int originalSample = 0;
    QDate fdt = QDate(2027, 3, 1);
    QDateTime lcl = QDateTime(QDate(2027, 4, 10), QTime(0, 0));
    QDateTime fcl = QDateTime(QDate(2027, 4, 20), QTime(0, 0));
    QDate ddt = QDate(2027, 5, 1);
    QDate amend = QDate(2027, 2, 1);
    QDate created = QDate(2027, 1, 15);
    QDate confirmed = QDate(2027, 1, 20);
    QString shipmode = QStringLiteral("SEA");
    QString dbc = QStringLiteral("DBC-1234");
    QString po = QStringLiteral("PO-1");
    QString cstyle = QStringLiteral("CS-01");
    QString style = QStringLiteral("ABCDE-F---G-----HI");
    QString status = QStringLiteral("2");
    QString factory = QStringLiteral("SL");
};

// The null keeps its date type, which a default-constructed QVariant would not carry into the
// bound insert.
inline QVariant nullDate() { return QVariant(QMetaType(QMetaType::QDate)); }
inline QVariant orNull(const QDate& d) { return d.isValid() ? QVariant(d) : nullDate(); }

class IntakeTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        ado = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        // Only the bare pointer is registered; the fixture remains the owner, so the connection
        // must stay alive while it is the default.
        AdoConnection::setDefaultConnection(ado.get());
    }
    void TearDown() override
    {
        // The default is cleared before the object is destroyed, otherwise it would point at a
        // dead connection.
        AdoConnection::setDefaultConnection(nullptr);
        ado.reset();
        UiDbTest::TearDown();
    }
public:
    // A size line in view_woc_rwo (view_woc_rwoii when `view` says so).
    void addRwo(const RwoRow& r, const QString& view = QStringLiteral("view_woc_rwo"))
    {
        const QString rwoCol = view == QLatin1String("view_woc_rwoii") ? QStringLiteral("rwoii") : QStringLiteral("rwo");
        const bool ppws = view == QLatin1String("view_woc_rwo_ppws");
        ClientDataSet q;
        q.setDatabaseResolver([this] { return maker(); });
        // Values and cols are matched by position alone, so a field added to one needs the same
        // place in the other. The customer is cut from the project: DADU0001 gives DADU.
        QVariantList v{r.factory, r.so, r.line, r.project, r.project.left(4), r.style, r.cstyle, r.wo, r.status,
                       r.woc, r.rwo, r.colour, r.bulk, r.sample, r.originalSample, orNull(r.ddt),
                       r.lcl.isValid() ? QVariant(r.lcl) : QVariant(QMetaType(QMetaType::QDateTime)),
                       r.fcl.isValid() ? QVariant(r.fcl) : QVariant(QMetaType(QMetaType::QDateTime)),
                       orNull(r.fdt), orNull(r.amend), orNull(r.created), orNull(r.confirmed),
                       QDate(2027, 1, 1), r.cupOrder, r.sizeOrder, r.cup, r.size};
        QStringList cols{"factory", "salesorderno", "salesorderline", "projectno", "customer", "styleno",
                         "customerstyleno", "workorderno", "wostatus", "woc", rwoCol, "colorcode", "bulkqty",
                         "sampleqty", "originalsampleqty", "deliveryshipcompleted", "lclexftyshipcompleted",
                         "fclexftyshipcompleted", "factoryworkstartdate", "amenddate", "rwocreatedate",
                         "headerconfirmdate", "worevisedate", "cuporder", "sizeorder", "custcup", "custsize"};
        if (view == QLatin1String("view_woc_rwoii")) {
            // Positions 16 and 17 are the two ex-factory dates; inserting a column before them
            // shifts both these renames and the copies below.
            cols[16] = QStringLiteral("lclexftydate");
            cols[17] = QStringLiteral("fclexftydate");
        }
        if (ppws) {
            // For this view the insert gives the two dates under both pairs of names and leaves
            // out purchase order, dbc and ship mode, so it has 29 columns instead of 30.
            cols << QStringLiteral("lclexftydate") << QStringLiteral("fclexftydate");
            v << v[16] << v[17];
        } else {
            cols << QStringLiteral("customerpo") << QStringLiteral("dbc") << QStringLiteral("shipmode");
            v << r.po << r.dbc << r.shipmode;
        }
        QStringList marks;
        for (int i = 1; i <= v.size(); ++i)
            marks << QStringLiteral(":x%1").arg(i);
        // View and column names cannot be bound as parameters, so they go into the text; the
        // values are bound through :x1 onward.
        q.ExecuteWith(QStringLiteral("insert into %1 (%2) values (%3)").arg(view, cols.join(", "), marks.join(", ")), v);
    }
    void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }
    QList<QVariantMap> rows(const QString& sql, const QVariantList& values = {})
    {
        ClientDataSet q;
        q.OpenWith(sql, values);
        QList<QVariantMap> out;
        for (q.First(); !q.Eof(); q.Next())
            out << RowOf(q);
        return out;
    }
    std::unique_ptr<AdoConnection> ado;
};

} // namespace intaketest
