/*
 * Divides a sales-order line into dated parts, with one form for the parts and another for finding
 * the line. The selection form lists lines by customer, project and order; choosing one fills the
 * header of the split form and opens its parts. The header texts then serve as the key values of
 * each part that is added. The forms reach each other through frmsosplit and frmsoselection, and
 * adding or deleting stays without effect until a line has been chosen.
 */
#include "capacity/ftyload/Tfrmsosplit.h"
#include "ui_Tfrmsosplit.h"
#include "ui_Tfrmsoselection.h"

#include "app/saverecord/saverecord.h"
#include "capacity/ftyload/ftyload_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QDate>
#include <QPushButton>

FormVar<Tfrmsosplit> frmsosplit;
FormVar<Tfrmsoselection> frmsoselection;

Tfrmsosplit::Tfrmsosplit(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmsosplit)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->addColumn(QStringLiteral("ACOL"), QStringLiteral("Clr Code"), 80);
    g->addColumn(QStringLiteral("DDT"), QStringLiteral("Ex-fty Date"), 100);
    g->addColumn(QStringLiteral("QTY"), QStringLiteral("QTY"), 80);
    // Written by key sopno, ordline, j2_job, acol and seq: an update, or an insert when new.
    Query1->AfterPost = [](ClientDataSet& ds) { saverecord(&ds, 0, 1, 2, 3, 4, -1); };
    connectClicks(this, {{ui->SpeedButton1, &Tfrmsosplit::SpeedButton1Click},
                         {ui->BitBtn1, &Tfrmsosplit::BitBtn1Click},
                         {ui->BitBtn2, &Tfrmsosplit::BitBtn2Click},
                         {ui->BitBtn3, &Tfrmsosplit::BitBtn3Click}});
    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmsosplit::~Tfrmsosplit() { delete ui; }

// Opens the selection without waiting for a result; the choice comes back later, when
// Tfrmsoselection::BitBtn1Click fills this form.
void Tfrmsosplit::SpeedButton1Click()
{
    OpenForm(frmsoselection, {FormOwner::None, ShowAs::Show, {}, false});
}

// Adds a part for the chosen line and fills its five key fields and the date. The quantity is left
// for the user to type, and the part is stored only when the row is posted.
void Tfrmsosplit::BitBtn1Click()
{
    if (!Query1->Active())
        return;
    Query2->OpenWith(ftyload_sql::sql("splitLastSeq"));
    // The next number is the last one plus 1: after 41 comes 42, and an empty table or a null
    // gives 1. The query takes no order as parameter, so the numbers run on across all orders.
    const int seq = Query2->IsEmpty() || Query2->Fields(0)->IsNull() ? 1 : Query2->Fields(0)->AsInteger() + 1;
    Query2->Close();
    FormKit::appendRow(*ui->DBGridEh1, *Query1);
    Query1->FieldByName(QStringLiteral("seq"))->setValue(seq);
    // The key fields come from the header texts and not from a neighbouring row, so the first part
    // of a line can be added in the same way as later ones.
    Query1->FieldByName(QStringLiteral("sopno"))->setValue(ui->so001->text());
    Query1->FieldByName(QStringLiteral("ordline"))->setValue(ui->sl001->text().toInt());
    Query1->FieldByName(QStringLiteral("j2_job"))->setValue(ui->wo001->text());
    Query1->FieldByName(QStringLiteral("acol"))->setValue(ui->cl001->text());
    // The header's ex-factory date, "yyyy-MM-dd" read by its characters.
    const QString t = ui->dt001->text();
    // Takes characters 0 to 3, 5 to 6 and 8 to 9, so "2010-03-25" gives 2010, 3 and 25. An empty
    // text gives 0, 0, 0, which is not a valid date, and the field is then set to null.
    const QDate d(t.mid(0, 4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt());
    Query1->FieldByName(QStringLiteral("ddt"))->setValue(d.isValid() ? QVariant(d) : QVariant());
}

// Deletes the current part after the user has agreed.
void Tfrmsosplit::BitBtn2Click()
{
    if (!Query1->Active())
        return;
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
        return;
    // The part is found by seq alone. The statement runs while the row is still current, because
    // seq is read from it, and only then is the row taken out of the grid.
    Query2->ExecuteWith(ftyload_sql::sql("splitDelete"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    Query1->Delete();
}

// Posting leads to the AfterPost handler, which writes the part by its key.
void Tfrmsosplit::BitBtn3Click() { FormKit::postRow(*Query1); }

Tfrmsoselection::Tfrmsoselection(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmsoselection)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Cleared before the signals are connected, so this does not start a search. The list stays
    // empty until the user changes one of the three boxes.
    ui->ComboBox1->setCurrentText(QString());
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    for (auto [f, t] : {std::pair{"CUSTOMER", "Customer"}, {"J_NO", "Project #"}, {"SOPNO", "SO #"}, {"ORDLINE", "SO Line"},
                        {"J2_JOB", "WO #"}, {"ACOL", "Clr Code"}, {"QTY", "QTY"}, {"DDT", "Ex-fty"}})
        g->addColumn(QLatin1String(f), QLatin1String(t), 90);
    // A double click does the same as the Choose button.
    g->OnDblClick = [this](DataGrid&) { guarded(this, [&] { BitBtn1Click(); }); };
    // All three boxes lead to listLines, which reads their current contents together, so it does
    // not matter which one changed. The query runs again on each typed character.
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [&] { listLines(); }); });
    connect(ui->Edit1, &QLineEdit::textChanged, this, [this] { guarded(this, [&] { listLines(); }); });
    connect(ui->Edit2, &QLineEdit::textChanged, this, [this] { guarded(this, [&] { listLines(); }); });
    connectClicks(this, {{ui->BitBtn1, &Tfrmsoselection::BitBtn1Click}});
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmsoselection::~Tfrmsoselection() { delete ui; }

