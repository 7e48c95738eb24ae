// The goal achievement index form's row dialogs (cell buttons, double-click),
// its commands and the flag sheets. The ledger forms open through their
// openers; forms not built yet say so before anything runs on the server.
#include "achievement/gai/Tfrmachieving.h"

#include "achievement/dialogs/Tfrmesewn.h"
#include "achievement/dialogs/Tfrmrsyc.h"
#include "achievement/dialogs/lossopen.h"
#include "achievement/gai/actionlogopen.h"
#include "app/board/ledgersheetopen.h"
#include "app/flag/flagopen.h"

#include "achievement/gai/checkcombo.h"
#include "achievement/gai/gai_sql.h"
#include "achievement/gai/gaigrid.h"
#include "achievement/gai/gaireport.h"
#include "achievement/gai/gaiselection.h"
#include "achievement/gai/reviewopen.h"
#include "achievement/gai/styleimagesheet.h"
#include "app/export/dbgrideh2excel.h"
#include "app/gai/gaimode.h"
#include "app/rights/rights.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/formkit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "platform/data/runstamp.h"
#include "transit/flows/flowsopen.h"
#include "transit/lwo/lwoopen.h"
#include "platform/format/formatting.h"

#include <QMetaObject>
#include <functional>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

struct FlagSheet {
    int fseq;
    const char* caption;
};
// temp_flag() prints the sheets in this order, and temp_flag1() takes the entry at index 6, which
// is fseq 5, so an entry added or moved above it changes what temp_flag1() prints.
const FlagSheet kFlagSheets[] = {
    {13, "Flag Explanation - RFID's Status"},
    {6, "Flag Explanation - Product Category/產品種類"},
    {11, "Flag Explanation - Impact Code/衝擊顯示"},
    {4, "Flag Explanation - Default phase of line eff as at date(opt perf)/預設當日段拉效率(制作中表現)"},
    {3, "Flag Explanation - QN/SQN Dynamic Process at workshop[As at Date]/數頁/游數頁動力流程-車間[當日]"},
    {15, "Flag Explanation - Current phase of line eff as at date(opt perf) /現況當日段拉效率 (制作中表現)"},
    {5, "Flag Explanation - Locked Diff Process/鎖定差距流程"},
};

} // namespace

// Column 13: the QN's transit ledger, marked as opened from here.
void Tfrmachieving::buttonQnQty()
{
    if (!hasRow()) return;
    WaitCursor wait(CursorKind::SQLWait);
    OpenQnSummaryFromGai(rowText("pline"), rowValue("seq").toInt(), DataSource1);
}

// Column 20 (850 only): the loss sections of the line day.
void Tfrmachieving::buttonActSect()
{
    if (!is850() || !hasRow()) return;
    OpenLineLossSections(lbl850->text(), rowText("pline"), rowValue("dt1").toDate());
}

// Column 35: the sewn quantities of the row's QN and day.
void Tfrmachieving::buttonOutput()
{
    if (!hasRow()) return;
    OpenSewnQuantities(*this, QStringLiteral("ACHIEVING"));
}

// Column 39: the actual workforce dialog, editing this form's rows.
void Tfrmachieving::buttonActWf()
{
    if (!hasRow()) return;
    OpenWorkforce(DataSource1);
}

// Column 49: the QN ledger sheet, its rows rebuilt first with r12.
void Tfrmachieving::buttonLossSect()
{
    if (!hasRow()) return;
    const QString line = rowText("pline");
    const int seq = rowValue("seq").toInt();
    // flag3 is copied and Query2 closed before HasRight() is handed the same dataset.
    Query2->OpenWith(gai_sql::sql("qnFlag3"), {line, seq});
    const QString flag3 = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("flag3"))->AsString();
    Query2->Close();
    const QDateTime stamp = QDateTime::currentDateTime();
    // Without r12 the sheet opens on the rows as they stand. With it, updRowsLst runs for any QN,
    // but divide and updRows001 run only for one whose flag3 is filled; a QN missing from
    // tblshedule counts as not filled.
    if (HasRight(QStringLiteral("r12"), *Query2)) {
        if (!flag3.isEmpty()) {
            ROQuery1->ExecuteWith(gai_sql::sql("divide"), {line, seq, stamp});
            ROQuery1->ExecuteWith(gai_sql::sql("updRows001"), {line, seq});
        }
        ROQuery1->ExecuteWith(gai_sql::sql("updRowsLst"), {line, seq});
    }
    OpenQnLedgerSheet(lbl850->text(), line, seq, DataSource1);
}

