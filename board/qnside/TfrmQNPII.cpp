/*
 * Searches the board's QNs by up to six criteria and lets the user confirm several as a
 * combination, or open the workshop process or the SKU exchange for the current one. The form
 * keeps no QN rows itself: the grid shows the board's own dataset, so a search replaces what the
 * board has loaded and a confirming run moves its current row. ClientDataSet1 serves the short
 * look-ups and the confirming statement, and is closed between uses. Combining needs a search
 * first, since the grid has no data source until then.
 */
#include "board/qnside/TfrmQNPII.h"
#include "ui_TfrmQNPII.h"

#include "app/rights/rights.h"
#include "board/qnops/qnopsopen.h"
#include "board/qnops/qnops.h"
#include "board/qnside/qnside.h"
#include "board/qnside/qnside_sql.h"
#include "platform/data/writedescription.h"
#include "transit/flows/flowsopen.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QKeyEvent>

FormVar<TfrmQNPII> frmQNPII;

TfrmQNPII::TfrmQNPII(QWidget* parent) : TForm(parent), ui(new Ui::TfrmQNPII)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    ui->ComboBox1->setEditable(true);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ")});
    ui->ComboBox1->setText(QStringLiteral("SL"));
    ui->ComboBox2->setEditable(true);
    ui->ComboBox2->addItems({QStringLiteral("3A"), QStringLiteral("3B"), QStringLiteral("3D"), QStringLiteral("3G"),
                             QStringLiteral("4A"), QStringLiteral("4B"), QStringLiteral("4C"), QStringLiteral("4D"),
                             QStringLiteral("KB1A"), QStringLiteral("KB1B"), QStringLiteral("KB2")});
    ui->ComboBox2->setText(QString());
    DataGrid& g = *ui->DBGridEh1;
    qnside::addQnColumns(g);
    g.setReadOnly(true);
    g.setMultiSelect(true);
    // Connected after the preset texts are set, so building the form starts no search. The boxes
    // are editable, so each typed character changes the text and searches again, whereas the edit
    // fields wait for Enter.
    for (QComboBox* c : {static_cast<QComboBox*>(ui->ComboBox1), static_cast<QComboBox*>(ui->ComboBox2)})
        connect(c, &QComboBox::currentTextChanged, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    for (QLineEdit* e : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4}) e->installEventFilter(this);
    FormKit::wire(this, {{"BitBtn1", &TfrmQNPII::BitBtn1Click},
                         {"BitBtn2", &TfrmQNPII::BitBtn2Click},
                         {"BitBtn3", &TfrmQNPII::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

TfrmQNPII::~TfrmQNPII() { delete ui; }

// Unbinds the grid so that it starts empty instead of showing the rows the board has loaded;
// ComboBox1Change binds it again.
void TfrmQNPII::FormShow() { ui->DBGridEh1->setDataSource(nullptr); }

void TfrmQNPII::FormClose(CloseAction& action) { action = CloseAction::Free; }

bool TfrmQNPII::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded(this, [this] { ComboBox1Change(); });
            // Consumes the key, so Enter in an edit field searches and does nothing further, such
            // as pressing a default button.
            return true;
        }
    }
    return TForm::eventFilter(watched, e);
}

// The board's own dataset reloaded with the criteria, each value bound.
void TfrmQNPII::ComboBox1Change()
{
    ClientDataSet* rows = board() ? &board()->rows() : nullptr;
    if (!rows) return;
    SqlCriteria c;
    const std::pair<const char*, QString> criteria[] = {
        {"tplant=", ui->ComboBox1->Text()}, {"tshop=", ui->ComboBox2->Text()}, {"pline=", ui->Edit1->text()},
        {"j_no=", ui->Edit2->text()},       {"j2_job=", ui->Edit3->text()},   {"cstyle=", ui->Edit4->text()}};
    // Empty fields add no condition, and the filled ones are compared for equality. With SL in the
    // first box and nothing else filled in, tplant= is the only condition. The text isn't trimmed,
    // so a single blank counts as a criterion.
    for (const auto& [condition, text] : criteria)
        if (!text.isEmpty()) c.add(QString::fromLatin1(condition), text);
    rows->Close();
    rows->OpenWith(qnside_sql::sql("piiRows").arg(c.text()), c.values());
    ui->DBGridEh1->setDataSource(board()->rowsSource());
}

