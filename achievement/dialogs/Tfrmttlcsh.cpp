/*
 * Lets the user book the lost sections of a line day, either for one QN or for all QNs of the day,
 * and shows the resulting day figures. The base class owns the datasets, the line-code editors and
 * the figure labels; the two derived forms arrange them and load their own QN rows into Query1. On
 * opening, a server procedure runs first, then the QN rows, the week52 row and the figures are
 * read, in that order. Edits trigger a recalculation through field change handlers, and posting a
 * row triggers its save. Query2 is shared as a short-lived reader and is closed after each result
 * is taken.
 */
#include "achievement/dialogs/Tfrmttlcsh.h"

#include "achievement/dialogs/Tfrmqn_calcsects.h"
#include "achievement/dialogs/lossopen.h"
#include "achievement/dialogs/dialogs_sql.h"
#include "achievement/losses/losssections.h"
#include "app/rights/rights.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmttlcsh> frmttlcsh;
FormVar<Tfrmttlcsh1> frmttlcsh1;

namespace {

const char* const kLossCaption = "非上線節數分配表 (數頁及拉依靠)";
// Matched by index with kQnLegend below and with the column headings in Tfrmttlcsh1; the loops
// over it run to a fixed 6, so all of these must change together.
const char* const kQnCodes[] = {"a2", "b2", "c2", "d2", "g2", "h2"};
const char* const kQnLegend[] = {"2a = 待料 - 裁割部供應裁片或模杯中斷", "2b = 待料 - 倉庫供應副料中斷",
                                 "2c = 待料 - 供應商不如期交貨",       "2d = 生產資料出錯",
                                 "2g = 品質問題 - 物料 (包括裁片, 模杯和副料) 質量出錯", "2h = 其它"};
// Matched by index with kLineCaptions. The order follows the captions and not the field names:
// cur_kh3 sits third because it is 3.1c.
const char* const kLineCodes[] = {"e2", "f2", "cur_kh3", "zsect", "cur_cl"};
const char* const kLineCaptions[] = {"3.1a 每日例會", "3.1b 新款會", "3.1c 特殊會", "3.2a 轉款轉色接連(linkage)",
                                     "3.3a 工作環境衛生清潔"};

// Gives "0.0" for an empty result, a missing field or a null, so a figure label is never blank.
QString oneDecimal(const ClientDataSet& q, const char* n)
{
    const Field* f = q.IsEmpty() ? nullptr : q.FindField(QString::fromLatin1(n));
    return FormatFloat(QStringLiteral("0.0"), f && !f->IsNull() ? f->AsFloat() : 0.0);
}

// Names absent from the result are skipped, so a list may cover more fields than the query
// returned. Just the display changes, not the stored value.
void formats(ClientDataSet& q, std::initializer_list<const char*> names, const char* format)
{
    for (const char* n : names)
        if (Field* f = q.FindField(QString::fromLatin1(n))) f->DisplayFormat = QString::fromLatin1(format);
}

} // namespace

