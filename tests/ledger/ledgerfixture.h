#pragma once
// Ledger rows of a test QN on line TL1 (the test week of qnfixture.h: PS from
// Mon 2027-03-01 20, 20, 0, 20, 20, 20, 0), opened in a client dataset with
// the row rules attached, as the ledger forms hold them.
#include "tests/board/qnfixture.h"

#include "achievement/ledger/ledgerrow.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <memory>

namespace ledgertest {
using namespace qntest;

struct LedgerRows : QnRows {
    static constexpr const char* kLine = "TL1";
    // A live ledger row of QN (TL1, seq) on day dt1 with the given columns.
    static void addRow(int seq, int dseq, const QDate& dt1, const QVariantMap& cols)
    {
        QStringList names = {"pline", "seq", "dseq", "flag", "tplant", "tshop", "flag6", "dt1", "date1"};
        QVariantList values = {QString::fromLatin1(kLine), seq, dseq, QStringLiteral("0"), QStringLiteral("SL"),
                               QStringLiteral("3A"), QStringLiteral("B1"), dt1, dt1};
        for (auto it = cols.constBegin(); it != cols.constEnd(); ++it) {
            names << it.key();
            values << it.value();
        }
        QStringList params;
        for (int i = 1; i <= values.size(); ++i) params << QStringLiteral(":x%1").arg(i);
        run("insert into line_shjs (" + names.join(',') + ") values (" + params.join(',') + ")", values);
    }
    static void setArrKy(const QDate& d, double v)
    {
        run("update week52 set arr_ky = :x1 where line = :x2 and date1 = :x3", {v, QString::fromLatin1(kLine), d});
    }
    static QVariantMap stored(int seq, int dseq)
    {
        ClientDataSet q;
        q.OpenWith("select * from line_shjs where pline = :x1 and seq = :x2 and dseq = :x3",
                   {QString::fromLatin1(kLine), seq, dseq});
        return q.IsEmpty() ? QVariantMap() : RowOf(q);
    }
};

// One user's view of a QN's ledger rows, with the rules of one form.
struct LedgerView {
    explicit LedgerView(int seq, LedgerRow::Form form)
    {
        ds = std::make_unique<ClientDataSet>(nullptr, QStringLiteral("Query1"));
        rules = new LedgerRow(ds.get(), form);
        rules->user = QStringLiteral("tester");
        ds->OpenWith("select * from line_shjs where pline = :x1 and seq = :x2 and flag = '0' order by dt1",
                     {QString::fromLatin1(LedgerRows::kLine), seq});
    }
    Field* f(const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }
    std::unique_ptr<ClientDataSet> ds;
    LedgerRow* rules = nullptr;
};

class LedgerTest : public UiDbTest, public LedgerRows {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        makeLine(QString::fromLatin1(kLine));
    }
};

} // namespace ledgertest
