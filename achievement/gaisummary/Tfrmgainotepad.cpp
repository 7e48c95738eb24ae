/*
 * Narrows a factory to a workshop and a line through three linked boxes, then prints the matching
 * notepad rows of a period. A change of factory refills the workshop box, and a change of workshop
 * refills the line box, both by way of Query2. The preview reads the boxes afresh, binds those
 * that hold text and opens Query1, to which the report is attached. Since the boxes react to each
 * other's signals, the order in which they are filled matters.
 */
#include "achievement/gaisummary/Tfrmgainotepad.h"
#include "ui_Tfrmgainotepad.h"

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

FormVar<Tfrmgainotepad> frmgainotepad;

Tfrmgainotepad::Tfrmgainotepad(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmgainotepad)
{
    setObjectName(QStringLiteral("frmgainotepad"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    ui->setupUi(this);
    setCaption(QStringLiteral("Notepad of GAI Printing"));
    for (UpperComboBox* c : {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3}) {
        c->setCharCase(CharCase::UpperCase);
        c->setEditText(QString());
    }
    // Adding items to an empty box makes Qt select the first one, so the text is cleared again
    // afterwards. This happens before the signals are connected; otherwise "SL" would set off its
    // presets while the form is being built.
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ"), QStringLiteral("GG"),
                             QStringLiteral("RX"), QStringLiteral("CG")});
    ui->ComboBox1->setEditText(QString());
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    connect(ui->ComboBox2, &QComboBox::currentTextChanged, this, [this] { guarded(this, [this] { ComboBox2Change(); }); });
    // The line box is watched for focus, so that its list is fetched again for the workshop now in
    // the box.
    ui->ComboBox3->installEventFilter(this);
    buildReport();
    FormKit::wire(this, {{"BitBtn1", &Tfrmgainotepad::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmgainotepad::~Tfrmgainotepad() { delete ui; }

void Tfrmgainotepad::FormShow()
{
    // Both dates go back to yesterday at each showing, a range of one day.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    ui->DateEdit1->setDate2(yesterday);
    ui->DateEdit2->setDate2(yesterday);
}

void Tfrmgainotepad::FormClose(CloseAction& action) { action = CloseAction::Free; }

bool Tfrmgainotepad::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->ComboBox3 && e->type() == QEvent::FocusIn) guarded(this, [this] { ComboBox2Change(); });
    // The event is passed on in either case, so the box still takes the focus in the normal way.
    return TForm::eventFilter(o, e);
}

// A factory fills the workshop list; SL and KB preset their workshop and line.
void Tfrmgainotepad::ComboBox1Change()
{
    const QString fty = ui->ComboBox1->currentText().trimmed();
    if (fty.isEmpty()) return;
    // The workshop text is saved because clearing and refilling the box would replace it with the
    // first item.
    const QString keep = ui->ComboBox2->currentText();
    {
        // Without the blocker each change of the box would call ComboBox2Change, which opens and
        // closes the same Query2 this loop is still reading. The block ends with the braces, so
        // the presets below do send their signals.
        const QSignalBlocker block(ui->ComboBox2);
        ui->ComboBox2->clear();
        Query2->OpenWith(gaisum_sql::sql("notepadShops"), {fty});
        for (Query2->First(); !Query2->Eof(); Query2->Next()) ui->ComboBox2->addItem(Query2->Fields(0)->AsString());
        Query2->Close();
        ui->ComboBox2->setEditText(keep);
    }
    if (fty == QLatin1String("SL")) {
        // Workshop first, then line: a changed workshop text runs ComboBox2Change, which puts the
        // first line of 4B into the line box, and the next statement replaces that with T002U. The
        // other way round the preset line would be lost.
        ui->ComboBox2->setEditText(QStringLiteral("4B"));
        ui->ComboBox3->setEditText(QStringLiteral("T002U"));
    } else if (fty == QLatin1String("KB")) {
        ui->ComboBox2->setEditText(QStringLiteral("KB2"));
        ui->ComboBox3->setEditText(QStringLiteral("T098"));
    }
}

// A workshop (or entering the line box): the line box takes the workshop's first line, its list all of them.
void Tfrmgainotepad::ComboBox2Change()
{
    const QString ws = ui->ComboBox2->currentText().trimmed();
    if (ws.isEmpty()) return;
    Query2->OpenWith(gaisum_sql::sql("notepadLines"), {ui->ComboBox1->currentText().trimmed(), ws});
    // The lines are collected and the query closed before the box is touched. No blocker is
    // needed, as no handler is connected to the text of the line box.
    QStringList lines;
    for (Query2->First(); !Query2->Eof(); Query2->Next()) lines << Query2->Fields(0)->AsString();
    Query2->Close();
    ui->ComboBox3->clear();
    ui->ComboBox3->addItems(lines);
    // value(0) gives an empty text when the workshop has no lines, where an index of 0 would be
    // out of range.
    ui->ComboBox3->setEditText(lines.value(0));
}

void Tfrmgainotepad::buildReport()
{
    ppReport1 = NewGaiReport(this, Query1, false, QStringLiteral("Notepad of GAI Report  "),
                             QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    const double pageWidth = GaiReportWidth(ppReport1);
    const QString pct = QStringLiteral("#,0.00;-#,0.00");
    // The positions are used below: 6 and 7 are the two efficiencies under a common heading, and 8
    // is the remark. The heads array must keep one entry for each column.
    const BandColumns cols({{QStringLiteral("tshop"), 10, QString(), false},
                            {QStringLiteral("pline"), 12, QString(), false},
                            {QStringLiteral("dt1"), 16, QString(), false},
                            {QStringLiteral("j_no"), 20, QString(), false},
                            {QStringLiteral("cstyle"), 22, QString(), false},
                            {QStringLiteral("acol"), 10, QString(), false},
                            {QStringLiteral("eff1"), 12, pct, true},
                            {QStringLiteral("eff2"), 12, pct, true},
                            {QStringLiteral("marks"), 80, QString(), false}},
                           pageWidth);
    ColumnLook look;
    look.pointSize = 7;
    look.height = 4;
    ReportBand* h = ppReport1->Header();
    h->Height = 38;
    const char* labels[][2] = {{"ppFty", "Factory : "}, {"ppWs", "Workshop : "}, {"ppLine", "Line : "}, {"ppRange", "Date Range : "}};
    const char* values[] = {"fty001", "ws001", "line001", "dt001"};
    // Four rows 4.5 apart, at 8, 12.5, 17 and 21.5. The value labels stay empty here and are
    // filled by name in BitBtn1Click.
    for (int i = 0; i < 4; ++i) {
        h->addLabel(QString::fromLatin1(labels[i][0]), QString::fromLatin1(labels[i][1]), 0, 8 + 4.5 * i, 25, 4);
        h->addLabel(QString::fromLatin1(values[i]), QString(), 25, 8 + 4.5 * i, 80, 4);
    }
    h->addLabel(QStringLiteral("ppPrintedOn"), QStringLiteral("Printed On : "), 130, 8, 25, 4);
    auto* on = h->add<ReportSystemVariable>(QStringLiteral("ppDate"), 155, 8, 40, 4);
    on->VarType = ReportSystemVariable::PrintDate;
    on->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    h->addLabel(QStringLiteral("ppPageLabel"), QStringLiteral("Page : "), 130, 12.5, 25, 4);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppPage"), 155, 12.5, 40, 4);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->DisplayFormat = QStringLiteral("%1 of %2");
    const char* heads[] = {"Ws ", "Line #  ", "Date ", "Project #  ", "Style #  ", "Color  ", "Def  ", "On-std  ", "Remarks  "};
    // The common heading takes twice the width of column 6, which fits because columns 6 and 7 are
    // equally wide.
    h->addLabel(QStringLiteral("ppEffHead"), QStringLiteral("Line Eff %  "), cols.left(6), 27, cols.width(6) * 2, 4);
    for (size_t c = 0; c < cols.size(); ++c)
        cols.addLabel(h, c, QStringLiteral("h_%1").arg(c), QString::fromLatin1(heads[c]), 32, look,
                      cols.column(c).number ? TextAlign::Right : TextAlign::Left);
    ReportBand* d = ppReport1->Detail();
    d->Height = 4.5;
    // The loop stops one short of the end: the remark gets a stretching memo instead, so a long
    // text runs over several lines.
    for (size_t c = 0; c + 1 < cols.size(); ++c) cols.addText(d, c, QStringLiteral("db_") + cols.column(c).field, look);
    auto* memo = d->add<ReportDBMemo>(QStringLiteral("db_marks"), cols.left(8), 0, cols.width(8), 4);
    memo->DataField = QStringLiteral("marks");
    memo->Stretch = true;
    memo->Font = QFont(QStringLiteral("Arial"), 7);
}

// Preview: the rows of the period and the boxes that hold text, each bound.
void Tfrmgainotepad::BitBtn1Click()
{
    WaitCursor wait;
    const QString fty = ui->ComboBox1->currentText().trimmed();
    const QString ws = ui->ComboBox2->currentText().trimmed();
    const QString line = ui->ComboBox3->currentText().trimmed();
    // Numbering starts at 3 because the two dates are parameters 1 and 2. With no factory,
    // workshop 4B and line T002U, the values are {from, to, 4B, T002U} and the criteria use 3 and
    // 4. An empty box adds no condition, so it does not narrow the result.
    SqlCriteria c(3);
    if (!fty.isEmpty()) c.add(QStringLiteral("tplant="), fty);
    if (!ws.isEmpty()) c.add(QStringLiteral("tshop="), ws);
    if (!line.isEmpty()) c.add(QStringLiteral("pline="), line);
    QVariantList values{ui->DateEdit1->Date(), ui->DateEdit2->Date()};
    values << c.values();
    Query1->OpenWith(gaisum_sql::sql("notepadRows").arg(c.text()), values);
    // A first row without a plant counts as no result, and nothing is printed.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tplant"))->IsNull()) return;
    auto set = [this](const char* name, const QString& t) { ppReport1->Component<ReportLabel>(QString::fromLatin1(name))->Caption = t; };
    set("fty001", fty);
    set("ws001", ws);
    set("line001", line);
    set("dt001", QStringLiteral(" From ") + ui->DateEdit1->text() + QStringLiteral("   To ") + ui->DateEdit2->text());
    ppReport1->Print();
}