// Gives the seven-day week that holds d, by the plant's own week start: Saturday to Friday for CL,
// Monday to Sunday for the others.
void Tfrmachieving::weekOf(const QDate& d, const QString& plant, QDate& from, QDate& to)
{
    const int dow = d.dayOfWeek();   // Monday 1 .. Sunday 7
    // For a Wednesday (3) CL goes back (3 + 1) % 7 = 4 days to Saturday, and the others go back 2
    // to Monday. On a Saturday CL gets 7 % 7 = 0, so the week starts that very day.
    const int back = plant == QLatin1String("CL") ? (dow + 1) % 7 : dow - 1;
    from = d.addDays(-back);
    to = from.addDays(6);
}

// Fills the two week boxes of the opened action log, found by their names sdt01 and sdt02, with
// the week of the as-at date. The plant that decides the week start is the selector's, not the
// row's.
void Tfrmachieving::GetCorrectDate(TForm& actionLog)
{
    QDate from, to;
    weekOf(DateEdit1->Date(), ComboBox1->Text().trimmed(), from, to);
    Member<DateEdit>(actionLog, QStringLiteral("sdt01")).setDate2(from);
    Member<DateEdit>(actionLog, QStringLiteral("sdt02")).setDate2(to);
}

// Double-click in the output column: the action log or the remarks forms.
void Tfrmachieving::DBGridEh1DblClick()
{
    if (!hasRow()) return;
    const bool spe = is850();
    // The 850 and 915 schemes keep their remarks in different columns, marks_sp and marks, so the
    // scheme picks the one to test.
    const bool hasRemarks = !rowText(spe ? "marks_sp" : "marks").isEmpty();
    Query2->OpenWith(gai_sql::sql("actionLogSwitch"), {rowText("tplant")});
    QString sw = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("flg_al"))->AsString();
    Query2->Close();
    // A plant with no switch row, or with an empty flag, goes to the remarks forms just as 0 does.
    // A value other than 0 or 1 opens nothing.
    if (sw.isEmpty()) sw = QStringLiteral("0");
    const QString line = rowText("pline");
    const int seq = rowValue("seq").toInt();
    const QDate day = rowValue("dt1").toDate();
    if (sw == QLatin1String("1")) {
        // The QN is put together as j2_job-cwo_n-fccs, so A1, 2 and 03 give A1-2-03.
        const GaiActionLogRow logRow{spe,          line,          seq, day, rowText("tplant"), rowText("tshop"),
                                     rowText("j2_job") + QLatin1Char('-') + rowText("cwo_n") + QLatin1Char('-') +
                                         rowText("fccs")};
        OpenGaiActionLog(logRow, [this](TForm& f) { GetCorrectDate(f); });
    } else if (sw == QLatin1String("0")) {
        // A row with remarks opens them through this form's data source; a row without any goes to
        // the entry form, which is given the line, seq and day instead.
        if (hasRemarks) OpenGaiRemarks(QStringLiteral("ACHI"), lbl850->text(), DataSource1);
        else OpenGaiRemarksEntry(QStringLiteral("ACHI"), lbl850->text(), line, seq, day);
    }
}

// Title clicks: the two flag columns open their flag explanation; any other
// title freezes the columns up to it, or unfreezes.
void Tfrmachieving::titleClick(int col)
{
    if (col == GaiGrid::ColFlag6 || col == GaiGrid::ColImpact) {
        openFlagForm(col);
        return;
    }
    // While columns are frozen, a click on any title but the two flag columns only unfreezes; it
    // takes a second click to freeze at a new column.
    if (DBGridEh1->frozenCols() > 0) {
        DBGridEh1->setFrozenCols(0);
        return;
    }
    // Only visible columns are counted: with col 5 and two hidden columns before it, the six
    // columns 0 to 5 give n = 4.
    int n = 0;
    for (int i = 0; i <= col; ++i)
        if (DBGridEh1->column(i).visible()) ++n;
    DBGridEh1->setFrozenCols(n);
}

