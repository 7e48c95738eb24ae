/*
 * Lists the IE group classes of one style by colour or by size, on two pages that share a single
 * dataset. When the page changes, PageControl1Change reopens ClientDataSet1 with the query of that
 * page and the style from boardStyle, so both grids hold the same rows at a time.
 */
#include "ie/ieclass/Tfrmieclass.h"
#include "ui_Tfrmieclass.h"

#include "ie/ieclass/ieclass_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QTabWidget>
#include <QVBoxLayout>

FormVar<Tfrmieclass> frmieclass;

Tfrmieclass::Tfrmieclass(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmieclass)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    DataSource2 = FormKit::dataSource(this, "DataSource2", ClientDataSet1);
    auto page = [this](const char* name, const char* caption, const char* grid, const char* title) {
        auto* w = new QWidget(ui->PageControl1);
        w->setObjectName(QLatin1String(name));
        auto* l = new QVBoxLayout(w);
        auto* g = new DataGrid(w);
        g->setObjectName(QLatin1String(grid));
        l->addWidget(g);
        ui->PageControl1->addTab(w, QLatin1String(caption));
        g->setDataSource(DataSource2);
        g->setReadOnly(true);
        g->addColumn(QStringLiteral("CLS"), QStringLiteral("IE Group Class"), 110);
        g->addColumn(QStringLiteral("PSIZ"), QLatin1String(title), 110);
        return g;
    };
    DBGridEh2 = page("TabSheet1", "Group and Class by Color", "DBGridEh2", "Color");
    DBGridEh1 = page("TabSheet2", "Group and Class by Size", "DBGridEh1", "Size");
    // Connected after the pages are added, because the first addTab already emits currentChanged
    // and would start a query in the constructor.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { guarded(this, [&] { PageControl1Change(); }); });
    connectClicks(this, {{ui->BitBtn1, &Tfrmieclass::BitBtn1Click}});
}

Tfrmieclass::~Tfrmieclass() { delete ui; }

QString Tfrmieclass::boardStyle() const
{
    // The board's current QN decides when there is a board; otherwise the form's own QN does.
    if (BoardContext* b = board())
        return b->qnRow(b->currentQn()).value(QStringLiteral("cstyle")).toString();
    return qnValue(QStringLiteral("cstyle")).toString();
}

// Opened by the board: the colour page of the board's current style.
void Tfrmieclass::qnBound()
{
    // Blocked, as a page change would run the query and the call below would run it again. That
    // call is needed, since setting the index already shown emits no signal.
    const QSignalBlocker block(ui->PageControl1);
    ui->PageControl1->setCurrentIndex(0);
    PageControl1Change();
}

void Tfrmieclass::PageControl1Change()
{
    ClientDataSet1->Close();
    ClientDataSet1->params().Clear();
    ClientDataSet1->OpenWith(ui->PageControl1->currentIndex() == 0 ? ieclass_sql::sql("byColour") : ieclass_sql::sql("bySize"),
                             {boardStyle()});
}

void Tfrmieclass::BitBtn1Click()
{
    Close();
}
