/*
 * Describes how one row of tbl_qnwf is saved. QnwfRowWrite turns the three name lists into a
 * single WriteDescription and adds the key, the day, the lb flag, mwft and the row version by
 * hand. The list a column stands in decides what becomes of its empty value, so a new column
 * belongs in the list with the right rule.
 */
#include "analysis/workforce_balance/qnwfwrite.h"

namespace {

const char* const kTexts[] = {"tplant", "tshop", "j_no", "flag6", "cstyle", "qno", "fccs", "acol", "lst1", "lflag"};
const char* const kFigures[] = {"sect", "msect", "asect", "csect", "tsect", "bnused", "gsdtrs", "gsdbn", "gsdttl",
                                "cwfttl", "cwfdiff", "cwfttlc", "cwfdiffc", "wfdiff", "bwf", "bwfs", "bwfn", "bwfa",
                                "bwfttl", "bwfac", "bwfa1", "lendb", "mwflb", "mwfs", "mwfa", "mwfac", "mwfbn",
                                "mwfttl", "mwfttlc", "gsdm", "gsdmttl", "gsdmdiff", "gsdmbn", "ulbac", "lbwf1",
                                "lbwf2", "p1", "ksjs", "ksjs1"};
// Kept apart from kFigures because an empty value here stays empty; in that list a missing eff1
// would be stored as 0.
const char* const kAsStored[] = {"eff1", "eff2", "dbxl", "ulb"};

} // namespace

const WriteDescription& QnwfRowWrite()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_qnwf"));
        w.key(QStringLiteral("pline"), WriteType::Text)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("dseq"), WriteType::Integer);
        w.date(QStringLiteral("dt1"));
        w.flag(QStringLiteral("lb"), 0);
        for (const char* n : kTexts) w.text(QString::fromLatin1(n), QVariant());
        for (const char* n : kFigures) w.number(QString::fromLatin1(n), 0.0);
        w.integer(QStringLiteral("mwft"), 0);
        for (const char* n : kAsStored) w.number(QString::fromLatin1(n), QVariant());
        w.version(QStringLiteral("upd_no"));
        return w;
    }();
    return d;
}

QString QnwfChangedText()
{
    return QStringLiteral("This QN day was changed by another user; your change was not saved.");
}
