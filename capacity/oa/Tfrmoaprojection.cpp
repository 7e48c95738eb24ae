/*
 * Sets up the projection form with its grid, data sets and two reports, and defines how the
 * projection and both bookings are written. Choosing a customer in the tree runs the generation
 * procedure and then shows the rows; rowWrite names projectionWrite for saving them, and
 * BitBtn2Click runs the confirmation procedure. Generation and confirmation go through ROQuery1,
 * while the print runs use Query3 to Query5. Each write description is built on its first use and
 * shared by reference afterwards.
 */
#include "capacity/oa/Tfrmoaprojection.h"
#include "ui_Tfrmoaprojection.h"

#include "capacity/capacitygrid.h"
#include "capacity/oa/oa_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/data/writedescription.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDateTime>
#include <QPushButton>

FormVar<Tfrmoaprojection> frmoaprojection;

namespace {
const QColor kReadOnlyShade(236, 239, 203);

const CapacityGrid::Column kColumns[] = {
    {"TPLANT", "Factory", true, ""},
    {"CUST", "Customer", true, ""},
    {"YR", "Year", true, ""},
    {"WK", "Week", true, ""},
    {"BQTY", "Projection|B|Qty(pcs)", false, ""},
    {"BLINE", "Projection|B|# of line", false, ""},
    {"BSMV", "Projection|B|SMV/pc", false, "0.0000"},
    {"STYLES", "Projection|B|# of style", false, ""},
    {"WOS", "Projection|B|# of WO", false, ""},
    {"BUPRC", "Projection|B|Unit Price", false, "0.0000"},
    {"KQTY", "Projection|K|Qty(pcs)", false, ""},
    {"KLINE", "Projection|K|# of line", false, ""},
    {"KSMV", "Projection|K|SMV/pc", false, "0.0000"},
    {"STYLES1", "Projection|K|# of style", false, ""},
    {"WOS1", "Projection|K|# of WO", false, ""},
    {"KUPRC", "Projection|K|Unit Price", false, "0.0000"},
    {"UQTY", "Projection|U|Qty(pcs)", false, ""},
    {"ULINE", "Projection|U|# of line", false, ""},
    {"USMV", "Projection|U|SMV/pc", false, "0.0000"},
    {"STYLES2", "Projection|U|# of style", false, ""},
    {"WOS2", "Projection|U|# of WO", false, ""},
    {"UUPRC", "Projection|U|Unit Price", false, "0.0000"},
    {"TQTY", "Projection|Total Qty", true, ""},
    {"TPRC", "Projection|Total  Value", true, "0.00"},
    {"MR1", "Ratio|Month 1", false, "0.00"},
    {"MR2", "Ratio|Month 2", false, "0.00"},
};
}

Tfrmoaprojection::Tfrmoaprojection(QWidget* parent) : OaWeekView(parent), ui(new Ui::Tfrmoaprojection)
{
    ui->setupUi(this);
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    ROQuery1 = FormKit::dataSet(this, "ROQuery1");
    bindTop(ui->ComboBox1, ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->SpinEdit4, ui->SpinEdit5, ui->xh1, ui->xh2,
            ui->TreeView1, ui->DBGridEh1);
    // Periods print in their order.
    Query4->setIndexFieldNames(QStringLiteral("wk"));
    // A month run for all customers has the single customer ALL, so cust;wk then comes down to the
    // order of the months.
    Query5->setIndexFieldNames(QStringLiteral("cust;wk"));

    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    CapacityGrid::addColumns(g, kColumns, kReadOnlyShade);
    // The style and work order counts stay in the grid as hidden columns; projectionWrite and the
    // save text still carry them.
    for (const char* f : {"STYLES", "WOS", "STYLES1", "WOS1", "STYLES2", "WOS2"})
        g->column(QLatin1String(f)).setVisible(false);
    g->column(QStringLiteral("WK")).setFooterType(FooterType::StaticText);
    g->column(QStringLiteral("WK")).setFooterValue(QStringLiteral("Total: - "));
    for (const char* f : {"BQTY", "KQTY", "UQTY", "TQTY", "TPRC"})
        g->column(QLatin1String(f)).setFooterType(FooterType::Sum);
    g->column(QStringLiteral("TPRC")).setFooterFormat(QStringLiteral("0.00"));
    g->endUpdate();

    connectClicks(this, {{ui->BitBtn1, &Tfrmoaprojection::BitBtn1Click},
                         {ui->BitBtn2, &Tfrmoaprojection::BitBtn2Click},
                         {ui->BitBtn3, &Tfrmoaprojection::BitBtn3Click},
                         {ui->BitBtn4, &Tfrmoaprojection::BitBtn4Click}});
    connect(ui->BitBtn5, &QPushButton::clicked, this, [this] { Close(); });
    // The reports come last because buildReport2 ties its pipelines to Query4, which must exist by
    // then, and buildReport1 ties its own to Query1.
    buildReport1();
    buildReport2();
}

