/*
 * Lends a worker by setting a mark and adding a loan row, and takes the worker back by closing
 * that row and clearing the mark. Each line box loads its own grid through its change handler, and
 * the buttons act on the current row of a grid: lending on Query1, returning on Query2. Both write
 * through Query3 in one transaction and then call the change handlers again to show the new state.
 */
#include "masterdata/loan/Tfrmloan.h"
#include "ui_Tfrmloan.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/loan/loan_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/dberror.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>

FormVar<Tfrmloan> frmloan;

Tfrmloan::Tfrmloan(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmloan)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);

    DataGrid* g1 = ui->DBGridEh1;
    g1->setDataSource(DataSource1);
    g1->beginUpdate();
    g1->addColumn(QStringLiteral("swfid"), QStringLiteral("Stationed WF ID"), 110);
    g1->addColumn(QStringLiteral("swfna"), QStringLiteral("Stationed WF Name"), 140);
    g1->endUpdate();
    g1->setReadOnly(true);
    DataGrid* g2 = ui->DBGridEh2;
    g2->setDataSource(DataSource2);
    g2->beginUpdate();
    g2->addColumn(QStringLiteral("swfid"), QStringLiteral("Stationed WF ID"), 110);
    g2->addColumn(QStringLiteral("opline"), QStringLiteral("Borrow from"), 80);
    g2->addColumn(QStringLiteral("cpline"), QStringLiteral("Lend to"), 70);
    g2->addColumn(QStringLiteral("date1"), QStringLiteral("Lend Date"), 85);
    g2->addColumn(QStringLiteral("ret"), QStringLiteral("Returned"), 65).setCheckBox(true);
    g2->endUpdate();
    g2->setReadOnly(true);

    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    connect(ui->ComboBox2, &QComboBox::currentTextChanged, this, [this] { guarded(this, [&] { ComboBox2Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmloan::BitBtn1Click}, {"BitBtn2", &Tfrmloan::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmloan::~Tfrmloan() { delete ui; }

void Tfrmloan::FormShow()
{
    const QStringList lines = md::readList(*Query3, loan_sql::sql("lines"));
    for (UpperComboBox* c : {ui->ComboBox1, ui->ComboBox2}) {
        // Filling an empty combo box selects its first item and so signals a text change; without
        // the blocker, each box would run its query here for a line nobody chose.
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(lines);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

void Tfrmloan::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Also runs for each edit while a name is typed. Empty text starts no query, so the earlier rows
// stay in the grid.
void Tfrmloan::ComboBox1Change()
{
    const QString line = ui->ComboBox1->currentText();
    if (!line.isEmpty())
        Query1->OpenWith(loan_sql::sql("atHome"), {line});
}

void Tfrmloan::ComboBox2Change()
{
    const QString line = ui->ComboBox2->currentText();
    if (!line.isEmpty())
        Query2->OpenWith(loan_sql::sql("lent"), {line});
}

void Tfrmloan::BitBtn1Click()
{
    const QString to = ui->ComboBox2->currentText();
    // Lending needs a current worker and a target that differs from the source; otherwise the
    // click does nothing and gives no message.
    if (ui->ComboBox1->currentText() == to || !Query1->Active() || Query1->IsEmpty() || to.isEmpty())
        return;
    WaitCursor wait;
    // The home line comes from the worker's row, not from the box, so the update and the loan row
    // agree with the record.
    const QString home = Query1->FieldByName(QStringLiteral("pline"))->AsString();
    const QString id = Query1->FieldByName(QStringLiteral("swfid"))->AsString();
    {
        // The worker's mark and the loan row are written together or not at all.
        DbTransaction tr(Query3->database());
        Query3->ExecuteWith(loan_sql::sql("setLend"), {1, home, id});
        Query3->OpenWith(loan_sql::sql("maxLoan"));
        // The next number is the highest one plus one, so 41 gives 42. Query3 is closed afterwards
        // because the insert reuses it.
        const int seq = Query3->FieldByName(QStringLiteral("q1"))->AsInteger() + 1;
        Query3->Close();
        describedSave(QStringLiteral("tblswfid_loan"), QString::number(seq), [&] {
            Query3->ExecuteWith(loan_sql::sql("newLoan"), {seq, id, home, to, QDate::currentDate(), 0});
        });
        tr.commit();
    }
    // Reloaded after the commit, so the queries see the finished loan.
    ComboBox1Change();
    ComboBox2Change();
}

void Tfrmloan::BitBtn2Click()
{
    // ComboBox1 must be filled and differ from ComboBox2, but it does not choose the destination:
    // the worker goes back to the opline of the loan row.
    if (ui->ComboBox1->currentText() == ui->ComboBox2->currentText() || !Query2->Active() ||
        Query2->IsEmpty() || ui->ComboBox1->currentText().isEmpty())
        return;
    WaitCursor wait;
    const int seq = Query2->FieldByName(QStringLiteral("seq"))->AsInteger();
    const QString home = Query2->FieldByName(QStringLiteral("opline"))->AsString();
    const QString id = Query2->FieldByName(QStringLiteral("swfid"))->AsString();
    {
        DbTransaction tr(Query3->database());
        // The loan is found by its number and the worker by home line and ID, with 0 undoing the 1
        // set when lending.
        Query3->ExecuteWith(loan_sql::sql("closeLoan"), {seq});
        Query3->ExecuteWith(loan_sql::sql("setLend"), {0, home, id});
        tr.commit();
    }
    ComboBox1Change();
    ComboBox2Change();
}
