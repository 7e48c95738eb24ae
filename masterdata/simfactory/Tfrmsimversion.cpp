/*
 * Lets the user pick an earlier run and loads it back into the simulated factory form. Query4
 * fills the read-only grid, and its current row supplies the stamp tm. BitBtn1Click uses Query1 to
 * copy that run's settings into the other form's controls, reopens that form's two line queries
 * for the same stamp and closes this form. Query4 must be open on rows with a tm field before the
 * button has an effect.
 */
#include "masterdata/simfactory/Tfrmsimversion.h"
#include "ui_Tfrmsimversion.h"

#include "masterdata/simfactory/Tfrmsimfactory.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include "ui_Tfrmsimfactory.h"
#include "masterdata/simfactory/simfactory_sql.h"

FormVar<Tfrmsimversion> frmsimversion;

Tfrmsimversion::Tfrmsimversion(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmsimversion)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query4 = new ClientDataSet(this, QStringLiteral("Query4"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query4);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->setAllowInsert(false);
    g->setAllowAppend(false);
    g->setAllowDelete(false);
    g->addColumn(QStringLiteral("TM"), QStringLiteral("TimeStamp"), 160);
    g->addColumn(QStringLiteral("CFM"), QStringLiteral("Confirmed"), 70).setCheckBox(true);
    g->addColumn(QStringLiteral("VER"), QStringLiteral("Version"), 60);
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmsimversion::~Tfrmsimversion() { delete ui; }

void Tfrmsimversion::BitBtn1Click()
{
    // The order matters: the dataset must be open and non-empty before its field is read, and the
    // target form must exist before it is written to.
    if (!Query4->Active() || Query4->IsEmpty() || Query4->FieldByName(QStringLiteral("tm"))->IsNull() || !frmsimfactory)
        return;
    const QDateTime tm = Query4->FieldByName(QStringLiteral("tm"))->AsDateTime();
    Tfrmsimfactory* s = frmsimfactory;
    s->setStamp(tm);
    Query1->OpenWith(simfactory_sql::sql("versionSettings"),
                     {tm});
    // Without a settings row the controls stay as they were, but the line queries below are still
    // reopened for tm.
    if (!Query1->IsEmpty()) {
        auto F = [&](const char* n) { return Query1->FieldByName(QLatin1String(n)); };
        {
            // Holds back ComboBox1's signals so its handlers don't run while the settings are half
            // loaded. The block ends with this scope and doesn't cover the later controls.
            const QSignalBlocker b(s->ui->ComboBox1);
            s->ui->ComboBox1->setEditText(F("tplant")->AsString());
        }
        s->ui->ComboBox2->setEditText(F("pgrp")->AsString());
        s->ui->ComboBox3->setEditText(F("flag6")->AsString());
        s->ui->DateEdit1->setDate2(F("refdt1")->AsDate());
        s->ui->DateEdit2->setDate2(F("refdt2")->AsDate());
        s->ui->SpinEdit1->setValue2(F("yr1")->AsInteger());
        s->ui->SpinEdit2->setValue2(F("wk1")->AsInteger());
        s->ui->SpinEdit3->setValue2(F("yr2")->AsInteger());
        s->ui->SpinEdit4->setValue2(F("wk2")->AsInteger());
        s->ui->xh1->setItemIndex(F("xh1")->AsInteger());
        s->ui->xh2->setItemIndex(F("xh2")->AsInteger());
    }
    Query1->Close();
    for (ClientDataSet* q : {s->Query4, s->Query5}) {
        // Closed and cleared first, because the text and its parameters are replaced as a whole;
        // both texts take the stamp as x1.
        q->Close();
        q->params().Clear();
        q->CommandText = q == s->Query4 ? simfactory_sql::sql("tempLines") : simfactory_sql::sql("simLines");
        q->params().CreateParam(FieldType::DateTime, QStringLiteral("x1")).setAsDateTime(tm);
        q->Open();
    }
    Close();
}

void Tfrmsimversion::FormClose(CloseAction& action) { action = CloseAction::Free; }
