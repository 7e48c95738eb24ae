/*
 * Turns the board's criteria into SQL conditions, one clause at a time. A clause reads its fields
 * in c_ and either appends a condition to sql_ or, when its field is empty or its box is off,
 * leaves sql_ as it was. Text and values grow together in sql_, so text() and values() must be
 * taken from the same builder after the last clause. The criteria are held by reference and must
 * outlive the calls that add clauses.
 */
#include "board/worksheet/worksheetclauses.h"

#include <algorithm>

namespace {
// Includes its own brackets, as it is joined directly behind "tshop not in ".
const QString kNonProduction = QStringLiteral("('NSB','RSB','PPW','SLSIM','RXSIM','GGSIM','CLSIM')");
}

QDate WorksheetClauses::today() { return QDate::currentDate(); }

// A procedure takes one plant value, so a group such as "CN", which plantCondition spreads over
// several plants, is passed as an empty text.
QString WorksheetClauses::procedurePlant(const QString& factory) {
    return (factory == QLatin1String("CN") || factory == QLatin1String("ALL") || factory == QLatin1String("GX"))
               ? QString()
               : factory;
}

// The comparison is case-sensitive: "CN" gives a list of three plants, whereas "cn" would reach
// the last branch and be bound as a plant of that name. The column goes into the text as it
// stands; a single plant is bound.
void WorksheetClauses::plantCondition(const QString& factory, SqlCriteria& sql, const QString& column) {
    if (factory.isEmpty() || factory == QLatin1String("ALL")) return;
    if (factory == QLatin1String("CN")) sql.addFixed(column + QStringLiteral(" in ('SL','GG','RX')"));
    else if (factory == QLatin1String("GX")) sql.addFixed(column + QStringLiteral(" in ('GG','RX')"));
    else sql.add(column + QLatin1Char('='), factory);
}

// The order of the list is also the order in which values are bound, and so decides their
// parameter numbers.
WorksheetClauses& WorksheetClauses::add(std::initializer_list<WsClause> clauses) {
    for (WsClause c : clauses) add(c);
    return *this;
}

// Works on the enumerators' numbers, which run without gaps from Line = 1: addRange(1, 4, {2})
// adds Line, Workshop and CustStyle. A clause inserted in the middle of the enum shifts what
// existing ranges cover.
WorksheetClauses& WorksheetClauses::addRange(int from, int to, std::initializer_list<int> except) {
    for (int n = from; n <= to; ++n)
        if (std::find(except.begin(), except.end(), n) == except.end()) add(WsClause(n));
    return *this;
}

