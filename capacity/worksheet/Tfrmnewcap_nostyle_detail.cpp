/*
 * Shows and edits the dated entries behind one worksheet row and carries their sums back into that
 * row. The worksheet calls setUpFor, which keeps the key and loads the entries; newEntry appends
 * one, querydtchange keeps its balance current, and a post runs Query1BeforePost, then
 * Query1AfterPost and storeWithRow. Query1 holds the list, while Query2 serves one short query
 * after another. The flag appended_ tells storeWithRow whether the posted entry still has to be
 * created in the database, so it must be cleared after that call and not before.
 */
#include "capacity/worksheet/Tfrmnewcap_nostyle_detail.h"
#include "ui_Tfrmnewcap_nostyle_detail.h"

#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"
#include "capacity/worksheet/projsheet_sql.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/clientdataset.h"
#include "platform/data/dbunit.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>

FormVar<Tfrmnewcap_nostyle_detail> frmnewcap_nostyle_detail;


namespace {
const QColor kTrackingReadOnly(250, 251, 227);
} // namespace

Tfrmnewcap_nostyle_detail::Tfrmnewcap_nostyle_detail(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_nostyle_detail)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // With seq as the last part, the entries of one row stand in the order of their numbers, which
    // is why newEntry takes the next number to place its entry last.
    Query1->AddIndex(worksheet::L1("idx1"), worksheet::L1("tplant;cust;flag6;seq"));
    Query1->setIndexName(worksheet::L1("idx1"));
    // Needs DataSource1, so it comes after the data sets are created.
    buildGrid();
    // The handlers are in place before setUpFor opens Query1 for the first time; an earlier open
    // would leave the balance without its change handlers.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->BeforePost = [this](ClientDataSet&) { Query1BeforePost(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_nostyle_detail::BitBtn1Click},
                         {"BitBtn3", &Tfrmnewcap_nostyle_detail::BitBtn3Click},
                         {"BitBtn4", &Tfrmnewcap_nostyle_detail::BitBtn4Click},
                         {"BitBtn5", &Tfrmnewcap_nostyle_detail::BitBtn5Click}});
    // Both Exit buttons close the form; setUpFor shows one of them at a time.
    FormKit::wireClose(this, "BitBtn2");
    FormKit::wireClose(this, "BitBtn6");
}

Tfrmnewcap_nostyle_detail::~Tfrmnewcap_nostyle_detail() { delete ui; }

// The form is freed when it closes, so nothing typed or loaded survives to the next opening.
void Tfrmnewcap_nostyle_detail::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Adds the columns for six weeks, as many as a month can show. FormShow later sets their titles
// and hides the fifth and sixth where the month is shorter.
void Tfrmnewcap_nostyle_detail::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    GridColumn& dt = g->addColumn(worksheet::L1("DT"), worksheet::L1("Date"), 80);
    GridColumn& act = g->addColumn(worksheet::L1("ACT"), worksheet::L1("Action"), 100);
    g->addColumn(worksheet::L1("MTTL"), worksheet::L1("Projection Month Total"), 90).setFooterType(FooterType::Sum);
    for (int k = 1; k <= 6; ++k)
        g->addColumn(worksheet::nth("W", k), worksheet::L1("Week %1").arg(k), 80).setFooterType(FooterType::Sum);
    GridColumn& bal = g->addColumn(worksheet::L1("BAL"), worksheet::L1("Balance"), 70);
    g->endUpdate();
    // Date, action and balance are filled by code: the first two in newEntry, the balance in
    // querydtchange.
    for (GridColumn* c : {&dt, &act, &bal}) {
        c->setReadOnly(true);
        c->setColor(kTrackingReadOnly);
    }
    bal.setFooterType(FooterType::Sum);
    act.setFooterType(FooterType::StaticText);
    act.setFooterValue(worksheet::L1("Total"));
    g->setExistingRowsOnly();
}

// Gives the short English month name, so 7 becomes "Jul"; a number outside 1 to 12 gives an empty
// string instead of reading past the table.
QString Tfrmnewcap_nostyle_detail::monthtransfer(int m1)
{
    static const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return m1 >= 1 && m1 <= 12 ? worksheet::L1(names[m1 - 1]) : QString();
}

void Tfrmnewcap_nostyle_detail::setUpFor(Tfrmnewcap_nostyle_wk* sheet, const worksheet::RowKey& key,
                                         TrackingButtons set)
{
    // The worksheet is held through a QPointer, which turns null when that form is destroyed;
    // tracks and storeWithRow test it before use.
    sheet_ = sheet;
    key_ = key;
    // The header texts are bound to the worksheet's data source and not to the entries, so they
    // show the worksheet's current row.
    ui->DBText1->setDataSource(sheet->DataSource1);
    ui->DBText2->setDataSource(sheet->DataSource1);
    const bool edit = set == TrackingButtons::Edit;
    ui->BitBtn2->setVisible(!edit);
    ui->BitBtn3->setVisible(edit);
    ui->BitBtn4->setVisible(edit);
    ui->BitBtn5->setVisible(edit);
    ui->BitBtn6->setVisible(edit);
    // Comes last, since it loads by the key stored above.
    openEntries();
}

