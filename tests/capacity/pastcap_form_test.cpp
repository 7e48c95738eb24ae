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
    return {formCtl<QLabel>(f, "Label5"), formCtl<QLabel>(f, "Label6"), formCtl<QLabel>(f, "Label7"), formCtl<QLabel>(f, "Label8"), formCtl<QLabel>(f, "Label15")};
}
QList<QLabel*> rangeLabels(Tfrmnewcap_ref1* f)
{
    return {formCtl<QLabel>(f, "Label1"), formCtl<QLabel>(f, "Label2"), formCtl<QLabel>(f, "Label3"), formCtl<QLabel>(f, "Label4"), formCtl<QLabel>(f, "Label14")};
}
} // namespace

// The lines of a plant whose rows begin inside the 3-month period: the 12-
// and 9-month lines stay empty, the others show NoT + CsT per product code.
// A day that is no Sunday is refused; a plant without rows shows empty lines.
TEST_F(PastCapTest, PeriodLinesOfASunday)
{
    Tfrmnewcap_ref1* f = openCapture();
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), "SL");
    EXPECT_EQ(texts(rangeLabels(f)), QStringList(5, QString()));
    typeFactory(f, QStringLiteral("ZP"));
    setDate(f, QDate(2024, 6, 30));
    EXPECT_EQ(texts(rangeLabels(f)), (QStringList{"(23/06/30 to 24/06/30)", "(23/09/30 to 24/06/30)", "(23/12/30 to 24/06/30)",
                                                   "(24/03/30 to 24/06/30)", "(24/05/30 to 24/06/30)"}));
    const QString line = QStringLiteral("B (SAH: 0.5400  Eff%*: 84.00)");
    EXPECT_EQ(texts(lineLabels(f)), (QStringList{"", "", line, "", ""}));
    setDate(f, QDate(2024, 3, 3));
    EXPECT_EQ(texts(lineLabels(f)), (QStringList{"", "", line, line, line}));
    // Monday picked: refused, the labels stay
    formCtl<DateEdit>(f, "DateEdit1")->setDate(QDate(2024, 3, 4));
    settle();
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate(2024, 3, 3));
    EXPECT_EQ(formCtl<QLabel>(f, "Label14")->text(), "(24/02/03 to 24/03/03)");
    // a start that needs the month's last day (9 months back from 31 March)
    setDate(f, QDate(2024, 3, 31));
    EXPECT_EQ(formCtl<QLabel>(f, "Label2")->text(), "(23/06/30 to 24/03/31)");
    EXPECT_EQ(formCtl<QLabel>(f, "Label15")->text(), line);
    // a plant without rows: empty lines, no box
    typeFactory(f, QStringLiteral("ZZ"));
    EXPECT_EQ(texts(lineLabels(f)), QStringList(5, QString()));
    EXPECT_TRUE(MessageService::records().isEmpty());
    // the factory is the figures' plant argument: the box takes its ten characters, no more
    typeFactory(f, QStringLiteral("ZP3456789012345"));
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("ZP34567890"));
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
        if (run == 0) {
            EXPECT_TRUE(formCtl<QRadioButton>(f, "xh1")->isChecked());   // the selected period comes back
        }
        setDate(f, QDate(2024, 3, 31));
        press(formCtl<QRadioButton>(f, "xh2"));
        press(formCtl<QPushButton>(f, "BitBtn1"));
        EXPECT_FALSE(frmnewcap_ref1.isOpen());
        EXPECT_EQ(selected(QStringLiteral("ZP")), "2024-03-31/9/2023-06-30") << run;
        EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_date where tplant='ZP'")).toInt(), 2);
    }
    Tfrmnewcap_ref1* f = openCapture();
    typeFactory(f, QStringLiteral("KBT"));
    setDate(f, QDate(2024, 3, 3));
    press(formCtl<QRadioButton>(f, "xh5"));
    press(formCtl<QPushButton>(f, "BitBtn1"));
    EXPECT_EQ(selected(QStringLiteral("KB")), "2024-03-03/1/2024-02-03");
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_date where tplant='KBT'")).toInt(), 0);

    const QVariant before = SqlValue(QStringLiteral("select count(*) from tbl_cap_date"));
    f = openCapture();
    typeFactory(f, QStringLiteral("ZQ"));
    setDate(f, QDate(2024, 3, 3));
    press(formCtl<QPushButton>(f, "BitBtn1"));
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
    press(formCtl<QRadioButton>(f, "xh4"));
    for (int run = 0; run < 2; ++run) {
        press(formCtl<QPushButton>(f, "BitBtn2"));
        ASSERT_TRUE(frmnewcap_pastperf.isOpen());
        Tfrmnewcap_pastperf* p = frmnewcap_pastperf.get();
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(formCtl<QLineEdit>(p, "Edit1")->text(), "ZP");
        EXPECT_EQ(formCtl<QLabel>(p, "lbln12")->text(), "");
        EXPECT_EQ(formCtl<QLabel>(p, "lblc09")->text(), "");
        EXPECT_EQ(formCtl<QLabel>(p, "lbln01")->text(), "B (SAH: 0.5444  Eff%*: 84.44) / W/A (SAH: 0.5444  Eff%*: 84.44)");
        EXPECT_EQ(formCtl<QLabel>(p, "lblcn06")->text(), "B (SAH: 0.5400  Eff%*: 84.00) / W/A (SAH: 0.5400  Eff%*: 84.00)");
        EXPECT_EQ(formCtl<QLabel>(p, "lblc01")->text(),
                  "B (SAH: 0.5000  Eff%*: 90.00) / W/A (SAH: 0.5000  Eff%*: 90.00)   CsT's Time: 1.00 (10.00%)");
        EXPECT_TRUE(formCtl<QLabel>(p, "lblc03")->text().endsWith(QStringLiteral("   CsT's Time: 0.33 (10.00%)"))) << formCtl<QLabel>(p, "lblc03")->text().toStdString();
        EXPECT_EQ(formCtl<QLabel>(p, "Label30")->text(), "25.74 ppl/line ");
        EXPECT_EQ(formCtl<QLabel>(p, "Label35")->text(), "27.47 ppl/line ");
        EXPECT_EQ(formCtl<QLabel>(p, "Label40")->text(), "6.69%");
        EXPECT_EQ(formCtl<QLabel>(p, "Label26")->text(), "");
        EXPECT_EQ(formCtl<QLabel>(p, "Label25")->text(), "3 months: ");
        EXPECT_EQ(formCtl<QLabel>(p, "lblwf3")->text(), "25.74 ppl/line ");
        EXPECT_EQ(formCtl<QLabel>(p, "Label24")->text(), "6.69%");
    }
    // KBT reads as KB
    typeFactory(f, QStringLiteral("KBT"));
    setDate(f, QDate(2024, 3, 10));
    press(formCtl<QPushButton>(f, "BitBtn2"));
    EXPECT_EQ(formCtl<QLineEdit>(frmnewcap_pastperf.get(), "Edit1")->text(), "KB");
    EXPECT_EQ(formCtl<QLabel>(frmnewcap_pastperf.get(), "lbln01")->text(), "");
}