WorksheetClauses& WorksheetClauses::add(WsClause clause) {
    auto text = [this](const QString& cond, const QString& v) {
        if (!v.isEmpty()) sql_.add(cond, v);
    };
    // The percent sign joins the bound value, not the SQL text: workshop "3" is bound as "3%" and
    // finds 3A as well as 3B.
    auto prefix = [this](const QString& cond, const QString& v) {
        if (!v.isEmpty()) sql_.add(cond, v + QLatin1Char('%'));
    };
    switch (clause) {
    // upper() is applied to the column only, so the line must already be in capitals to match;
    // Season works the same way.
    case WsClause::Line: text(QStringLiteral("upper(pline)="), c_.line); break;
    case WsClause::Project: text(QStringLiteral("j_no="), c_.project); break;
    case WsClause::Workshop: prefix(QStringLiteral("tshop like "), c_.workshop); break;
    case WsClause::CustStyle: prefix(QStringLiteral("cstyle like "), c_.custStyle); break;
    case WsClause::Factory: plantCondition(c_.factory, sql_); break;
    case WsClause::Ppw:
        if (!c_.ppw) sql_.addFixed(QStringLiteral("tshop<>'PPW'"));
        break;
    case WsClause::Division: text(QStringLiteral("grp="), c_.division); break;
    case WsClause::CustClass: prefix(QStringLiteral("j_no like "), c_.custClass); break;
    case WsClause::Product: prefix(QStringLiteral("flag6 like "), c_.product); break;
    case WsClause::ProductCode: text(QStringLiteral("flag6="), c_.productCode); break;
    case WsClause::ImpactCode: text(QStringLiteral("dbzs="), c_.impactCode); break;
    case WsClause::Colour: text(QStringLiteral("acol="), c_.colour); break;
    case WsClause::WorkOrder: text(QStringLiteral("j2_job="), c_.workOrder); break;
    case WsClause::LbProcess: text(QStringLiteral("flag2="), c_.lbProcess); break;
    case WsClause::Plc:
    case WsClause::PlcOrAdjusted:
        // The lflag list is '!' for Plc and '!','^' for PlcOrAdjusted. arg() replaces only a
        // percent sign followed by a digit, so patterns such as '%u%' come through unchanged.
        if (c_.plcRearrange)
            sql_.addFixed(QStringLiteral("((substr(lflag,1,1) in (%1))) and (substr(pline,1,2) not in "
                                         "('SG','PS','NS','RS','SB')) and ((fccs not like '%u%') and "
                                         "(fccs not like '%d%') and (fccs not like '%D%'))")
                              .arg(clause == WsClause::Plc ? QStringLiteral("'!'") : QStringLiteral("'!','^'")));
        break;
    case WsClause::WithoutFwsDate:
        if (c_.withoutFwsDate) sql_.addFixed(QStringLiteral("plan_date is null"));
        break;
    case WsClause::Stream:
        if (c_.stream) sql_.addFixed(QStringLiteral("((fccs like '%u%') or (fccs like '%d%') or (fccs like '%D%'))"));
        break;
    case WsClause::WithoutBd:
        if (c_.withoutBd)
            sql_.add(QStringLiteral("flag4 in ('a') and tshop not in ") + kNonProduction + QStringLiteral(" and cfksrq>"),
                     today());
        break;
    case WsClause::WithoutCu:
        if (c_.withoutCu) sql_.addFixed(QStringLiteral("flag4 in ('A') and tshop not in ") + kNonProduction);
        break;
    case WsClause::Open: sql_.addFixed(QStringLiteral("yzh=0")); break;
    case WsClause::ToArrange:
        if (c_.toArrange) sql_.addFixed(QStringLiteral("(pline like '%OS%')"));
        break;
    case WsClause::Merged:
        // Tests only the first character of qnf, so 'm2' passes here but not in MergedFinished,
        // which wants exactly 'm'.
        if (c_.merged) sql_.addFixed(QStringLiteral("flag3 like '%s%' and flag3<>'1s' and substr(qnf,1,1)='m'"));
        break;
    case WsClause::Season: prefix(QStringLiteral("upper(jhrs) like "), c_.season); break;
    case WsClause::NotExchangeLines:
        if (c_.plcRearrange || c_.stream || c_.skuExchange) sql_.addFixed(QStringLiteral("pline not in ('T056F','T057F')"));
        break;
    case WsClause::StartFrom:
        if (c_.startFrom.isValid()) sql_.add(QStringLiteral("cfwcrq>="), c_.startFrom);
        break;
    case WsClause::StartTo:
        if (c_.startTo.isValid()) sql_.add(QStringLiteral("cfksrq<="), c_.startTo);
        break;
    case WsClause::ProjectProcess: text(QStringLiteral("flag1="), c_.projectProcess); break;
    case WsClause::St3Limit:
        // The bounds themselves are left out: rqxc 0 and 30 fail, -1 and 31 pass. The outer
        // brackets keep the line test valid for both halves of the "or".
        if (c_.st3Limit) sql_.addFixed(QStringLiteral("((rqxc<0) or (rqxc>30)) and pline like 'T%'"));
        break;
    case WsClause::KickOff:
        if (c_.kickOff) sql_.addFixed(QStringLiteral("((diff_m<9) or (diff_s<6)) and pline like 'T%'"));
        break;
    case WsClause::LockedDiff: {
        // Only the list's two comparisons reach the text.
        const QString d = QString(c_.lockedDiff).remove(QLatin1Char(' '));
        // Spaces are gone by now, so "> 0" counts as ">0", while ">5" adds nothing. An operator
        // cannot be a bound value, which is why the text is compared with fixed ones.
        if (d == QLatin1String(">0") || d == QLatin1String("<0")) sql_.addFixed(QStringLiteral("qrxc") + d);
        break;
    }
    case WsClause::SplitQns:
        if (c_.splitQns)
            sql_.addFixed(QStringLiteral("((fccs not like '%1/1%') and (fccs not like '%u%') and (fccs not like '%d%'))"));
        break;
    case WsClause::ReschedulePool:
        if (c_.reschedulePool) sql_.addFixed(QStringLiteral("((pline like '%SIM%') or (pline like '%RSP%'))"));
        break;
    case WsClause::SeasonExact: text(QStringLiteral("jhrs="), c_.season); break;
    case WsClause::WithoutBdFinished:
        // Looks 60 days ahead, where WithoutBd starts from today: on 1 March the bound is 30
        // April, and cfksrq must be later than that.
        if (c_.withoutBd)
            sql_.add(QStringLiteral("tshop in ('3A','3B','3D','3G','4A','4B','4C','4D','KB1A','KB1B','KB2') and "
                                    "flag4 in ('a') and cfksrq>"),
                     today().addDays(60));
        break;
    case WsClause::ToArrangeFinished:
        if (c_.toArrange) sql_.addFixed(QStringLiteral("pline like '%SB%'"));
        break;
    case WsClause::MergedFinished:
        if (c_.merged) sql_.addFixed(QStringLiteral("flag3 like '%s%' and flag3<>'1s' and qnf='m'"));
        break;
    }
    return *this;
}

// Values of one column are joined with "or", separate columns with "and". Choosing A and blank on
// acol gives one bracket holding a bound comparison with A and "acol is null".
WorksheetClauses& WorksheetClauses::gridFilter(const QList<GridFilterCondition>& conditions) {
    for (const GridFilterCondition& f : conditions) {
        QStringList ors;
        for (const QVariant& v : f.values) {
            // In SQL "= null" matches no row, so a blank needs its own test and binds no value.
            if (!v.isValid() || v.isNull()) ors << f.fieldName + QStringLiteral(" is null");
            else ors << f.fieldName + QStringLiteral(" = ") + sql_.bind(v);
        }
        // A column without chosen values is skipped, since empty brackets would not be valid SQL.
        if (!ors.isEmpty()) sql_.addFixed(QLatin1Char('(') + ors.join(QStringLiteral(" or ")) + QLatin1Char(')'));
    }
    return *this;
}
