/*
 * Lists what passed one transit point between two dates and lets the server sort it by the clicked
 * column titles. Changing a date or the point reloads without an order clause; a title click
 * updates the markers and the list of marked fields, turns both into an ORDER BY and reloads. Both
 * paths end in reload, which keeps the last statement. The markers on the columns and the marked_
 * list describe the same state and have to change together.
 */
#include "board/transitsum/TfrmWIP1.h"
#include "board/transitsum/transitsum_sql.h"
#include "ui_TfrmWIP1.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

#include <QApplication>

FormVar<TfrmWIP1> frmWIP1;

TfrmWIP1::TfrmWIP1(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::TfrmWIP1)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource3 = FormKit::dataSource(this, "DataSource3", Query1);
    // Cleared before the signals are connected below, so building the form starts no query.
    ui->ComboBox1->setCurrentIndex(-1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource3);
    g->setReadOnly(true);
    g->addColumn(QStringLiteral("J_NO"), QStringLiteral("Project # "), 110);
    g->addColumn(QStringLiteral("J2_JOB"), QStringLiteral("WO # "), 75);
    g->addColumn(QStringLiteral("ACOL"), QStringLiteral("Color Code"), 70);
    g->addColumn(QStringLiteral("rwo"), QStringLiteral("RWO #"));
    g->addColumn(QStringLiteral("PLINE"), QStringLiteral("Line # "), 65);
    g->addColumn(QStringLiteral("QTY"), QStringLiteral("Quantity")).setFooterType(FooterType::Sum);
    g->setShowFooter(true);
    // The markers are the form's: none -> ascending -> descending -> none.
    g->setAutoSortMarking(false);
    // The marker and the entry in marked_ are set as a pair, because orderClause needs both: the
    // list gives the position, the marker the direction.
    g->column(QStringLiteral("J_NO")).setSortMarker(SortMarker::Down);
    marked_ << QStringLiteral("J_NO");
    // Ctrl held during the click adds the column to the marked ones; a plain click replaces them.
    g->OnTitleClick = [this](DataGrid&, GridColumn& c) {
        guarded(this, [&] { DBGridEh1TitleBtnClick(c, QApplication::keyboardModifiers() & Qt::ControlModifier); });
    };
    for (QObject* o : {static_cast<QObject*>(ui->DateEdit1), static_cast<QObject*>(ui->DateEdit2)})
        connect(qobject_cast<DateEdit*>(o), &QDateEdit::dateChanged, this, [this] { guarded(this, [&] { DateEdit1Change(); }); });
    connect(ui->ComboBox1, &QComboBox::currentIndexChanged, this, [this] { guarded(this, [&] { DateEdit1Change(); }); });
    FormKit::wireClose(this, "BitBtn3");
}

TfrmWIP1::~TfrmWIP1() { delete ui; }

void TfrmWIP1::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TfrmWIP1::setUp(const QDate& day, const QString& point)
{
    // Each date set would otherwise fire its own reload with a half-filled period; the flag makes
    // DateEdit1Change return at once.
    settingUp_ = true;
    ui->DateEdit1->setDate2(day);
    ui->DateEdit2->setDate2(day);
    settingUp_ = false;
    ui->ComboBox1->setCurrentText(point);
    // Called outright because the box sends no signal when it already shows this point, and the
    // dates were set silently.
    DateEdit1Change();
}

void TfrmWIP1::reload(const QString& order)
{
    Query1->Close();
    // The order clause is simply appended, so the named statement has to end where an ORDER BY may
    // follow.
    lastSql_ = transitsum_sql::sql("transit").str() + order;
    // The values go by position: from date, to date, transit point.
    Query1->OpenWith(lastSql_, {ui->DateEdit1->Date(), ui->DateEdit2->Date(), ui->ComboBox1->currentText()});
}

// A change of a date or of the point reloads in the server's order.
void TfrmWIP1::DateEdit1Change()
{
    if (settingUp_) return;
    WaitCursor wait;
    // With a date or the point still missing nothing is queried, and the rows shown so far stay.
    if (ui->ComboBox1->currentText().isEmpty() || ui->DateEdit1->DateValue() <= 0 || ui->DateEdit2->DateValue() <= 0) return;
    reload(QString());
}

void TfrmWIP1::DBGridEh1TitleBtnClick(GridColumn& column, bool addToMarks)
{
    DataGrid* g = ui->DBGridEh1;
    const QString f = column.fieldName();
    // Steps the marker on by one: none to up, up to down, down to none. J_NO starts as down, so
    // the first click on it clears its marker.
    const SortMarker next = column.sortMarker() == SortMarker::None ? SortMarker::Up
                            : column.sortMarker() == SortMarker::Up ? SortMarker::Down
                                                                    : SortMarker::None;
    if (!addToMarks) {
        for (int i = 0; i < g->columnCount(); ++i)
            if (&g->column(i) != &column) g->column(i).setSortMarker(SortMarker::None);
        marked_.clear();
    }
    column.setSortMarker(next);
    // Removing and appending moves a column clicked again to the last sort position. With J_NO and
    // then QTY both up, Ctrl and a click on J_NO gives ORDER BY QTY, J_NO DESC.
    marked_.removeAll(f);
    if (next != SortMarker::None) marked_ << f;
    DBGridEh1SortMarkingChanged();
}

QString TfrmWIP1::orderClause() const
{
    QStringList parts;
    for (const QString& f : marked_) {
        const GridColumn* c = ui->DBGridEh1->findColumn(f);
        if (!c || c->sortMarker() == SortMarker::None) continue;
        parts << (c->sortMarker() == SortMarker::Down ? f + QStringLiteral(" DESC") : f);
    }
    // Without marked columns the clause is empty, and the statement runs as it stands.
    return parts.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
}

// Only the grid's own field names go into the order clause.
void TfrmWIP1::DBGridEh1SortMarkingChanged()
{
    WaitCursor wait;
    reload(orderClause());
}