// Creates the shared widgets without laying them out; each derived constructor must place them
// through bottomRow, lineCodes and its own heading row.
LossSectionsForm::LossSectionsForm(QWidget* parent, FormStyle style) : TForm(parent, style)
{
    setCaption(QString::fromUtf8(kLossCaption));
    Query1 = FormKit::dataSet(this, "Query1");
    week52 = FormKit::dataSet(this, "week52");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", week52);
    qns001 = new QLabel(this);
    qns001->setObjectName(QStringLiteral("qns001"));
    // The index is the meaning: 0 is def_tg, 1 arr_ky, 2 ttl and 3 the loss rate. readFigures and
    // the captions in bottomRow rely on this same order.
    const char* names[] = {"lblDefTg", "lblArrKy", "lblTtl", "lblLossRate"};
    for (int i = 0; i < 4; ++i) {
        figures[i] = new QLabel(QStringLiteral("0.0"), this);
        figures[i]->setObjectName(QString::fromLatin1(names[i]));
    }
    SpeedButton1 = new QPushButton(QStringLiteral("..."), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("對于多個QN計算每個QN的實況節數"));
    BitBtn1 = new QPushButton(QStringLiteral("保存"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("退出"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    FormKit::wireClose(this, "BitBtn2");
    // the line day's recalculation on every change of a line code
    week52->AfterOpen = [this](ClientDataSet& d) {
        // The handlers are attached after each opening, because they belong to the fields of the
        // opened result. They read line_ and day_ at the moment of the change, so both must
        // already name the day on screen.
        for (const char* n : kLineCodes)
            if (Field* f = d.FindField(QString::fromLatin1(n)))
                f->OnChange = [this](Field&) { LossSections::recalcLineDay(*week52, line_, day_); };
        formats(d, {"e2", "f2", "zsect", "cur_cl", "cur_kh3", "cur_td", "ttl"}, "0.0");
    };
    // Posting the local row is what starts the save; code that changes week52 without a post
    // stores nothing through this path.
    week52->AfterPost = [](ClientDataSet& d) { LossSections::saveLineDay(d); };
}

// Builds the editors on DataSource2, so they follow whatever row week52 holds. The caller places
// the returned box in its own layout.
QWidget* LossSectionsForm::lineCodes(bool withTotal)
{
    auto* box = new QGroupBox(QStringLiteral("非生產性節數分配表  (拉依靠)"), this);
    auto* g = new QGridLayout(box);
    int r = 0;
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(kLineCaptions[i]), box), r, 0);
        auto* e = new DBEdit(box);
        e->setObjectName(QStringLiteral("DBEditLine_%1").arg(QString::fromLatin1(kLineCodes[i])));
        e->setDataSource(DataSource2);
        e->setDataField(QString::fromLatin1(kLineCodes[i]));
        // r advances with each code and ends at 5, which is the row the optional total then takes.
        g->addWidget(e, r++, 1);
    }
    if (withTotal) {
        g->addWidget(new QLabel(QStringLiteral("總節數"), box), r, 0);
        auto* t = new DBText(box);
        t->setObjectName(QStringLiteral("DBTextCurTd"));
        t->setDataSource(DataSource2);
        t->setDataField(QStringLiteral("cur_td"));
        g->addWidget(t, r, 1);
    }
    return box;
}

// Needs line_ and day_ set beforehand. Reopening runs AfterOpen again, which puts back the change
// handlers and formats.
void LossSectionsForm::openLineDay()
{
    week52->Close();
    week52->OpenWith(dialogs_sql::sql("ttlcshDay"), {line_, day_});
}

// Reads the figures from the server and not from the week52 dataset on screen, so unposted edits
// do not show in them. That is why the save paths call it after their writes.
void LossSectionsForm::readFigures()
{
    Query2->OpenWith(dialogs_sql::sql("ttlcshTargets"), {line_, day_});
    figures[0]->setText(oneDecimal(*Query2, "def_tg"));
    figures[1]->setText(oneDecimal(*Query2, "arr_ky"));
    figures[2]->setText(oneDecimal(*Query2, "ttl"));
    // The rate gets the raw values instead of the formatted labels, and a missing row is passed as
    // an invalid QVariant, which capacityLossRate can tell apart from a real 0.
    const QVariant defTg = Query2->IsEmpty() ? QVariant() : Query2->FieldByName(QStringLiteral("def_tg"))->Value();
    const QVariant ttl = Query2->IsEmpty() ? QVariant() : Query2->FieldByName(QStringLiteral("ttl"))->Value();
    figures[3]->setText(LossSections::capacityLossRate(defTg, ttl));
    Query2->Close();
}

namespace {
// The bottom row: the four figures, the split button, Save and Exit.
QLayout* bottomRow(LossSectionsForm* f)
{
    auto* row = new QHBoxLayout;
    const char* captions[] = {"上班節數", "安排上線節數", "實況上線節數", "廠容量損耗率(拉依靠)"};
    for (int i = 0; i < 4; ++i) {
        row->addWidget(new QLabel(QString::fromUtf8(captions[i]), f));
        row->addWidget(f->figures[i]);
        // The split button goes right after figure 2, the actual sections, since that is the
        // number it divides. A form that doesn't offer the split hides the button.
        if (i == 2) row->addWidget(f->SpeedButton1);
    }
    row->addStretch(1);
    row->addWidget(f->BitBtn1);
    row->addWidget(f->BitBtn2);
    return row;
}
} // namespace

// ---------------------------------------------------------------- per QN

