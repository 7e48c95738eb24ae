#pragma once
// The board's load clauses: the criteria panel and the dashboard boxes turned
// into " and ..." conditions with every typed value bound. "Confirm", the
// finished list, waiting for packing, the footer counts and the alternate
// filters pick the clauses they need, in their order, from one builder.
#include "platform/data/sqltext.h"
#include "platform/ui/datagrid.h"

#include <QDate>
#include <QList>
#include <QString>
#include <initializer_list>

// What the criteria panel and the boxes hold.
struct WorksheetCriteria {
    QString line, project, workshop, custStyle, factory, division, custClass, product, productCode,
        impactCode, colour, workOrder, lbProcess, season, projectProcess, lockedDiff;
    QDate startFrom, startTo;        // invalid when empty
    bool ppw = false;                // PPW mode "1": workshop PPW listed
    bool plcRearrange = false;       // chk1
    bool stream = false;             // chk2  QNs u/d stream
    bool skuExchange = false;        // chk4
    bool toArrange = false;          // chk5
    bool merged = false;             // chk6
    bool withoutBd = false;          // chk7
    bool st3Limit = false;           // chk11
    bool withoutCu = false;          // chk13
    bool kickOff = false;            // chk14
    bool splitQns = false;           // chk15
    bool reschedulePool = false;     // chk17
    bool withoutFwsDate = false;     // chk3 (hidden)
};

// Clause numbers of the load; the finished list's own variants follow.
enum class WsClause {
    Line = 1, Project, Workshop, CustStyle, Factory, Ppw, Division, CustClass, Product, ProductCode,
    ImpactCode, Colour, WorkOrder, LbProcess, Plc, Stream, WithoutBd, WithoutCu, Open, ToArrange,
    Merged, Season, NotExchangeLines, StartFrom, StartTo, ProjectProcess, St3Limit, KickOff,
    LockedDiff, SplitQns, ReschedulePool,
    // "Completed"
    SeasonExact, WithoutBdFinished, ToArrangeFinished, MergedFinished,
    // the alternate filters
    PlcOrAdjusted, WithoutFwsDate,
};

class WorksheetClauses {
public:
    explicit WorksheetClauses(const WorksheetCriteria& c, int firstParam = 1) : c_(c), sql_(firstParam) {}
    // Appends each clause whose condition holds, in the order given.
    WorksheetClauses& add(std::initializer_list<WsClause> clauses);
    WorksheetClauses& add(WsClause clause);
    // The range 1..n of the load's numbering, without the numbers listed.
    WorksheetClauses& addRange(int from, int to, std::initializer_list<int> except = {});
    WorksheetClauses& fixed(const QString& condition) { sql_.addFixed(condition); return *this; }
    WorksheetClauses& value(const QString& condition, const QVariant& v) { sql_.add(condition, v); return *this; }
    // The grid's column filters: each column's values bound, blanks as "is null".
    WorksheetClauses& gridFilter(const QList<GridFilterCondition>& conditions);
    // "Confirm" passes no plant for the plant groups and "ALL".
    static QString procedurePlant(const QString& factory);
    // The plant condition of a factory text (also the line and workshop lists).
    static void plantCondition(const QString& factory, SqlCriteria& sql, const QString& column = QStringLiteral("tplant"));

    const QString& text() const { return sql_.text(); }
    const QVariantList& values() const { return sql_.values(); }

    static QDate today();            // the day the date clauses compare with

private:
    const WorksheetCriteria& c_;
    SqlCriteria sql_;
};
