/*
 * Works out how many machine hours each sewing-machine type has to supply for the open quantities
 * of a date window, and shows them in a grid and a pie chart. BitBtn1Click reads the operation
 * sums per type and style, then the open quantities per five-character style key, hands both to
 * requiredHours and writes the hours into Query3. Query3 feeds both the grid and the chart, so
 * BitBtn2Click has nothing to draw until BitBtn1Click has filled it.
 */
#include "ie/capacity/Tfrmmachcapacity.h"
#include "ui_Tfrmmachcapacity.h"

#include "ie/capacity/capacity_sql.h"
#include "ie/common/iesource.h"
#include "platform/chart/dbchart.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QChart>
#include <QPieSeries>
#include <QVBoxLayout>

FormVar<Tfrmmachcapacity> frmmachcapacity;

namespace {
const QString kManual = QStringLiteral("人手");
}

TFrmmachCapacity_chart::TFrmmachCapacity_chart(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("FrmmachCapacity_chart"));
    setWindowTitle(QStringLiteral("產能分布圖"));
    resize(700, 500);
    auto* l = new QVBoxLayout(this);
    DBChart1 = new DBChart(this, QStringLiteral("DBChart1"));
    l->addWidget(DBChart1);
}

// Walks the caller's own dataset and puts its cursor back on the first row, so the selected row of
// a grid bound to it moves too. The chart is cleared first so that a second call replaces the old
// pie.
void TFrmmachCapacity_chart::showRows(ClientDataSet& rows)
{
    DBChart1->Clear();
    QStringList labels;
    std::vector<double> values;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        labels << rows.FieldByName(QStringLiteral("cz"))->AsString();
        values.push_back(rows.FieldByName(QStringLiteral("scsj"))->AsFloat());
    }
    rows.First();
    DBChart1->AddPie(QStringLiteral("衣車要求產能分布圖"), labels, values, true);
    DBChart1->SetTitle(QStringLiteral("衣車要求產能分布圖"));
    DBChart1->setRubberBand(QChartView::NoRubberBand);
}

Tfrmmachcapacity::Tfrmmachcapacity(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmmachcapacity)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    ClientDataSet2 = FormKit::dataSet(this, "ClientDataSet2");
    ClientDataSet3 = FormKit::dataSet(this, "ClientDataSet3");
    Query3 = FormKit::dataSet(this, "Query3");
    // The two datasets that read ie_zygx1 get the IE source; the other two use the database their
    // own SQL text belongs to.
    ie::UseIeSource(*ClientDataSet1);
    ie::UseIeSource(*ClientDataSet3);
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query3);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->addColumn(QStringLiteral("cz"), QStringLiteral("車種"), 120);
    g->addColumn(QStringLiteral("scsj"), QStringLiteral("要求產能(小時)"), 120).setDisplayFormat(QStringLiteral("#0.00"));
    ui->ComboBox1->OnDropDown = [this] { guarded(this, [&] { ComboBox1DropDown(); }); };
    connectClicks(this, {{ui->BitBtn1, &Tfrmmachcapacity::BitBtn1Click}, {ui->BitBtn2, &Tfrmmachcapacity::BitBtn2Click}});
}

Tfrmmachcapacity::~Tfrmmachcapacity() { delete ui; }

void Tfrmmachcapacity::FormShow()
{
    ui->DateEdit1->setDate(QDate::currentDate());
    ui->DateEdit2->setDate(QDate::currentDate());
}

void Tfrmmachcapacity::ComboBox1DropDown()
{
    // The list is read once per form; later drop-downs reuse it.
    if (ui->ComboBox1->count() > 0)
        return;
    WaitCursor wait;
    // Adding the first item to an empty combo box makes it current and overwrites the typed text,
    // so the text is put back at the end.
    const QString keep = ui->ComboBox1->currentText();
    ClientDataSet3->OpenWith(capacity_sql::sql("types"), {kManual});
    for (ClientDataSet3->First(); !ClientDataSet3->Eof(); ClientDataSet3->Next())
        ui->ComboBox1->addItem(ClientDataSet3->Fields(0)->AsString());
    ClientDataSet3->Close();
    ui->ComboBox1->setEditText(keep);
}