Tfrmttlcsh::Tfrmttlcsh(QWidget* parent) : LossSectionsForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmttlcsh"));
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    top->addLayout(head);
    head->addWidget(new QLabel(QStringLiteral("當天數頁進行總數"), this));
    head->addWidget(qns001);
    const char* captions[] = {"日期", "拉名", "工程號", "數頁號"};
    for (int i = 0; i < 4; ++i) {
        head->addWidget(new QLabel(QString::fromUtf8(captions[i]), this));
        header[i] = new QLabel(this);
        header[i]->setObjectName(QStringLiteral("DBText%1").arg(i + 1));
        head->addWidget(header[i]);
    }
    head->addStretch(1);
    // Kept out of the layouts and hidden; it just carries a text that openFor sets.
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setVisible(false);
    auto* mid = new QHBoxLayout;
    top->addLayout(mid);
    auto* box = new QGroupBox(QStringLiteral("下線停頓節數分配表(產量損耗/CU Loss)  (數頁依靠)"), this);
    auto* g = new QGridLayout(box);
    for (int i = 0; i < 6; ++i) {
        // The first two characters of the legend serve as the short label: "2d = ..." gives "2d",
        // with the full text to the right of the editor. A new legend must therefore start with
        // its two-character code.
        g->addWidget(new QLabel(QString::fromUtf8(kQnLegend[i]).left(2), box), i, 0);
        auto* e = new DBEdit(box);
        e->setObjectName(QStringLiteral("DBEdit_%1").arg(QString::fromLatin1(kQnCodes[i])));
        e->setDataSource(DataSource1);
        e->setDataField(QString::fromLatin1(kQnCodes[i]));
        g->addWidget(e, i, 1);
        g->addWidget(new QLabel(QString::fromUtf8(kQnLegend[i]), box), i, 2);
    }
    mid->addWidget(box);
    mid->addWidget(lineCodes(false));
    top->addLayout(bottomRow(this));
    auto* f = new QHBoxLayout;
    top->addLayout(f);
    Label31 = new QLabel(QStringLiteral("Only for 3A"), this);
    Label31->setObjectName(QStringLiteral("Label31"));
    Edit1 = new NumberEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setDisplayFormat(QStringLiteral("0.00"));
    Edit1->setValue(0);
    f->addWidget(Label31);
    f->addWidget(Edit1);
    f->addStretch(1);
    SpeedButton1->setVisible(false);

    // The listed inputs rerun the whole QN row calculation when changed. csect and ttl are
    // formatted below but have no handler, so a change to them does not start a recalculation.
    Query1->AfterOpen = [this](ClientDataSet& d) {
        for (const char* n : {"a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2", "zsect", "asect", "rsect", "esect", "cur_kh3",
                              "cur_cl"})
            if (Field* fl = d.FindField(QString::fromLatin1(n)))
                fl->OnChange = [this](Field&) { LossSections::recalcQnRow(*Query1); };
        formats(d, {"a2", "b2", "c2", "d2", "g2", "h2", "zsect", "asect", "rsect", "esect", "csect", "ttl", "cur_kh3", "cur_cl"},
                "0.0");
    };
    Query1->AfterPost = [](ClientDataSet& d) { LossSections::saveQnRow(d); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmttlcsh::BitBtn1Click}});
}

// Stores the keys before any loading, since openLineDay, readFigures and the change handlers take
// the day from the members. May be called again on an open form to switch it to another QN.
void Tfrmttlcsh::openFor(const QString& line, int seq, const QDate& day, const QString& qnText, const QString& project,
                         TForm* sheet)
{
    line_ = line;
    seq_ = seq;
    day_ = day;
    // Held as a QPointer because this form is opened without an owner and can outlive the sheet;
    // the pointer turns null when the sheet is destroyed.
    sheet_ = sheet;
    Label4->setText(QStringLiteral("ZKTD"));
    header[0]->setText(day.toString(QStringLiteral("yyyy-MM-dd")));
    header[1]->setText(line);
    header[2]->setText(project);
    header[3]->setText(qnText);
    // The test is case-sensitive and matches anywhere in the name: "3F" counts, "3f" does not. The
    // visibility set here also decides which way BitBtn1Click saves.
    const bool fLine = line.contains(QLatin1Char('F'));
    Label31->setVisible(fLine);
    Edit1->setVisible(fLine);
    // Has to run before qnCalendarRow is opened below, because it makes the row that query reads.
    Query2->ExecuteWith(dialogs_sql::sql("genQnCalendar"), {line, seq, day});
    qns001->setText(QStringLiteral("1/1"));
    Query2->OpenWith(dialogs_sql::sql("qnFlag3"), {line, seq});
    const QString flag3 = Query2->IsEmpty() ? QString() : Query2->Fields(0)->AsString();
    Query2->Close();
    // Takes the part of flag3 before its first 's' as the count: "3s1" gives "1/3". Without an
    // 's', or without a schedule row, the "1/1" set above stays.
    if (flag3.contains(QLatin1Char('s'))) qns001->setText(QStringLiteral("1/") + flag3.section(QLatin1Char('s'), 0, 0));
    SpeedButton1->setVisible(false);
    // the QN row, the line day and the figures of this QN's day, loaded afresh
    Query1->Close();
    Query1->OpenWith(dialogs_sql::sql("qnCalendarRow"), {line, seq, day});
    openLineDay();
    readFigures();
}

