/*
 * Keeps the shifts of tbl_shift on one editable grid and writes each row as it is posted. Field
 * handlers attached after opening work as a chain: a changed start or end time sets the hours of
 * its period, and changed hours set the shift total; rest times feed a total of their own. Posting
 * drives the saving: BeforePost notes whether the row is new, and AfterPost writes it as
 * shiftWrite describes. Query1 holds the rows, while Query2 and Query3 do the side work, so the
 * grid keeps its place.
 */
#include "masterdata/calendar/Tfrmshift.h"
#include "ui_Tfrmshift.h"

#include "app/language/silang.h"
#include "app/session/session.h"
#include "masterdata/calendar/calendar_sql.h"
#include "masterdata/calendar/calendarexport.h"
#include "masterdata/calendar/calendarrules.h"
#include "masterdata/common/mdkeys.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/colors.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmshift> frmshift;

namespace {
const QColor shade = TColorToQColor(11267047);
// Two-digit period number for field names: 1 gives "01", so "st" + p2(1) is st01.
QString p2(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }
} // namespace

// Built on the first call and then shared by later saves. The names listed here must match the
// fields of Query1, as RowSave takes the row from there.
const WriteDescription& shiftWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_shift"));
        WriteTextStyle style;
        style.lookupParams = {QStringLiteral("x1")};
        w.style(style);
        w.text(QStringLiteral("sft")).text(QStringLiteral("sftc"));
        for (int i = 1; i <= 5; ++i) {
            w.time(QStringLiteral("st") + p2(i)).time(QStringLiteral("et") + p2(i)).number(QStringLiteral("tt") + p2(i));
            // Rests lie between periods, so the fifth period has no lts, lte or ltt fields; asking
            // for them would name fields that the rest of the form does not use either.
            if (i < 5)
                w.time(QStringLiteral("lts") + p2(i)).time(QStringLiteral("lte") + p2(i)).number(QStringLiteral("ltt") + p2(i));
        }
        w.number(QStringLiteral("tt")).number(QStringLiteral("ltt"));
        w.text(QStringLiteral("tplant"));
        w.text(QStringLiteral("efrom"), QStringLiteral("- -")).text(QStringLiteral("eend"), QStringLiteral("- -"));
        w.text(QStringLiteral("rmk"));
        w.date(QStringLiteral("efm")).date(QStringLiteral("eed"));
        w.integer(QStringLiteral("wrk_day"), QVariant());
        // seq alone identifies a shift. Its parameter name x1 is the same one given in
        // lookupParams above, so the two have to change together.
        w.key(QStringLiteral("seq"), WriteType::Integer).param(QStringLiteral("x1"));
        return w;
    }();
    return d;
}

