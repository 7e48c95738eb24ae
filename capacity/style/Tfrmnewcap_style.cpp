#include "capacity/style/Tfrmnewcap_style.h"
#include "ui_Tfrmnewcap_style.h"

#include "app/capacity/capacityopen.h"
#include "app/main/Tfrmmain.h"
#include "app/session/session.h"
#include "capacity/lock/saleslock.h"
#include "capacity/style/scopetree.h"
#include "capacity/style/style_sql.h"
#include "capacity/style/styleviews.h"
#include "capacity/style/stylewrites.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTreeWidget>

FormVar<Tfrmnewcap_style> frmnewcap_style;

namespace {
const QColor kPaleYellow(251, 252, 205);
const QColor kLevelOffSp(254, 230, 209);
const QString kStyleTable = QStringLiteral("tbl_cap_oa_style_new");
const QString kSumTable = QStringLiteral("tbl_cap_oa_style_new_sum");
} // namespace

Tfrmnewcap_style::Tfrmnewcap_style(QWidget* parent)
    : TForm(parent), ui(new Ui::Tfrmnewcap_style)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    if (frmmain && frmmain->ROConnection)
        ClientDataSet1->setRemoteServer(frmmain->ROConnection);
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);

    ui->ComboBox1->addItems({QStringLiteral("CHINA"), QStringLiteral("BD")});
    ui->ComboBox1->setText(QStringLiteral("CHINA"));
    ui->SpinEdit1->setMinValue(2011);
    ui->SpinEdit1->setMaxValue(QDate::currentDate().year() + 1);
    ui->SpinEdit1->setValue2(2011);
    ui->ComboBox2->addItems({QStringLiteral("ALL"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("D")});
    ui->ComboBox2->setText(QStringLiteral("ALL"));
    ui->ComboBox3->addItems({QStringLiteral("ALL"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("E")});
    for (SpinEdit* s : {ui->SpinEdit2, ui->SpinEdit3}) {
        s->setMinValue(1);
        s->setMaxValue(12);
    }
    ui->SpinEdit2->setValue2(1);
    ui->SpinEdit3->setValue2(12);
    ui->xh1->setItems({QStringLiteral("Summary"), QStringLiteral("Detail")}, 2);
    ui->xh1->setItemIndex(0);
    ui->TreeView1->setHeaderHidden(true);
    ui->TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->TreeView1->setSortingEnabled(true);
    ui->TreeView1->sortByColumn(0, Qt::AscendingOrder);

    ScopeTree::onText(this, ui->ComboBox1, [this] { ComboBox1Change(); });
    ScopeTree::onText(this, ui->ComboBox2, [this] { ComboBox2Change(); });
    ScopeTree::onText(this, ui->ComboBox3, [this] { ComboBox3Change(); });
    // The project codes are refilled each time the box is entered (and before its list opens).
    ScopeTree::onEnter(this, ui->ComboBox3, [this] { ComboBox3Enter(); });
    FormKit::wire(this, {{"BitBtn15", &Tfrmnewcap_style::BitBtn15Click},
                         {"BitBtn10", &Tfrmnewcap_style::BitBtn10Click},
                         {"BitBtn13", &Tfrmnewcap_style::BitBtn13Click}});

    for (DataGrid* g : {ui->DBGridEh1, ui->DBGridEh2})
        g->setDataSource(DataSource1);
    StyleViews::setupGrid(*ui->DBGridEh1, false);
    StyleViews::setupGrid(*ui->DBGridEh2, true);
    ui->cxView1->setDataSource(DataSource1);
    StyleViews::setupBands(*ui->cxView1);
    ui->DBGridEh2->setVisible(true);
    ui->cxGrid1->raise();

    // Drawing of the row kinds.
    ui->DBGridEh1->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        if (r.AsString(QStringLiteral("CSTYLE")).contains(QLatin1String("1)")))
            p.background = kPaleYellow;
    };
    ui->DBGridEh2->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        if (r.AsString(QStringLiteral("CSTYLE")).contains(QLatin1String("Level off")))
            p.setBold(true);
    };
    ui->cxView1->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        if (r.AsString(QStringLiteral("CSTYLE")).trimmed().startsWith(QLatin1String("5)")))
            p.background = kLevelOffSp;
    };
    // The delivery drill-down of a projection row in the summary grid opens the
    // month's worksheet; the other drill-downs come with the commands.
    for (int m = 1; m <= 12; ++m) {
        GridColumn& q = ui->DBGridEh2->column(StyleViews::kFirstMonthColumn + 5 * (m - 1));
        q.OnEditButtonClick = [this, m](GridColumn&, bool& handled) {
            if (!Query1->Active() || Query1->IsEmpty()
                || !Query1->FieldByName(QStringLiteral("CSTYLE"))->AsString().contains(QLatin1String("1)")))
                return;
            handled = true;
            guarded(this, [&] { Shownostyledetailform(m); });
        };
    }

    Query1->setIndexFieldNames(QStringLiteral("tplant;grp;cust;flag6;seq1;seq"));
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    DataSource1->OnStateChange = [this](DataSource&) { DataSource1StateChange(); };
    registerViewHooks();
}