void Tfrmttlcsh::BitBtn1Click()
{
    WaitCursor wait;
    // A hidden total box means an ordinary line: the QN row and the line day are posted, and their
    // AfterPost handlers save them. isVisible is also false while the window itself is hidden, so
    // this test relies on the click coming from a shown form.
    if (!Edit1->isVisible()) {
        FormKit::postRow(*Query1);
        FormKit::postRow(*week52);
        return;
    }
    // An F line's total sections: the QN row's unsaved codes are dropped.
    if (Query1->Active() && Query1->State() != DataSetState::Browse) Query1->Cancel();
    if (week52->Active() && week52->State() != DataSetState::Browse) week52->Cancel();
    // A false result ends here, leaving the figures and the sheet as they were; pending edits have
    // already been cancelled by then.
    if (!LossSections::saveLineTotal(line_, day_, Edit1->Value(), CurrentUserId())) return;
    readFigures();
    openLineDay();
    // the sheet shows the QN's live rows again, on that day
    if (TForm* s = sheet_.data()) {
        // Looks up the sheet's dataset by the name Query1, so the form passed as sheet must have
        // one.
        ClientDataSet& led = Member<ClientDataSet>(*s, QStringLiteral("Query1"));
        led.Close();
        led.OpenWith(dialogs_sql::sql("ttlcshLedger"), {line_, seq_});
        // Reopening loses the row position, so the cursor is put back on the day being edited.
        led.Locate(QStringLiteral("dt1"), day_);
    }
}

// ---------------------------------------------------------------- per line day

