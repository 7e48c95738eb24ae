/*
 * Shows the order figures of a plant, customer and month in a single grid, a split panel or the
 * aT3 panel. applySetUp fills the controls and stores the mode as the text of Label5, which
 * FormShow and ComboBox1Change read back to choose the view and the statements. User changes to
 * the combos or spins lead to ComboBox1Change, which reopens the queries behind the visible grids.
 * Query2 serves only the customer list.
 */
#include "capacity/comparison/TfrmchkSOvsWORWO.h"
#include "ui_TfrmchkSOvsWORWO.h"

#include "capacity/comparison/sochk_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

FormVar<TfrmchkSOvsWORWO> frmchkSOvsWORWO;

TfrmchkSOvsWORWO::TfrmchkSOvsWORWO(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::TfrmchkSOvsWORWO)
{
    ui->setupUi(this);
    // Factory and customer are bound to plant and customer columns of ten characters.
    for (QComboBox* c : {ui->ComboBox1, ui->ComboBox2})
        c->lineEdit()->setMaxLength(10);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    // Six grids share three datasets. Query1 feeds one grid in each view, which works because
    // showView leaves only one view visible.
    const std::pair<DataGrid*, ClientDataSet*> grids[] = {{ui->DBGridEh1, Query1}, {ui->DBGridEh2, Query1},
                                                          {ui->DBGridEh3, Query3}, {ui->DBGridEh4, Query4},
                                                          {ui->DBGridEh5, Query1}, {ui->DBGridEh6, Query3}};
    int n = 0;
    for (const auto& [g, q] : grids) {
        g->setDataSource(FormKit::dataSource(this, QStringLiteral("DataSource%1").arg(++n).toLatin1().constData(), q));
        g->setReadOnly(true);
        g->setShowFooter(g != ui->DBGridEh1);
    }
    // The year runs to next year (the old form stopped at 2020).
    ui->SpinEdit1->setMaxValue(QDate::currentDate().year() + 1);
    for (SpinEdit* s : {ui->SpinEdit1, ui->SpinEdit2})
        s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    // The reload follows the user: a change of either combo, a click on either spin.
    const auto reload = [this] { guarded(this, [this] { ComboBox1Change(); }); };
    // Both signals come from the user only, so filling the combos from code starts no reload here.
    for (QComboBox* cb : {ui->ComboBox1, ui->ComboBox2}) {
        connect(cb->lineEdit(), &QLineEdit::textEdited, this, reload);
        connect(cb, &QComboBox::activated, this, reload);
    }
    for (SpinEdit* s : {ui->SpinEdit1, ui->SpinEdit2}) {
        s->installEventFilter(this);
        const QList<QObject*> parts = s->findChildren<QObject*>();
        for (QObject* o : parts)
            o->installEventFilter(this);
    }
    ui->ComboBox2->installEventFilter(this);
    ui->ComboBox2->lineEdit()->installEventFilter(this);
    FormKit::wireClose(this, "BitBtn2");
}

TfrmchkSOvsWORWO::~TfrmchkSOvsWORWO() { delete ui; }

// The filter sees a mouse release before the spin box has handled it, so the reload is queued and
// reads the new value afterwards. The customer list is refilled on focus, but not while its
// drop-down is open, as that would clear the items being shown.
bool TfrmchkSOvsWORWO::eventFilter(QObject* o, QEvent* e)
{
    const bool customer = o == ui->ComboBox2 || o == ui->ComboBox2->lineEdit();
    if (customer && e->type() == QEvent::FocusIn && !ui->ComboBox2->view()->isVisible())
        guarded(this, [this] { ComboBox2Enter(); });
    else if (!customer && e->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, [this] { guarded(this, [this] { ComboBox1Change(); }); }, Qt::QueuedConnection);
    return TForm::eventFilter(o, e);
}

void TfrmchkSOvsWORWO::FormShow()
{
    showView(ui->Label5->text() == QLatin1String("aT3") ? View::At3 : View::Single);
}

void TfrmchkSOvsWORWO::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TfrmchkSOvsWORWO::showView(View v)
{
    ui->DBGridEh1->setVisible(v == View::Single);
    ui->Panel3->setVisible(v == View::Split);
    ui->Panel4->setVisible(v == View::At3);
}