// Any column other than ColFlag6 is taken as the impact column, which holds because titleClick()
// passes only these two.
void Tfrmachieving::openFlagForm(int col)
{
    const bool six = col == GaiGrid::ColFlag6;
    OpenFlagExplanation(six ? 6 : 11,
                        six ? QStringLiteral("標幟 - Product Category/產品種類") : QStringLiteral("標幟 - Impact Code/衝擊顯示"),
                        six ? QStringLiteral("r27") : QStringLiteral("r34"));
}

void Tfrmachieving::temp_flag()
{
    // The captions are UTF-8 bytes with Chinese text in them, so they are converted with fromUtf8
    // before they are handed on.
    std::vector<std::pair<int, QString>> sheets;
    for (const FlagSheet& s : kFlagSheets) sheets.emplace_back(s.fseq, QString::fromUtf8(s.caption));
    PrintFlagSheets(sheets);
}

void Tfrmachieving::temp_flag1()
{
    const FlagSheet& s = kFlagSheets[6];
    PrintFlagSheets({{s.fseq, QString::fromUtf8(s.caption)}});
}

// Save: the current QN's behind sections into the schedule.
void Tfrmachieving::BitBtn1Click()
{
    if (!hasRow()) return;
    FormKit::reportSave([this] { return saveBehind(); });
}

// The edited row, then the current QN's behind sections.
bool Tfrmachieving::saveBehind()
{
    FormKit::post(*Query1);
    const QString line = rowText("pline");
    const int seq = rowValue("seq").toInt();
    Query2->OpenWith(gai_sql::sql("behind"), {line, seq});
    // When the procedure returns no row, zeros are written to sclh_bs and sclh_lh in place of the
    // earlier values.
    double bs = 0, lh = 0;
    if (!Query2->IsEmpty()) {
        bs = Query2->FieldByName(QStringLiteral("o_sclhbs"))->AsFloat();
        lh = Query2->FieldByName(QStringLiteral("o_sclhlh"))->AsFloat();
    }
    Query2->Close();
    Query2->ExecuteWith(gai_sql::sql("saveBehind"), {bs, lh, line, seq});
    // No row touched means tblshedule has no entry for this line and seq.
    if (Query2->RowsAffected() == 0) ShowMessage(QStringLiteral("Can not save!"));
    return true;
}

void Tfrmachieving::BitBtn3Click()
{
    if (!hasRow() || rowText("pline").isEmpty()) return;
    OpenTransitSummary({rowText("j_no"), rowText("j2_job"), rowText("rwo"), std::nullopt});
}

// Remarks of the one ticked workshop's day, in this form's scheme.
void Tfrmachieving::BitBtn6Click()
{
    const QString shop = ComboBox2->text();
    // The text joins the ticked workshops with ';', so a ';' in it means two or more, and the
    // notepad is for just one.
    if (!Query1->Active() || shop.isEmpty() || shop.contains(QLatin1Char(';'))) return;
    const QDate day = DateEdit1->Date();
    const QString spe = lbl850->text().isEmpty() ? QStringLiteral("") : lbl850->text();
    // The callback adds the day's remarks row if there is none yet, and looks first so that a
    // second opening adds no duplicate. It captures the locals by reference, so it must run before
    // this method returns.
    OpenOperationsNotepad(day, shop, spe, [&] {
        Query3->OpenWith(gai_sql::sql("wksRemarks"), {day, shop, spe});
        const bool exists = !Query3->IsEmpty();
        Query3->Close();
        if (!exists) {
            // With no rows loaded the plant is left null and the ticked workshop is used;
            // otherwise both come from the current row.
            const QString plant = Query1->IsEmpty() ? QString() : rowText("tplant");
            const QString rowShop = Query1->IsEmpty() ? shop : rowText("tshop");
            Query2->ExecuteWith(gai_sql::sql("newWksRemarks"), {day, plant, rowShop, spe});
        }
    });
}

