/*
 * Shows the weekly delivery and T3 figures of one style for one month in a read-only grid, four
 * columns to a week for up to five weeks. applySetUp loads the rows into Query1, and FormShow
 * takes the year and month from them to title the weeks, so the set-up has to come before the
 * show. Query2 is reopened for one side read after another. Customer and plant come from the
 * current row of the style projection form, which must be visible when this form is shown or its
 * customer button is clicked.
 */
#include "capacity/style/Tfrmnewcap_style_wk.h"
#include "app/capacity/capacityopen_sql.h"
#include "ui_Tfrmnewcap_style_wk.h"

#include "capacity/style/Tfrmnewcap_style.h"
#include "capacity/style/Tfrmnewcap_wcust.h"
#include "capacity/style/style_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QLocale>

FormVar<Tfrmnewcap_style_wk> frmnewcap_style_wk;

namespace {
// The order matches the four fields built per week in the constructor, so one index picks both
// field and caption; even indexes are dates.
const char* const kParts[] = {"Delivery Date", "Delivery Qty", "T3 Date", "T3 Qty"};

// The style form's current row, or the refusal when it is closed.
ClientDataSet& styleRows()
{
    if (!frmnewcap_style || !frmnewcap_style->isVisible())
        throw DataError(QStringLiteral("The style projection form is closed."));
    return *frmnewcap_style->Query1;
}
QString styleValue(const char* field)
{
    // A closed or hidden style form raises DataError here, while an open one without rows gives an
    // empty string.
    ClientDataSet& q = styleRows();
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QString::fromLatin1(field))->AsString() : QString();
}
} // namespace

Tfrmnewcap_style_wk::Tfrmnewcap_style_wk(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmnewcap_style_wk)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    FormKit::wire(this, {{"BitBtn2", &Tfrmnewcap_style_wk::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");

    // Both texts follow the style form's current row, not the rows loaded here. Without that form
    // they stay unbound.
    if (frmnewcap_style) {
        ui->DBText1->setDataSource(frmnewcap_style->DataSource1);
        ui->DBText2->setDataSource(frmnewcap_style->DataSource1);
    }
    ui->DBText1->setDataField(QStringLiteral("CUST"));
    ui->DBText2->setDataField(QStringLiteral("CSTYLE"));
    ui->DBText3->setDataSource(DataSource1);
    ui->DBText3->setDataField(QStringLiteral("YR"));
    ui->DBText4->setDataSource(DataSource1);
    ui->DBText4->setDataField(QStringLiteral("M1"));

    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->addColumn(QStringLiteral("SDESC1"), QStringLiteral("Progress Status"), 130);
    for (int w = 1; w <= 5; ++w) {
        // Week 5 starts with bare field names as titles; FormShow either retitles those columns or
        // hides them.
        const QString head = w < 5 ? QStringLiteral("Week%1|").arg(w) : QString();
        const QString n = QString::number(w);
        const QString fields[] = {QStringLiteral("W%1DT").arg(n), QStringLiteral("W%1DQ").arg(n),
                                  QStringLiteral("W%1T3").arg(n), QStringLiteral("W%1TQ").arg(n)};
        for (int i = 0; i < 4; ++i) {
            GridColumn& c = g->addColumn(fields[i], w < 5 ? head + QString::fromLatin1(kParts[i]) : fields[i], 70);
            if (i % 2 == 0)
                c.setDisplayFormat(QStringLiteral("yy/MM/dd"));
        }
    }
    g->setFrozenCols(1);
    g->endUpdate();
}

Tfrmnewcap_style_wk::~Tfrmnewcap_style_wk() { delete ui; }

void Tfrmnewcap_style_wk::FormShow()
{
    DataGrid* g = ui->DBGridEh1;
    // No rows: the week titles stay empty (no year and month to name them by).
    const bool rows = Query1->Active() && !Query1->IsEmpty();
    // Year first, then month: both week queries below take this same list.
    const QVariantList ym = rows ? QVariantList{Query1->FieldByName(QStringLiteral("yr"))->AsInteger(),
                                                Query1->FieldByName(QStringLiteral("m1"))->AsInteger()}
                                 : QVariantList{};
    int weeks = 0;
    g->beginUpdate();
    if (rows) {
        Query2->OpenWith(style_sql::sql("weekTitles"), ym);
        // Any short date format without a dot gets a slash, even one that uses dashes.
        const QString sep = QLocale().dateFormat(QLocale::ShortFormat).contains(QLatin1Char('.')) ? QStringLiteral(".")
                                                                                                    : QStringLiteral("/");
        for (Query2->First(); !Query2->Eof(); Query2->Next()) {
            // Every week is counted, but only five have columns, so a sixth must not reach the
            // title code.
            ++weeks;
            if (weeks <= 5) {
                const QString fmt = QStringLiteral("MM") + sep + QStringLiteral("dd");
                const QString head = QStringLiteral("Week ") + Query2->FieldByName(QStringLiteral("wkno"))->AsString()
                    + QLatin1Char(' ') + Query2->FieldByName(QStringLiteral("flag"))->AsString() + QStringLiteral(" (")
                    + Query2->FieldByName(QStringLiteral("x1"))->AsDate().toString(fmt) + QLatin1Char('-')
                    + Query2->FieldByName(QStringLiteral("x2"))->AsDate().toString(fmt) + QStringLiteral(")|");
                // Column 0 is the status, so week 2 starts at 1 + 4 * 1 = 5 and fills columns 5 to
                // 8.
                for (int i = 0; i < 4; ++i)
                    g->column(1 + 4 * (weeks - 1) + i).setTitle(head + QString::fromLatin1(kParts[i]));
            }
            // Events run here while Query2 is mid-loop and the grid is still in its update, so no
            // handler reached from here may reopen Query2.
            QApplication::processEvents();
        }
    } else {
        for (int c = 1; c <= 20; ++c)
            g->column(c).setTitle(QString::fromLatin1(kParts[(c - 1) % 4]));
    }
    // Columns 17 to 20 are the fifth week. They are hidden for a four-week month and when there
    // are no rows, as weeks is then 0.
    for (int i = 0; i < 4; ++i)
        g->column(17 + i).setVisible(weeks >= 5);
    g->endUpdate();

    if (rows) {
        Query2->OpenWith(style_sql::sql("weekRange"), ym);
        ui->Label15->setText(QStringLiteral("(wk") + Query2->FieldByName(QStringLiteral("x1"))->AsString()
                             + QLatin1Char('-') + Query2->FieldByName(QStringLiteral("x2"))->AsString()
                             + QLatin1Char(')'));
    } else {
        ui->Label15->clear();
    }
    // This depends on the style form's row rather than Query1, so it runs even when the grid is
    // empty.
    Query2->OpenWith(style_sql::sql("cycleTime"), {styleValue("tplant"), styleValue("cust")});
    const bool none = Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("dtct"))->AsString().isEmpty();
    ui->Label17->setText(none ? QStringLiteral("0") : Query2->FieldByName(QStringLiteral("dtct"))->AsString());
}

void Tfrmnewcap_style_wk::BitBtn2Click()
{
    // Reading the customer first means a closed style form stops the click before the other form
    // opens.
    const QString cust = styleValue("cust");
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Maximized;
    OpenForm(frmnewcap_wcust, o, [&](Tfrmnewcap_wcust& f) { f.filterProjectGroup(cust); });
}

void Tfrmnewcap_style_wk::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_style_wk::applySetUp(const StyleWeekSetUp& s)
{
    Query1->OpenWith(capacityopen_sql::sql("styleWeekRows"), {s.seq, s.month});
}