// For example, with 600 sj over 300 scjs for style AB12345, 30 over 60 for AB12399 and an open
// quantity of 50 under AB123, the type needs 2 × 50 + 0.5 × 50 = 125. A type without styles stays
// in the result with 0.
QMap<QString, double> Tfrmmachcapacity::requiredHours(
    const QList<std::tuple<QString, QString, double, double>>& styleSums, const QHash<QString, qint64>& openQty,
    const QStringList& types)
{
    // Σ sj and Σ scjs per type and style: one ratio per style. Styles that
    // share their first five characters each count the same QNs.
    QMap<QString, QMap<QString, std::pair<double, double>>> byStyle;
    for (const auto& [type, kh, sj, scjs] : styleSums) {
        auto& s = byStyle[type][kh];
        s.first += sj;
        s.second += scjs;
    }
    QMap<QString, double> out;
    for (const QString& t : types) {
        double total = 0;
        const auto styles = byStyle.value(t);
        for (auto it = styles.cbegin(); it != styles.cend(); ++it) {
            if (it.value().second == 0)
                continue;   // no scjs: the style adds nothing
            total += it.value().first / it.value().second * double(openQty.value(it.key().left(5), 0));
        }
        out[t] = total;
    }
    return out;
}

void Tfrmmachcapacity::BitBtn1Click()
{
    WaitCursor wait;
    // Closed first, so that a failing query leaves an empty grid instead of the hours of an
    // earlier window.
    Query3->Close();
    const QString typed = ui->ComboBox1->currentText().trimmed();
    QStringList types;
    // An empty box means every type except the manual one; a text in the box is queried as it is,
    // even if it names the manual type.
    if (typed.isEmpty()) {
        ClientDataSet3->OpenWith(capacity_sql::sql("types"), {kManual});
        for (ClientDataSet3->First(); !ClientDataSet3->Eof(); ClientDataSet3->Next())
            types << ClientDataSet3->Fields(0)->AsString();
        ClientDataSet3->Close();
        ClientDataSet1->OpenWith(capacity_sql::sql("styleSums"), {kManual});
    } else {
        types << ui->ComboBox1->currentText();
        ClientDataSet1->OpenWith(capacity_sql::sql("styleSumsOfType"), {types.first()});
    }
    QList<std::tuple<QString, QString, double, double>> sums;
    for (ClientDataSet1->First(); !ClientDataSet1->Eof(); ClientDataSet1->Next())
        sums.append({ClientDataSet1->Fields(0)->AsString(), ClientDataSet1->Fields(1)->AsString(),
                     ClientDataSet1->Fields(2)->AsFloat(), ClientDataSet1->Fields(3)->AsFloat()});
    ClientDataSet1->Close();
    // Open quantities by style key, in the window (an empty date sets no bound).
    SqlCriteria c;
    const QDate from = ui->DateEdit1->Date(), to = ui->DateEdit2->Date();
    // 30 December 1899 counts as an empty date too, like an invalid one.
    if (from.isValid() && from > QDate(1899, 12, 30))
        c.add(QStringLiteral("cfksrq>="), from);
    if (to.isValid() && to > QDate(1899, 12, 30))
        c.add(QStringLiteral("cfwcrq<="), to);
    ClientDataSet2->OpenWith(capacity_sql::sql("openQty").arg(c.text()), c.values());
    QHash<QString, qint64> qty;
    for (ClientDataSet2->First(); !ClientDataSet2->Eof(); ClientDataSet2->Next())
        qty[ClientDataSet2->Fields(0)->AsString()] += ClientDataSet2->Fields(1)->AsLargeInt();
    ClientDataSet2->Close();
    const QMap<QString, double> hours = requiredHours(sums, qty, types);
    // The query returns no row and just supplies the two columns; the rows are appended in memory.
    Query3->OpenWith(capacity_sql::sql("result"));
    for (const QString& t : types) {
        Query3->Append();
        Query3->FieldByName(QStringLiteral("cz"))->setAsString(t);
        // Rounded to two decimals, as the grid shows them: 33.3333 becomes 3333 / 100 = 33.33.
        Query3->FieldByName(QStringLiteral("scsj"))->setAsFloat(std::round(hours.value(t) * 100) / 100);
        Query3->Post();
        QApplication::processEvents();
    }
    Query3->First();
    // A chart opened earlier follows the new figures, even while hidden.
    if (chart)
        chart->showRows(*Query3);
}

void Tfrmmachcapacity::BitBtn2Click()
{
    if (!Query3->Active() || Query3->IsEmpty())
        return;
    // Closing the chart just hides it, so the same window is reused on the next click.
    if (!chart) {
        chart = new TFrmmachCapacity_chart(nullptr);
        FormHost::ownBy(chart, this);
    }
    chart->showRows(*Query3);
    chart->show();
    chart->raise();
}