// Preview: the daily 850 GAI and workforce deployment report of the rows shown.
void Tfrmachieving::BitBtn2Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    // An edit still under way is stored first, so that the report does not print without it.
    FormKit::postRow(*Query1);
    if (!Query1->Active()) return;
    ppReport1();
    dailyReport->print();
}

Report* Tfrmachieving::ppReport1()
{
    // Built on the first preview and used again for the later ones.
    if (!dailyReport) dailyReport = new GaiDailyReport(this);
    return dailyReport->mainSheet;
}
namespace {
// The plant code of the selector ("KBT" is KB) and the plant and workshop
// conditions on `prefix` columns, bound from :x<first>.
SqlCriteria plantShops(const QString& plantText, const QString& shops, const QString& prefix, int first)
{
    // first is the number of the first free parameter: after a text that uses :x1 and :x2 the
    // caller passes 3, and appends c.values() behind its own two values.
    SqlCriteria c(first);
    QString plant = plantText.trimmed();
    if (plant == QLatin1String("KBT")) plant = QStringLiteral("KB");
    AddPlantCondition(c, plant, prefix + QStringLiteral("tplant"));
    // All ticked workshops go in as one bound string that f_substr compares with tshop. With none
    // ticked no condition is added, so the workshop does not limit the rows.
    if (!shops.isEmpty())
        c.addFixed(QStringLiteral("f_substr(") + prefix + QStringLiteral("tshop,") + c.bind(shops) + QStringLiteral(")>=0"));
    return c;
}
// The same KBT to KB rule as in plantShops(), for procedures that take the plant as a parameter;
// the two must stay in step.
QString plantCode(const QString& plantText)
{
    const QString p = plantText.trimmed();
    return p == QLatin1String("KBT") ? QStringLiteral("KB") : p;
}
} // namespace

// Ws Daily GAI - Adjusted Def: the next working day's plan of the workshops,
// built on the server under one stamp and printed by "Tfrmnextday".
void Tfrmachieving::BitBtn4Click()
{
    const QString shops = ComboBox2->text();
    // busy_ turns away a second start while a run is still going.
    if (busy_ || DateEdit1->isEmpty()) return;
    if (shops.isEmpty()) {
        ShowMessage(QStringLiteral("Choose a workshop."));
        return;
    }
    // Tested before the first server call, so no rows are generated for a form that cannot open.
    if (!NextDayPlanBuilt()) return;
    WaitCursor wait(CursorKind::SQLWait);
    BusyScope busy(this);
    // The stamp is the key of this run: the procedures are given it, zodaRows reads by it and the
    // printed form receives it, so all of them must get the same tm.
    const QDateTime tm = NewRunStamp();
    const QDate day = DateEdit1->Date();
    const QString plant = ComboBox1->Text();

    SqlCriteria c = plantShops(plant, shops, QString(), 3);
    // Values go in by position: today is :x1, the as-at date :x2, then the plant and the workshops
    // follow as :x3 and :x4 when both conditions are present.
    QVariantList v{QDate::currentDate(), day};
    v += c.values();
    Query2->OpenWith((opt1->ItemIndex() == 0 ? gai_sql::sql("nextUnconfirmedOpen") : gai_sql::sql("nextUnconfirmed")).arg(c.text()), v);
    // The query looks for rows with cfm=0, so finding none means confirmed, which also covers a
    // day with no matching rows. The result only changes the heading and does not stop the run.
    const bool confirmed = Query2->IsEmpty();
    Query2->Close();

    c = plantShops(plant, shops, QString(), 2);
    v = {day};
    v += c.values();
    Query2->OpenWith(gai_sql::sql("zodaDay").arg(c.text()), v);
    QDate next = Query2->IsEmpty() ? QDate() : Query2->Fields(0)->AsDate();
    Query2->Close();
    // min() gives a row even when no later day exists, only with a null value, so the date itself
    // has to be tested. The next calendar day is used then.
    if (!next.isValid()) next = day.addDays(1);

    // Reads the whole QN list into memory and closes Query2 before the first run, so the
    // procedures cannot disturb a list still being read. The next day is :x1 in both selects, so
    // the conditions handed in must start at 2.
    auto each = [&](const SqlText& select, const SqlCriteria& k, const std::function<void(const QString&, int)>& run) {
        QVariantList values{next};
        values += k.values();
        Query2->OpenWith(select.arg(k.text()), values);
        std::vector<std::pair<QString, int>> qns;
        for (Query2->First(); !Query2->Eof(); Query2->Next())
            qns.emplace_back(Query2->FieldByName(QStringLiteral("pline"))->AsString(), Query2->FieldByName(QStringLiteral("seq"))->AsInteger());
        Query2->Close();
        for (const auto& [line, seq] : qns) run(line, seq);
    };
    // QNs that already have rows on the next day are passed on with the as-at date. The prefix b.
    // puts the conditions on line_shjs, the second table of the join.
    each(gai_sql::sql("zodaQns"), plantShops(plant, shops, QStringLiteral("b."), 2), [&](const QString& line, int seq) {
        Query3->ExecuteWith(gai_sql::sql("zodaRow"), {line, seq, tm, day});
    });
    // QNs with an empty flag3, yzh 0 and a cfksrq not after the next day are divided first and
    // then started with that next day, both under the run's stamp.
    each(gai_sql::sql("zodaStarts"), plantShops(plant, shops, QString(), 2), [&](const QString& line, int seq) {
        Query3->ExecuteWith(gai_sql::sql("zodaDivide"), {line, seq, tm});
        Query3->ExecuteWith(gai_sql::sql("zodaStart"), {line, seq, tm, next});
    });
    // Takes nothing but the stamp, so it has to wait until both loops have gone through their QNs.
    Query3->ExecuteWith(gai_sql::sql("zodaNext"), {tm});
    Query6->OpenWith(gai_sql::sql("zodaRows"), {tm});
    if (Query6->IsEmpty()) return;
    PrintNextDayPlan({plant, shops, FormatDateTime(QStringLiteral("yyyy/MM/dd"), next),
                      (confirmed ? QStringLiteral("* Confirmed *") : QStringLiteral("* Confirmation - incomplete *"))
                          + (FormHost::testMode() ? QStringLiteral(" -Test") : QString()),
                      tm});
}

