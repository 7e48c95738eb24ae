// Refused saves in words: the engine's real errors mapped to what and where.
#include "tests/common/testdb.h"
#include "platform/data/dberror.h"

namespace {
// The engine's error text of one statement (empty when it succeeds).
QString refusal(const QString& sql)
{
    ClientDataSet q;
    q.CommandText = sql;
    try {
        q.Execute();
    } catch (const DataError& e) {
        return e.text;
    }
    // An empty return means the engine accepted the statement, so callers assert that the text is
    // not empty before they have it described.
    return QString();
}
}  // namespace

class DbErrorTest : public DbTest {};

TEST_F(DbErrorTest, EngineRefusalsReadAsWhatAndWhere)
{
    // The mapping table is emptied first, so the row inserted next is its only one and inserting
    // it again below fails on that duplicate.
    exec(QStringLiteral("delete from tblline_mapping"));
    exec(QStringLiteral("insert into tblline_mapping(tplant,pline,m_pline) values('SL','T002V','A12')"));
    // A foreign key between two tables of the test's own gives both reference refusals: removing a
    // parent still in use, and adding a child whose parent is absent. The expected words also show
    // a plain table name made readable, tmp_parent becoming "Tmp parent".
    exec(QStringLiteral("create table tmp_parent (code varchar(10) not null primary key)"));
    exec(QStringLiteral("create table tmp_child (id integer not null primary key, code varchar(10) "
                        "references tmp_parent(code))"));
    exec(QStringLiteral("insert into tmp_parent values ('P1')"));
    exec(QStringLiteral("insert into tmp_child values (1, 'P1')"));
    // An existing line is read back, so inserting it again must break a unique key; the order by
    // makes the pick repeatable.
    const QString pline = scalar(QStringLiteral("select first 1 pline from tblline order by pline")).toString();
    ASSERT_FALSE(pline.isEmpty());

    // The key is the caller's name for the row and goes into the words as given: the too-long case
    // updates the row named by pline but passes T002V, and the words say T002V. The 24 in that
    // case is the length of the text A to X, against a column of 10.
    struct Case {
        const char* table;
        QString key;
        QString sql;
        QString words;
    } cases[] = {
        {"tblline", pline, QStringLiteral("insert into tblline(pline) values('%1')").arg(pline),
         QStringLiteral("Line %1 already exists.").arg(pline)},
        // No key given: the one the engine names.
        {"tblline_mapping", QString(),
         QStringLiteral("insert into tblline_mapping(tplant,pline,m_pline) values('SL','T002V','A12')"),
         QStringLiteral("Line mapping SL / T002V / A12 already exists.")},
        {"tblline", QStringLiteral("T002V"),
         QStringLiteral("update tblline set pline='ABCDEFGHIJKLMNOPQRSTUVWX' where pline='%1'").arg(pline),
         QStringLiteral("Line T002V cannot be saved: a text is too long (at most 10 characters, 24 given).")},
        {"tblline_mapping", QStringLiteral("T002V / A13"),
         QStringLiteral("insert into tblline_mapping(tplant,pline,m_pline) values('SL','T002V',null)"),
         QStringLiteral("Line mapping T002V / A13 cannot be saved: m_pline must have a value.")},
        {"tmp_parent", QStringLiteral("P1"), QStringLiteral("delete from tmp_parent where code='P1'"),
         QStringLiteral("Tmp parent P1 is still used by tmp child and cannot be removed or changed.")},
        {"tmp_child", QStringLiteral("2"), QStringLiteral("insert into tmp_child values (2, 'P9')"),
         QStringLiteral("Tmp child 2 cannot be saved: what it refers to (code P9) does not exist.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        const QString engine = refusal(c.sql);
        // Stops the whole test at the first statement that was not refused, since there would be
        // no engine text to describe.
        ASSERT_FALSE(engine.isEmpty());
        EXPECT_EQ(describeDbError(QString::fromLatin1(c.table), c.key, engine), c.words) << engine.toStdString();
    }
}

TEST_F(DbErrorTest, OtherErrorsKeepTheEngineTextUnderTheRowsName)
{
    const QString engine = refusal(QStringLiteral("insert into tblline(no_such_column) values(1)"));
    ASSERT_FALSE(engine.isEmpty());
    // The refused statement was on tblline, yet the words must speak of a shift: the row's name
    // comes from the table and key passed in, with the tbl_ prefix dropped.
    const QString words = describeDbError(QStringLiteral("tbl_shift"), QStringLiteral("D1"), engine);
    EXPECT_TRUE(words.startsWith(QStringLiteral("Shift D1 cannot be saved.\n"))) << words.toStdString();
    EXPECT_TRUE(words.endsWith(engine.trimmed()));
}

TEST_F(DbErrorTest, DescribedSaveRaisesTheWordsAndAppliedChangesUseThem)
{
    const QString pline = scalar(QStringLiteral("select first 1 pline from tblline order by pline")).toString();
    ClientDataSet q;
    q.CommandText = QStringLiteral("insert into tblline(pline) values('%1')").arg(pline);
    try {
        describedSave(QStringLiteral("tblline"), pline, [&q] { q.Execute(); });
        // FAIL returns from the test body, so the dataset half below runs only when the duplicate
        // was refused here.
        FAIL() << "the duplicate was saved";
    } catch (const DataError& e) {
        EXPECT_EQ(e.text, QStringLiteral("Line %1 already exists.").arg(pline));
    }

    // A dataset that writes its posts names the row by its key fields.
    ClientDataSet ds;
    ds.OpenWith(QStringLiteral("select tplant, pline, m_pline from tblline_mapping"));
    ds.UpdateTableName = QStringLiteral("tblline_mapping");
    // The expected words list the values in this order, joined by " / ".
    ds.KeyFields = QStringList{QStringLiteral("tplant"), QStringLiteral("pline"), QStringLiteral("m_pline")};
    ds.ApplyOnPost = true;
    // Inserted after the dataset was opened, so the dataset has not read this row and the clash
    // comes up when Post writes to the table.
    exec(QStringLiteral("insert into tblline_mapping(tplant,pline,m_pline) values('SL','%1','A1')").arg(pline));
    ds.Append();
    ds.FieldByName(QStringLiteral("tplant"))->setAsString(QStringLiteral("SL"));
    ds.FieldByName(QStringLiteral("pline"))->setAsString(pline);
    ds.FieldByName(QStringLiteral("m_pline"))->setAsString(QStringLiteral("A1"));
    try {
        ds.Post();
        FAIL() << "the duplicate mapping was saved";
    } catch (const DataError& e) {
        EXPECT_EQ(e.text, QStringLiteral("Line mapping SL / %1 / A1 already exists.").arg(pline));
    }
}

// A required field posted empty asks for it by what the user types; a text over
// its column gives the limit.
TEST_F(DbErrorTest, MissingValuesAskForTheFieldAndLongTextsGiveTheLimit)
{
    // The condition 1=0 gives a dataset with its fields but no rows, which is all that posting
    // needs.
    ClientDataSet q;
    q.OpenWith(QStringLiteral("select pline, tplant, tshop from tblline where 1=0"));
    // With an empty label the words come from the field name, so tshop is asked for as "workshop";
    // a label that is set takes its place, as the tplant case shows.
    struct Case {
        const char* field;
        QString label;
        QString words;
    } cases[] = {
        {"pline", QString(), QStringLiteral("Enter the line code.")},
        {"tshop", QString(), QStringLiteral("Enter the workshop.")},
        {"tplant", QStringLiteral("plant of the line"), QStringLiteral("Enter the plant of the line.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Field* f = q.FieldByName(QString::fromLatin1(c.field));
        f->Required = true;
        f->DisplayLabel = c.label;
        q.Append();
        // The other two fields are filled, so the field under test is the only empty one. The
        // comparison is between texts, not pointers.
        for (const char* other : {"pline", "tplant", "tshop"})
            if (QString::fromLatin1(other) != c.field)
                q.FieldByName(QString::fromLatin1(other))->setAsString(QStringLiteral("X"));
        try {
            q.Post();
            // Unlike FAIL, this goes on with the loop body, so Cancel and the reset of Required
            // still run before the next case.
            ADD_FAILURE() << "posted without its required field";
        } catch (const DataError& e) {
            EXPECT_EQ(e.text, c.words);
        }
        // The refused row is still being edited; dropping it lets the next case append a fresh
        // one.
        q.Cancel();
        f->Required = false;
    }
    EXPECT_EQ(describeTooLong(QStringLiteral("remark"), 550, 551),
              QStringLiteral("The remark is too long (at most 550 characters, 551 given)."));
}
