/*
 * Edits up to twenty transit entries per size line, showing one entry column at a time, and
 * carries each line's total and complete flag into the summary's ledger. An entry change
 * recomputes the total; posting Query1 runs the sewn check and then the database save, and
 * BitBtn3Click adds the date of the shown entry. Label10 holds the type and Label8 the saved or
 * unsaved mark that FormClose checks. Query2 is a shared work dataset, closed before each new
 * query is opened on it.
 */
#include "transit/notes/Tfrmlwo_ip.h"
#include "ui_Tfrmlwo_ip.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/dberror.h"
#include "platform/data/fbwork.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/notes/ipwrite.h"
#include "transit/notes/notes_sql.h"
#include "transit/stages/StageDialog.h"
#include "transit/stages/stagerounds.h"

#include <array>

FormVar<Tfrmlwo_ip> frmlwo_ip;

namespace {

constexpr int kIpEntries = 20;
constexpr int kIpEntryColumn = 6;   // the seventh column: the entry shown
const QString kIpEdit = QStringLiteral("Edit");

// Gives plain aq1 to aq20, unlike LwoRounds::aql, whose names include aq01 and aq001.
QString ipEntryField(int n) { return QStringLiteral("aq%1").arg(n); }

// Gives the ledger update for a type, matched case-sensitively, or null for any other type, in
// which case only the note row is saved. The four statements are called with the same five values,
// so their parameters must keep one order: flag, total, pline, seq, did.
const SqlText* ipLedgerText(const QString& type)
{
    if (type == QLatin1String("BN"))
        return &notes_sql::sql("ledgerBN");
    if (type == QLatin1String("PF"))
        return &notes_sql::sql("ledgerPF");
    if (type == QLatin1String("AQ"))
        return &notes_sql::sql("ledgerAQ");
    if (type == QLatin1String("SP"))
        return &notes_sql::sql("ledgerSP");
    return nullptr;
}

// The ledger links of the open editor (dropped when another ledger opens it).
std::array<QMetaObject::Connection, 2>& ipLedgerLinks()
{
    // The links live outside the form, so every instance of the editor shares this one pair.
    static std::array<QMetaObject::Connection, 2> links;
    return links;
}

} // namespace

