/*
 * Lists open schedule rows and copies the selected one into mematch, either as a new current row
 * or into the follower columns of a row already there. Enter in the edit box fills the list,
 * BitBtn1 then acts on the grid's current row, and closing the form makes frmmematch read the
 * notice again, so changes show up there only at that point. Which of the two copies is made
 * depends on the text of the hidden Label2, set by the opening form before it shows this one.
 */
#include "ie/mematch/Tfrmscxzd.h"
#include "ui_Tfrmscxzd.h"

#include "ie/mematch/Tfrmmematch.h"
#include "ie/mematch/mematch_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmscxzd> frmscxzd;

Tfrmscxzd::Tfrmscxzd(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmscxzd)
{
    ui->setupUi(this);
    ui->Label2->hide();
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    ClientDataSet2 = FormKit::dataSet(this, "ClientDataSet2");
    ClientDataSet3 = FormKit::dataSet(this, "ClientDataSet3");
    ClientDataSet4 = FormKit::dataSet(this, "ClientDataSet4");
    DataSource1 = FormKit::dataSource(this, "DataSource1", ClientDataSet1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->beginUpdate();
    const struct { const char* f; const char* t; } cols[] = {
        {"Pline", "拉名"}, {"J_no", "工程號"}, {"J2_job", "製單號"}, {"Artno", "款號"}, {"Acol", "色號"},
        {"Scqty", "生產數量"}, {"Cfksrq", "開貨日"}, {"Cfwcrq", "完成日"}};
    for (const auto& c : cols)
        g->addColumn(QLatin1String(c.f), QString::fromUtf8(c.t), 90);
    g->endUpdate();
    ui->Edit1->OnKeyPress = [this](QChar& key) {
        if (key == QLatin1Char('\r'))
            guarded(this, [&] { Edit1KeyPress(); });
    };
    connect(ui->Edit1, &QLineEdit::returnPressed, this, [this] { guarded(this, [&] { Edit1KeyPress(); }); });
    connectClicks(this, {{ui->BitBtn1, &Tfrmscxzd::BitBtn1Click}});
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmscxzd::~Tfrmscxzd()
{
    delete ui;
}

void Tfrmscxzd::FormShow()
{
    // Each showing starts with an empty list, so nothing can be taken over until Enter has run a
    // query.
    ClientDataSet1->Close();
}

void Tfrmscxzd::FormClose(CloseAction& action)
{
    if (frmmematch)
        frmmematch->reopenNotice();
    action = CloseAction::Free;
}

// An empty box lists the rows of all lines; otherwise the text has to equal pline in full, since
// the statement compares with "=" and not by pattern.
void Tfrmscxzd::Edit1KeyPress()
{
    const QString line = ui->Edit1->text();
    if (line.isEmpty())
        OpenNamed(*ClientDataSet1, mematch_sql::sql("allQns"), {});
    else
        OpenNamed(*ClientDataSet1, mematch_sql::sql("lineQns"), {{QStringLiteral("pline"), line}});
}

void Tfrmscxzd::BitBtn1Click()
{
    WaitCursor wait;
    if (!ClientDataSet1->Active() || ClientDataSet1->IsEmpty())
        return;
    ClientDataSet& q = *ClientDataSet1;
    auto v = [&q](const char* f) { return q.FieldByName(QLatin1String(f))->Value(); };
    auto d = [&q](const char* f) {
        const QDate x = q.FieldByName(QLatin1String(f))->AsDate();
        return x.isValid() ? QVariant(x) : QVariant(QMetaType(QMetaType::QDate));
    };
    const QString line = q.FieldByName(QStringLiteral("pline"))->AsString();
    if (ui->Label2->text() == QLatin1String("xk")) {
        // A current row needs a start date. findCurrent compares ksrq with "=", which matches
        // nothing for a null, so without this test the same row could be added repeatedly.
        if (!q.FieldByName(QStringLiteral("cfksrq"))->AsDate().isValid())
            return;
        OpenNamed(*ClientDataSet2, mematch_sql::sql("findCurrent"),
                  {{QStringLiteral("pline"), line}, {QStringLiteral("j_no"), v("j_no")}, {QStringLiteral("j2_job"), v("j2_job")},
                   {QStringLiteral("artno"), v("artno")}, {QStringLiteral("ksrq"), d("cfksrq")}});
        // A row with the same line, j_no, j2_job, artno and start date is already in the notice
        // and is silently not added again. Quantity and due date do not count in this comparison.
        const bool found = !ClientDataSet2->IsEmpty();
        ClientDataSet2->Close();
        if (!found)
            OpenNamed(*ClientDataSet4, mematch_sql::sql("addCurrent"),
                      {{QStringLiteral("pline"), line}, {QStringLiteral("j_no"), v("j_no")},
                       {QStringLiteral("j2_job"), v("j2_job")}, {QStringLiteral("artno"), v("artno")},
                       {QStringLiteral("qty"), q.FieldByName(QStringLiteral("scqty"))->AsInteger()},
                       {QStringLiteral("ksrq"), d("cfksrq")}, {QStringLiteral("wcrq"), d("cfwcrq")}},
                      true);
        return;
    }
    if (ui->Label2->text() != QLatin1String("jh"))
        return;
    // The target is the line's first row without a follower, ordered by j_no and j2_job. If every
    // row has one, the first row returned for the line is used and its follower is replaced. For
    // example, with A filled and B open, B receives the follower. A line with no rows in the
    // notice is left alone, so a current row has to be there first.
    OpenNamed(*ClientDataSet2, mematch_sql::sql("openFollower"), {{QStringLiteral("pline"), line}});
    if (ClientDataSet2->IsEmpty())
        OpenNamed(*ClientDataSet2, mematch_sql::sql("lineRows"), {{QStringLiteral("pline"), line}});
    if (ClientDataSet2->IsEmpty())
        return;
    // The key values are copied out before the dataset is closed; together with the line they pick
    // the row to update.
    const QVariant jno = ClientDataSet2->FieldByName(QStringLiteral("j_no"))->Value();
    const QVariant job = ClientDataSet2->FieldByName(QStringLiteral("j2_job"))->Value();
    ClientDataSet2->Close();
    OpenNamed(*ClientDataSet3, mematch_sql::sql("setFollower"),
              {{QStringLiteral("j_no1"), v("j_no")}, {QStringLiteral("j2_job1"), v("j2_job")},
               {QStringLiteral("artno1"), v("artno")}, {QStringLiteral("qty1"), q.FieldByName(QStringLiteral("scqty"))->AsInteger()},
               {QStringLiteral("ksrq1"), d("cfksrq")}, {QStringLiteral("wcrq1"), d("cfwcrq")},
               {QStringLiteral("pline"), line}, {QStringLiteral("j_no"), jno}, {QStringLiteral("j2_job"), job}},
              true);
}