bool Tfrmnewcap_nostyle_detail::tracks(const Tfrmnewcap_nostyle_wk* sheet) const
{
    return sheet_ && sheet_.data() == sheet;
}

// Also serves to drop a change that could not be stored: reading the list again replaces the local
// values with those in the database.
void Tfrmnewcap_nostyle_detail::openEntries()
{
    appended_ = false;
    Query1->OpenWith(projsheet_sql::sql("entries"), key_.values());
}

void Tfrmnewcap_nostyle_detail::FormShow()
{
    DataGrid* g = ui->DBGridEh1;
    Query2->OpenWith(projsheet_sql::sql("detailWeeks"), {key_.yr, key_.m1});
    // Counts the weeks of the month, and the count then decides which week columns are shown.
    int n = 0;
    for (; !Query2->Eof(); Query2->Next()) {
        ++n;
        // The grid has six week columns, so a further row gets no title. The text before the bar
        // is the same for the whole month and forms the common heading.
        if (n <= 6)
            g->column(worksheet::nth("W", n))
                .setTitle(worksheet::L1("Sales Projection on Volume - ") + monthtransfer(Query2->FieldByName(worksheet::L1("m1"))->AsInteger())
                          + worksheet::L1("|Week ") + Query2->FieldByName(worksheet::L1("wkno"))->AsString() + worksheet::L1(" ")
                          + Query2->FieldByName(worksheet::L1("flag"))->AsString() + worksheet::L1(" (")
                          + Query2->FieldByName(worksheet::L1("x1"))->AsDate().toString(worksheet::L1("MM/dd")) + worksheet::L1("-")
                          + Query2->FieldByName(worksheet::L1("x2"))->AsDate().toString(worksheet::L1("MM/dd")) + worksheet::L1(")"));
        QCoreApplication::processEvents();
    }
    Query2->Close();
    // Four weeks hide both columns, five show W5, six show W5 and W6.
    g->column(worksheet::L1("W6")).setVisible(n == 6);
    g->column(worksheet::L1("W5")).setVisible(n == 5 || n == 6);
}

void Tfrmnewcap_nostyle_detail::Query1AfterOpen()
{
    // Set on the month total and the weeks but not on bal, so that writing the balance in
    // querydtchange does not call it again.
    auto change = [this](Field&) { querydtchange(); };
    Query1->FieldByName(worksheet::L1("mttl"))->OnChange = change;
    for (int k = 1; k <= 6; ++k)
        Query1->FieldByName(worksheet::nth("w", k))->OnChange = change;
}

// Balance is the month total less the weeks: 1000 with four weeks of 250 gives 0, and lowering one
// week to 200 leaves 50, which Query1BeforePost refuses.
void Tfrmnewcap_nostyle_detail::querydtchange()
{
    int weeks = 0;
    for (int k = 1; k <= 6; ++k)
        weeks += Query1->FieldByName(worksheet::nth("w", k))->AsInteger();
    Query1->FieldByName(worksheet::L1("bal"))->setAsInteger(Query1->FieldByName(worksheet::L1("mttl"))->AsInteger() - weeks);
}

// A new entry at the end of the list with its key, date and kind; it is
// written when saved (an entry being typed is saved first).
void Tfrmnewcap_nostyle_detail::newEntry(const QString& act)
{
    // When the pending entry cannot be saved, for instance because it does not balance, the user
    // stays on it and no new one is started.
    if (Query1->State() != DataSetState::Browse && !FormKit::post(*Query1))
        return;
    // the key of the current entry; with no entry, the one the list was opened with
    if (Query1->Active() && !Query1->IsEmpty())
        key_ = worksheet::KeyOf(*Query1);
    // numbered as it would be now, so that it stands last
    const int seq = worksheet::NextEntry(*Query2, key_);
    Query1->Append();
    Query1->FieldByName(worksheet::L1("seq"))->setValue(seq);
    const QVariantList k = key_.values();
    // The order must match that of key_.values(), since names and values are paired by index. The
    // key string in storeWithRow's Locate has the same order.
    const char* keys[] = {"tplant", "yr", "m1", "cust", "flag6"};
    for (int i = 0; i < 5; ++i)
        Query1->FieldByName(worksheet::L1(keys[i]))->setValue(k[i]);
    Query1->FieldByName(worksheet::L1("dt"))->setValue(QDate::currentDate());
    Query1->FieldByName(worksheet::L1("act"))->setValue(act);
    // Set after Append, when the new entry is the current one; from here on Save accepts the
    // insert and storeWithRow creates the entry first.
    appended_ = true;
}