// Daily Output - Style Image: the styles in work of the day, on the workshop
// sheet when workshops are ticked, else on the factory sheet of "Tfrmfstyleimg".
void Tfrmachieving::BitBtn5Click()
{
    const QString plant = ComboBox1->Text().trimmed();
    const QString shops = ComboBox2->text();
    // A plant or at least one workshop must be given; without either the run would have nothing to
    // limit it.
    if (busy_ || (plant.isEmpty() && shops.isEmpty()) || DateEdit1->isEmpty()) return;
    // Only the factory sheet needs the form tested here, so a run with ticked workshops passes by
    // this test.
    if (shops.isEmpty() && !FactoryStyleSheetBuilt()) return;
    WaitCursor wait(CursorKind::SQLWait);
    BusyScope busy(this);
    const QDateTime tm = NewRunStamp();
    // The server gets the plant code, KB for KBT, while the headings keep the selector's text.
    Query3->ExecuteWith(gai_sql::sql("genStyleImg"), {plantCode(plant), shops, DateEdit1->Date(), tm});
    if (!shops.isEmpty()) {
        Query7->OpenWith(gai_sql::sql("styleImgRows"), {tm});
        if (Query7->IsEmpty()) return;
        // The sheet is made once and keeps working on Query7, so each run must reopen that same
        // dataset and not another.
        if (!styleSheet) styleSheet = new StyleImageSheet(Query7, this);
        // When only workshops are chosen, the plant in the heading is taken from the run's first
        // row.
        styleSheet->print(plant.isEmpty() ? Query7->FieldByName(QStringLiteral("tplant"))->AsString() : plant, shops,
                          DateEdit1->text(), true);
        return;
    }
    printFactoryStyles(tm, plant, DateEdit1->text(), QString());
}