Tfrmlwo_ip::Tfrmlwo_ip(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmlwo_ip)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->setIndexFieldNames(QStringLiteral("did"));
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->BeforePost = [this](ClientDataSet&) { Query1BeforePost(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    buildGrid();
    FormKit::wire(this, {{"BitBtn1", &Tfrmlwo_ip::BitBtn1Click},
                         {"BitBtn2", &Tfrmlwo_ip::BitBtn2Click},
                         {"BitBtn3", &Tfrmlwo_ip::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn6");
    // A key typed into a size line being edited marks the editor unsaved.
    ui->DBGridEh1->OnKeyPress = [this](DataGrid&, QChar&) {
        if (Query1->State() == DataSetState::Edit)
            ui->Label8->setText(kIpEdit);
    };
}

Tfrmlwo_ip::~Tfrmlwo_ip() { delete ui; }

void Tfrmlwo_ip::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setShowFooter(true);
    g->setFooterRowCount(2);
    g->setAlwaysShowEditor(true);
    g->beginUpdate();
    GridColumn& size = g->addColumn(QStringLiteral("psiz"), QStringLiteral("Size"));
    size.setReadOnly(true);
    size.setFooterType(FooterType::StaticText);
    size.setFooterValue(QStringLiteral("Total"));
    // Though invisible, this column takes index 1. That puts the four read-only quantities at 2 to
    // 5 and the entry at 6, the index moveTo relies on; adding or removing a column before the
    // entry means changing kIpEntryColumn.
    g->addColumn(QString(), QString()).setVisible(false);
    const std::pair<const char*, const char*> shown[] = {
        {"pqty", "QN Qty"}, {"tqty", "Picked Qty"}, {"ttqty", "T1 Qty"}, {"taqty", "Total Transit 2 Qty"}};
    for (const auto& [field, title] : shown) {
        GridColumn& c = g->addColumn(QString::fromLatin1(field), QString::fromLatin1(title));
        c.setReadOnly(true);
        c.setFooterType(FooterType::Sum);
    }
    g->addColumn(ipEntryField(1), QStringLiteral("Transit")).setFooterType(FooterType::Sum);
    g->addColumn(QStringLiteral("cmpi"), QStringLiteral("Complete")).setCheckBox(true, 1, 0);
    g->endUpdate();
}

QString Tfrmlwo_ip::type() const { return ui->Label10->text(); }
QString Tfrmlwo_ip::mark() const { return ui->Label8->text(); }
QString Tfrmlwo_ip::ledgerLine() const
{
    // The tests run from left to right, so the field is read only when a summary exists and its
    // ledger is open with a row. Otherwise the line is empty and ledgerSeq gives 0.
    return ledger_ && ledger_->Query1->Active() && !ledger_->Query1->IsEmpty()
        ? ledger_->Query1->FieldByName(QStringLiteral("pline"))->AsString()
        : QString();
}
int Tfrmlwo_ip::ledgerSeq() const
{
    return ledger_ && ledger_->Query1->Active() && !ledger_->Query1->IsEmpty()
        ? ledger_->Query1->FieldByName(QStringLiteral("seq"))->AsInteger()
        : 0;
}

void Tfrmlwo_ip::FormShow()
{
    ledger_ = frmlwo.get();
    CopySummaryHeader(*this, ledger_);
    // The callback drops the pointer to the summary, after which ledgerLine and ledgerSeq fall
    // back to empty and 0. It also clears the mark, so that FormClose does not hold the editor
    // open, and cancels a line still in edit.
    FollowSummary(*this, ledger_, ipLedgerLinks(), [this] {
        ledger_ = nullptr;
        ui->Label8->clear();
        if (Query1->State() == DataSetState::Edit)
            Query1->Cancel();
    });
}

// Each entry change makes the size line's total the sum of its twenty entries.
void Tfrmlwo_ip::Query1AfterOpen()
{
    entry_ = 1;
    // Entries of 10 and 5 with eighteen zeros make taqty 15. The handler sits on the entry fields
    // only, so setting taqty from it does not start it again.
    for (int i = 1; i <= kIpEntries; ++i)
        Query1->FieldByName(ipEntryField(i))->OnChange = [](Field& f) {
            ClientDataSet& q = *f.DataSet();
            int sum = 0;
            for (int n = 1; n <= kIpEntries; ++n)
                sum += q.FieldByName(ipEntryField(n))->AsInteger();
            q.FieldByName(QStringLiteral("taqty"))->setValue(sum);
        };
}

// GX sP: a total above the size line's sewn quantity is refused; the line
// stays in edit, marked unsaved.
void Tfrmlwo_ip::Query1BeforePost()
{
    if (type() != QLatin1String("SP"))
        return;
    Query2->Close();
    Query2->OpenWith(notes_sql::sql("sewn"), {Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                                              Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                              Query1->FieldByName(QStringLiteral("did"))->AsInteger()});
    // No sewn row counts as 0, so any positive total is then refused. With 100 sewn, a total of
    // 100 passes and 101 does not.
    const int sewn = Query2->IsEmpty() ? 0 : Query2->Fields(0)->AsInteger();
    Query2->Close();
    if (sewn < Query1->FieldByName(QStringLiteral("taqty"))->AsInteger()) {
        ui->Label8->setText(kIpEdit);
        ShowMessage(QStringLiteral("GX sP Qty > Sewn Qty"));
        // Abort ends the post before Query1AfterPost can write anything; BitBtn3Click catches it
        // and stops there.
        throw ClientDataSet::Abort{};
    }
}

// The note row, under the version it was loaded with, and the ledger's total
// and flag of the type, together: a row another user saved meanwhile is
// refused and reloaded, and the ledger is left as that user wrote it.
void Tfrmlwo_ip::Query1AfterPost()
{
    // The row is copied once, and the type, keys, version and ledger values below all come from
    // that copy.
    const QVariantMap row = RowOf(*Query1);
    const SqlText* ledger = ipLedgerText(row.value(QStringLiteral("styp")).toString());
    try {
        FbWork tr(Query2->database());
        RowSave save(LwoIpWrite());
        save.data = Query1;
        save.exec = Query2;
        // Any outcome but Updated leaves before the ledger statement and the commit, so neither
        // half is written alone.
        if (save.save(row, SaveMode::UpdateOnly, row.value(QStringLiteral("upd_no"))) != SaveOutcome::Updated)
            return;
        // The flag is reduced to 1 or 0: a complete line with a total of 15 sends 1 and 15,
        // followed by its three keys.
        if (ledger)
            Query2->ExecuteWith(*ledger, {row.value(QStringLiteral("cmpi")).toInt() != 0 ? 1 : 0,
                                          row.value(QStringLiteral("taqty")).toInt(),
                                          row.value(QStringLiteral("pline")), row.value(QStringLiteral("seq")),
                                          row.value(QStringLiteral("did"))});
        tr.commit();
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

// Shows entry n, which callers keep within 1 to 20. Entry 3 reads its date from adt3 and points
// the grid column at aq3; the column name is put in as text because SQL parameters can stand for
// values only.
void Tfrmlwo_ip::moveTo(int n)
{
    entry_ = n;
    Query2->Close();
    Query2->OpenWith(notes_sql::sql("entryDate").arg(QStringLiteral("adt%1").arg(n)),
                     {ledgerLine(), ledgerSeq(), type()});
    // A missing row or a null date both end as an empty date box, which replaces whatever the box
    // held for the previous entry.
    const QDate d = Query2->IsEmpty() || Query2->Fields(0)->IsNull() ? QDate() : Query2->Fields(0)->AsDate();
    Query2->Close();
    ui->DateEdit1->setDate2(d);
    ui->DBGridEh1->column(kIpEntryColumn).setFieldName(ipEntryField(n));
    ui->lblcs->setText(RoundCaption(n));
    // At entry 1 the back button goes off, at entry 20 the forward button; this overrides the
    // enabling done by the click handlers.
    ui->BitBtn1->setEnabled(n > 1);
    ui->BitBtn2->setEnabled(n < kIpEntries);
}

void Tfrmlwo_ip::BitBtn1Click()
{
    ui->BitBtn2->setEnabled(true);
    if (entry_ >= 2)
        moveTo(entry_ - 1);
}

void Tfrmlwo_ip::BitBtn2Click()
{
    ui->BitBtn1->setEnabled(true);
    if (entry_ < kIpEntries)
        moveTo(entry_ + 1);
}

void Tfrmlwo_ip::BitBtn3Click()
{
    if (Query1->State() == DataSetState::Edit) {
        try {
            // Post runs the sewn check and the row save through the dataset's events. When the
            // check refuses, the return leaves the date unwritten and the mark at Edit.
            Query1->Post();
        } catch (const ClientDataSet::Abort&) {
            return;
        }
    }
    const QDate d = ui->DateEdit1->isEmpty() ? QDate() : ui->DateEdit1->Date();
    Query2->Close();
    // Only the shown entry's date column is written. An empty box is sent as a null of date type,
    // which clears a date stored earlier.
    Query2->ExecuteWith(notes_sql::sql("saveDate").arg(QStringLiteral("adt%1").arg(entry_)),
                        {d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)), ledgerLine(), ledgerSeq(), type()});
    ui->Label8->setText(QStringLiteral("Save"));
}

void Tfrmlwo_ip::FormClose(CloseAction& action)
{
    // An unsaved mark keeps the form open and skips the reload below.
    if (mark() == kIpEdit) {
        ShowMessage(QStringLiteral("Please save data!"));
        action = CloseAction::None;
        return;
    }
    // Reloads the summary on the same line and sequence, so that it shows the totals and flags
    // this editor wrote to the ledger.
    if (ledger_ && ledger_->Query1->Active() && !ledger_->Query1->IsEmpty())
        ledger_->loadLedger(ledgerLine(), ledgerSeq());
    TForm::FormClose(action);
}
