/*
 * Has a server procedure analyse the notepad reasons of a period and scope, then prints that run's
 * rows with shares and totals. The time stamp taken at the preview links the two steps: the
 * procedure gets it together with the scope, and the rows are read back by it. Query2 executes the
 * procedure and also fetches the line list, while Query1 feeds the report. The dates come from the
 * opener through applySetUp, and the line list is fetched only when its box gets the focus.
 */
#include "achievement/gaisummary/Tfrmgainotepadanalysis.h"
#include "ui_Tfrmgainotepadanalysis.h"

#include "achievement/gaisummary/gaisum_sql.h"
#include "achievement/gaisummary/gaisumreport.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqltext.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QEvent>
#include <QLineEdit>

FormVar<Tfrmgainotepadanalysis> frmgainotepadanalysis;

// Chooses between the two analysis procedures. Factory KB or a workshop beginning with KB gives
// false whatever the line is; otherwise lines from T080 to T110, both included, give false and the
// rest true. The comparison is by characters, not by number: T098 gives false, T002U true, T110A
// true because it sorts after T110, and an empty line true because it sorts before T080. Case
// counts, which suits the upper-case boxes of the form.
bool NotepadAnalysisChinese(const QString& factory, const QString& workshop, const QString& line)
{
    if (factory == QLatin1String("KB")) return false;
    if (workshop.left(2) == QLatin1String("KB")) return false;
    return line < QLatin1String("T080") || line > QLatin1String("T110");
}

