#pragma once
// The board on two test lines (TQN1 with QNs A to D of the scheduling cases,
// TQN2 with one QN), their week starting on the first Monday after today
// because the board plans as of today.
#include "tests/worksheet/worksheet_fixture.h"

#include "tests/board/qnfixture.h"

inline QDate firstMondayAfterToday()
{
    const QDate t = QDate::currentDate();
    return t.addDays(8 - t.dayOfWeek());
}

struct Expect {
    int seq;
    int startDay;   // day of the test week, 1 = Monday
    double startSect;
    int finishDay;
    double finishSect;
};

class BoardLineTest : public WorksheetTest, public qntest::QnRows {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        makeLine("TQN1", false, monday);
        addQn("TQN1", 1, 480, 80, day(1), 0, true);
        addQn("TQN1", 2, 400, 80);
        addQn("TQN1", 3, 100, 100, day(4), 0, true);
        addQn("TQN1", 4, 200, 100);
        makeLine("TQN2", false, monday);
        addQn("TQN2", 1, 100, 100, day(1), 0, true);
    }
    QDate day(int n) const { return monday.addDays(n - 1); }

    // The board of both test lines, loaded by "Confirm", the cursor on `line`/`seq`.
    void loadBoth(const char* line, int seq)
    {
        BoardControls u = ctl();
        setFty("SL");
        u.Edit4->setEditText("3A");
        u.Edit9->clear();
        u.Edit2->setEditText(QString());
        b()->SpeedButton1Click();
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{line, seq}));
    }
    void checkDates(const std::vector<Expect>& rows)
    {
        for (const Expect& e : rows) {
            SCOPED_TRACE("QN " + std::to_string(e.seq));
            const QVariantMap r = qn("TQN1", e.seq);
            EXPECT_EQ(r.value("cfksrq").toDate(), day(e.startDay));
            EXPECT_NEAR(r.value("cfksjs").toDouble(), e.startSect, 1e-6);
            EXPECT_EQ(r.value("cfwcrq").toDate(), day(e.finishDay));
            EXPECT_NEAR(r.value("cfwcjs").toDouble(), e.finishSect, 1e-6);
        }
    }
    // The board's QNs as "line/seq" in its order, and the current one.
    QStringList boardKeys() const
    {
        QStringList out;
        ClientDataSet* ds = b()->tblshedule;
        for (int r = 0; r < ds->RecordCount(); ++r)
            out << ds->valueAt(r, ds->FieldByName("pline")->Index()).toString() + "/" +
                       ds->valueAt(r, ds->FieldByName("seq")->Index()).toString();
        return out;
    }
    QString current() const
    {
        ClientDataSet* ds = b()->tblshedule;
        return ds->FieldByName("pline")->AsString() + "/" + ds->FieldByName("seq")->AsString();
    }

    const QDate monday = firstMondayAfterToday();
};