// WIP - Styles Image Illustration: one customer's styles in work over the two dates.
void Tfrmachieving::WIPStylesImage1Click()
{
    const QString plant = ComboBox1->Text().trimmed();
    const QString shops = ComboBox2->text();
    const QString cust = Edit2->text().trimmed();
    if (busy_ || cust.isEmpty() || (plant.isEmpty() && shops.isEmpty())) return;
    if (!FactoryStyleSheetBuilt()) return;
    WaitCursor wait(CursorKind::SQLWait);
    BusyScope busy(this);
    const QDateTime tm = NewRunStamp();
    // The stamp is the third parameter here, before the customer and the dates, while genStyleImg
    // takes it last. The customer is sent in capitals but appears in the heading as typed.
    Query3->ExecuteWith(gai_sql::sql("genStyleImgCust"),
                        {plantCode(plant), shops, tm, cust.toUpper(), DateEdit1->Date(), DateEdit2->Date()});
    printFactoryStyles(tm, plant + QStringLiteral("   Customer: ") + cust, QString(),
                       QStringLiteral("Date Range From : ") + DateEdit1->text() + QStringLiteral("  To : ") + DateEdit2->text());
}

// The factory sheet of the run's style rows, through "Tfrmfstyleimg" (its
// Query7 on the run, the header texts, then its printReport3).
void Tfrmachieving::printFactoryStyles(const QDateTime& tm, const QString& plantText, const QString& date, const QString& range)
{
    // A look ahead with a dataset of its own, so that a run without styles ends before the form is
    // opened. The form is given tm to find the same rows.
    ClientDataSet q;
    q.OpenWith(gai_sql::sql("styleImgStyles"), {tm});
    if (q.IsEmpty()) return;
    PrintFactoryStyleSheet({tm, plantText, date, range});
}

// Export to Excel: the grid with its titles and footers, into the chosen file.
void Tfrmachieving::ExporttoExcel1Click()
{
    const QString path = SaveFileDialog(this, QStringLiteral("Export to Excel"), QStringLiteral("Excel (*.xlsx)|*.xlsx"),
                                        QString(), QStringLiteral("xlsx"));
    if (path.isEmpty()) return;
    if (!ExportDBGridEhToExcel(DBGridEh1, QStringLiteral("Daily GAI"), QString())) return;
    // The exporter reports where it wrote the workbook, which is then copied to the chosen path.
    // If both are the same file the copy is skipped, since remove() would delete the export
    // itself.
    const QString written = LastExportedWorkbook();
    if (written != path) {
        // QFile::copy() does not overwrite, so an old file at the path must go first. If that file
        // is locked and stays, the copy fails and the message names the path.
        QFile::remove(path);
        if (!QFile::copy(written, path)) {
            ShowMessage(QStringLiteral("The workbook could not be written to %1.").arg(path));
            return;
        }
    }
    ShowMessage(QStringLiteral("OK"));
}

// Refresh GAI / Data Refresh: today's GAI of one plant regenerated on the server.
void Tfrmachieving::RefreshGAI1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    if (!HasRight(QStringLiteral("rgai_new"), *Query2)) return;
    const QString plant = ComboBox1->Text().trimmed();
    static const QStringList plants = {QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX"), QStringLiteral("CL")};
    // Only these four codes are accepted, so a blank selector or KBT brings up the message.
    if (!plants.contains(plant)) {
        ShowMessage(QStringLiteral("請選擇工廠!"));
        return;
    }
    // An empty date or a day other than today ends the command without a message.
    if (DateEdit1->isEmpty() || DateEdit1->Date() != QDate::currentDate()) return;
    Query2->ExecuteWith(gai_sql::sql("regenerateGai"), {plant, QString(""), Edit1->Text().trimmed(), DateEdit1->Date()});
}

void Tfrmachieving::PDFFILES1Click()
{
    OpenGaiPdfFiles();
}

void Tfrmachieving::GAIPeriodicSummary1Click()
{
    OpenGaiPeriodicSummary();
}

void Tfrmachieving::ReviewWAveLineEff1Click()
{
    // The QN is looked up by the current row's line and seq, so without a row there is nothing to
    // open.
    if (!hasRow()) return;
    OpenLineEffByQn(rowText("pline"), rowValue("seq").toInt());
}
