#pragma once
// Past performance on a fresh demo database with a few ledger rows of our
// own, in 2023 and 2024 where the demo ledger has none. Plant ZP holds the two
// rows of the reference case (A on 03-01, B on 03-02) and, beside them, rows
// that must not count: a removed row, one without a flag, one of a line that
// is no assembly line, one without output, one of plant ZQ and one without
// a product code (output only in the 915 scheme).
#include "tests/common/reportformtest.h"

#include "capacity/pastcap/Tfrmnewcap_pastperf.h"
#include "capacity/pastcap/Tfrmnewcap_ref1.h"
#include "capacity/pastcap/pastcapforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

struct LedgerRow {
    const char* pline;
    int dseq;
    const char* flag;   // nullptr: no flag
    const char* plant;
    const char* flag6;
    const char* dt1;
    std::optional<double> csect, ceot;   // nullopt: null
    double lstr, xjs, eff2, dbxl, diffSp, tmu, alrs, aqty1Sp;
    double diff = -1;   // -1: as diff_sp
};

class PastCapTest : public ReportFormTest {
public:
    static void addRow(const LedgerRow& r, int seq);

protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerPastCapForms();
        for (const LedgerRow& r : {
                 // the reference case: A and B
                 LedgerRow{"T901", 1, "0", "ZP", "B1", "2024-03-01", 10, 2, 20, 20, 80, 90, 160, 0.5, 20, 20},
                 LedgerRow{"T901", 2, "0", "ZP", "B1", "2024-03-02", 8, 0, 30, 25, 90, 0, 180, 0.6, 33, 0},
                 // rows that must not count
                 LedgerRow{"T901", 3, "1", "ZP", "B1", "2024-03-02", 50, 50, 90, 10, 10, 10, 500, 2, 99, 99},
                 LedgerRow{"T901", 4, nullptr, "ZP", "B1", "2024-03-02", 50, 50, 90, 10, 10, 10, 500, 2, 99, 99},
                 LedgerRow{"M901", 1, "0", "ZP", "B1", "2024-03-02", 50, 50, 90, 10, 10, 10, 500, 2, 99, 99},
                 LedgerRow{"T901", 5, "0", "ZP", "K1", "2024-03-02", 50, 50, 90, 10, 10, 10, 0, 2, 99, 99, 0},
                 LedgerRow{"T901", 6, "0", "ZQ", "B1", "2024-03-02", 50, 50, 90, 10, 10, 10, 500, 2, 99, 99},
                 LedgerRow{"T901", 7, "0", "ZP", "", "2024-03-02", 50, 50, 90, 10, 10, 10, 0, 2, 99, 99, 5},
             })
            addRow(r, 9001);
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        ReportFormTest::TearDown();
    }

    // The capture form as the hubs open it: plant SL, OK enabled by the right.
    Tfrmnewcap_ref1* openCapture()
    {
        auto* f = static_cast<Tfrmnewcap_ref1*>(FormRegistry::open(QStringLiteral("Tfrmnewcap_ref1")));
        EXPECT_NE(f, nullptr);
        formCtl<QPushButton>(f, "BitBtn1")->setEnabled(true);
        f->show();
        settle();
        return f;
    }
    // The factory typed into the box, as a user does.
    static void typeFactory(Tfrmnewcap_ref1* f, const QString& text)
    {
        QLineEdit* e = formCtl<QComboBox>(f, "ComboBox1")->lineEdit();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        settle();
    }
    static void setDate(Tfrmnewcap_ref1* f, const QDate& d)
    {
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(d);
        settle();
    }
    static void press(QWidget* w)
    {
        ASSERT_TRUE(w->isEnabled());
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
        settle();
    }
    static QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }
};

inline void PastCapTest::addRow(const LedgerRow& r, int seq)
{
    const auto sectOf = [](const std::optional<double>& v) {
        return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double));
    };
    RunSql(QStringLiteral("insert into line_shjs (pline, seq, dseq, flag, tplant, j_no, flag6, dt1, csect, ceot, lstr, xjs, "
                          "eff2, dbxl, diff_sp, diff, tmu, alrs, aqty1_sp) "
                          "values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, :x11, :x12, :x13, :x14, :x15, :x16, "
                          ":x17, :x18, :x19)"),
           {QString::fromLatin1(r.pline), seq, r.dseq, r.flag ? QVariant(QString::fromLatin1(r.flag)) : QVariant(QMetaType(QMetaType::QString)),
            QString::fromLatin1(r.plant), QStringLiteral("ZPCU-01"), QString::fromLatin1(r.flag6),
            QDate::fromString(QString::fromLatin1(r.dt1), Qt::ISODate), sectOf(r.csect), sectOf(r.ceot), r.lstr, r.xjs, r.eff2, r.dbxl,
            r.diffSp, r.diff < 0 ? r.diffSp : r.diff, r.tmu, r.alrs, r.aqty1Sp});
}