// Builds the condition from the boxes that are filled in. With all of them empty, only the date
// limit applies.
void Tfrmsoselection::listLines()
{
    // Numbering starts at 2 because the first parameter is the date limit. With only project "AB"
    // typed in, the values are the date and then "AB%".
    SqlCriteria c(2);
    if (!ui->ComboBox1->currentText().isEmpty())
        c.add(QStringLiteral("a.customer="), ui->ComboBox1->currentText());
    // The project is matched by its beginning, while customer and order number have to match
    // exactly.
    if (!ui->Edit1->text().isEmpty())
        c.add(QStringLiteral("a.j_no like "), ui->Edit1->text() + QLatin1Char('%'));
    if (!ui->Edit2->text().isEmpty())
        c.add(QStringLiteral("a.sopno="), ui->Edit2->text());
    // Older lines than June 2009 are never offered.
    Query1->OpenWith(ftyload_sql::sql("soLines").arg(c.text()), QVariantList{QDate(2009, 6, 1)} + c.values());
}

// Hands the chosen line over to the split form and closes. A line without a project number cannot
// be chosen.
void Tfrmsoselection::BitBtn1Click()
{
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("j_no"))->AsString().isEmpty())
        return;
    // The split form may have been closed while this one stayed open, in which case nothing is
    // done.
    Tfrmsosplit* s = frmsosplit;
    if (!s)
        return;
    auto v = [this](const char* f) { return Query1->FieldByName(QLatin1String(f))->AsString(); };
    s->ui->Edit1->setText(v("j_no"));
    s->ui->so001->setText(v("sopno"));
    s->ui->sl001->setText(v("ordline"));
    s->ui->wo001->setText(v("j2_job"));
    s->ui->cl001->setText(v("acol"));
    s->ui->qt001->setText(v("qty"));
    const Field* d = Query1->FieldByName(QStringLiteral("ddt"));
    // This format must stay as it is, because Tfrmsosplit::BitBtn1Click reads the date back by
    // character position.
    s->ui->dt001->setText(d->IsNull() ? QString() : d->AsDateTime().date().toString(QStringLiteral("yyyy-MM-dd")));
    // Opening the parts makes the split form's Query1 active, which is what its add and delete
    // buttons wait for.
    s->Query1->OpenWith(ftyload_sql::sql("splitParts"), {v("sopno"), v("j2_job"), v("acol")});
    Close();
}