void Tfrmnewcap_nostyle_detail::BitBtn3Click() { newEntry(worksheet::L1("Add Qty")); }
void Tfrmnewcap_nostyle_detail::BitBtn4Click() { newEntry(worksheet::L1("Reduce Qty")); }
void Tfrmnewcap_nostyle_detail::BitBtn5Click() { newEntry(worksheet::L1("Reallocate Qty")); }

void Tfrmnewcap_nostyle_detail::BitBtn1Click()
{
    // An insert that did not come from newEntry has no key, date or action, so it is not posted.
    if (Query1->State() == DataSetState::Edit || (Query1->State() == DataSetState::Insert && appended_))
        FormKit::post(*Query1);
}

void Tfrmnewcap_nostyle_detail::Query1BeforePost()
{
    // Throwing Abort stops the post, so neither Query1AfterPost nor the worksheet row is reached
    // and the entry stays open for correction.
    if (Query1->FieldByName(worksheet::L1("bal"))->AsInteger() != 0) {
        ShowMessage(worksheet::L1("Balance is not zero, data can not be saved!"));
        throw ClientDataSet::Abort{};
    }
}

// The entry and the sums of all entries in the worksheet row, which the
// worksheet saves with its roll-up: one unit of work, stored together or not
// at all (the worksheet or this form says why); the list then shows what is stored.
void Tfrmnewcap_nostyle_detail::Query1AfterPost()
{
    // By now the list has accepted the entry locally. If storing fails, it is loaded again so that
    // it does not show an entry the database lacks.
    if (!storeWithRow())
        openEntries();
    appended_ = false;
}

// Returns true once entry and row are both committed. The other ways out leave before the commit,
// so the unit of work is given up as a whole.
bool Tfrmnewcap_nostyle_detail::storeWithRow()
{
    QVariantMap entry = RowOf(*Query1);
    const worksheet::RowKey key = worksheet::KeyOf(entry);
    // Null when the worksheet has gone, which the check below turns into a message.
    ClientDataSet* row = sheet_ ? sheet_->Query1 : nullptr;
    // a row being edited in the worksheet is saved first, as the worksheet saves it
    if (row && row->State() != DataSetState::Browse && !FormKit::post(*row))
        return false;
    // The user may have moved to another row, or the worksheet may list other rows by now, so the
    // entry's own row is looked up by its full key. Without it the sums would have nowhere to go,
    // and the entry is not stored either.
    if (!row || !row->Active() || !row->Locate(worksheet::L1("tplant;yr;m1;cust;flag6"), key.values())) {
        ShowMessage(worksheet::L1("Can not save!"));
        return false;
    }
    try {
        // Opened after the worksheet's own pending edit was posted, so that edit stands even if
        // this unit fails.
        DbUnit unit(Query2->database());
        if (appended_) {
            // The number from newEntry was provisional; the one returned here is put into the map
            // before SaveEntry, which then writes to the entry just created.
            const int seq = worksheet::AddEntry(*Query2, key, entry.value(worksheet::L1("act")).toString(),
                                                entry.value(worksheet::L1("dt")).toDate());
            entry.insert(worksheet::L1("seq"), seq);
        }
        if (!worksheet::SaveEntry(*Query2, entry)) {
            ShowMessage(worksheet::L1("Can not save!"));
            return false;
        }
        // Summed after SaveEntry, so the new figures are included: entries of 1000 and 200 give a
        // month total of 1200.
        const worksheet::EntrySums s = worksheet::SumEntries(*Query2, key);
        // These assignments fire the worksheet's change handlers, which work out its balance
        // again. Entries must balance one by one, so their sums balance too, as the worksheet's
        // check before posting demands.
        row->Edit();
        row->FieldByName(worksheet::L1("mttl"))->setAsInteger(s.mttl);
        for (int k = 0; k < 6; ++k)
            row->FieldByName(worksheet::nth("w", k + 1))->setAsInteger(s.w[k]);
        if (!FormKit::post(*row)) {
            // A refused post leaves the row in edit state; cancelling puts back its former values,
            // so that sums of an entry that was not stored do not linger there.
            if (row->State() == DataSetState::Edit)
                row->Cancel();
            return false;
        }
        // A successful post says that the data set took the row, not that it reached the database.
        // The worksheet notes that result in its Query1AfterPost and has already told the user of
        // a failure, so no message is shown here.
        if (sheet_->lastSave() != worksheet::RowSaveResult::Saved)
            return false;
        unit.commit();
        // Replaces the provisional number in the list with the stored one, after the commit has
        // made it final.
        if (appended_)
            Query1->RefreshCurrentValues(entry);
        return true;
    } catch (const DataError&) {
        ShowMessage(worksheet::L1("Can not save!"));
        return false;
    }
}
