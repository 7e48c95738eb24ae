/*
 * Describes how a tbl_lwo row is written and names the ledger's round columns for other code. The
 * private helpers generate column names, sort them into flags and integers, and assemble the
 * description, which LwoWrite builds once and shares. LwoRounds supplies the same name lists to
 * the writer and to its other callers, so a change to a list there also changes what is saved.
 */
#include "transit/lwo/lwowrite.h"

namespace {

// Both ends are included: ("fq", 11, 20) gives the ten names fq11 to fq20, and a first above last
// gives an empty list.
QStringList numbered(const char* prefix, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QString::fromLatin1(prefix) + QString::number(i);
    return out;
}

// Membership here decides whether lwoBuild declares a saved column as a flag or as an integer, so
// a new flag column belongs in this list as well as in savedColumns.
const QStringList kFlags = {QStringLiteral("cmp"),   QStringLiteral("cmpt1b"), QStringLiteral("cmp1"),
                            QStringLiteral("cmp2"),  QStringLiteral("cmp3"),   QStringLiteral("cmp4"),
                            QStringLiteral("cmpip"), QStringLiteral("cmpi"),   QStringLiteral("cmpaql")};

// The written columns in their order.
QStringList savedColumns()
{
    // The fq rounds are split: fq1 to fq10 come before cmp3, fq11 to fq20 follow the AQL rounds
    // near the end. Together they cover the twenty names of transit3 once each.
    QStringList c = {QStringLiteral("qty"), QStringLiteral("aqty"), QStringLiteral("pqty"), QStringLiteral("tqty")};
    c << LwoRounds::picked() << QStringLiteral("cmp") << QStringLiteral("t1b") << QStringLiteral("cmpt1b")
      << QStringLiteral("ttqty") << LwoRounds::transit1() << QStringLiteral("cmp1") << QStringLiteral("tpqty")
      << LwoRounds::transit2() << QStringLiteral("cmp2") << QStringLiteral("tfqty") << numbered("fq", 1, 10)
      << QStringLiteral("cmp3") << QStringLiteral("t3diff") << QStringLiteral("teqty") << LwoRounds::exFactory()
      << QStringLiteral("cmp4") << QStringLiteral("tip") << LwoRounds::packType() << QStringLiteral("ipdiff")
      << QStringLiteral("cmpip") << QStringLiteral("tiqty") << LwoRounds::invoiced() << QStringLiteral("idiff")
      << QStringLiteral("cmpi") << QStringLiteral("taql") << LwoRounds::aql() << numbered("fq", 11, 20)
      << QStringLiteral("cmpaql");
    return c;
}

WriteDescription lwoBuild()
{
    WriteDescription d(QStringLiteral("tbl_lwo"));
    d.key(QStringLiteral("pline"), WriteType::Text)
        .key(QStringLiteral("seq"), WriteType::Integer)
        .key(QStringLiteral("j_no"), WriteType::Text)
        .key(QStringLiteral("ordline"), WriteType::Integer)
        .key(QStringLiteral("j2_job"), WriteType::Text)
        .key(QStringLiteral("rwo"), WriteType::Text)
        .key(QStringLiteral("acol"), WriteType::Text)
        .key(QStringLiteral("did"), WriteType::Integer);
    for (const QString& c : savedColumns()) {
        // For example, cmp3 is in kFlags and becomes a flag, while its neighbour t3diff becomes an
        // integer; both get 0 as their second argument.
        if (kFlags.contains(c))
            d.flag(c, 0);
        else
            d.integer(c, 0);
        d.updateOnly();
    }
    d.version(QStringLiteral("upd_no"));
    return d;
}

} // namespace

const WriteDescription& LwoWrite()
{
    // Built on the first call and kept for the rest of the run, so callers may hold the reference.
    static const WriteDescription d = lwoBuild();
    return d;
}

QStringList LwoNotSaved()
{
    // This list is kept by hand and shares no name with savedColumns. A column that starts being
    // saved has to move from here to there.
    QStringList c = {QStringLiteral("cup"),    QStringLiteral("siz"),    QStringLiteral("psiz"),  QStringLiteral("tqn"),
                     QStringLiteral("b_qty"),  QStringLiteral("cmpb"),   QStringLiteral("tsqty"), QStringLiteral("cmps"),
                     QStringLiteral("tsdiff"), QStringLiteral("iga_p"),  QStringLiteral("padiff"),
                     QStringLiteral("aq_qty"), QStringLiteral("cmp_aq")};
    c << numbered("tdt", 1, 20) << numbered("ttd", 1, 20) << numbered("adt", 1, 20) << numbered("pdt", 1, 20)
      << numbered("fdt", 1, 20) << numbered("ipd", 1, 5) << numbered("ted", 1, 15) << numbered("ekesto", 1, 15)
      << numbered("bcn", 1, 15) << numbered("etm", 1, 15) << numbered("idt", 1, 15);
    return c;
}

QString LwoChangedText()
{
    return QStringLiteral("This size row was changed by another user after you loaded it. "
                          "Your change was not saved; the row now shows the saved values.");
}

namespace LwoRounds {
QStringList picked() { return numbered("tq", 1, 20); }
QStringList transit1() { return numbered("ttq", 1, 20); }
QStringList transit2() { return numbered("pq", 1, 20); }
QStringList transit3() { return numbered("fq", 1, 20); }
QStringList packType() { return numbered("ip", 1, 5); }
QStringList exFactory() { return numbered("eq", 1, 15); }
QStringList invoiced() { return numbered("iq", 1, 15); }
QStringList aql()
{
    // The names are irregular: nine are spelled out and aq10 to aq20 add eleven, making twenty
    // rounds. There is no aq4 to aq9 here, so a round number cannot simply be appended to "aq".
    return QStringList{QStringLiteral("aq1"),   QStringLiteral("aq2"),   QStringLiteral("aq3"),
                       QStringLiteral("aq01"),  QStringLiteral("aq02"),  QStringLiteral("aq03"),
                       QStringLiteral("aq001"), QStringLiteral("aq002"), QStringLiteral("aq003")}
        + numbered("aq", 10, 20);
}
QStringList checked()
{
    // Stage totals such as tqty and ttqty are left out; of the plain quantities only pqty is
    // included.
    return QStringList{QStringLiteral("pqty")} + picked() + transit1() + transit2() + transit3() + packType()
        + exFactory() + invoiced() + aql();
}
} // namespace LwoRounds