// The selected QNs confirmed as members of a combination; the first one that
// is confirmed already stops the run (those before it stay confirmed).
void TfrmQNPII::BitBtn1Click()
{
    ClientDataSet* rows = board() ? &board()->rows() : nullptr;
    // Without a data source the selection is taken as empty, which leads to the same message as
    // selecting fewer than two rows.
    const QList<int> selected = ui->DBGridEh1->dataSource() ? ui->DBGridEh1->selectedRows() : QList<int>();
    if (!rows || !rows->Active() || selected.size() < 2) {
        ShowMessage(QStringLiteral("Please select more than 1 QN to combine!"));
        return;
    }
    // The approvers are looked up once, for the plant of the row that is current before the loop
    // moves, and serve all selected QNs. If the look-up finds nothing, the three names stay empty
    // strings and the run goes on.
    QVariantList approvers{QString(), QString(), QString()};
    ClientDataSet1->OpenWith(qnside_sql::sql("approvers"), {rows->FieldByName(QStringLiteral("tplant"))->AsString()});
    if (!ClientDataSet1->IsEmpty())
        for (int i = 0; i < 3; ++i) approvers[i] = ClientDataSet1->Fields(i)->AsString();
    ClientDataSet1->Close();
    // Read once, so the whole run carries one date even when it passes midnight.
    const QDate today = QDate::currentDate();
    for (int row : selected) {
        // Selected rows count from 0 and record numbers from 1, so grid row 0 is record 1. The
        // board's cursor isn't put back: afterwards the last QN handled is the current one.
        rows->setRecNo(row + 1);
        const QString line = rows->FieldByName(QStringLiteral("pline"))->AsString();
        const int seq = rows->FieldByName(QStringLiteral("seq"))->AsInteger();
        ClientDataSet1->OpenWith(qnside_sql::sql("confirmRow"), {line, seq});
        const bool confirmed = !ClientDataSet1->IsEmpty();
        ClientDataSet1->Close();
        bool refused = confirmed;
        if (!confirmed) {
            // The look-up above and this statement are separate, so the table's key has the last
            // word. A key violation or lock conflict counts as a refusal like an existing
            // confirmation; any other DataError is rethrown and ends the run.
            try {
                // After the key and the "cQN" mark come three pairs of approver and date, in the
                // order the look-up returned the approvers.
                ClientDataSet1->ExecuteWith(qnside_sql::sql("confirm"), {line, seq, QStringLiteral("cQN"), approvers[0],
                                                                         today, approvers[1], today, approvers[2], today});
            } catch (const DataError& e) {
                // Another user confirmed the QN meanwhile: the key refuses the second row.
                if (!e.text.contains(QLatin1String("PRIMARY or UNIQUE KEY"), Qt::CaseInsensitive) &&
                    !e.text.contains(QLatin1String("lock conflict"), Qt::CaseInsensitive))
                    throw;
                refused = true;
            }
        }
        if (refused) {
            ShowMessage(QStringLiteral("This QN can not be combined!"));
            return;
        }
    }
    ShowMessage(QStringLiteral("Confirmed combine QNs successfully!"));
}

// The workshop process dialog for the current QN, only a halt open to choice.
void TfrmQNPII::BitBtn2Click()
{
    if (BoardContext* b = board()) OpenWorkshopProcess(*b, true);
}

// The SKU exchange of the current QN with the sibling QNs of its RWO colour.
void TfrmQNPII::BitBtn3Click()
{
    ClientDataSet* rows = board() ? &board()->rows() : nullptr;
    // Checked before the right, so without a current QN the button does nothing and shows no
    // message.
    if (!rows || !rows->Active() || rows->IsEmpty()) return;
    if (!HasRight(QStringLiteral("r51"), *ClientDataSet1)) {
        ShowMessage(QStringLiteral("You have no right!"));
        return;
    }
    const QnRef qn{rows->FieldByName(QStringLiteral("pline"))->AsString(), rows->FieldByName(QStringLiteral("seq"))->AsInteger(), 0};
    OpenSkuExchange(qn, RowOf(*rows));
}
