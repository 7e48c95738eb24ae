/*
 * Describes how one row of line_shjs is written: its key, the saved columns with what an empty one
 * becomes, and the version column. kSaved is the single source: build() turns it into the GAI
 * form's full description, and the ledger sheet's description is cut from that one, so both forms
 * treat a shared column alike. The descriptions are made on first use and handed out by reference.
 */
#include "achievement/ledger/ledgerwrite.h"

namespace {

// Kinds of the saved columns: 0 number (empty 0), 1 number as it stands,
// 2 text (empty ''), 3 flag (empty 0), 4 date (empty null); g: GAI form only.
struct Saved {
    const char* name;
    int kind;
    bool gai;
};

const Saved kSaved[] = {
    {"zktd", 0, false},     {"sclhjs", 0, false},   {"qyjs", 0, false},     {"sjrs1", 1, false},
    {"sjrs2", 1, false},    {"sjrs", 1, false},     {"sjyc", 1, false},     {"pqty", 1, false},
    {"aqty", 1, false},     {"diff", 1, false},     {"xlbx", 0, false},     {"ycbx", 0, false},
    {"xlbx_sp", 0, false},  {"ycbx_sp", 0, false},  {"muser", 2, false},    {"qnf", 2, true},
    {"aqty1", 0, false},    {"alrs", 0, false},     {"rsxc", 0, false},     {"eff3", 0, false},
    {"eff3_sp", 0, false},  {"eff1", 1, false},     {"eff2", 1, false},     {"zhjs", 0, false},
    {"dbxl", 0, false},     {"dt1", 4, false},      {"csect", 0, false},    {"cfm", 3, false},
    {"cfm1", 3, true},      {"ppccfm", 3, true},    {"marks_sp_wip", 3, false}, {"marks_sp_cmp", 3, false},
    {"dflag", 2, false},    {"ceot", 0, false},     {"mwflb", 0, false},    {"mwfs", 0, false},
    {"mwfa", 0, false},     {"mwfac", 0, false},    {"mwfbn", 0, false},    {"dszj_rs", 0, false},
    {"dszj_sj", 0, false},  {"gsdmbn", 0, false},   {"aqty_sp", 0, false},  {"aqty1_sp", 0, false},
    {"diff_sp", 0, false},  {"dbxl_sp", 0, false},  {"eff2_sp", 0, false},  {"csect_sp", 0, false},
    {"ceot_sp", 0, false},  {"mantbl", 0, false},   {"act_postbox", 0, false}, {"sjrs3", 0, false},
};

WriteDescription build()
{
    WriteDescription d(QStringLiteral("line_shjs"));
    d.key(QStringLiteral("pline"), WriteType::Text)
        .key(QStringLiteral("seq"), WriteType::Integer)
        .key(QStringLiteral("dseq"), WriteType::Integer);
    for (const Saved& s : kSaved) {
        const QString n = QString::fromLatin1(s.name);
        switch (s.kind) {
        case 0:
            // These two kind 0 columns are written as whole numbers; the rest of kind 0 go as
            // doubles, so an empty mantbl becomes 0 and an empty alrs 0.0.
            if (n == QLatin1String("mantbl") || n == QLatin1String("act_postbox"))
                d.integer(n, 0);
            else
                d.number(n, 0.0);
            break;
        // The invalid QVariant as empty value keeps null as null, where kind 0 would turn it into
        // 0.
        case 1: d.number(n, QVariant()); break;
        case 2: d.text(n, QString()); break;
        case 3: d.flag(n, 0); break;
        default: d.date(n); break;
        }
        d.updateOnly();
    }
    d.version(QStringLiteral("upd_no"));
    return d;
}

} // namespace

// One description of line_shjs: the GAI form writes every column, the
// ledger form all but the GAI form's own.
const WriteDescription& LedgerGaiRowWrite()
{
    // A function static, so the returned reference stays valid for the rest of the program.
    static const WriteDescription d = build();
    return d;
}

const WriteDescription& LedgerRowWrite()
{
    static const WriteDescription d = [] {
        QStringList ledger;
        // Leaves out the entries flagged gai (qnf, cfm1 and ppccfm) by name; a column added to
        // kSaved with gai false reaches both forms without a change here.
        for (const Saved& s : kSaved)
            if (!s.gai)
                ledger << QString::fromLatin1(s.name);
        return LedgerGaiRowWrite().only(ledger);
    }();
    return d;
}

QStringList LedgerRowNotSaved()
{
    return {QStringLiteral("*")};
}

QString LedgerChangedText()
{
    return QStringLiteral("This ledger day was changed by another user; your change was not saved.");
}
