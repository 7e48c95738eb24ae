#include "masterdata/pools/poolcommon.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/common/mdkeys.h"
#include "platform/data/clientdataset.h"
#include "masterdata/pools/pools_sql.h"

namespace pools {

void newSkillRow(ClientDataSet& skills, ClientDataSet& keys, ClientDataSet& workers)
{
    skills.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(keys, pools_sql::sql("skillMaxSeq")));
    if (workers.Active() && !workers.IsEmpty()) {
        skills.FieldByName(QStringLiteral("swfseq"))->setAsInteger(workers.FieldByName(QStringLiteral("seq"))->AsInteger());
        skills.FieldByName(QStringLiteral("pline"))->setAsString(workers.FieldByName(QStringLiteral("pline"))->AsString());
        skills.FieldByName(QStringLiteral("swfid"))->setAsString(workers.FieldByName(QStringLiteral("swfid"))->AsString());
    }
}

void saveSkillRow(ClientDataSet* skills, bool wasInsert, ClientDataSet* lookup, ClientDataSet* exec,
                  const QStringList& moreCols, const QVariantList& moreValues)
{
    auto F = [&](const char* n) { return skills->FieldByName(QLatin1String(n)); };
    md::TwoStepSave s = md::seqSave(skills, wasInsert, lookup, exec, QStringLiteral("tblswfop"));
    const QVariant seq = s.key;
    QStringList ins{QStringLiteral("swfmc"), QStringLiteral("swfop"), QStringLiteral("swfmtm"), QStringLiteral("seq"),
                    QStringLiteral("pline"), QStringLiteral("swfid"), QStringLiteral("swfseq")};
    QStringList upd{QStringLiteral("swfmc"), QStringLiteral("swfop"), QStringLiteral("swfmtm")};
    s.insertArgs = {md::textOr(F("swfmc")), md::textOr(F("swfop")), md::numOr(F("swfmtm")), seq, md::textOr(F("pline")),
                    md::textOr(F("swfid")), F("swfseq")->AsInteger()};
    s.updateArgs = {md::textOr(F("swfmc")), md::textOr(F("swfop")), md::numOr(F("swfmtm"))};
    ins << moreCols;
    upd << moreCols;
    s.insertArgs << moreValues;
    s.updateArgs << moreValues << seq;
    QStringList marks, sets;
    for (int i = 0; i < ins.size(); ++i)
        marks << QStringLiteral(":x%1").arg(i + 1);
    for (int i = 0; i < upd.size(); ++i)
        sets << upd[i] + QStringLiteral("=:x%1").arg(i + 1);
    s.insertSql = QStringLiteral("insert into tblswfop(") + ins.join(QLatin1Char(',')) + QStringLiteral(") values(")
        + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    s.updateSql = QStringLiteral("update tblswfop set ") + sets.join(QLatin1Char(','))
        + QStringLiteral(" where seq=:x%1").arg(upd.size() + 1);
    md::twoStepSave(s);
}

} // namespace pools