Tfrmoaprojection::~Tfrmoaprojection() { delete ui; }

const SqlText& Tfrmoaprojection::customerRows() const { return oa_sql::sql("rows"); }
const SqlText& Tfrmoaprojection::allRows() const { return oa_sql::sql("allRows"); }
const WriteDescription& Tfrmoaprojection::rowWrite() const { return oa::projectionWrite(); }

// A customer's defaults are made on the server before they are shown.
void Tfrmoaprojection::TreeView1Change()
{
    // Level 1 is a customer node, and its text is the customer passed to sp_gen_oacap with the
    // factory and year. On other levels nothing is generated and the rows are only shown. The call
    // must come before show_data, or the grid would miss what the procedure has just made.
    if (nodeLevel() == 1)
        ROQuery1->ExecuteWith(oa_sql::sql("generate"), {factory(), nodeText(), year()});
    show_data();
}

void Tfrmoaprojection::BitBtn2Click()
{
    // The procedure gets nothing but the current time: neither the factory nor the customer chosen
    // in the tree narrows the confirmation.
    ROQuery1->ExecuteWith(oa_sql::sql("confirm"), {QDateTime::currentDateTime()});
    ShowMessage(QStringLiteral("OK!"));
}

namespace oa {
const WriteDescription& projectionWrite()
{
    // The value columns are listed in the order of their numbers in the save text, bqty as :x1 up
    // to tprc as :x23. The key seq stands between them there as :x5, after tqty and before mr1.
    // Keep the two in step when a column is added.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_oa"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        for (const char* c : {"bqty", "kqty", "uqty", "tqty"})
            w.integer(QLatin1String(c));
        for (const char* c : {"mr1", "mr2"})
            w.number(QLatin1String(c));
        for (const char* c : {"bline", "kline", "uline"})
            w.integer(QLatin1String(c));
        for (const char* c : {"bsmv", "ksmv", "usmv"})
            w.number(QLatin1String(c));
        for (const char* c : {"styles", "wos", "styles1", "wos1", "styles2", "wos2"})
            w.integer(QLatin1String(c));
        for (const char* c : {"buprc", "kuprc", "uuprc", "tprc"})
            w.number(QLatin1String(c));
        return w.shaped(QString(), QString(), oa_sql::sql("save"));
    }();
    return d;
}

namespace {
// Serves both booking tables, which have the same columns and differ in table name and update
// text. A row is found by tplant and seq together, :x11 and :x12 in the save texts; the ten values
// before them are listed here in the order :x1 to :x10.
WriteDescription bookingWrite(const char* table, const SqlText& update)
{
    WriteDescription w{QString::fromLatin1(table)};
    w.key(QStringLiteral("tplant"), WriteType::Text).key(QStringLiteral("seq"), WriteType::Integer);
    for (const char* c : {"bqty", "kqty", "uqty"})
        w.integer(QLatin1String(c));
    for (const char* c : {"buprc", "kuprc", "uuprc"})
        w.number(QLatin1String(c));
    w.integer(QStringLiteral("tqty"));
    for (const char* c : {"tprc", "mr1", "mr2"})
        w.number(QLatin1String(c));
    return w.shaped(QString(), QString(), update);
}
}

const WriteDescription& confirmedBookingWrite()
{
    // The static keeps one description per table, so the returned reference stays valid after the
    // call.
    static const WriteDescription d = bookingWrite("tbl_cap_oa_book1", oa_sql::sql("book1Save"));
    return d;
}

const WriteDescription& internalBookingWrite()
{
    static const WriteDescription d = bookingWrite("tbl_cap_oa_book2", oa_sql::sql("book2Save"));
    return d;
}
} // namespace oa
