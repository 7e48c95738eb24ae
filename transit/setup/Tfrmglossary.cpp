/*
 * Edits the glossary in a grid, writes each row as it is posted, and prints the list by index
 * letter. Query1 holds the grid's rows, and its events number a new row, derive its letter and
 * pass a posted row on to the table. Query2 fetches the last number and deletes. Query3 first
 * writes and later feeds the report, so BitBtn4Click reopens it with the print query before every
 * print.
 */
#include "transit/setup/Tfrmglossary.h"

#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/flows/sheetkit.h"
#include "transit/setup/setup_sql.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmglossary> frmglossary;

Tfrmglossary::Tfrmglossary(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmglossary"));
    setCaption(QStringLiteral("Glossary"));
    resize(900, 520);
    Query1 = FormKit::dataSet(this, "Query1", setup_sql::sql("glossary"));
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource* source = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->OnNewRecord = [this](ClientDataSet& d) { Query1NewRecord(d); };
    // Once the post is done the dataset has left the Insert state, so Query1AfterPost could no
    // longer tell a new row from an edited one. The flag has to be taken here.
    Query1->BeforePost = [this](ClientDataSet& d) { inserting_ = d.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet& d) { Query1AfterPost(d); };
    Query1->AfterOpen = [](ClientDataSet& d) {
        // The index letter follows the abbreviation.
        d.FieldByName(QStringLiteral("gcd"))->OnChange = [&d](Field& f) {
            const QString gcd = f.AsString();
            // "hp" gives "H", and an empty abbreviation gives an empty letter. Upper case puts
            // "hp" and "HP" under the same letter in the report.
            d.FieldByName(QStringLiteral("galp"))->setValue(gcd.isEmpty() ? QString() : gcd.left(1).toUpper());
        };
    };

    auto* layout = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(source);
    DBGridEh1->addColumn(QStringLiteral("gcd"), QStringLiteral("Abbreviation"), 100);
    DBGridEh1->addColumn(QStringLiteral("gename"), QStringLiteral("Description|English"), 240);
    DBGridEh1->addColumn(QStringLiteral("gcname"), QStringLiteral("Description|Chinese"), 240);
    DBGridEh1->addColumn(QStringLiteral("gtname"), QStringLiteral("Description|Thai"), 240);
    DBGridEh1->setAlwaysShowEditor(true);
    layout->addWidget(DBGridEh1);
    auto* buttons = new QHBoxLayout;
    for (const auto& [name, text] : {std::pair{"BitBtn1", "AddNew"}, std::pair{"BitBtn2", "Delete"},
                                     std::pair{"BitBtn3", "Save"}, std::pair{"BitBtn4", "Preview"},
                                     std::pair{"BitBtn5", "Close"}}) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    FormKit::wire(this, {{"BitBtn1", &Tfrmglossary::BitBtn1Click},
                         {"BitBtn2", &Tfrmglossary::BitBtn2Click},
                         {"BitBtn3", &Tfrmglossary::BitBtn3Click},
                         {"BitBtn4", &Tfrmglossary::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
    buildReport();
}

// Closing first makes the open read the table afresh. The order by abbreviation is set on the
// opened dataset and does not depend on the query's own.
void Tfrmglossary::load()
{
    Query1->Close();
    Query1->OpenWith(setup_sql::sql("glossary"), {});
    Query1->setIndexFieldNames(QStringLiteral("gcd"));
}

// The added row gets its seq in Query1NewRecord.
void Tfrmglossary::BitBtn1Click() { FormKit::appendRow(*DBGridEh1, *Query1); }

// Posting is the save: it brings on Query1AfterPost, which writes the row.
void Tfrmglossary::BitBtn3Click() { FormKit::postRow(*Query1); }

// The new row takes the highest number plus one: after 41 comes 42, and an empty table, where q1
// is null, starts at 1. The number is taken when the row is begun and is not reserved until the
// row is posted.
void Tfrmglossary::Query1NewRecord(ClientDataSet& ds)
{
    Query2->OpenWith(setup_sql::sql("glossaryLast"), {});
    Field* last = Query2->FieldByName(QStringLiteral("q1"));
    ds.FieldByName(QStringLiteral("seq"))->setValue(last->IsNull() ? 1 : last->AsInteger() + 1);
}

// Every post is written at once, its values bound: a new row is inserted
// (a key another user took meanwhile is refused by the table's key, never
// overwritten), an edited row updated.
void Tfrmglossary::Query1AfterPost(ClientDataSet& ds)
{
    auto text = [&ds](const char* f) { return ds.FieldByName(QString::fromLatin1(f))->AsString(); };
    const int seq = ds.FieldByName(QStringLiteral("seq"))->AsInteger();
    // Insert and update share this list, so both statements must take their parameters in this
    // order, with seq last: a value for the insert, the row's key for the update.
    const QVariantList values{text("gcd"), text("gename"), text("gcname"), text("gtname"), text("galp"), seq};
    if (inserting_) {
        Query3->ExecuteWith(setup_sql::sql("glossaryInsert"), values);
        // The row count below matters only to an update, which can match nothing without an error.
        return;
    }
    Query3->ExecuteWith(setup_sql::sql("glossaryUpdate"), values);
    // Zero rows means that the seq is no longer in the table, for instance because another user
    // deleted the entry after it was loaded.
    if (Query3->RowsAffected() == 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

void Tfrmglossary::BitBtn2Click()
{
    // Without a current row there is no seq to delete by.
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
        return;
    // The table row goes first, while Query1 still stands on the entry. After Query1's own delete
    // the current row would be a neighbour, and its seq would be read instead.
    Query2->ExecuteWith(setup_sql::sql("glossaryDelete"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    Query1->Delete();
}

void Tfrmglossary::buildReport()
{
    using namespace sheetkit;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    // The report reads Query3 and not the grid's Query1, so it shows the saved table without edits
    // that are still unposted.
    pipe->setDataSet(Query3);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report& r = *ppReport1;
    r.PaperSize = QPageSize::Letter;
    r.setMargins(6.35);
    r.Passes = PassSetting::TwoPass;
    r.setPipeline(pipe);
    ReportBand* h = r.Header();
    h->Height = 24;
    label(h, QStringLiteral("title"), QStringLiteral("Glossary  -  Merovan  "), 0, 0, 120, 7, 14, true);
    label(h, QStringLiteral("l_printed"), QStringLiteral("Printed On "), 120, 9, 18);
    sysvar(h, QStringLiteral("printed"), ReportSystemVariable::PrintDate, 138, 9, 22, QStringLiteral("yyyy/MM/dd"));
    label(h, QStringLiteral("l_page"), QStringLiteral("Page "), 170, 9, 10);
    sysvar(h, QStringLiteral("pageNo"), ReportSystemVariable::PageNo, 180, 9, 10);
    label(h, QStringLiteral("h_gcd"), QStringLiteral("Abbreviation "), 0, 15, 25);
    // Centred over the three language columns: 60 + 55 + 60 = 175, starting at 25 where the
    // English column begins.
    label(h, QStringLiteral("h_desc"), QStringLiteral("Description "), 25, 15, 175, 4, 7, false, TextAlign::Center);
    label(h, QStringLiteral("h_en"), QStringLiteral("English "), 25, 19, 60);
    label(h, QStringLiteral("h_cn"), QStringLiteral("Chinese "), 85, 19, 55);
    label(h, QStringLiteral("h_th"), QStringLiteral("Thai "), 140, 19, 60);

    // A new group starts whenever galp changes from one row to the next, so glossaryPrint has to
    // return its rows ordered by galp; otherwise a letter's heading would appear more than once.
    ReportGroup* g = r.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("galp"));
    g->Header()->Height = 6;
    ReportDBText* letter = field(g->Header(), QStringLiteral("db_galp"), QStringLiteral("galp"), 0, 1, 20, pipe, TextAlign::Left);
    letter->Font.setBold(true);
    ReportBand* d = r.Detail();
    d->Height = 4.5;
    field(d, QStringLiteral("db_gcd"), QStringLiteral("gcd"), 0, 0, 25, pipe, TextAlign::Left);
    field(d, QStringLiteral("db_gename"), QStringLiteral("gename"), 25, 0, 60, pipe, TextAlign::Left);
    field(d, QStringLiteral("db_gcname"), QStringLiteral("gcname"), 85, 0, 55, pipe, TextAlign::Left);
    // The Thai text is a memo that may stretch, so a long description can grow past its height of
    // 4, unlike the plain fields beside it.
    auto* thai = d->add<ReportDBMemo>(QStringLiteral("db_gtname"), 140, 0, 60, 4);
    thai->DataPipeline = pipe;
    thai->DataField = QStringLiteral("gtname");
    thai->Font = QFont(QStringLiteral("Arial"), 7);
    thai->Stretch = true;
}

// Also what the daily-report hub calls, with the form never shown.
void Tfrmglossary::BitBtn4Click()
{
    // Query3 may last have run an insert or update, so it is closed and opened with the print
    // query each time. Nothing here depends on load having filled the grid.
    Query3->Close();
    Query3->OpenWith(setup_sql::sql("glossaryPrint"), {});
    ppReport1->Print();
}