Tfrmttlcsh1::Tfrmttlcsh1(QWidget* parent) : LossSectionsForm(parent, FormStyle::StayOnTop)
{
    setObjectName(QStringLiteral("frmttlcsh1"));
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    top->addLayout(head);
    const char* captions[] = {"拉名", "日期"};
    for (int i = 0; i < 2; ++i) {
        head->addWidget(new QLabel(QString::fromUtf8(captions[i]), this));
        header[i] = new QLabel(this);
        header[i]->setObjectName(QStringLiteral("DBText%1").arg(i + 1));
        head->addWidget(header[i]);
    }
    head->addWidget(new QLabel(QStringLiteral("當天數頁進行總數"), this));
    head->addWidget(qns001);
    head->addStretch(1);
    auto* mid = new QHBoxLayout;
    top->addLayout(mid, 1);
    auto* left = new QVBoxLayout;
    mid->addLayout(left, 1);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    left->addWidget(DBGridEh1, 1);
    for (const char* l : kQnLegend) left->addWidget(new QLabel(QString::fromUtf8(l), this));
    mid->addWidget(lineCodes(true));
    top->addLayout(bottomRow(this));

    DataGrid* g = DBGridEh1;
    g->setDataSource(DataSource1);
    // Rows cannot be added by hand, as the server procedure run in openFor provides one per QN.
    g->setExistingRowsOnly();
    g->setAlwaysShowEditor(true);
    g->beginUpdate();
    const char* band = "A. 下線停頓節數分配(數頁依靠及拉依靠)";
    g->addColumn(QStringLiteral("QNSEQ1"), QString::fromUtf8(band) + QStringLiteral("|數頁序號"), 50).setReadOnly(true);
    g->addColumn(QStringLiteral("j_no"), QString::fromUtf8(band) + QStringLiteral("|工程號"), 90).setReadOnly(true);
    g->addColumn(QStringLiteral("j2_job"), QString::fromUtf8(band) + QStringLiteral("|數頁號"), 70).setReadOnly(true);
    const char* codes[] = {"2a", "2b", "2c", "2d", "2g", "2h"};
    for (int i = 0; i < 6; ++i)
        g->addColumn(QString::fromLatin1(kQnCodes[i]),
                     QString::fromUtf8(band) + QStringLiteral("|代碼|") + QString::fromLatin1(codes[i]), 50)
            .setDisplayFormat(QStringLiteral("0.0"));
    // Filled by recalcQnSubtotal and therefore read-only; the footer adds it up over all rows
    // shown.
    GridColumn& sub = g->addColumn(QStringLiteral("lsect"), QString::fromUtf8(band) + QStringLiteral("|代碼|小計"), 60);
    sub.setReadOnly(true);
    sub.setFooterType(FooterType::Sum);
    sub.setFooterFormat(QStringLiteral("0.0"));
    // Columns count from 0: three key columns take 0 to 2 and the six codes 3 to 8, so 8 is h2,
    // just left of the subtotal. Its footer holds the caption for that sum; adding a column before
    // it shifts this index.
    g->column(8).setFooterType(FooterType::StaticText);
    g->column(8).setFooterValue(QStringLiteral("總節數"));
    g->endUpdate();

    Query1->setIndexFieldNames(QStringLiteral("pline;dt1;seq"));
    // Here a changed code refreshes just the row's subtotal, unlike the per-QN form, which
    // recalculates the entire row.
    Query1->AfterOpen = [this](ClientDataSet& d) {
        for (const char* n : kQnCodes)
            if (Field* fl = d.FindField(QString::fromLatin1(n)))
                fl->OnChange = [this](Field&) { LossSections::recalcQnSubtotal(*Query1); };
        formats(d, {"a2", "b2", "c2", "d2", "g2", "h2", "lsect"}, "0.0");
    };
    Query1->AfterPost = [](ClientDataSet& d) { LossSections::saveQnRow(d); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmttlcsh1::BitBtn1Click}, {"SpeedButton1", &Tfrmttlcsh1::SpeedButton1Click}});
}

void Tfrmttlcsh1::openFor(const QString& line, const QDate& day)
{
    line_ = line;
    day_ = day;
    header[0]->setText(line);
    header[1]->setText(day.toString(QStringLiteral("yyyy-MM-dd")));
    // Generates the day's QN rows first, so that lineCalendarRows finds them.
    Query2->ExecuteWith(dialogs_sql::sql("genLineCalendar"), {line, day});
    Query2->OpenWith(dialogs_sql::sql("lineQnCount"), {line, day});
    // Counts the line's ledger rows with mpsect_sp above 0, which can differ from the number of
    // rows in the grid.
    qns001->setText(QString::number(Query2->IsEmpty() ? 1 : Query2->Fields(0)->AsInteger()));
    Query2->Close();
    Query1->Close();
    Query1->OpenWith(dialogs_sql::sql("lineCalendarRows"), {line, day});
    openLineDay();
    readFigures();
    // With exactly one QN there is nothing to divide, so the split button is hidden; a count of 3
    // shows it.
    SpeedButton1->setVisible(qns001->text() != QLatin1String("1"));
}

void Tfrmttlcsh1::BitBtn1Click()
{
    // Both posts come before readFigures, which would otherwise show the server's values from
    // before the save.
    FormKit::postRow(*Query1);
    FormKit::postRow(*week52);
    readFigures();
}

void Tfrmttlcsh1::SpeedButton1Click() { OpenSectionSplit(line_, day_); }

// Returns nullptr for a mode other than "SPE", compared case-sensitively. The lambda captures line
// and day by reference, so it must run before this call returns.
Tfrmttlcsh1* OpenLineLossSections(const QString& mode, const QString& line, const QDate& day)
{
    if (mode != QLatin1String("SPE")) return nullptr;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenRegistered<Tfrmttlcsh1>(QStringLiteral("Tfrmttlcsh1"), o, [&](Tfrmttlcsh1& f) { f.openFor(line, day); });
}
