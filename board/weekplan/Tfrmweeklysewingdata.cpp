/*
 * Keeps the weekly sewing note and prints up to six reports on the week. WeekPlan::open stores the
 * board's values in the form; after that boardValues prefers the criteria of an open board and
 * falls back on the stored ones. The preview button saves the memo first, then runs a fill
 * procedure with one time value, reads the rows back by that value and prints the ticked reports.
 * ClientDataSet2 serves the note, the week lookup and the fill in turn, so each use closes it
 * first.
 */
#include "board/weekplan/Tfrmweeklysewingdata.h"
#include "ui_Tfrmweeklysewingdata.h"

#include "board/weekplan/weekplan_sql.h"
#include "board/weekplan/weekplanlayouts.h"
#include "board/boardcontext.h"
#include "platform/data/clientdataset.h"
#include "app/session/session.h"
#include "platform/data/connection.h"
#include "platform/data/sqlquote.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmweeklysewingdata> frmweeklysewingdata;

namespace WeekPlan {

// Turns a plant or a group code into an SQL condition on tplant. "cn" with alias "a." gives
// a.tplant in ('SL','GG','RX'), since the code is trimmed and upper-cased before it is compared.
// An empty code or ALL gives 1=1, which callers can still join with "and"; a code that is no group
// becomes a plain equality.
QString plantCondition(const QString& plant, const QString& alias)
{
    const QString p = plant.trimmed().toUpper();
    const QString col = alias + QStringLiteral("tplant");
    QStringList plants;
    if (p == QLatin1String("KBT")) plants = {QStringLiteral("KB")};
    else if (p == QLatin1String("CN")) plants = {QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX")};
    else if (p == QLatin1String("GX")) plants = {QStringLiteral("GG"), QStringLiteral("RX")};
    else if (p == QLatin1String("GD")) plants = {QStringLiteral("SL")};
    else if (p.isEmpty() || p == QLatin1String("ALL")) return QStringLiteral("1=1");
    else return col + QLatin1Char('=') + QuotedStr(plant);
    QStringList quoted;
    for (const QString& x : plants) quoted << QuotedStr(x);
    return col + QStringLiteral(" in (") + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
}

void open(const QString& weekNo, const WeekPlanBoard& board)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // The callback leaves the week and the board's values in the form, which FormShow falls back
    // on when no board is open.
    OpenForm(frmweeklysewingdata, o, [&](Tfrmweeklysewingdata& f) { f.setWeek(weekNo, board); });
}

} // namespace WeekPlan

namespace weeklysewingdata_cpp {
// The plant week (and its year) of a day; false when the calendar has no row.
bool plantWeek(const QDate& d, int& year, int& week)
{
    ClientDataSet ds;
    ds.OpenWith(weekplan_sql::sql("yearWeekOf"), {d});
    // On false, year and week keep what the caller put in them.
    if (ds.IsEmpty()) return false;
    year = ds.FieldByName(QStringLiteral("x1"))->AsInteger();
    week = ds.FieldByName(QStringLiteral("wkno"))->AsInteger();
    return true;
}
} // namespace weeklysewingdata_cpp