Tfrmshift::Tfrmshift(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmshift)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Orders the grid by key, so a new shift, whose seq comes from the highest one in use, is
    // listed at the end.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("seq"));
    Query1->setIndexName(QStringLiteral("idx1"));

    siLang1 = new TsiLang(this);
    siLang1->addCaptions({
        {QString(), QStringLiteral("windowTitle"), {QStringLiteral("Shift Hours"), QStringLiteral("值班")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("Add"), QStringLiteral("新增")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("Delete"), QStringLiteral("刪除")}},
        {QStringLiteral("BitBtn3"), QStringLiteral("text"), {QStringLiteral("Save"), QStringLiteral("保存")}},
        {QStringLiteral("BitBtn4"), QStringLiteral("text"), {QStringLiteral("Export"), QStringLiteral("導出")}},
        {QStringLiteral("BitBtn5"), QStringLiteral("text"), {QStringLiteral("Exit"), QStringLiteral("退出")}},
    });
    // Comes before buildGrid, which asks siLang1 for the language once and picks the column titles
    // by it.
    siLang1->followMainWindow();
    buildGrid();

    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    // The state has to be noted here: by the time AfterPost runs the row is posted, and the data
    // set no longer tells an insert from an edit.
    Query1->BeforePost = [this](ClientDataSet& q) { wasInsert_ = q.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    FormKit::wire(this, {{"BitBtn1", &Tfrmshift::BitBtn1Click},
                         {"BitBtn2", &Tfrmshift::BitBtn2Click},
                         {"BitBtn3", &Tfrmshift::BitBtn3Click},
                         {"BitBtn4", &Tfrmshift::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
}

Tfrmshift::~Tfrmshift() { delete ui; }

void Tfrmshift::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    const bool zh = siLang1->languageIndex() == 1;
    auto col = [&](const QString& f, const QString& en, const QString& cn, int w, const QString& fmt = QString(),
                   bool ro = false) {
        GridColumn& c = g->addColumn(f, zh ? cn : en, w);
        if (!fmt.isEmpty())
            c.setDisplayFormat(fmt);
        // Read-only columns hold figures the form works out itself; the shade shows that they
        // cannot be typed into.
        if (ro) {
            c.setReadOnly(true);
            c.setColor(shade);
        }
    };
    static const char* bandEn[5] = {"N1 (Code: N1)", "N2 (Code: N2)", "OT1 (Code: OT1)", "OT2 (Code: OT2)", "Cst (Code: Cst)"};
    static const char* bandZh[5] = {"正常-1 (Code: N1)", "正常-2 (Code: N2)", "加班1 (Code: OT1)", "加班2 (Code: OT2)", "追班 (Code: CsT)"};
    g->beginUpdate();
    col(QStringLiteral("tplant"), QStringLiteral("Fty"), QStringLiteral("廠"), 40);
    col(QStringLiteral("sftc"), QStringLiteral("Shift Code"), QStringLiteral("值班代號"), 60);
    col(QStringLiteral("sft"), QStringLiteral("Shift Date"), QStringLiteral("值日"), 90);
    col(QStringLiteral("wrk_day"), QStringLiteral("Working Days"), QStringLiteral("工作天數"), 50);
    for (int i = 1; i <= 5; ++i) {
        // The bars in a title separate heading levels, so "N1 (Code: N1)|Working Hrs|From" stands
        // under a shared N1 band. The Chinese texts are UTF-8 literals and need fromUtf8, while
        // the English ones are plain Latin-1.
        const QString en = QLatin1String(bandEn[i - 1]), cn = QString::fromUtf8(bandZh[i - 1]);
        col(QStringLiteral("st") + p2(i), en + QStringLiteral("|Working Hrs|From"), cn + QStringLiteral("|上班時間|由"), 48,
            i <= 4 ? QStringLiteral("hh:nn") : QString());
        col(QStringLiteral("et") + p2(i), en + QStringLiteral("|Working Hrs|To"), cn + QStringLiteral("|上班時間|至"), 48,
            i <= 4 ? QStringLiteral("hh:nn") : QString());
        col(QStringLiteral("tt") + p2(i), en + QStringLiteral("|Ttl"), cn + QStringLiteral("|合計"), 44, QStringLiteral("0.00"), true);
        if (i <= 4)
            col(QStringLiteral("ltt") + p2(i), en + QStringLiteral("|Rest Time"), cn + QStringLiteral("|小休時間"), 44,
                QStringLiteral("0.00"));
    }
    col(QStringLiteral("tt"), QStringLiteral("Ttl Hrs|Working Hrs"), QStringLiteral("總時間|上班時間"), 50, QStringLiteral("0.00"), true);
    col(QStringLiteral("ltt"), QStringLiteral("Ttl Hrs|Rest Time"), QStringLiteral("總時間|小休時間"), 50, QStringLiteral("0.00"), true);
    col(QStringLiteral("efm"), QStringLiteral("Effective Date|From"), QStringLiteral("有效期|從"), 70, QStringLiteral("YY/MM/DD"));
    col(QStringLiteral("eed"), QStringLiteral("Effective Date|To"), QStringLiteral("有效期|到"), 70, QStringLiteral("YY/MM/DD"));
    col(QStringLiteral("rmk"), QStringLiteral("Remarks"), QStringLiteral("備註"), 160);
    g->endUpdate();
    g->setEnterMovesToNextCell(true);
    g->setAlwaysShowEditor(true);
    // The grid's own Ctrl+Delete runs the confirmed delete of the table row.
    g->OnKeyDown = [this](DataGrid&, int& key, Qt::KeyboardModifiers mods) {
        if (key == Qt::Key_Delete && (mods & Qt::ControlModifier)) {
            // Clearing the key keeps the grid from acting on it as well, so the row cannot go
            // without the question asked in BitBtn2Click.
            key = 0;
            guarded(this, [&] { BitBtn2Click(); });
        }
    };
}

void Tfrmshift::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmshift::Query1AfterOpen()
{
    // The handlers sit on the fields of the opened query, so they are set at each opening. The
    // period number is captured by value, which leaves each handler with its own i after the loop
    // has ended.
    for (int i = 1; i <= 5; ++i)
        for (const QString& n : {QStringLiteral("st") + p2(i), QStringLiteral("et") + p2(i)})
            Query1->FieldByName(n)->OnChange = [this, i](Field&) { periodChange(i); };
    for (int i = 1; i <= 5; ++i)
        Query1->FieldByName(QStringLiteral("tt") + p2(i))->OnChange = [this](Field&) { Query1TT01Change(); };
    // Four fields, as the fifth period has no rest. The totals tt and ltt get no handler, so
    // writing them ends the chain.
    for (int i = 1; i <= 4; ++i)
        Query1->FieldByName(QStringLiteral("ltt") + p2(i))->OnChange = [this](Field&) { Query1LTT01Change(); };
}

void Tfrmshift::Query1NewRecord()
{
    // The key is set as soon as the row is begun, so it is there when AfterPost writes the row.
    // Query2 does the lookup because Query1 is in the middle of the insert.
    Query1->FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query2, calendar_sql::sql("shiftMaxSeq")));
}

