/*
 * Takes one dashboard run from its criteria to the printed report. Both print methods write their
 * arguments into the form's controls, check confirmation, have the server generate the Kesto rows
 * under the stamp tm, open the data sets, set the labels and print. The controls are the shared
 * state: selection() reads them back trimmed, and the check and the report both work from it. The
 * data sets must be open before print(), because QnSumReport::prepare() walks them.
 */
#include "analysis/dashboard/Tfrmqnsum.h"
#include "ui_Tfrmqnsum.h"

#include "analysis/dashboard/qnsum_sql.h"
#include "analysis/dashboard/qnsumreport.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmqnsum> frmqnsum;

namespace {
const QString kWorkshopTitle = QStringLiteral("Talvex - Workshop Delivery Dashboard (On-time / Lock Diff)");
const QString kProjectTitle = QStringLiteral("Talvex - Project Delivery Dashboard (On-time / Lock Diff)");
} // namespace

Tfrmqnsum::Tfrmqnsum(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmqnsum"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query5 = FormKit::dataSet(this, "Query5");
    Query6 = FormKit::dataSet(this, "Query6");
    ui = new Ui::Tfrmqnsum;
    ui->setupUi(this);
    // The report keeps the three data set pointers and binds pipelines to them while it is built,
    // so they must exist by now.
    sheet = new QnSumReport(Query1, Query5, Query6, this);
}

Tfrmqnsum::~Tfrmqnsum() { delete ui; }

Report* Tfrmqnsum::ppReport1() const { return sheet->report(); }

DashboardSelection Tfrmqnsum::selection() const
{
    DashboardSelection s;
    s.plant = ui->ComboBox1->currentText().trimmed();
    s.shop = ui->ComboBox2->currentText().trimmed();
    s.cust = ui->ComboBox3->currentText().trimmed();
    s.style = ui->Edit1->text().trimmed();
    s.colour = ui->Edit2->text().trimmed();
    s.d1 = ui->DateEdit1->Date();
    s.d2 = ui->DateEdit2->Date();
    return s;
}

// The one day goes into both date controls, so d1 equals d2 and the dt1>=:x1 and dt1<=:x2 ranges
// cover a single day.
void Tfrmqnsum::setCriteria(const QString& plant, const QString& shop, const QString& cust, const QString& style,
                            const QString& colour, const QDate& day)
{
    ui->ComboBox1->setEditText(plant);
    ui->ComboBox2->setEditText(shop);
    ui->ComboBox3->setEditText(cust);
    ui->Edit1->setText(style);
    ui->Edit2->setText(colour);
    ui->DateEdit1->setDate2(day);
    ui->DateEdit2->setDate2(day);
}

// The dates take :x1 and :x2, so the criteria are numbered from 3 and their values follow the
// dates: with plant and shop set, the list is d1, d2, plant, shop. An empty result counts as
// confirmed, also when the selection has no ledger rows at all.
bool Tfrmqnsum::confirmed()
{
    const DashboardSelection s = selection();
    const SqlCriteria c = s.criteria(3);
    QVariantList values = {s.d1, s.d2};
    values += c.values();
    Query2->Close();
    Query2->OpenWith(qnsum_sql::sql("unconfirmed").arg(c.text()), values);
    const bool none = Query2->IsEmpty();
    Query2->Close();
    return none;
}

void Tfrmqnsum::setLabels(const QString& title, const QString& heading)
{
    Report* r = ppReport1();
    r->Component<ReportLabel>(QStringLiteral("rpttitle"))->Caption = title;
    r->Component<ReportLabel>(QStringLiteral("date001"))->Caption = ui->DateEdit1->text();
    r->Component<ReportLabel>(QStringLiteral("wk01"))->Caption = QString::number(IsoWeekNo(ui->DateEdit1->Date()));
    r->Component<ReportLabel>(QStringLiteral("wks001"))->Caption = heading;
}

void Tfrmqnsum::print(const QDateTime& tm, bool styleBlock)
{
    sheet->prepare(selection(), tm, styleBlock);
    ppReport1()->Print();
}

void Tfrmqnsum::printWorkshopDay(const QDateTime& tm, const QString& plant, const QString& shop, const QDate& day)
{
    setCriteria(plant, shop, QString(), QString(), QString(), day);
    const bool ok = confirmed();
    Query2->ExecuteWith(qnsum_sql::sql("genDay"), {tm, plant, shop, day});
    // Must follow genDay: this select finds the Kesto rows by the stamp that the procedure was
    // given.
    Query5->OpenWith(qnsum_sql::sql("kestoByLine"), {tm});
    Query1->OpenWith(qnsum_sql::sql("shopDay"), {plant, shop, day});
    Query6->Close();
    setLabels(kWorkshopTitle + (ok ? QStringLiteral("   * Confirmed *") : QStringLiteral("   * Confirmation - incomplete *")),
              QStringLiteral("Workshop ") + shop);
    print(tm, false);
}

void Tfrmqnsum::printDashboard(const QDateTime& tm, const QString& plant, const QString& shop, const QString& cust,
                               const QString& style, const QString& colour, const QDate& day)
{
    setCriteria(plant, shop, cust, style, colour, day);
    const DashboardSelection s = selection();
    const bool ok = confirmed();
    Query2->ExecuteWith(qnsum_sql::sql("genRun"), {tm, s.plant, s.shop, s.d1, s.d2, s.cust, s.style, s.colour});
    Query5->OpenWith(qnsum_sql::sql("kestoByProject"), {tm});
    const SqlCriteria c = s.criteria(3);
    QVariantList values = {s.d1, s.d2};
    values += c.values();
    Query6->OpenWith(qnsum_sql::sql("styleRows").arg(c.text()), values);
    // A workshop decides the order even when a customer is set too. With neither, %2 is filled
    // with nothing and the server chooses the row order.
    const QString order = !s.shop.isEmpty()  ? QStringLiteral(" order by tplant,pline,seq")
                          : !s.cust.isEmpty() ? QStringLiteral(" order by tplant,j_no,cstyle,j2_job,acol,rwo,pline,seq")
                                              : QString();
    Query1->OpenWith(qnsum_sql::sql("rows").arg(c.text(), order), values);
    // without a workshop and a customer the run is titled and headed as a workshop's
    const QString title = s.shop.isEmpty() && !s.cust.isEmpty() ? kProjectTitle : kWorkshopTitle;
    // The heading and the style block depend on the customer alone, the title on the workshop as
    // well: with both set, the workshop title stands above a "Customer" heading and the style
    // block prints.
    const bool customer = !s.cust.isEmpty();
    setLabels(title + (ok ? QStringLiteral("   * Confirmed *") : QStringLiteral("   * Confirmation - incomplete *")),
              customer ? QStringLiteral("Customer ") + s.cust : QStringLiteral("Workshop ") + s.shop);
    print(tm, customer);
}
