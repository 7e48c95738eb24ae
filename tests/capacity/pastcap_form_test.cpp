// The capture form: range labels and period lines of a Sunday, the refused
// days, "OK" storing the plant's one selected period, "Past Perf" filling the
// summary form.
#include "tests/capacity/pastcap_fixture.h"

namespace {
QStringList texts(const QList<QLabel*>& labels)
{
    QStringList t;
    for (QLabel* l : labels)
        t << l->text();
    return t;
}
QList<QLabel*> lineLabels(Tfrmnewcap_ref1* f)
{
    return {f->ui->Label5, f->ui->Label6, f->ui->Label7, f->ui->Label8, f->ui->Label15};
}
QList<QLabel*> rangeLabels(Tfrmnewcap_ref1* f)
{
    return {f->ui->Label1, f->ui->Label2, f->ui->Label3, f->ui->Label4, f->ui->Label14};
}
} // namespace

// The lines of a plant whose rows begin inside the 3-month period: the 12-
// and 9-month lines stay empty, the others show NoT + CsT per product code.
// A day that is no Sunday is refused; a plant without rows shows empty lines.
TEST_F(PastCapTest, PeriodLinesOfASunday)
{
    Tfrmnewcap_ref1* f = openCapture();
    EXPECT_EQ(f->ui->ComboBox1->currentText(), "SL");
    EXPECT_EQ(texts(rangeLabels(f)), QStringList(5, QString()));
    typeFactory(f, QStringLiteral("ZP"));
    setDate(f, QDate(2024, 6, 30));
    EXPECT_EQ(texts(rangeLabels(f)), (QStringList{"(23/06/30 to 24/06/30)", "(23/09/30 to 24/06/30)", "(23/12/30 to 24/06/30)",
                                                   "(24/03/30 to 24/06/30)", "(24/05/30 to 24/06/30)"}));
    EXPECT_EQ(texts(lineLabels(f)), QStringList(5, QString()));
    setDate(f, QDate(2024, 3, 3));
    const QString line = QStringLiteral("B (SAH: 0.5400  Eff%*: 84.00)");
    EXPECT_EQ(texts(lineLabels(f)), (QStringList{"", "", line, line, line}));
    // Monday: refused, the labels stay
    setDate(f, QDate(2024, 3, 4));
    EXPECT_EQ(f->ui->DateEdit1->Date(), QDate(2024, 3, 3));
    EXPECT_EQ(f->ui->Label14->text(), "(24/02/03 to 24/03/03)");
    // a start that needs the month's last day (9 months back from 31 March)
    setDate(f, QDate(2024, 3, 31));
    EXPECT_EQ(f->ui->Label2->text(), "(23/06/30 to 24/03/31)");
    EXPECT_EQ(f->ui->Label15->text(), line);
    // a plant without rows: empty lines, no box
    typeFactory(f, QStringLiteral("ZZ"));
    EXPECT_EQ(texts(lineLabels(f)), QStringList(5, QString()));
    EXPECT_TRUE(MessageService::records().isEmpty());
}

// OK stores the checked period: a new row selected, then the same row again;
// the plant keeps exactly one selected row, "KBT" is stored as KB, and OK
// without a checked period closes without writing.
TEST_F(PastCapTest, OkStoresTheSelectedPeriod)
{
    RunSql(QStringLiteral("insert into tbl_cap_date values ('ZP', '2024-01-07', 12, '2023-01-07', 1)"));
    const auto selected = [](const QString& plant) {
        return SqlValue(QStringLiteral("select list(stdt || '/' || m1 || '/' || dt1) from tbl_cap_date where tplant=:x1 and sel=1"), {plant})
            .toString();
    };
    for (int run = 0; run < 2; ++run) {
        Tfrmnewcap_ref1* f = openCapture();
        typeFactory(f, QStringLiteral("ZP"));
        if (run == 0)
            EXPECT_TRUE(f->ui->xh1->isChecked());   // the selected period comes back
        setDate(f, QDate(2024, 3, 31));
        press(f->ui->xh2);
        press(f->ui->BitBtn1);
        EXPECT_FALSE(frmnewcap_ref1.isOpen());
        EXPECT_EQ(selected(QStringLiteral("ZP")), "2024-03-31/9/2023-06-30") << run;
        EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_date where tplant='ZP'")).toInt(), 2);
    }
    Tfrmnewcap_ref1* f = openCapture();
    typeFactory(f, QStringLiteral("KBT"));
    setDate(f, QDate(2024, 3, 3));
    press(f->ui->xh5);
    press(f->ui->BitBtn1);
    EXPECT_EQ(selected(QStringLiteral("KB")), "2024-03-03/1/2024-02-03");
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_date where tplant='KBT'")).toInt(), 0);

    const QVariant before = SqlValue(QStringLiteral("select count(*) from tbl_cap_date"));
    f = openCapture();
    typeFactory(f, QStringLiteral("ZQ"));
    setDate(f, QDate(2024, 3, 3));
    press(f->ui->BitBtn1);
    EXPECT_FALSE(frmnewcap_ref1.isOpen());
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_date")), before);
}

// Past Perf: the three classes, the CsT time a month, the workforce of every
// period and of the checked one; a second run gives the same texts.
TEST_F(PastCapTest, PastPerfFillsTheSummary)
{
    Tfrmnewcap_ref1* f = openCapture();
    typeFactory(f, QStringLiteral("ZP"));
    setDate(f, QDate(2024, 3, 3));
    press(f->ui->xh4);
    for (int run = 0; run < 2; ++run) {
        press(f->ui->BitBtn2);
        ASSERT_TRUE(frmnewcap_pastperf.isOpen());
        Tfrmnewcap_pastperf* p = frmnewcap_pastperf.get();
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->ui->Edit1->text(), "ZP");
        EXPECT_EQ(p->ui->lbln12->text(), "");
        EXPECT_EQ(p->ui->lblc09->text(), "");
        EXPECT_EQ(p->ui->lbln01->text(), "B (SAH: 0.5444  Eff%*: 84.44) / W/A (SAH: 0.5444  Eff%*: 84.44)");
        EXPECT_EQ(p->ui->lblcn06->text(), "B (SAH: 0.5400  Eff%*: 84.00) / W/A (SAH: 0.5400  Eff%*: 84.00)");
        EXPECT_EQ(p->ui->lblc01->text(),
                  "B (SAH: 0.5000  Eff%*: 90.00) / W/A (SAH: 0.5000  Eff%*: 90.00)   CsT's Time: 1.00 (10.00%)");
        EXPECT_TRUE(p->ui->lblc03->text().endsWith(QStringLiteral("   CsT's Time: 0.33 (10.00%)"))) << p->ui->lblc03->text().toStdString();
        EXPECT_EQ(p->ui->Label30->text(), "25.74 ppl/line ");
        EXPECT_EQ(p->ui->Label35->text(), "27.47 ppl/line ");
        EXPECT_EQ(p->ui->Label40->text(), "6.69%");
        EXPECT_EQ(p->ui->Label26->text(), "");
        EXPECT_EQ(p->ui->Label25->text(), "3 months: ");
        EXPECT_EQ(p->ui->lblwf3->text(), "25.74 ppl/line ");
        EXPECT_EQ(p->ui->Label24->text(), "6.69%");
    }
    // KBT reads as KB
    typeFactory(f, QStringLiteral("KBT"));
    setDate(f, QDate(2024, 3, 10));
    press(f->ui->BitBtn2);
    EXPECT_EQ(frmnewcap_pastperf->ui->Edit1->text(), "KB");
    EXPECT_EQ(frmnewcap_pastperf->ui->lbln01->text(), "");
}