Tfrmweeklysewingdata::Tfrmweeklysewingdata(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmweeklysewingdata)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    ClientDataSet2 = FormKit::dataSet(this, "ClientDataSet2");
    ClientDataSet3 = FormKit::dataSet(this, "ClientDataSet3");
    ClientDataSet4 = FormKit::dataSet(this, "ClientDataSet4");
    DataSource1 = FormKit::dataSource(this, "DataSource1", ClientDataSet1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", ClientDataSet4);
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource1);
    ppDBPipeline2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    ppDBPipeline2->setDataSource(DataSource2);
    listPipeline = new MemoryPipeline(this, QStringLiteral("listPipeline"));
    // Runs after the datasets and pipelines exist, because the layout builder is given the whole
    // form to work on.
    buildReports();
    FormKit::wire(this, {{"BitBtn1", &Tfrmweeklysewingdata::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmweeklysewingdata::~Tfrmweeklysewingdata() { delete ui; }

void Tfrmweeklysewingdata::setWeek(const QString& n, const WeekPlanBoard& board)
{
    // Kept so that the form can still save and print after the board has been closed.
    taken_ = board;
    const QString title = QStringLiteral("週 ") + n + QStringLiteral(" 縫合生產之計劃和執控表");
    ui->Label1->setText(QStringLiteral("週 ") + n);
    setCaption(title);
    // These captions are also the report titles: printing passes the text of each ticked box to
    // setHeader.
    ui->xh1->setText(title);
    ui->xh2->setText(QStringLiteral("附件1: ") + title + QStringLiteral(" - 數頁縫合數據明細表"));
    ui->xh3->setText(QStringLiteral("附件2: ") + title + QStringLiteral(" - 時間元素明細表"));
    ui->xh4->setText(QStringLiteral("附件3: ") + title + QStringLiteral(" - 數頁勞動力和衣車數據明細表"));
    // The last day itself still counts as running: for a period ending 14 June the box reads 現況 on
    // the 14th and 實積 from the 15th.
    ui->chk2->setText(QDate::currentDate() > board.last ? QStringLiteral("實積") : QStringLiteral("現況"));
}

WeekPlanBoard Tfrmweeklysewingdata::boardValues() const
{
    // Read anew at each call, so criteria changed on the open board reach the next save or print.
    // The values are listed by position and must keep the order of WeekPlanBoard's members.
    const BoardContext* b = OpenBoardContext();
    if (!b) return taken_;
    const WorksheetCriteria c = b->criteria();
    return {c.factory, c.workshop, c.line, c.startFrom, c.startTo};
}

// The note of the plant and of the week of the period's first day.
void Tfrmweeklysewingdata::FormShow()
{
    const WeekPlanBoard b = boardValues();
    int year = 0, week = 0;
    // Without a calendar week there is no key to look a note up by, so the memo stays as it is.
    if (!weeklysewingdata_cpp::plantWeek(b.first, year, week)) return;
    ClientDataSet2->Close();
    ClientDataSet2->OpenWith(weekplan_sql::sql("noteShow"), {b.plant, year, week});
    if (!ClientDataSet2->IsEmpty() && !ClientDataSet2->Fields(0)->IsNull())
        ui->Memo1->setPlainText(ClientDataSet2->Fields(0)->AsString());
}

void Tfrmweeklysewingdata::saveNote()
{
    const QString memo = ui->Memo1->toPlainText();
    if (memo.isEmpty()) return;   // an empty memo never clears a stored note
    const WeekPlanBoard b = boardValues();
    int year = 0, week = 0;
    // Unlike FormShow, this throws: a note is stored under plant, year and week. As saving comes
    // before printing, the exception stops the print as well.
    if (!weeklysewingdata_cpp::plantWeek(b.first, year, week))
        throw DataError(QStringLiteral("No plant calendar week for %1.").arg(b.first.toString(QStringLiteral("yyyy/MM/dd"))));
    ClientDataSet2->Close();
    ClientDataSet2->OpenWith(weekplan_sql::sql("noteFind").arg(QuotedStr(b.plant)), {year, week});
    // No note yet for this plant and week: insert one, with the period's first and last day beside
    // the key. Otherwise the stored note is overwritten below.
    if (ClientDataSet2->IsEmpty()) {
        ClientDataSet3->Close();
        ClientDataSet3->ExecuteWith(weekplan_sql::sql("noteInsert"), {b.plant, year, week, b.first, b.last, memo});
        return;
    }
    // The update goes through the session service as finished text without bound values, hence the
    // quoting of memo and plant.
    const QString sql = weekplan_sql::sql("noteUpdate")
                            .arg(QuotedStr(memo), QuotedStr(b.plant), QString::number(year), QString::number(week));
    // A result of 0 brings up a message but no exception, so BitBtn1Click goes on to print.
    if (SessionService()->UpdateTalvex(sql) == 0) ShowMessage(QStringLiteral("Can not save!"));
}

void Tfrmweeklysewingdata::BitBtn1Click()
{
    WaitCursor wait;
    // Identifies this run's rows: the fill procedure receives it and the rows query selects by it.
    const QDateTime tm = QDateTime::currentDateTime();
    saveNote();
    // With none of the four boxes ticked, the click just saves the note.
    if (ui->xh1->isChecked() || ui->xh2->isChecked() || ui->xh3->isChecked() || ui->xh4->isChecked())
        printweeklysewingdata1(tm);
}

void Tfrmweeklysewingdata::printweeklysewingdata1(const QDateTime& tm)
{
    const WeekPlanBoard b = boardValues();
    const QDate today = QDate::currentDate();
    ClientDataSet2->Close();
    ClientDataSet2->OpenWith(weekplan_sql::sql("weekOf"), {today});
    if (ClientDataSet2->IsEmpty())
        throw DataError(QStringLiteral("No plant calendar week for %1.").arg(today.toString(QStringLiteral("yyyy/MM/dd"))));
    // This is the week of today, not of the period; setHeader puts it beside the print date.
    todayWeek_ = ClientDataSet2->Fields(0)->AsString();

    const bool sc = b.workshop == QLatin1String("SC");
    ClientDataSet2->Close();
    // A plant takes precedence over the workshop: with both a plant and SC set, fillFty runs.
    // fillTt is for SC without a plant, fill for the rest.
    if (!b.plant.isEmpty())
        ClientDataSet2->ExecuteWith(weekplan_sql::sql("fillFty"), {b.first, b.last, tm, b.plant});
    else if (sc)
        ClientDataSet2->ExecuteWith(weekplan_sql::sql("fillTt"), {b.first, b.last, tm});
    else
        ClientDataSet2->ExecuteWith(weekplan_sql::sql("fill"), {b.first, b.last, tm});

    ClientDataSet4->Close();
    ClientDataSet4->OpenWith(sc ? weekplan_sql::sql("listTt") : weekplan_sql::sql("list"), {b.plant, b.first, b.last});
    fillList();

    QString where;
    // A single line overrides the workshop rule and is compared in upper case, so "a12" finds A12.
    // Without a line, SC keeps the lines tblline lists under that workshop, and any other workshop
    // leaves out lines starting with TT.
    if (!b.line.isEmpty()) where += QStringLiteral(" and upper(a.pline)=") + QuotedStr(b.line.toUpper());
    else if (sc) where += QStringLiteral(" and a.pline in (select pline from tblline c where a.tplant=c.tplant and c.tshop='SC')");
    else where += QStringLiteral(" and substr(a.pline,1,2)<>'TT'");
    if (!b.plant.isEmpty()) where += QStringLiteral(" and ") + WeekPlan::plantCondition(b.plant, QStringLiteral("a."));
    where += QStringLiteral(" order by a.tshop,a.pline,a.seq");
    ClientDataSet1->Close();
    ClientDataSet1->OpenWith(weekplan_sql::sql("rows").arg(where), {tm});
    ClientDataSet1->First();
    // Without rows, or with a null qn in the first, no report is printed; the note has been saved
    // by then.
    if (ClientDataSet1->IsEmpty() || ClientDataSet1->FieldByName(QStringLiteral("qn"))->IsNull()) return;

    const QString bracket = QStringLiteral(" [");
    if (ui->xh1->isChecked()) {
        setHeader(1, ui->xh1->text());
        // Taken from the memo on screen, split at line breaks, not read back from the stored note.
        ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo1"))->Lines = ui->Memo1->toPlainText().split(QLatin1Char('\n'));
        ppReport1->Print();
    }
    if (ui->xh2->isChecked()) {
        setHeader(2, ui->xh2->text());
        ppReport2->Print();
    }
    // Prints attachments 2 and 3 for one version, with its name in brackets after the title. chk1
    // uses reports 3 and 4, chk2 reports 5 and 6, so ticking xh3 or xh4 without either version
    // prints neither attachment. The header is set before each Print, as it changes captions in
    // the report itself.
    const auto version = [&](QCheckBox* box, int att2, int att3, Report* r2, Report* r3) {
        if (!box->isChecked()) return;
        if (ui->xh3->isChecked()) {
            setHeader(att2, ui->xh3->text() + bracket + box->text() + QLatin1Char(']'));
            r2->Print();
        }
        if (ui->xh4->isChecked()) {
            setHeader(att3, ui->xh4->text() + bracket + box->text() + QLatin1Char(']'));
            r3->Print();
        }
    };
    version(ui->chk1, 3, 4, ppReport3, ppReport4);
    version(ui->chk2, 5, 6, ppReport5, ppReport6);
}

void Tfrmweeklysewingdata::setHeader(int k, const QString& title)
{
    const WeekPlanBoard b = boardValues();
    Report* r = WeekPlanLayouts::report(*this, k);
    // Component names end in the report number behind two zeros: k = 3 addresses title003, fty003,
    // dtrange003 and printdt003. The layouts must use the same names.
    const QString n = QStringLiteral("00") + QString::number(k);
    const QString fmt = QStringLiteral("yyyy/MM/dd");
    r->Component<ReportLabel>(QStringLiteral("title") + n)->Caption = title;
    r->Component<ReportLabel>(QStringLiteral("fty") + n)->Caption = b.plant;
    r->Component<ReportLabel>(QStringLiteral("dtrange") + n)->Caption =
        ui->Label1->text() + QStringLiteral(" (日期 從 ") + b.first.toString(fmt) + QStringLiteral("  到  ")
        + b.last.toString(fmt) + QStringLiteral(") ");
    r->Component<ReportLabel>(QStringLiteral("printdt") + n)->Caption =
        QStringLiteral("打印日期:  ") + QDate::currentDate().toString(fmt) + QStringLiteral(" (週 ") + todayWeek_
        + QStringLiteral(") ");
}

// The list's entries, three to a line, filled left to right.
void Tfrmweeklysewingdata::fillList()
{
    // Five fields for each of three entries give 15 names, j_no1 to rn3. The row loop below has to
    // read the fields in this same order, because values are matched to names by position.
    QStringList fields;
    for (int c = 1; c <= 3; ++c)
        for (const char* f : {"j_no", "qn", "qty", "scqty", "rn"}) fields << QString::fromLatin1(f) + QString::number(c);
    listPipeline->setFields(fields);
    listPipeline->clearRows();
    QVariantList row;
    for (ClientDataSet4->First(); !ClientDataSet4->Eof(); ClientDataSet4->Next()) {
        for (const char* f : {"j_no", "qn", "qty", "scqty", "rn"})
            row << ClientDataSet4->FieldByName(QString::fromLatin1(f))->Value();
        // A row is complete at 15 values, that is after every third entry.
        if (row.size() == fields.size()) {
            listPipeline->addRow(row);
            row.clear();
        }
    }
    // Pads a last, partly filled line with nulls. Seven entries make two full rows and a third
    // with 5 values and 10 nulls; an empty list adds no row.
    if (!row.isEmpty()) {
        while (row.size() < fields.size()) row << QVariant();
        listPipeline->addRow(row);
    }
}

void Tfrmweeklysewingdata::buildReports() { WeekPlanLayouts::build(*this); }

void Tfrmweeklysewingdata::FormClose(CloseAction& action) { action = CloseAction::Free; }
