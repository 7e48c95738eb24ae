/*
 * Shows one week of an option-month as a panel per product and lets its figures be edited for
 * three phases. Nothing is loaded on show: the opener calls openWeek, and Query1AfterOpen then
 * takes the headings from the rows. Each posted row is updated in the database by Query1AfterPost,
 * and Save then carries the sheet into the option. The four week buttons share moveTo, which saves
 * first and opens the target week with the keys of the row that was loaded.
 */
#include "capacity/firstchoice/Tfrmnewcap_fcdetailworksheet.h"
#include "ui_Tfrmnewcap_fcdetailworksheet.h"
#include "platform/ui/commandstrip.h"

#include "capacity/firstchoice/worksheets_sql.h"
#include "capacity/firstchoice/worksheetswrite.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/ctrlgrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FormVar<Tfrmnewcap_fcdetailworksheet> frmnewcap_fcdetailworksheet;

namespace {

// A field name is the phase's prefix followed by a figure's suffix, so "a" and "eff" give aeff.
// Three phases by five figures make fifteen fields; the panels and the display formats are both
// built from these two tables, so an entry added here needs its field in the sheet queries.
struct SheetPhase {
    const char* title;
    const char* prefix;
};
constexpr SheetPhase kSheetPhases[] = {{"Front Phase Opt Ws", "f"}, {"Assembly Lines", "a"}, {"End Phase Opt Ws", "e"}};
struct SheetFigure {
    const char* caption;
    const char* suffix;
};
constexpr SheetFigure kSheetFigures[] = {{"On-line WF: ", "wf"},
                               {"W/A Eff %: ", "eff"},
                               {"W/A SAH: ", "sah"},
                               {"W/A CU %: ", "cu"},
                               {"Working Hrs: ", "hrs"}};
} // namespace

