/*
 * Splits a day's total of production sections over the QNs of one line and lets the user correct
 * the from and to values by hand. openFor prepares and loads the rows for a line and day, each
 * posted row is saved by Query1AfterPost, and the compute button has the server share out the
 * entered total and then reloads. Query1 holds the rows shown, while Query2 runs the other
 * statements one after another. line_ and day_ are remembered from openFor because the compute
 * step needs them again.
 */
#include "achievement/dialogs/Tfrmqn_calcsects.h"

#include "achievement/dialogs/dialogs_sql.h"
#include "achievement/dialogs/lossopen.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmqn_calcsects> frmqn_calcsects;

Tfrmqn_calcsects::Tfrmqn_calcsects(QWidget* parent) : TForm(parent, FormStyle::StayOnTop)
{
    setObjectName(QStringLiteral("frmqn_calcsects"));
    setCaption(QStringLiteral("實況上線生產節數分配表 (眾張數頁/拉依靠)"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    top->addLayout(head);
    head->addWidget(new QLabel(QStringLiteral("日期"), this));
    DBText1 = new QLabel(this);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    head->addWidget(DBText1);
    head->addWidget(new QLabel(QStringLiteral("上線總節數"), this));
    cEdit1 = new NumberEdit(this);
    cEdit1->setObjectName(QStringLiteral("cEdit1"));
    cEdit1->setDisplayFormat(QStringLiteral("0.00"));
    cEdit1->setValue(0);
    head->addWidget(cEdit1);
    head->addStretch(1);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    top->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    buttons->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("計算"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("退出"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    DataGrid* g = DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setAlwaysShowEditor(true);
    g->beginUpdate();
    const struct {
        const char* field;
        const char* title;
        bool entry;
    } cols[] = {
        {"pline", "拉", false},
        {"j_no", "工程號", false},
        {"j2_job", "制單號", false},
        {"acol", "色碼", false},
        {"rwo", "輪制單號 - 后綴", false},
        {"fccs", "數頁號 - 后綴", false},
        {"qnf", "單流(s)夾流(m)", false},
        {"fsect", "實況上線節數|生產節時|由", true},
        {"tsect", "實況上線節數|生產節時|至", true},
        {"qsect", "實況上線節數|總節數", false},
    };
    for (const auto& c : cols) {
        // Field names are plain ASCII, but the titles are Chinese and must be decoded as UTF-8;
        // Latin-1 would garble them.
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), 72);
        col.setReadOnly(!c.entry);
    }
    // Columns 7 to 9 are the from, to and total sections, counted from 0 in the table above.
    for (int i : {7, 8, 9}) g->column(i).setDisplayFormat(QStringLiteral("0.00"));
    g->column(9).setFooterType(FooterType::Sum);
    g->column(9).setFooterFormat(QStringLiteral("0.00"));
    g->endUpdate();
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmqn_calcsects::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    resize(900, 400);
}

void Tfrmqn_calcsects::openFor(const QString& line, const QDate& day)
{
    // A total typed by the user survives when the form is opened again for the same line and day;
    // another line or day makes the stored total be read afresh.
    if (line != line_ || day != day_) totalRead_ = false;
    line_ = line;
    day_ = day;
    DBText1->setText(day.toString(QStringLiteral("yyyy-MM-dd")));
    // Runs before the rows are read, so the list shows the state after the preparation.
    Query2->ExecuteWith(dialogs_sql::sql("splitPrepare"), {line, day});
    Query1->Close();
    Query1->OpenWith(dialogs_sql::sql("splitRows"), {line, day});
    if (!totalRead_) {
        Query2->OpenWith(dialogs_sql::sql("splitTotal"), {line, day});
        if (!Query2->IsEmpty() && !Query2->Fields(0)->IsNull()) cEdit1->setValue(Query2->Fields(0)->AsFloat());
        Query2->Close();
        totalRead_ = true;
    }
}

// Writes the three section values of the posted row under its line, sequence and date. Failure is
// reported with a message and the DataError goes no further, so the caller of the post carries on.
void Tfrmqn_calcsects::Query1AfterPost()
{
    // A null section value is saved as 0.
    auto v = [this](const char* n) {
        const Field* f = Query1->FieldByName(QString::fromLatin1(n));
        return f->IsNull() ? 0.0 : f->AsFloat();
    };
    try {
        Query2->ExecuteWith(dialogs_sql::sql("splitSave"),
                            {v("fsect"), v("tsect"), v("qsect"), Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                             Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                             Query1->FieldByName(QStringLiteral("dt1"))->AsDate()});
        // A statement that runs but matches no row raises no error, so the row count is checked to
        // catch that case.
        if (Query2->RowsAffected() == 0) ShowMessage(QStringLiteral("Can not save!"));
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

// Compute: the current row saved, the server's shares of the total, the rows again.
void Tfrmqn_calcsects::BitBtn1Click()
{
    WaitCursor wait;
    // Posting runs Query1AfterPost, so a hand-entered from or to value is stored before the server
    // computes.
    FormKit::postRow(*Query1);
    if (!Query1->Active() || Query1->IsEmpty()) return;   // no QN on the day: nothing to split
    Query2->ExecuteWith(dialogs_sql::sql("splitCompute"), {line_, day_, cEdit1->Value()});
    // The shares are worked out in the database, and only a fresh read brings them into the grid.
    Query1->Close();
    Query1->OpenWith(dialogs_sql::sql("splitRows"), {line_, day_});
}

// Opens the split form through its registered name and sets it up for the given line and day. The
// lambda refers to the parameters, so openFor has to run before this function returns.
Tfrmqn_calcsects* OpenSectionSplit(const QString& line, const QDate& day)
{
    WaitCursor wait;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenRegistered<Tfrmqn_calcsects>(QStringLiteral("Tfrmqn_calcsects"), o,
                                            [&](Tfrmqn_calcsects& f) { f.openFor(line, day); });
}
