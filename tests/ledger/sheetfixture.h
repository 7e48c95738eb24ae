#pragma once
// The QN ledger sheet opened on a test QN (TL1/1) as the board opens it: the
// header bound to a dataset of the QN's tblshedule row, the rows loaded by the
// one opening routine; controls driven with real clicks and keys.
#include "tests/ledger/ledgerfixture.h"

#include "achievement/achievementforms.h"
#include "achievement/sheet/Tfrmzktd.h"
#include "app/board/ledgersheetopen.h"
#include "app/session/session.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace sheettest {
using namespace ledgertest;

class SheetTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        registerAchievementForms();
        run("insert into tbluser (usr, r12, rdt1) values ('TUSER', 1, 1)");
        CurrentSession().userId = QStringLiteral("TUSER");
        CurrentSession().interfaceLanguage = QStringLiteral("English");
        header = std::make_unique<ClientDataSet>(nullptr, QStringLiteral("tblshedule"));
        headerSource = std::make_unique<DataSource>(nullptr, QStringLiteral("DataSource1"));
        headerSource->setDataSet(header.get());
    }
    void TearDown() override
    {
        CurrentSession().userId.clear();
        CurrentSession().interfaceLanguage.clear();
        LedgerTest::TearDown();
    }
    // Two days of QN 1: W/Ave alrs 21, sjrs 23, alrs + sjrs3 + dszj_rs 24, eff2_sp 87.5.
    void twoDays()
    {
        addQn(kLine, 1, 1000, 80);
        run("update tblshedule set j2_job = 'W1', rwo = 'R1', fccs = 'F1', j_no = 'CUS1P1' where pline = 'TL1' and seq = 1");
        addRow(1, 1, mar(1), {{"alrs", 20}, {"sjrs1", 20}, {"sjrs", 22}, {"sjrs3", 2}, {"dszj_rs", 1}, {"csect_sp", 16},
                              {"eff2_sp", 84.375}, {"aqty_sp", 270}});
        addRow(1, 2, mar(2), {{"alrs", 25}, {"sjrs1", 25}, {"sjrs", 27}, {"sjrs3", 2}, {"dszj_rs", 1}, {"csect_sp", 4},
                              {"eff2_sp", 100}, {"aqty_sp", 80}});
    }
    Tfrmzktd* open(const QString& mode, int seq = 1)
    {
        header->OpenWith("select * from tblshedule where pline = :x1 and seq = :x2", {QString::fromLatin1(kLine), seq});
        auto* f = static_cast<Tfrmzktd*>(OpenQnLedgerSheet(mode, QString::fromLatin1(kLine), seq, headerSource.get()));
        if (f) {
            QApplication::setActiveWindow(f);
            UiTestUtil::flushEvents();
        }
        return f;
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static QWidget* keyTarget(DataGrid* g)
    {
        QWidget* w = QApplication::focusWidget();
        return w && g->isAncestorOf(w) ? w : static_cast<QWidget*>(g);
    }
    // Types into a cell of the sheet's grid, key by key, and presses Enter.
    static void type(TForm* f, DataGrid* g, int row, int col, const QString& text)
    {
        QApplication::setActiveWindow(f);
        const QModelIndex cell = g->model()->index(row, col);
        g->setFocus();
        g->setCurrentIndex(cell);
        QTest::keyClick(keyTarget(g), Qt::Key_F2);
        QWidget* ed = keyTarget(g);
        QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
        for (QChar ch : text) QTest::keyClicks(keyTarget(g), QString(ch));
        QTest::keyClick(keyTarget(g), Qt::Key_Return);
    }

    std::unique_ptr<ClientDataSet> header;
    std::unique_ptr<DataSource> headerSource;
};

} // namespace sheettest
