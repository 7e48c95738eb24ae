#pragma once
// The QN summary of the transit tests (QN TL01/1, sizes S / M / L) with its
// stage dialogs opened through the buttons of its grid columns, and a small
// stand-in for the per-type entry form of another family.
#include "tests/transit/lwofixture.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "transit/stages/StageDialog.h"
#include "transit/stages/Tfrmbundle.h"
#include "transit/stages/Tfrmtransit.h"
#include "transit/stages/Tfrmtransit2.h"
#include "transit/stages/Tfrmtransit3.h"
#include "transit/stages/Tfrmtransit4.h"
#include "transit/stages/Tfrmtransit4_1.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace stagetest {

// Stand-in for the per-type entry form: the members its launchers set.
class IpStandIn : public TForm {
public:
    explicit IpStandIn(QWidget* parent = nullptr) : TForm(parent)
    {
        auto* l = new QVBoxLayout(this);
        grid = new DataGrid(this);
        grid->setObjectName(QStringLiteral("DBGridEh1"));
        l->addWidget(grid);
        Query1 = FormKit::dataSet(this, "Query1");
        DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
        grid->setDataSource(DataSource1);
        grid->addColumn(QStringLiteral("psiz"), QStringLiteral("Size"));
        grid->addColumn(QStringLiteral("ttqty"), QStringLiteral("T1 Qty"));
        grid->addColumn(QStringLiteral("taqty"), QStringLiteral("Total Transit 2 Qty"));
        grid->addColumn(QStringLiteral("aq2"), QStringLiteral("Transit"));
        for (const char* n : {"Label10", "lblcs"}) {
            auto* lab = new QLabel(this);
            lab->setObjectName(QString::fromLatin1(n));
            l->addWidget(lab);
        }
        auto* d = new DateEdit(this);
        d->setObjectName(QStringLiteral("DateEdit1"));
        l->addWidget(d);
        for (const char* n : {"BitBtn1", "BitBtn2"}) {
            auto* b = new QPushButton(this);
            b->setObjectName(QString::fromLatin1(n));
            l->addWidget(b);
        }
    }
    DataGrid* grid;
    ClientDataSet* Query1;
    DataSource* DataSource1;
};
inline FormVar<IpStandIn> frmipstandin;

class StageTest : public lwotest::LwoTest {
protected:
    void SetUp() override
    {
        LwoTest::SetUp();
        run("execute procedure sp_tbllwo('TL01', 1)");
        RegisterForm(QStringLiteral("Tfrmlwo_ip"), frmipstandin, {{FormOwner::None, ShowAs::Show, {}, false}});
    }

    // Presses the button of the summary's stage column with this title.
    static void press(Tfrmlwo* f, const QString& title)
    {
        DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
        for (int i = 0; i < g->columnCount(); ++i) {
            GridColumn& c = g->column(i);
            if (c.title() == title && c.editButton()) {
                bool handled = false;
                guarded(g, [&] { c.OnEditButtonClick(c, handled); });
                return;
            }
        }
        ADD_FAILURE() << "no button on " << title.toStdString();
    }
    // Clicks the button of that stage column on the summary's current row, at
    // its drawn position, as a user does.
    static void clickStage(Tfrmlwo* f, const QString& title)
    {
        DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
        f->show();
        QApplication::setActiveWindow(f);
        for (int i = 0; i < g->columnCount(); ++i) {
            if (g->column(i).title() != title || !g->column(i).editButton())
                continue;
            const QModelIndex idx = g->model()->index(g->currentIndex().isValid() ? g->currentIndex().row() : 0, i);
            const bool frozen = i < g->frozenCols();
            QAbstractItemView* part = frozen ? static_cast<QAbstractItemView*>(g->frozenView()) : g;
            g->setCurrentIndex(idx);
            if (!frozen)
                g->scrollTo(idx);
            QApplication::processEvents();
            const QRect r = g->editButtonRect(part->visualRect(idx));
            ASSERT_TRUE(part->viewport()->rect().contains(r.center())) << title.toStdString() << " is on screen";
            QTest::mouseClick(part->viewport(), Qt::LeftButton, {}, r.center());
            return;
        }
        ADD_FAILURE() << "no button on " << title.toStdString();
    }
    static QString title(const char* flow, const char* stage)
    {
        return QStringLiteral("Production flow|%1|%2").arg(QString::fromLatin1(flow), QString::fromLatin1(stage));
    }

    // The stage dialog that is open (the tests open one at a time).
    static StageDialog* openStageDialog()
    {
        for (FormVarBase* v : std::initializer_list<FormVarBase*>{&frmbundle, &frmtransit, &frmtransit2,
                                                                  &frmtransit3, &frmtransit4, &frmtransit4_1})
            if (v->isOpen())
                return static_cast<StageDialog*>(v->widget());
        return nullptr;
    }
    static DataGrid* grid(QWidget* d) { return formCtl<DataGrid>(d, "DBGridEh1"); }
    static QPushButton* button(QWidget* d, const char* name) { return formCtl<QPushButton>(d, name); }
    static QString caption(QWidget* d) { return formCtl<QLabel>(d, "lblcs")->text(); }
    static DateEdit* dateBox(QWidget* d) { return formCtl<DateEdit>(d, "DateEdit1"); }
    static void click(QWidget* d, const char* name) { QTest::mouseClick(button(d, name), Qt::LeftButton); }

    // Where a key typed into the grid lands: its open editor, else the grid.
    static QWidget* keyTarget(DataGrid* g)
    {
        QWidget* w = QApplication::focusWidget();
        return w && g->isAncestorOf(w) ? w : static_cast<QWidget*>(g);
    }
    // Types text into a cell of the dialog's grid, key by key, as a user does.
    static void type(StageDialog* d, int row, int col, const QString& text)
    {
        DataGrid* g = grid(d);
        d->show();
        QApplication::setActiveWindow(d);
        const QModelIndex cell = g->model()->index(row, col);
        if (g->currentIndex() != cell || !g->isAncestorOf(QApplication::focusWidget())) {
            g->setFocus();
            g->setCurrentIndex(cell);
        }
        for (QChar ch : text)
            QTest::keyClicks(keyTarget(g), QString(ch));
    }
    static void commit(StageDialog* d) { QTest::keyClick(keyTarget(grid(d)), Qt::Key_Return); }

    // A stored column of the QN's size rows as text (empty for null), in did order.
    QStringList column(const QString& field, const QString& line = QStringLiteral("TL01"), int seq = 1)
    {
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select %1 from tbl_lwo where pline = :x1 and seq = :x2 order by did").arg(field),
                   {line, seq});
        QStringList v;
        for (q.First(); !q.Eof(); q.Next())
            v << (q.Fields(0)->IsNull() ? QString() : q.Fields(0)->Value().toString());
        return v;
    }
    static QStringList thrice(const QString& v) { return {v, v, v}; }
};

} // namespace stagetest