Tfrmnewcap_fcdetailworksheet::Tfrmnewcap_fcdetailworksheet(QWidget* parent)
    : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmnewcap_fcdetailworksheet)
{
    ui->setupUi(this);
    // Small screens: the week panels scroll, Save and Exit stay in view.
    FormKit::fitSmallScreens(ui->hlButtons, ui->DBCtrlGrid1);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    // Within one option-month the products are ordered by rseq.
    Query1->setIndexFieldNames(QStringLiteral("tplant;seq;yr;m1;rseq"));
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);

    // One panel per product: "Prod Code: " and the three phases' five edits.
    ui->DBCtrlGrid1->setPanelFactory([](QWidget* panel) {
        auto* v = new QVBoxLayout(panel);
        auto* head = new QHBoxLayout;
        head->addWidget(new QLabel(QStringLiteral("Prod Code: "), panel));
        auto* code = new DBText(panel);
        code->setObjectName(QStringLiteral("DBText1"));
        code->setDataField(QStringLiteral("FLAG6"));
        head->addWidget(code);
        head->addStretch();
        v->addLayout(head);
        auto* row = new QHBoxLayout;
        // Counts on across the phases and starts again for each panel, so the edits are DBEdit1 to
        // DBEdit15 in every one. The assembly phase starts at DBEdit6, which makes its SAH edit
        // DBEdit8.
        int n = 0;
        for (const SheetPhase& p : kSheetPhases) {
            auto* box = new QGroupBox(QString::fromLatin1(p.title), panel);
            auto* g = new QGridLayout(box);
            int r = 0;
            for (const SheetFigure& f : kSheetFigures) {
                g->addWidget(new QLabel(QString::fromLatin1(f.caption), box), r, 0);
                auto* e = new DBEdit(box);
                e->setObjectName(QStringLiteral("DBEdit%1").arg(++n));
                e->setDataField((QString::fromLatin1(p.prefix) + QString::fromLatin1(f.suffix)).toUpper());
                e->setCharCase(CharCase::Normal);
                g->addWidget(e, r++, 1);
            }
            row->addWidget(box);
        }
        v->addLayout(row);
    });
    ui->DBCtrlGrid1->setRowCount(3);
    // Set after the panel factory and the row count, so the grid has both when it gets its data.
    ui->DBCtrlGrid1->setDataSource(DataSource1);

    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_fcdetailworksheet::BitBtn1Click},
                         {"SpeedButton1", &Tfrmnewcap_fcdetailworksheet::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmnewcap_fcdetailworksheet::SpeedButton2Click},
                         {"SpeedButton3", &Tfrmnewcap_fcdetailworksheet::SpeedButton3Click},
                         {"SpeedButton4", &Tfrmnewcap_fcdetailworksheet::SpeedButton4Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_fcdetailworksheet::~Tfrmnewcap_fcdetailworksheet() { delete ui; }

void Tfrmnewcap_fcdetailworksheet::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_fcdetailworksheet::openWeek(const QString& tplant, int seq, int yr, int m1, int wkno)
{
    Query1->Close();
    // The first week has a text of its own that takes no week number; the others bind the week as
    // a fifth value.
    if (wkno == 1)
        Query1->OpenWith(worksheets_sql::sql("sheetFirstWeek"), {tplant, seq, yr, m1});
    else
        Query1->OpenWith(worksheets_sql::sql("sheetWeek"), {tplant, seq, yr, m1, wkno});
}

void Tfrmnewcap_fcdetailworksheet::Query1AfterOpen()
{
    // SAH shows four decimals, and efficiency, CU and hours two; the wf counts keep their default
    // display.
    for (const SheetPhase& p : kSheetPhases)
        for (const SheetFigure& f : kSheetFigures)
            if (QLatin1String(f.suffix) != QLatin1String("wf"))
                Query1->FieldByName(QString::fromLatin1(p.prefix) + QString::fromLatin1(f.suffix))->DisplayFormat =
                    QLatin1String(f.suffix) == QLatin1String("sah") ? QStringLiteral("0.0000") : QStringLiteral("0.00");
    // A week without rows blanks the headings, so those of the week shown before do not linger.
    const bool any = !Query1->IsEmpty();
    ui->Edit1->setText(any ? Query1->FieldByName(QStringLiteral("wkdesc"))->AsString() : QString());
    ui->Label2->setText(any ? Query1->FieldByName(QStringLiteral("tplant"))->AsString() : QString());
    ui->Label4->setText(any ? Query1->FieldByName(QStringLiteral("yr"))->AsString() : QString());
    ui->Label6->setText(any ? Query1->FieldByName(QStringLiteral("m1"))->AsString() : QString());
}

// The row's figures, bound; an emptied one is written as 0.
void Tfrmnewcap_fcdetailworksheet::Query1AfterPost()
{
    // Runs for each posted row. Rows are only updated, never added, and the text below is set for
    // a row that is not found.
    RowSave save(worksheets::SheetRowWrite());
    save.scratch = Query2;
    save.noRowText = QStringLiteral("Can not save!");
    save.save(RowOf(*Query1), SaveMode::UpdateOnly);
}

namespace {
// Stops Save with an error before anything is posted or a key is read. The week buttons get the
// same check, as moveTo begins with Save.
void needSheetRow(ClientDataSet& q)
{
    if (!q.Active())
        throw DataError(QStringLiteral("Query1: Cannot perform this operation on a closed dataset"));
    if (q.IsEmpty())
        throw DataError(QStringLiteral("Query1: Cannot perform this operation on an empty dataset"));
}
} // namespace

void Tfrmnewcap_fcdetailworksheet::BitBtn1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    needSheetRow(*Query1);
    // Posting comes first: it sends a pending edit through Query1AfterPost, so the statement below
    // works on the figures as shown. It binds year, month and then seq, while the week queries
    // bind seq before the year.
    FormKit::post(*Query1);
    Query2->ExecuteWith(worksheets_sql::sql("sheetIntoOption"),
                        {Query1->FieldByName(QStringLiteral("tplant"))->AsString(), Query1->FieldByName(QStringLiteral("yr"))->AsInteger(),
                         Query1->FieldByName(QStringLiteral("m1"))->AsInteger(), Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
}

void Tfrmnewcap_fcdetailworksheet::moveTo(const std::function<int(int week, int last)>& target)
{
    // If saving throws, the move is given up and the loaded week stays on screen.
    BitBtn1Click();
    // Copied out before the move because openWeek closes Query1, and the row's fields can't be
    // read after that.
    const QString tplant = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
    const int seq = Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
    const int yr = Query1->FieldByName(QStringLiteral("yr"))->AsInteger();
    const int m1 = Query1->FieldByName(QStringLiteral("m1"))->AsInteger();
    const int wk = Query1->FieldByName(QStringLiteral("wkno"))->AsInteger();
    // The last week is asked for at each move rather than remembered from an earlier one.
    Query2->OpenWith(worksheets_sql::sql("sheetLastWeek"), {tplant, seq, yr, m1});
    const int last = Query2->Fields(0)->AsInteger();
    Query2->Close();
    const int to = target(wk, last);
    // A target below 1 leaves the week open, though the save above has been done by then.
    if (to >= 1)
        openWeek(tplant, seq, yr, m1, to);
}

void Tfrmnewcap_fcdetailworksheet::SpeedButton1Click()
{
    // Opens week 1 again even when it is the one loaded, so its rows are read afresh.
    moveTo([](int, int) { return 1; });
}

void Tfrmnewcap_fcdetailworksheet::SpeedButton2Click()
{
    // Week 3 goes to 2; on week 1 the result is 0 and the sheet stays.
    moveTo([](int wk, int) { return wk > 1 ? wk - 1 : 0; });
}

void Tfrmnewcap_fcdetailworksheet::SpeedButton3Click()
{
    // With 5 as the last week, week 4 goes to 5, and on week 5 the result is 0 and the sheet
    // stays.
    moveTo([](int wk, int last) { return wk < last ? wk + 1 : 0; });
}

void Tfrmnewcap_fcdetailworksheet::SpeedButton4Click()
{
    moveTo([](int, int last) { return last; });
}

// Only the option's name comes from the opener; plant, year, month and week text are filled from
// the rows in Query1AfterOpen.
void Tfrmnewcap_fcdetailworksheet::applySetUp(const OptionDetailSetUp& s) { ui->Label14->setText(s.option.optionName); }