void Tfrmshift::periodChange(int i)
{
    // The result may be empty, and then the hours already in the row stay as they are. A value set
    // here fires the handler of tt01 to tt05, which brings the shift total up to date.
    const auto h = calrules::periodHours(Query1->FieldByName(QStringLiteral("st") + p2(i))->Value(),
                                         Query1->FieldByName(QStringLiteral("et") + p2(i))->Value());
    if (h)
        Query1->FieldByName(QStringLiteral("tt") + p2(i))->setAsFloat(*h);
}

void Tfrmshift::Query1TT01Change()
{
    // Collects the five periods again on each change instead of adding a difference, so the total
    // cannot drift. Array places start at 0 and field numbers at 1: p[0] is filled from tt01 and
    // et01. The rest members of p[4] keep their defaults.
    calrules::ShiftPeriod p[5];
    for (int i = 1; i <= 5; ++i) {
        p[i - 1].hours = Query1->FieldByName(QStringLiteral("tt") + p2(i))->Value();
        p[i - 1].end = Query1->FieldByName(QStringLiteral("et") + p2(i))->Value();
        if (i <= 4) {
            p[i - 1].rest = Query1->FieldByName(QStringLiteral("ltt") + p2(i))->Value();
            p[i - 1].restStart = Query1->FieldByName(QStringLiteral("lts") + p2(i))->Value();
        }
    }
    Query1->FieldByName(QStringLiteral("tt"))->setAsFloat(calrules::shiftWorkingHours(p));
}

void Tfrmshift::Query1LTT01Change()
{
    // As with the hours, the four rests are read afresh and the total is replaced, not added to.
    QVariant r[4];
    for (int i = 1; i <= 4; ++i)
        r[i - 1] = Query1->FieldByName(QStringLiteral("ltt") + p2(i))->Value();
    Query1->FieldByName(QStringLiteral("ltt"))->setAsFloat(calrules::shiftRestHours(r));
}

void Tfrmshift::Query1AfterPost()
{
    RowSave save(shiftWrite());
    save.scratch = Query2;
    save.exec = Query3;
    save.data = Query1;
    // Held in a local variable because save.service takes the bare pointer; the service must live
    // until saveCurrent returns.
    QuorinServicePtr service = SessionService();
    save.service = service.get();
    // A new row is inserted outright, as its seq was just drawn; an edited one is looked up by key
    // first.
    save.saveCurrent(wasInsert_ ? SaveMode::InsertNew : SaveMode::LookupThenWrite);
}

void Tfrmshift::BitBtn1Click()
{
    FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void Tfrmshift::BitBtn2Click()
{
    // Stops when the query is closed or the user declines the question, before anything is
    // deleted.
    if (!Query1->Active() || !FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox, QStringLiteral("Want to delete this shift?")))
        return;
    // The table row goes first and the grid row after it, since seq is read from the grid row.
    // Query1 does not write its own deletions to the table, so both steps are needed.
    Query2->ExecuteWith(calendar_sql::sql("deleteShift"), {Query1->FieldByName(QStringLiteral("seq"))->Value()});
    Query1->Delete();
}

void Tfrmshift::BitBtn3Click()
{
    // Posting is enough to save, because Query1AfterPost does the writing. Posts started in other
    // ways take the same path.
    FormKit::postRow(*Query1);
}

void Tfrmshift::BitBtn4Click()
{
    exportGridToChosenFile(ui->DBGridEh1, this, QStringLiteral("Shift"));
}