Tfrmgainotepadanalysis::Tfrmgainotepadanalysis(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmgainotepadanalysis)
{
    setObjectName(QStringLiteral("frmgainotepadanalysis"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    ui->setupUi(this);
    setCaption(QStringLiteral("GAI Notepad Analysis"));
    for (UpperComboBox* c : {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3}) c->setCharCase(CharCase::UpperCase);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ"), QStringLiteral("GG"),
                             QStringLiteral("RX"), QStringLiteral("CG")});
    // The factory starts as SL. Workshop and line are set to empty text, which for the workshop
    // box also undoes the selection Qt makes when the first item is added.
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    ui->ComboBox2->addItems({QStringLiteral("3A"), QStringLiteral("3B"), QStringLiteral("3D"), QStringLiteral("4A"),
                             QStringLiteral("4B"), QStringLiteral("4C"), QStringLiteral("4D"), QStringLiteral("KB1A"),
                             QStringLiteral("KB1B"), QStringLiteral("KB2")});
    ui->ComboBox2->setEditText(QString());
    ui->ComboBox3->setEditText(QString());
    // The boxes are not linked by signals here; the line list is brought up to date only on
    // entering its box.
    ui->ComboBox3->installEventFilter(this);
    buildReport();
    FormKit::wire(this, {{"BitBtn1", &Tfrmgainotepadanalysis::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmgainotepadanalysis::~Tfrmgainotepadanalysis() { delete ui; }

void Tfrmgainotepadanalysis::FormClose(CloseAction& action) { action = CloseAction::Free; }

bool Tfrmgainotepadanalysis::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->ComboBox3 && e->type() == QEvent::FocusIn) guarded(this, [this] { ComboBox3Enter(); });
    return TForm::eventFilter(o, e);
}

// The active lines of the plant and workshop given.
void Tfrmgainotepadanalysis::ComboBox3Enter()
{
    // Clearing the box would lose what was typed, so the text is saved and put back after the
    // refill, even if the new list does not contain it.
    const QString text = ui->ComboBox3->currentText();
    // No start number is given, as these criteria are the only parameters of the query. An empty
    // factory or workshop adds no condition and the list grows accordingly.
    SqlCriteria c;
    if (!ui->ComboBox1->currentText().trimmed().isEmpty()) c.add(QStringLiteral("tplant="), ui->ComboBox1->currentText().trimmed());
    if (!ui->ComboBox2->currentText().trimmed().isEmpty()) c.add(QStringLiteral("tshop="), ui->ComboBox2->currentText().trimmed());
    Query2->OpenWith(gaisum_sql::sql("activeLines").arg(c.text()), c.values());
    ui->ComboBox3->clear();
    for (Query2->First(); !Query2->Eof(); Query2->Next()) ui->ComboBox3->addItem(Query2->Fields(0)->AsString());
    Query2->Close();
    ui->ComboBox3->setEditText(text);
}

void Tfrmgainotepadanalysis::buildReport()
{
    ppReport1 = NewGaiReport(this, Query1, false, QStringLiteral("GAI Notepad Analysis Report "),
                             QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    const double pageWidth = GaiReportWidth(ppReport1);
    const QString pct = QStringLiteral("#,0.00;-#,0.00");
    // Columns 9 and 12 have no field: they are the two percentages worked out for each row. The
    // headings, the totals and the names x001 and x002 below go by these positions, so a column
    // put in between shifts them all.
    const BandColumns cols({{QStringLiteral("edesc"), 44, QString(), false},
                            {QStringLiteral("cnt"), 10, QStringLiteral("#0"), true},
                            {QStringLiteral("sect"), 13, pct, true},
                            {QStringLiteral("wf"), 9, QStringLiteral("#0"), true},
                            {QStringLiteral("mc"), 9, QStringLiteral("#0"), true},
                            {QStringLiteral("tsect"), 14, pct, true},
                            {QStringLiteral("s1"), 15, pct, true},
                            {QStringLiteral("twf"), 10, QStringLiteral("#0"), true},
                            {QStringLiteral("w1"), 13, pct, true},
                            {QString(), 11, QString(), true},
                            {QStringLiteral("tmc"), 10, QStringLiteral("#0"), true},
                            {QStringLiteral("m1"), 13, pct, true},
                            {QString(), 11, QString(), true}},
                           pageWidth);
    ColumnLook look;
    look.pointSize = 7;
    look.height = 4;
    ReportBand* h = ppReport1->Header();
    h->Height = 40;
    // The counter moves the four labels down by 4.5 each, to 8, 12.5, 17 and 21.5. They are filled
    // in BitBtn1Click.
    int i = 0;
    for (const char* n : {"dt001", "fty001", "wks001", "pline001"})
        h->addLabel(QString::fromLatin1(n), QString(), 0, 8 + 4.5 * i++, 90, 4)->Font = QFont(QStringLiteral("Arial"), 8);
    h->addLabel(QStringLiteral("ppTimes"), QStringLiteral("No. of times: "), 100, 8, 30, 4);
    h->addLabel(QStringLiteral("ppHigh"), QStringLiteral("Relatively high:  "), 130, 8, 30, 4);
    // These three read their fields directly from the print rows. The numbers do not follow the
    // order on paper: CNT04 is the high count, CNT02 the low one and CNT03 that for no output.
    h->addDBText(QStringLiteral("db_cnt04"), QStringLiteral("CNT04"), 160, 8, 12, 4);
    h->addLabel(QStringLiteral("ppLow"), QStringLiteral("Relatively low:  "), 130, 12.5, 30, 4);
    h->addDBText(QStringLiteral("db_cnt02"), QStringLiteral("CNT02"), 160, 12.5, 12, 4);
    h->addLabel(QStringLiteral("ppNone"), QStringLiteral("No output:  "), 130, 17, 30, 4);
    h->addDBText(QStringLiteral("db_cnt03"), QStringLiteral("CNT03"), 160, 17, 12, 4);
    // One entry for each column, with three stacked lines printed at 26, 30 and 34. Long titles
    // such as "# of sect hrs vs ttl def sect hrs %" are split over them, and unused lines are
    // empty texts.
    const char* heads[][3] = {{"Reason", "", ""}, {"# of ", "times", ""}, {"# of ", "sect hrs", ""},
                              {"# of ", "WF", ""}, {"# of ", "Mc", ""}, {"ttl def ", "sect hrs", ""},
                              {"# of sect hrs ", "vs ttl def ", "sect hrs % "}, {"ttl curr ", "WF", ""},
                              {"# of WF ", "(to ttl curr ", "WF) "}, {"  %   ", "", ""}, {"ttl curr ", "Mc", ""},
                              {"# of Mc ", "(to ttl curr ", "Mc) "}, {"  %   ", "", ""}};
    for (size_t c = 0; c < cols.size(); ++c)
        for (int line = 0; line < 3; ++line)
            cols.addLabel(h, c, QStringLiteral("h%1_%2").arg(line).arg(c), QString::fromLatin1(heads[c][line]),
                          26 + 4 * line, look, cols.column(c).number ? TextAlign::Right : TextAlign::Left);
    ReportBand* d = ppReport1->Detail();
    d->Height = 4.5;
    for (size_t c = 0; c < cols.size(); ++c) {
        // The two columns without a field need fixed names, because detailBeforePrint looks them
        // up as labels; the others are named after their field.
        const QString name = c == 9 ? QStringLiteral("x001") : c == 12 ? QStringLiteral("x002")
                                                                        : QStringLiteral("db_") + cols.column(c).field;
        cols.addText(d, c, name, look);
    }
    d->BeforePrint = [this] { detailBeforePrint(); };
    ReportBand* s = ppReport1->Summary();
    s->Height = 7;
    s->add<ReportLine>(QStringLiteral("ppTotalRule"), 0, 0.5, pageWidth, 0.3);
    s->addLabel(QStringLiteral("ppTotal"), QStringLiteral("Total: "), 0, 1.5, 30, 4);
    // Describes one figure of the total row: the column it stands under, its format, and whether
    // it is added up over the rows or printed as a plain field.
    struct Total { size_t col; const char* format; bool sum; };
    // Columns 5, 7 and 10 hold figures headed as totals already, so they are shown once and not
    // summed: with 40 workers on each of three rows, adding would give 120. The ratio in column 6
    // and the percentages in 9 and 12 get no total, since adding shares of different rows says
    // nothing.
    const Total totals[] = {{1, "#,0;-#,0", true}, {2, "#,0.00;-#,0.00", true}, {3, "#,0;-#,0", true},
                            {4, "#,0;-#,0", true}, {5, "#,0.00;-#,0.00", false}, {7, "#0", false},
                            {8, "#,0.00;-#,0.00", true}, {10, "#0", false}, {11, "#,0.00;-#,0.00", true}};
    for (const Total& t : totals) {
        const QString f = cols.column(t.col).field;
        if (t.sum) {
            auto* c = s->add<ReportDBCalc>(QStringLiteral("sum_") + f, cols.left(t.col), 1.5, cols.width(t.col), 4);
            c->DataField = f;
            c->DisplayFormat = QString::fromLatin1(t.format);
            c->Alignment = TextAlign::Right;
            c->Font = QFont(QStringLiteral("Arial"), 7);
        } else {
            auto* c = s->addDBText(QStringLiteral("last_") + f, f, cols.left(t.col), 1.5, cols.width(t.col), 4,
                                   QString::fromLatin1(t.format));
            c->Alignment = TextAlign::Right;
            c->Font = QFont(QStringLiteral("Arial"), 7);
        }
    }
}

// The two percentages of a row: workforce and machines against the line's current ones.
void Tfrmgainotepadanalysis::detailBeforePrint()
{
    auto v = [this](const char* f) { return Query1->FieldByName(QString::fromLatin1(f))->AsFloat(); };
    // A whole of zero or less gives 0.00 instead of a division by zero. With 5 of 40 the result is
    // 5 * 100 / 40, printed as "12.50".
    auto pctOf = [](double part, double whole) {
        return QString::number(whole > 0 ? part * 100 / whole : 0.0, 'f', 2);
    };
    // These captions have to be set before each row prints; otherwise the labels would keep the
    // figures of the row before.
    ppReport1->Component<ReportLabel>(QStringLiteral("x001"))->Caption = pctOf(v("w1"), v("twf"));
    ppReport1->Component<ReportLabel>(QStringLiteral("x002"))->Caption = pctOf(v("m1"), v("tmc"));
}

// Preview: the procedure by the scope, then the run's rows; nothing without rows.
void Tfrmgainotepadanalysis::BitBtn1Click()
{
    WaitCursor wait;
    // One reading of the clock serves the procedure and the select after it, so the report gets
    // the rows of this run and not those of an earlier preview.
    tm_ = QDateTime::currentDateTime();
    const QString fty = ui->ComboBox1->currentText().trimmed();
    const QString ws = ui->ComboBox2->currentText().trimmed();
    const QString line = ui->ComboBox3->currentText().trimmed();
    const QDate from = ui->DateEdit1->Date(), to = ui->DateEdit2->Date();
    // The scope is passed as it stands: an empty box goes to the procedure as an empty text, and
    // it is not left out as in the line list. Both procedures take the same six values in the same
    // order.
    Query2->ExecuteWith(NotepadAnalysisChinese(fty, ws, line) ? gaisum_sql::sql("analysisChn") : gaisum_sql::sql("analysis"),
                        {tm_, fty, ws, line, from, to});
    Query1->OpenWith(gaisum_sql::sql("analysisRows"), {tm_});
    // A first row without a stamp is treated like an empty result, and the preview ends without
    // printing.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tm"))->IsNull()) return;
    auto set = [this](const char* name, const QString& t) { ppReport1->Component<ReportLabel>(QString::fromLatin1(name))->Caption = t; };
    // The scope printed in the heading is taken from the first row and not from the boxes. A null
    // field gives a blank label, without even its prefix.
    auto labelOf = [this](const QString& prefix, const char* f) {
        Field* fld = Query1->FieldByName(QString::fromLatin1(f));
        return fld->IsNull() ? QString() : prefix + fld->AsString();
    };
    set("dt001", QStringLiteral("Date from : ") + from.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("  to : ") +
                     to.toString(QStringLiteral("yyyy-MM-dd")));
    set("fty001", labelOf(QStringLiteral("Factory: "), "fty"));
    set("wks001", labelOf(QStringLiteral("Ws: "), "wks"));
    set("pline001", labelOf(QStringLiteral("Line: "), "pline"));
    ppReport1->Print();
}

// The constructor sets no dates, so the period to begin with is the one handed over here; the
// boxes are read again at each preview.
void Tfrmgainotepadanalysis::applySetUp(const DateRangeSetUp& s)
{
    ui->DateEdit1->setDate2(s.from);
    ui->DateEdit2->setDate2(s.to);
}
