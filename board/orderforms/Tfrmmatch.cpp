/*
 * Shows how material and pre-production dates match the planned sewing start, one row per QN. A
 * search works in two steps: a generating statement first builds the rows in the database, then a
 * select with the chosen criteria lists them in tblmatch. The grid is read-only and its material
 * columns are produced from orderforms::kGroups, so field names follow a pattern based on the
 * group number. Query1 is the helper for the impact codes and the generating statement.
 * Double-click and printing are passed on to other units.
 */
#include "board/orderforms/Tfrmmatch.h"
#include "ui_Tfrmmatch.h"

#include "board/orderforms/Tfrmprintmatch.h"
#include "board/orderforms/orderforms.h"
#include "board/orderforms/orderforms_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqltext.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>

FormVar<Tfrmmatch> frmmatch;

Tfrmmatch::Tfrmmatch(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmmatch)
{
    ui->setupUi(this);
    tblmatch = FormKit::dataSet(this, "tblmatch");
    tblmatch->CanModify = false;
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", tblmatch);
    DataGrid* g = ui->DBGridEh1;
    for (auto [f, t] : {std::pair{"PLINE", "拉名"}, {"FLAG1", "標識"}, {"J_NO", "工程號"}, {"J2_JOB", "製單"}, {"ARTNO", "款號"},
                        {"ACOL", "色碼"}, {"CFKSRQ", "調整車縫開始日期"}})
        g->addColumn(QString::fromLatin1(f), QString::fromUtf8(t));
    const QColor tint(0xFF, 0xFF, 0xD0);
    const QString head = QStringLiteral("物料(工厂入倉計)|");
    // Group 1 gives the fields WL1T, WL1D, WLF1, WL1 and WL1XC. The bars in the title split it
    // into levels, so that the columns of a group stand under its name and all groups under one
    // heading.
    for (const orderforms::Group& gr : orderforms::kGroups) {
        const QString n = QString::number(gr.n), t = head + QString::fromUtf8(gr.name) + QLatin1Char('|');
        g->addColumn(QStringLiteral("WL%1T").arg(n), t + QStringLiteral("配產天數"));
        g->addColumn(QStringLiteral("WL%1D").arg(n), t + QStringLiteral("計划入倉日期")).setColor(tint);
        g->addColumn(QStringLiteral("WLF%1").arg(n), t + QStringLiteral("標識"));
        g->addColumn(QStringLiteral("WL%1").arg(n), t + QStringLiteral("實際入倉日期"));
        g->addColumn(QStringLiteral("WL%1XC").arg(n), t + QStringLiteral("天數相差")).setColor(tint);
        // Only groups 1 and 2 carry a cutting date, in KCRQ and KCRQ1; these names do not follow
        // the group number.
        if (gr.n == 1 || gr.n == 2)
            g->addColumn(gr.n == 1 ? QStringLiteral("KCRQ") : QStringLiteral("KCRQ1"), t + QStringLiteral("開裁日期"));
    }
    for (auto [f, t] : {std::pair{"KHB", "開貨辦"}, {"ZY", "紙樣"}, {"ZD", "製單"}, {"CCB", "尺寸表"}, {"GCB", "工程表"},
                        {"BZZL", "包裝資料"}, {"KHZL", "開裁指令"}})
        g->addColumn(QString::fromLatin1(f), QStringLiteral("產前資料|") + QString::fromUtf8(t));
    g->setReadOnly(true);
    // Equals the seven columns of the first list above, PLINE to CFKSRQ. Adding or removing one
    // there means changing this number too.
    g->setFrozenCols(7);
    g->setEnterMovesToNextCell(true);
    g->setDataSource(DataSource1);
    g->OnDblClick = [this](DataGrid&) { guarded(this, [this] { DBGridEh1DblClick(); }); };
    // The casts give the braced list one element type, which the loop needs if the edits are of a
    // class derived from QLineEdit.
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui->Edit1), static_cast<QLineEdit*>(ui->Edit2),
                         static_cast<QLineEdit*>(ui->Edit3), static_cast<QLineEdit*>(ui->Edit4),
                         static_cast<QLineEdit*>(ui->Edit5)})
        connect(e, &QLineEdit::returnPressed, this, [this] { guarded(this, [this] { SpeedButton1Click(); }); });
    // The three fixed choices steer the dbzs condition in SpeedButton1Click: empty lists rows with
    // a blank code, ALL sets no condition, and *ALL lists rows with some code. FormShow adds the
    // single codes after them.
    ui->ComboBox1->addItems({QString(), QStringLiteral("ALL"), QStringLiteral("*ALL")});
    FormKit::wire(this, {{"SpeedButton1", &Tfrmmatch::SpeedButton1Click}, {"BitBtn3", &Tfrmmatch::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmmatch::~Tfrmmatch() { delete ui; }

void Tfrmmatch::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmmatch::FormShow()
{
    Query1->OpenWith(orderforms_sql::sql("impactCodes"));
    for (Query1->First(); !Query1->Eof(); Query1->Next()) {
        ui->ComboBox1->addItem(Query1->FieldByName(QStringLiteral("dbzs"))->AsString());
        // Keeps the window responsive while the codes are being added.
        QApplication::processEvents();
    }
    ui->ComboBox1->setText(QStringLiteral("ALL"));
}

// The rows of the open QNs in scope are built, then listed by the criteria
// (bound): line, project, workshop, impact display, customer style, factory.
void Tfrmmatch::SpeedButton1Click()
{
    WaitCursor wait;
    const QString project = ui->Edit1->text(), line = ui->Edit2->text(), shop = ui->Edit3->text();
    const QString style = ui->Edit4->text(), plant = ui->Edit5->text(), impact = ui->ComboBox1->Text();
    // Must run before the select below, which reads what it has built. All four values are bound
    // even when empty; an empty project becomes a lone %, which matches every project.
    Query1->ExecuteWith(orderforms_sql::sql("genMatch"), {project + QLatin1Char('%'), line, shop, plant});
    SqlCriteria c;
    // Each filled-in field adds one condition and its value together, so texts and values stay in
    // step; an empty field adds nothing and does not narrow the list.
    if (!line.isEmpty()) c.add(QStringLiteral("upper(pline)="), line);
    if (!project.isEmpty()) c.add(QStringLiteral("j_no like "), project + QLatin1Char('%'));
    if (!shop.isEmpty()) c.add(QStringLiteral("tshop like "), shop + QLatin1Char('%'));
    // These two cases compare with a constant and so bind no value. ALL falls through all three
    // branches, while a code such as A1 is bound for an exact match.
    if (impact == QLatin1String("*ALL"))
        c.addFixed(QStringLiteral("dbzs>''"));
    else if (impact.isEmpty())
        c.addFixed(QStringLiteral("dbzs=''"));
    else if (impact != QLatin1String("ALL"))
        c.add(QStringLiteral("dbzs="), impact);
    if (!style.isEmpty()) c.add(QStringLiteral("cstyle like "), style + QLatin1Char('%'));
    if (!plant.isEmpty()) c.add(QStringLiteral("tplant like "), plant + QLatin1Char('%'));
    // The criteria are inserted with their leading " and", so the statement has to hold a
    // condition of its own before the slot.
    tblmatch->OpenWith(orderforms_sql::sql("matchRows").arg(c.text()), c.values());
    tblmatch->setIndexFieldNames(QStringLiteral("pline;seq;j_no;j2_job;artno;acol"));
}

void Tfrmmatch::DBGridEh1DblClick() { orderforms::matchingDrillDown(*ui->DBGridEh1, DataSource1, false); }

void Tfrmmatch::BitBtn3Click()
{
    // Printing needs a finished search with at least one row; otherwise the button does nothing.
    if (!tblmatch->Active() || tblmatch->IsEmpty())
        return;
    WaitCursor wait;
    Tfrmprintmatch::print(*this, ui->xh1->isChecked(), ui->Edit1->text(), ui->Edit2->text());
}
