#pragma once
// The goal achievement index form on a fresh database: lines of several
// plants and workshops, ledger rows of one day written as the server keeps
// them, the form opened as the main window's openers do and driven through
// its selectors and buttons.
#include "tests/board/qnfixture.h"

#include "achievement/achievementforms.h"
#include "achievement/gai/Tfrmachieving.h"
#include "achievement/gai/checkcombo.h"
#include "app/gai/gaimode.h"
#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace gaitest {
using namespace qntest;

// The fixture day: a Tuesday in the past.
inline const QDate kDay{2026, 3, 3};

class GaiTest : public UiDbTest, public QnRows {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        registerAchievementForms();
        CurrentSession().userId = QStringLiteral("ADMIN");
        frame = std::make_unique<MdiFrame>();
        frame->window()->resize(1400, 800);
        frame->window()->show();
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        frame.reset();
        CurrentSession().userId.clear();
        UiDbTest::TearDown();
    }

    static void line(const QString& pline, const QString& plant, const QString& shop)
    {
        run("insert into tblline (pline, tplant, tshop, lactive, ysjhl) values (:x1, :x2, :x3, 1, 85)",
            {pline, plant, shop});
    }
    // A live ledger row of the day on a line (plant and workshop of the line),
    // with mpsect and mpsect_sp 10 unless given.
    static void row(const QString& pline, int seq, const QVariantMap& cols, const QDate& day = kDay)
    {
        QStringList names = {"pline", "seq", "dseq", "flag", "tplant", "tshop", "flag6", "dt1", "date1", "j_no",
                             "j2_job", "cstyle"};
        const QString plant = value("select tplant from tblline where pline = :x1", {pline}).toString();
        const QString shop = value("select tshop from tblline where pline = :x1", {pline}).toString();
        QVariantList values = {pline, seq, 1, QStringLiteral("0"), plant, shop, QStringLiteral("B1"), day, day,
                               QStringLiteral("J-") + pline, QStringLiteral("W%1").arg(seq), QStringLiteral("STY")};
        QVariantMap all{{"mpsect", 10}, {"mpsect_sp", 10}};
        for (auto it = cols.constBegin(); it != cols.constEnd(); ++it) all.insert(it.key(), it.value());
        for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
            names << it.key();
            values << it.value();
        }
        QStringList params;
        for (int i = 1; i <= values.size(); ++i) params << QStringLiteral(":x%1").arg(i);
        run("insert into line_shjs (" + names.join(',') + ") values (" + params.join(',') + ")", values);
    }

    // Opens the form as the main window's 850 / 915 openers do.
    Tfrmachieving* open(bool is850)
    {
        FormRegistry::open(QStringLiteral("Tfrmachieving"), [is850](TForm& f) { GaiMode::apply(f, is850); });
        Tfrmachieving* f = frmachieving;
        QApplication::setActiveWindow(f->window());
        return f;
    }

    static void typeInto(QComboBox* box, const QString& text)
    {
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(box->lineEdit(), text);
    }
    // Ticks the workshops in the open list of the check combo, as a user clicks them.
    static void tick(CheckCombo* box, const QStringList& shops)
    {
        box->showPopup();
        QAbstractItemView* v = box->view();
        for (int i = 0; i < box->count(); ++i) {
            const bool want = shops.contains(box->itemText(i));
            if (want == box->isChecked(i)) continue;
            const QRect r = v->visualRect(v->model()->index(i, 0));
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        }
        box->hidePopup();
    }
    // Chooses plant, workshops, line and day, then "OK".
    static void load(Tfrmachieving* f, const QString& plant, const QStringList& shops = {}, const QString& lineText = {},
                     const QDate& day = kDay)
    {
        typeInto(f->ComboBox1, plant);
        tick(f->ComboBox2, shops);
        typeInto(f->Edit1, lineText);
        f->DateEdit1->setDate2(day);
        QTest::mouseClick(f->BitBtn9, Qt::LeftButton);
    }
    // The loaded rows as "line/seq", in grid order.
    static QStringList shown(Tfrmachieving* f)
    {
        QStringList r;
        ClientDataSet* q = f->Query1;
        if (!q->Active()) return r;
        const int keep = q->RecNo();
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(QStringLiteral("pline"))->AsString() + QLatin1Char('/') +
                     q->FieldByName(QStringLiteral("seq"))->AsString();
        if (keep > 0) q->setRecNo(keep);
        return r;
    }
    static QString footer(Tfrmachieving* f, int col, int footerRow) { return f->DBGridEh1->footerText(col, footerRow); }
    // The text colour a cell is drawn in.
    static QColor ink(Tfrmachieving* f, int row, int col) { return f->DBGridEh1->cellParams(row, col).foreground; }

    std::unique_ptr<MdiFrame> frame;
};

} // namespace gaitest