// What the worksheet and its dialogs read of this form (the selected node, the
// current row) and write back (SAH and efficiency of the current row); nothing
// once the form is closed.
void Tfrmnewcap_style::registerViewHooks()
{
    QPointer<Tfrmnewcap_style> self(this);
    auto rowOf = [self]() -> ClientDataSet* {
        if (!self || !self->isVisible() || !self->Query1->Active() || self->Query1->IsEmpty())
            return nullptr;
        return self->Query1;
    };
    StyleViewHooks h;
    h.selectedNode = [self]() -> std::optional<QString> {
        if (!self || !self->isVisible() || !self->ui->TreeView1->currentItem())
            return std::nullopt;
        return self->ui->TreeView1->currentItem()->text(0);
    };
    h.currentRow = [rowOf]() -> std::optional<StyleViewRow> {
        ClientDataSet* q = rowOf();
        if (!q)
            return std::nullopt;
        return StyleViewRow{q->FieldByName(QStringLiteral("TPLANT"))->AsString(),
                            q->FieldByName(QStringLiteral("YR"))->AsInteger(),
                            q->FieldByName(QStringLiteral("CUST"))->AsString(),
                            q->FieldByName(QStringLiteral("FLAG6"))->AsString()};
    };
    h.setSahEff = [rowOf](double sah, double eff) {
        ClientDataSet* q = rowOf();
        if (!q)
            return false;
        q->Edit();
        q->FieldByName(QStringLiteral("SAH"))->setAsFloat(sah);
        q->FieldByName(QStringLiteral("E01"))->setAsFloat(eff);
        if (FormKit::post(*q))
            return true;
        if (q->State() == DataSetState::Edit)
            q->Cancel();
        return false;
    };
    RegisterStyleViewHooks(std::move(h));
}

Tfrmnewcap_style::~Tfrmnewcap_style() { delete ui; }

QString Tfrmnewcap_style::plantOf(const QString& factory)
{
    if (factory == QLatin1String("CHINA"))
        return QStringLiteral("SL");
    if (factory == QLatin1String("BD"))
        return QStringLiteral("CL");
    return factory;
}

QString Tfrmnewcap_style::plant() const { return plantOf(ui->ComboBox1->Text()); }

bool Tfrmnewcap_style::summaryMode() const { return ui->xh1->ItemIndex() != 1; }

