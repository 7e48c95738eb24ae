// The order-processing tables named with four parts, the linked server's
// name and database from the settings, read on the maker database.
#include "tests/orderforms/orderfixture.h"

#include "board/orderforms/orderforms.h"
#include "platform/data/sitesettings.h"
#include "platform/data/tsqlrewrite.h"

namespace orderformstest {

// Builds the four-part name twice, before and after changing the settings, to show that it follows
// them without a restart. The query text must carry the changed name too, and still open through
// quoringDataSet and find the single row of project RAZI6101.
TEST_F(OrderFormsTest, FourPartNamesFollowTheSettingsAndReadTheMakerDatabase)
{
    EXPECT_EQ(linkedServerTable("opc_swom"), QString("[quoring].zavaruviz_test.dbo.opc_swom"));
    SiteSettings::instance().setValue("ado/linked_server", "SQLPROD02");
    SiteSettings::instance().setValue("ado/linked_database", "zavaruviz");
    EXPECT_EQ(linkedServerTable("pk_gavrin02"), QString("[SQLPROD02].zavaruviz.dbo.pk_gavrin02"));
    const QString text = orderforms::gavrinText("pb as PB,ctn as CTN");
    EXPECT_TRUE(text.contains("from [SQLPROD02].zavaruviz.dbo.pk_gavrin02 where")) << text.toStdString();
    ClientDataSet* q = orderforms::quoringDataSet(nullptr, "Query1");
    // The dataset is made without a parent, so this owner deletes it, also when a failed ASSERT
    // leaves the test early.
    std::unique_ptr<ClientDataSet> owner(q);
    q->OpenWith(text, {QString("RAZI6101")});
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldNames().join(",").toUpper(), QString("PROJECT,JOB NO,LINE,PB,CTN"));
    EXPECT_EQ(q->FieldByName("Job No")->AsString(), QString("W610101"));
}

} // namespace orderformstest
