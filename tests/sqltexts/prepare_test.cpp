// Every named SQL text of every area, prepared against a fresh database: the
// server checks tables, columns, procedures and parameters at prepare.
#include "tests/common/testdb.h"

#include "app/sqltexts.h"
#include "board/sqltexts.h"
#include "transit/sqltexts.h"
#include "masterdata/sqltexts.h"
#include "platform/data/adoconnection.h"
#include "platform/data/data_sql.h"

#include <QRegularExpression>
#include <QSet>
#include <iostream>

namespace {
std::vector<SqlFamily> allFamilies()
{
    std::vector<SqlFamily> all;
    for (const auto& list : {platformSqlTexts(), appSqlTexts(), masterdataSqlTexts(), boardSqlTexts(), transitSqlTexts()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

QString str(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

class SqlTexts : public DbTest {};

TEST_F(SqlTexts, PrepareAll)
{
    AdoConnection ado;
    int prepared = 0, waiting = 0;
    QStringList failures;
    QSet<QString> families;
    static const QRegularExpression pastedValue(QStringLiteral("'%\\d+'"));
    for (const SqlFamily& fam : allFamilies()) {
        EXPECT_FALSE(families.contains(str(fam.name))) << "family listed twice: " << fam.name;
        families.insert(str(fam.name));
        QSet<QString> names;
        for (const SqlText& t : fam.texts) {
            const QString id = str(fam.name) + QLatin1Char('.') + str(t.name);
            if (names.contains(str(t.name)))
                failures << id + QStringLiteral(": name used twice");
            names.insert(str(t.name));
            if (t.str().contains(pastedValue))
                failures << id + QStringLiteral(": a value is pasted between quotes; bind it");
            AdoQuery viaAdo;
            viaAdo.setConnection(&ado);
            ClientDataSet plain;
            ClientDataSet& ds = t.db == SqlText::Db::Maker ? static_cast<ClientDataSet&>(viaAdo) : plain;
            ds.CommandText = t.sampleText();
            QString error;
            try {
                if (t.db == SqlText::Db::Maker)
                    ado.Open();
                ds.Prepare();
            } catch (const DataError& e) {
                error = e.text.isEmpty() ? QStringLiteral("error") : e.text;
            }
            if (!t.awaits.empty()) {
                if (error.isEmpty())
                    failures << id + QStringLiteral(": prepares now; drop its 'awaits'");
                else if (!error.contains(str(t.awaits), Qt::CaseInsensitive))
                    failures << id + QStringLiteral(": ") + error;
                else
                    ++waiting;
            } else if (!error.isEmpty()) {
                failures << id + QStringLiteral(": ") + error;
            } else {
                ++prepared;
            }
        }
    }
    std::cout << "[ SqlTexts ] prepared " << prepared << " statements of " << families.size() << " families; "
              << waiting << " wait for objects of forms not built yet" << std::endl;
    RecordProperty("prepared", prepared);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(prepared, 0);
}