// Clearing the combo also loses the typed text, so it is saved first and put back last, even when
// the new list lacks it.
void TfrmchkSOvsWORWO::ComboBox2Enter()
{
    const QString kept = ui->ComboBox2->currentText();
    Query2->OpenWith(sochk_sql::sql("customers"), {ui->ComboBox1->currentText()});
    QSignalBlocker block(ui->ComboBox2);
    ui->ComboBox2->clear();
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        ui->ComboBox2->addItem(Query2->Fields(0)->AsString());
        QApplication::processEvents();
    }
    ui->ComboBox2->setEditText(kept);
}

// The last day follows the calendar: 2024 and 2 give 2024-02-01 and 2024-02-29.
std::pair<QDate, QDate> TfrmchkSOvsWORWO::monthRange(int year, int month)
{
    const QDate first(year, month, 1);
    return {first, QDate(year, month, first.daysInMonth())};
}

// Totals the seventh column, index 6; a grid with fewer columns is left as it is.
void TfrmchkSOvsWORWO::sumFooter(DataGrid* g)
{
    if (g->columnCount() < 7)
        return;
    GridColumn& c = g->column(6);
    c.setFooterType(FooterType::Sum);
    c.setFooterFormat(QStringLiteral("#0"));
}

void TfrmchkSOvsWORWO::ComboBox1Change()
{
    WaitCursor wait(CursorKind::SQLWait);
    const auto [first, last] = monthRange(ui->SpinEdit1->Value(), ui->SpinEdit2->Value());
    const QString cust = ui->ComboBox2->currentText();
    const QString fty = ui->ComboBox1->currentText();
    const QString mode = ui->Label5->text();
    // One list serves each statement opened below: four pairs of first and last day, then the
    // customer, then the factory. A changed statement has to keep these ten positions.
    const QVariantList values{first, last, first, last, first, last, first, last, cust, fty};
    if (mode == QLatin1String("aT3")) {
        showView(View::At3);
        Query1->OpenWith(cust.isEmpty() ? sochk_sql::sql("at3Out") : sochk_sql::sql("at3OutCust"), values);
        sumFooter(ui->DBGridEh5);
        Query3->OpenWith(cust.isEmpty() ? sochk_sql::sql("at3In") : sochk_sql::sql("at3InCust"), values);
        sumFooter(ui->DBGridEh6);
        return;
    }
    // Outside aT3 mode a customer is required; without one the current view and its rows stay.
    if (cust.isEmpty())
        return;
    static const QStringList split{QStringLiteral("REVA"), QStringLiteral("RAZI"), QStringLiteral("ZODA")};
    // Only RWO mode splits, and the customer must match exactly, case included; others get the
    // single grid.
    if (mode == QLatin1String("RWO") && split.contains(cust)) {
        showView(View::Split);
        Query1->OpenWith(sochk_sql::sql("splitOpen"), values);
        sumFooter(ui->DBGridEh2);
        Query3->OpenWith(sochk_sql::sql("splitLines"), values);
        sumFooter(ui->DBGridEh3);
        Query4->OpenWith(sochk_sql::sql("splitRwo"), values);
        sumFooter(ui->DBGridEh4);
        return;
    }
    showView(View::Single);
    Query1->OpenWith(mode == QLatin1String("RWO") ? sochk_sql::sql("rwo") : sochk_sql::sql("wo"), values);
}

// The mode's number indexes both arrays, so their order must follow the enum. FormShow and
// ComboBox1Change compare the labels as text, so a changed spelling has to be changed there too.
// Call this before the form is shown, since FormShow reads Label5.
void TfrmchkSOvsWORWO::applySetUp(const SoIssueCheckSetUp& s)
{
    static const char* const captions[3] = {"Check SO Issue Vs WO cfmd Proccessing Performance Difference",
                                            "Check SO Issue Vs RWO cfmd Proccessing Performance Difference",
                                            "Check aT3(-) and aT3(+)"};
    static const char* const labels[3] = {"WO", "RWO", "aT3"};
    const int m = static_cast<int>(s.mode);
    setWindowTitle(QString::fromLatin1(captions[m]));
    SetComboText(*ui->ComboBox1, s.plant);
    ui->SpinEdit1->setValue(s.year);
    ui->SpinEdit2->setValue(s.month);
    ui->Label5->setText(QString::fromLatin1(labels[m]));
}