void Tfrmnewcap_style::FormShow()
{
    WaitCursor wait(CursorKind::SQLWait);
    ui->ComboBox1->setText(QStringLiteral("CHINA"));
    ComboBox1Change();
    Query2->OpenWith(style_sql::sql("refPeriod"));
    if (Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("stdt"))->IsNull()) {
        ui->DateEdit1->setDate2(QDate::currentDate().addDays(-1));
        ui->Edit1->clear();
    } else {
        ui->DateEdit1->setDate2(Query2->FieldByName(QStringLiteral("stdt"))->AsDate());
        ui->Edit1->setText(Query2->FieldByName(QStringLiteral("m1"))->AsString());
    }
    ui->SpinEdit2->setValue2(1);
    ui->SpinEdit3->setValue2(12);
    ui->cxView1->column(QStringLiteral("FLAG6")).setFooterValue(QStringLiteral("TTL"));
}

void Tfrmnewcap_style::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_style::ComboBox1Change()
{
    if (ui->ComboBox1->Text().isEmpty())
        return;
    ScopeTree::fill(*ui->TreeView1, *Query2, plant());
}

void Tfrmnewcap_style::ComboBox2Change() { ScopeTree::selectText(*ui->TreeView1, ui->ComboBox2->Text()); }

void Tfrmnewcap_style::ComboBox3Enter()
{
    const QString division = ui->ComboBox2->Text();
    ui->ComboBox3->blockSignals(true);
    const QString text = ui->ComboBox3->Text();
    ui->ComboBox3->clear();
    if (division.isEmpty() || division == QLatin1String("ALL"))
        Query2->OpenWith(style_sql::sql("projectCodes"));
    else
        Query2->OpenWith(style_sql::sql("projectCodesOfDivision"), {division});
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        ui->ComboBox3->addItem(Query2->FieldByName(QStringLiteral("cust"))->AsString());
    ui->ComboBox3->setText(text);
    ui->ComboBox3->blockSignals(false);
}

void Tfrmnewcap_style::ComboBox3Change()
{
    ScopeTree::codeChanged(*ui->TreeView1, *Query2, *ui->ComboBox2, ui->ComboBox3->Text());
}

void Tfrmnewcap_style::BitBtn15Click() { show_data(); }
void Tfrmnewcap_style::BitBtn10Click() { show_data(); }
void Tfrmnewcap_style::TreeView1Change() { show_data(); }

void Tfrmnewcap_style::BitBtn13Click()
{
    // Each month's "Qty" column of the style grid: 12, 17 ... 67.
    const int col = ui->DBGridEh1->isVisible() ? ui->DBGridEh1->currentColumn() : -1;
    const int at = col - StyleViews::kFirstMonthColumn;
    const int month = at >= 0 && at % 5 == 0 && at / 5 < 12 ? at / 5 + 1 : 0;
    SalesLock::lockAction(*Query2, SalesLock::currentRow(*Query1), month);
}
void Tfrmnewcap_style::SpinEdit1Click() { show_data(); }
void Tfrmnewcap_style::xh1Click() { show_data(); }

void Tfrmnewcap_style::setPeriodViews()
{
    const int from = ui->SpinEdit2->Value();
    const int to = ui->SpinEdit3->Value();
    for (DataGrid* g : {ui->DBGridEh1, ui->DBGridEh2}) {
        g->beginUpdate();
        for (int m = 1; m <= 12; ++m)
            for (int i = 0; i < 5; ++i)
                g->column(StyleViews::kFirstMonthColumn + 5 * (m - 1) + i).setVisible(m >= from && m <= to);
        g->endUpdate();
    }
    for (int m = 1; m <= 12; ++m)
        ui->cxView1->setBandVisible(StyleViews::monthBand(m), m >= from && m <= to);
}

