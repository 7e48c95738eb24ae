/*
 * Builds one weekly booking grid for two forms that differ in the confirmed_ flag alone. The
 * constructor takes the window title and the column headings from the flag, hands the controls to
 * OaWeekView through bindTop and sets up the grid's columns and footers. The three overrides then
 * give the base class the text for one customer's rows, the text for the totals of all customers
 * and the write description. All three follow the same flag, so reading and saving stay on the
 * same table.
 */
#include "capacity/oa/Tfrmnewcap_booking.h"
#include "ui_Tfrmnewcap_booking.h"

#include "capacity/capacitygrid.h"
#include "capacity/oa/Tfrmoaprojection.h"
#include "capacity/oa/oa_sql.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QPushButton>

FormVar<Tfrmnewcap_ibooking> frmnewcap_ibooking;
FormVar<Tfrmnewcap_cbooking> frmnewcap_cbooking;

Tfrmnewcap_booking::Tfrmnewcap_booking(bool confirmed, QWidget* parent)
    : OaWeekView(parent), ui(new Ui::Tfrmnewcap_booking), confirmed_(confirmed)
{
    ui->setupUi(this);
    // Set after setupUi, which would otherwise leave both forms with the name of their common
    // layout. The names are the ones registerOaForms registers.
    setObjectName(confirmed ? QStringLiteral("Tfrmnewcap_cbooking") : QStringLiteral("Tfrmnewcap_ibooking"));
    const QString band = confirmed ? QStringLiteral("Confirmed Booking by Customer") : QStringLiteral("Internal Booking");
    setWindowTitle(band);
    bindTop(ui->ComboBox1, ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->SpinEdit4, ui->SpinEdit5, ui->xh1, ui->xh2,
            ui->TreeView1, ui->DBGridEh1);
    // The band leads each booking heading, so BQTY of the internal form is headed "Internal
    // Booking|B|Qty(pcs)".
    const QString b = band + QLatin1Char('|');
    const CapacityGrid::Column columns[] = {
        {"TPLANT", QStringLiteral("Factory"), true, ""},
        {"CUST", QStringLiteral("Customer"), true, ""},
        {"YR", QStringLiteral("Year"), true, ""},
        {"WK", QStringLiteral("Week"), true, ""},
        {"BQTY", b + QStringLiteral("B|Qty(pcs)"), false, ""},
        {"buprc", b + QStringLiteral("B|Unit Price"), false, "0.0000"},
        {"KQTY", b + QStringLiteral("K|Qty(pcs)"), false, ""},
        {"kuprc", b + QStringLiteral("K|Unit Price"), false, "0.0000"},
        {"UQTY", b + QStringLiteral("U|Qty(pcs)"), false, ""},
        {"uuprc", b + QStringLiteral("U|Unit Price"), false, "0.0000"},
        {"TQTY", b + QStringLiteral("Total Qty"), true, ""},
        {"tprc", b + QStringLiteral("Total Value"), true, "0.00"},
        {"MR1", QStringLiteral("Ratio|Month 1"), false, "0.00"},
        {"MR2", QStringLiteral("Ratio|Month 2"), false, "0.00"},
    };
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    CapacityGrid::addColumns(g, columns);
    g->column(QStringLiteral("WK")).setFooterType(FooterType::StaticText);
    g->column(QStringLiteral("WK")).setFooterValue(QStringLiteral("Total: - "));
    for (const char* f : {"BQTY", "KQTY", "UQTY", "TQTY", "tprc"})
        g->column(QLatin1String(f)).setFooterType(FooterType::Sum);
    g->column(QStringLiteral("tprc")).setFooterFormat(QStringLiteral("0.00"));
    g->endUpdate();
    connectClicks(this, {{ui->BitBtn1, &Tfrmnewcap_booking::BitBtn1Click}});
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmnewcap_booking::~Tfrmnewcap_booking() { delete ui; }

const SqlText& Tfrmnewcap_booking::customerRows() const
{
    // oa_sql::sql is consteval, so the flag picks between two finished lookups; a name chosen at
    // run time would not compile.
    return confirmed_ ? oa_sql::sql("book1Rows") : oa_sql::sql("book2Rows");
}

const SqlText& Tfrmnewcap_booking::allRows() const
{
    return confirmed_ ? oa_sql::sql("book1All") : oa_sql::sql("book2All");
}

const WriteDescription& Tfrmnewcap_booking::rowWrite() const
{
    return confirmed_ ? oa::confirmedBookingWrite() : oa::internalBookingWrite();
}