void Tfrmnewcap_style::writePeriodFlags()
{
    QVariantMap row{{QStringLiteral("tplant"), plant()}, {QStringLiteral("yr"), ui->SpinEdit1->Value()}};
    for (int m = 1; m <= 12; ++m)
        row.insert(QStringLiteral("m%1").arg(m), m >= ui->SpinEdit2->Value() && m <= ui->SpinEdit3->Value() ? 1 : 0);
    QuorinServicePtr service = SessionService();
    if (service->UpdateTalvex(StylePeriodWrite().updateText(row)) == 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

void Tfrmnewcap_style::runProcedure(const QString& text)
{
    ClientDataSet1->ExecuteWith(text, {plant(), ui->SpinEdit1->Value()});
}

void Tfrmnewcap_style::openRows(bool summary)
{
    ui->DBGridEh1->setVisible(!summary);
    ui->DBGridEh2->setVisible(summary);
    const ScopeTree::Scope scope = ScopeTree::scopeOf(*ui->TreeView1);
    QVariantList values{plant(), ui->SpinEdit1->Value()};
    values += scope.values();
    Query1->OpenWith(style_sql::sql("rows").arg(summary ? kSumTable : kStyleTable, scope.condition), values);
}

void Tfrmnewcap_style::show_data()
{
    WaitCursor wait(CursorKind::SQLWait);
    setPeriodViews();
    writePeriodFlags();
    if (!ui->TreeView1->currentItem())
        return;
    runProcedure(style_sql::sql("updoastyleos"));
    if (summaryMode())
        runProcedure(style_sql::sql("updstyleSum"));
    openRows(summaryMode());
    ui->cxView1->column(QStringLiteral("FLAG6")).setFooterValue(QStringLiteral("TTL"));
}

void Tfrmnewcap_style::show_data1()
{
    WaitCursor wait(CursorKind::SQLWait);
    if (ui->TreeView1->currentItem())
        runProcedure(style_sql::sql("updoastyleosPeriod"));
    if (summaryMode())
        runProcedure(style_sql::sql("updstyleSumPeriod"));
    openRows(summaryMode());
}

void Tfrmnewcap_style::Query1AfterOpen()
{
    const ScopeTree::Scope scope = ScopeTree::scopeOf(*ui->TreeView1);
    const int year = ui->SpinEdit1->Value();
    if (Field* f = Query1->FindField(QStringLiteral("sah")))
        f->OnChange = [](Field&) {};

    // "*" on a month without an unlocked row in scope.
    QString marker[13];
    for (int m = 1; m <= 12; ++m) {
        const QString col = QStringLiteral("lck%1").arg(m, 2, 10, QLatin1Char('0'));
        QVariantList values{plant(), year};
        values += scope.values();
        Query2->OpenWith(style_sql::sql("unlocked").arg(col, scope.condition), values);
        marker[m] = Query2->IsEmpty() || Query2->FieldByName(col)->IsNull() ? QStringLiteral("*") : QString();
    }

    Query2->OpenWith(style_sql::sql("weekRanges"), {year});
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const int m = Query2->FieldByName(QStringLiteral("m1"))->AsInteger();
        if (m < 1 || m > 12)
            continue;
        const QString weeks = StyleViews::monthHead(m) + Query2->FieldByName(QStringLiteral("x1"))->AsString()
            + QLatin1Char('-') + Query2->FieldByName(QStringLiteral("x2"))->AsString() + QLatin1Char(')');
        ui->cxView1->setBandCaption(StyleViews::monthBand(m),
                                     StyleViews::bandText(weeks + StyleViews::chineseMonth(m) + marker[m]));
        const QStringList titles = StyleViews::monthTitles(weeks + marker[m]);
        for (DataGrid* g : {ui->DBGridEh1, ui->DBGridEh2}) {
            g->beginUpdate();
            for (int i = 0; i < 5; ++i)
                g->column(StyleViews::kFirstMonthColumn + 5 * (m - 1) + i).setTitle(titles[i]);
            g->endUpdate();
        }
    }
}

void Tfrmnewcap_style::DataSource1StateChange()
{
    if (Query1->State() != DataSetState::Browse)
        return;
    const bool summary = summaryMode();
    DataGrid* g = summary ? ui->DBGridEh2 : ui->DBGridEh1;
    const auto& fields = StyleViews::footerFields();
    g->beginUpdate();
    for (const auto& f : fields)
        for (int row = StyleViews::RowB; row <= StyleViews::RowTTL; ++row)
            g->column(f.field.toUpper()).setFooterValue(row, QStringLiteral("0"));
    if (!summary)
        for (int row = StyleViews::RowB; row <= StyleViews::RowU; ++row) {
            g->column(QStringLiteral("CUST")).setFooterValue(row, QString());
            g->column(QStringLiteral("CSTYLE")).setFooterValue(row, QString());
        }
    g->endUpdate();
    const ScopeTree::Scope scope = ScopeTree::scopeOf(*ui->TreeView1);
    if (!scope.selected) {
        g->refreshFooters();
        return;
    }
    // A null sum (no rows of the scope) shows 0.
    auto amount = [](Field* f) { return f->IsNull() ? 0.0 : f->AsFloat(); };
    QVariantList values{plant(), ui->SpinEdit1->Value()};
    values += scope.values();
    const QString table = summary ? kSumTable : kStyleTable;

    Query2->OpenWith(style_sql::sql("footerByCode").arg(table, scope.condition), values);
    g->beginUpdate();
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const QString code = Query2->FieldByName(QStringLiteral("flag6"))->AsString();
        const int row = code == QLatin1String("B") ? StyleViews::RowB
            : code == QLatin1String("K")            ? StyleViews::RowK
            : code == QLatin1String("U")            ? StyleViews::RowU
                                                    : -1;
        if (row < 0)
            continue;
        for (const auto& f : fields)
            g->column(f.field.toUpper())
                .setFooterValue(row, FormatFloat(QStringLiteral("#,0"), amount(Query2->FieldByName(f.alias))));
        if (!summary) {
            g->column(QStringLiteral("CUST"))
                .setFooterValue(row, QString::number(Query2->FieldByName(QStringLiteral("x0"))->AsInteger()));
            g->column(QStringLiteral("CSTYLE"))
                .setFooterValue(row, QString::number(Query2->FieldByName(QStringLiteral("x00"))->AsInteger() - 1));
        }
    }
    g->endUpdate();

    Query2->OpenWith(style_sql::sql("footerTotal").arg(table, scope.condition), values);
    g->beginUpdate();
    for (const auto& f : fields)
        g->column(f.field.toUpper())
            .setFooterValue(StyleViews::RowTTL, FormatFloat(QStringLiteral("#,0"), amount(Query2->FieldByName(f.alias))));
    g->endUpdate();
    g->refreshFooters();
    if (summary) {
        BandedView& v = *ui->cxView1;
        v.column(QStringLiteral("TQ")).setFooterValue(FormatFloat(QStringLiteral("#0"), amount(Query2->FieldByName(QStringLiteral("x1")))));
        for (int m = 1; m <= 12; ++m)
            v.column(QStringLiteral("Q%1").arg(m, 2, 10, QLatin1Char('0')))
                .setFooterValue(FormatFloat(QStringLiteral("#0"),
                                            amount(Query2->FieldByName(QStringLiteral("x%1").arg(3 * m + 1)))));
        v.refreshFooters();
    }
}

void Tfrmnewcap_style::Shownostyledetailform(int m)
{
    WaitCursor wait(CursorKind::SQLWait);
    WorksheetOpening o;
    o.factory = ui->ComboBox1->Text();
    o.plant = plant();
    o.year = ui->SpinEdit1->Value();
    o.month = m;
    o.mode = WorksheetMode::Progress;
    OpenProjectionWorksheet(o);
}

void Tfrmnewcap_style::databyweek(int k, int m)
{
    WaitCursor wait(CursorKind::SQLWait);
    if (Query1->Active() && !Query1->IsEmpty()
        && Query1->FieldByName(QStringLiteral("CSTYLE"))->AsString().contains(QLatin1String("1)")))
        return;
    OpenStyleWk(k, m);
}
