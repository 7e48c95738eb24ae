/*
 * Shows a notice's booking rows in a grid, saves each posted row, and turns the rows into a
 * printed report or a workbook in the customer's cells. A BookingLayout supplies columns, titles
 * and texts and a WriteDescription says what is stored, so a customer's form adds little beyond
 * its own header widgets and labels. Query1 feeds both the grid and the report through
 * DataSource1, while Query2 reads the rows again from the database for the export. Preview and
 * Export therefore post the pending edit first, and that post is what saves it. The second half
 * holds the date and version boxes and the advice form built on them.
 */
#include "delivery/ibooking/bookingform.h"
#include "platform/ui/commandstrip.h"

#include "delivery/ibooking/ibooking_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/sitesettings.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/xlsxbook.h"

#include <QDateTime>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kShade(251, 252, 205);

// A null or empty key means the layout has no such text, and the fallback is then ignored.
// Otherwise the site's setting is used, with the layout's own text as its default.
QString settingLines(const char* key, const char* fallback)
{
    if (!key || !*key)
        return QString();
    return SiteSettings::instance().text(QString::fromLatin1(key), QString::fromUtf8(fallback));
}

// Reads the letters as a base 26 number with A as 1, then makes it zero-based. A gives 0, T gives
// 19, and AE gives 1 * 26 + 5 - 1 = 30. An empty string gives -1.
int columnIndex(const QString& letters)
{
    int c = 0;
    for (QChar ch : letters)
        c = c * 26 + (ch.toUpper().unicode() - 'A' + 1);
    return c - 1;
}

} // namespace

// ---------------------------------------------------------------------------

BookingForm::BookingForm(const BookingLayout& layout, const WriteDescription& write, QWidget* parent)
    : TForm(parent, FormStyle::Normal), layout_(layout), write_(write)
{
    setCaption(QString::fromUtf8(layout.caption));
    resize(1000, 650);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->setIndexFieldNames(QString::fromLatin1(layout.gridIndex));
    // Saving hangs on the post and not on a button, so any post of Query1 reaches the database,
    // whichever action caused it.
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    body = new QVBoxLayout(this);
    headerRow = new QHBoxLayout;
    const struct { const char* caption; const char* name; const char* field; } texts[] = {
        {"Factory", "DBText1", "tplant"}, {"Kesto", "DBText2", "kesto"},
        {"Ex-fty", "DBText3", "exfty"},   {"Week", "DBText4", "wk"},
    };
    for (const auto& t : texts) {
        headerRow->addWidget(new QLabel(QString::fromLatin1(t.caption), this));
        auto* d = new DBText(this);
        d->setObjectName(QString::fromLatin1(t.name));
        d->setDataField(QString::fromLatin1(t.field));
        ShowsNotice(d);
        d->setMinimumWidth(80);
        headerRow->addWidget(d);
    }
    body->addLayout(headerRow);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    const struct { const char* name; const char* caption; } buttons[] = {
        {"BitBtn1", "Save"}, {"BitBtn2", "Preview"}, {"BitBtn3", "Export"}, {"BitBtn4", "Close"}};
    for (const auto& b : buttons) {
        auto* p = new QPushButton(QString::fromLatin1(b.caption), this);
        p->setObjectName(QString::fromLatin1(b.name));
        bottom->addWidget(p);
    }
    // Subclasses insert their grid at index 1, between the header row and these buttons. Another
    // item added to body before this one would shift that place.
    body->addLayout(bottom);
    // The buttons are matched by the object names given above, so those have to be set before this
    // call.
    FormKit::wire(this, {{"BitBtn1", &BookingForm::BitBtn1Click},
                         {"BitBtn2", &BookingForm::BitBtn2Click},
                         {"BitBtn3", &BookingForm::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");

    pipeline = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    pipeline->setDataSource(DataSource1);
}

// Builds a grid on Query1 from the layout's column list. The caller has to put it into a layout. A
// form may call this more than once, and the first grid made becomes DBGridEh1.
DataGrid* BookingForm::makeGrid(const QString& name)
{
    auto* g = new DataGrid(this);
    g->setObjectName(name);
    g->setDataSource(DataSource1);
    // Rows cannot be added here, which fits Query1AfterPost: it only updates rows that already
    // exist.
    g->setExistingRowsOnly();
    g->setEnterMovesToNextCell(layout_.enterMovesOn);
    g->beginUpdate();
    for (const BookingColumn& c : layout_.grid) {
        if (c.grid == BookingGrid::Hidden)
            continue;
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
        col.key = !qstricmp(c.field, "j_no") || !qstricmp(c.field, "j2_job");   // project and WO show whole
        // ReadOnly columns get both the lock and the shade colour. Shaded columns get the colour
        // alone.
        if (c.grid == BookingGrid::ReadOnly)
            col.setReadOnly(true);
        if (c.grid != BookingGrid::Edit)
            col.setColor(kShade);
        if (c.format)
            col.setDisplayFormat(QString::fromLatin1(c.format));
    }
    g->endUpdate();
    if (!DBGridEh1)
        DBGridEh1 = g;
    return g;
}

// Call this only after the last widget has gone into headerRow. The pointer is null afterwards, so
// a later addWidget or BookingDateVersion::add through it would crash.
void BookingForm::wrapHeaderRow()
{
    FormKit::commandStrip(headerRow);
    headerRow = nullptr;
}

void BookingForm::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Just posts the row; the write itself happens in Query1AfterPost.
void BookingForm::BitBtn1Click() { FormKit::postRow(*Query1); }

// The posted row is written at once, every value bound.
void BookingForm::Query1AfterPost()
{
    RowSave save(write_);
    save.data = Query1;
    // The save works from this copy of the row. completeRow can fill gaps in it first, such as the
    // inspection stamp of an advice form, and has to run before save for them to be stored.
    QVariantMap row = RowOf(*Query1);
    completeRow(row);
    save.save(row, SaveMode::UpdateOnly);
}

// Gives the number of the notice on show, taken from the current row, or from the query's x1
// parameter when there are no rows. 0 means there is none: the query is closed, or has no such
// parameter, or the parameter is empty. BitBtn3Click stops on 0.
int BookingForm::noticeSeq() const
{
    if (!Query1->Active())
        return 0;
    if (!Query1->IsEmpty())
        return Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
    // No rows: the notice the rows were asked for.
    try {
        return Query1->ParamByName(QStringLiteral("x1")).Value().toInt();
    } catch (const DataError&) {
        return 0;
    }
}

// Runs the notice query again on each call, so the value is current but costs a trip to the
// database. Without a matching notice the result is a null QVariant.
QVariant BookingForm::notice(const char* field)
{
    ClientDataSet q;
    q.OpenWith(ibooking_sql::sql("notice"), {noticeSeq()});
    return q.IsEmpty() ? QVariant() : q.FieldByName(QString::fromLatin1(field))->Value();
}

// The report must already be built and must hold a label of this name, which is why BitBtn2Click
// calls buildReport before fillLabels.
void BookingForm::setLabel(const QString& name, const QString& caption)
{
    report->Component<ReportLabel>(name)->Caption = caption;
}

// ---------------------------------------------------------------------------
// The printed booking form.

void BookingForm::buildReport()
{
    // The form owns the report and builds it once. Later previews reuse it, so a changed site text
    // shows only in a newly opened form, while captions set by fillLabels are renewed each time.
    Report* r = report = new Report(this, QString::fromLatin1(layout_.reportName));
    r->setPipeline(pipeline);
    r->Orientation = layout_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    r->setMargins(6.35);
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.setWindowState(Qt::WindowMaximized);
        p.setZoomPercent(100);
    };
    std::vector<BandColumn> list;
    for (const BookingPrintColumn& c : layout_.print)
        list.push_back({QString::fromLatin1(c.field), c.width, QString::fromLatin1(c.format ? c.format : ""), c.number});
    const BandColumns cols(std::move(list), r->contentWidth());

    ReportBand* h = r->Header();
    auto* title = h->addLabel(QStringLiteral("title001"), QString::fromUtf8(layout_.title), 0, 0, r->contentWidth(), 7);
    title->Font.setPointSize(13);
    title->Font.setBold(true);
    auto* pages = h->add<ReportSystemVariable>(QStringLiteral("pages001"), r->contentWidth() - 40, 0, 40, 4);
    pages->VarType = ReportSystemVariable::PageNoDesc;
    pages->DisplayFormat = QStringLiteral("Pages: %1 of %2");
    // y runs down the header and each part starts where the last one ended. With four fixed lines,
    // two header labels and two-line headings, the headings start at 9 + 16 + 8 + 1 = 34, the rule
    // lies at 34 + 6 + 1 = 41 and the band is 42 high.
    double y = 9;
    const QStringList fixed = settingLines(layout_.textsKey, layout_.textsDefault).split(QLatin1Char('\n'));
    int n = 0;
    for (const QString& line : fixed) {
        // Empty lines take no space and no number. This also covers a layout without texts,
        // because splitting an empty string still yields one empty line.
        if (line.isEmpty())
            continue;
        h->addLabel(QStringLiteral("fixed%1").arg(++n), line, 0, y, r->contentWidth(), 4);
        y += 4;
    }
    for (const auto& [name, caption] : headerLabels()) {
        h->addLabel(name, caption, 0, y, r->contentWidth(), 4);
        y += 4;
    }
    y += 1;
    ColumnLook head;
    head.pointSize = 6.5;
    head.bold = true;
    head.height = 3;
    int deepest = 1;
    // The index i reads cols and layout_.print side by side, so both must keep the same order. The
    // labels are named by column and line: h3_1 is the second heading line of the fourth column.
    for (size_t i = 0; i < cols.size(); ++i) {
        const QStringList words = QString::fromUtf8(layout_.print[i].heading).split(QLatin1Char('\n'));
        deepest = std::max(deepest, int(words.size()));
        for (int k = 0; k < words.size(); ++k)
            cols.addLabel(h, i, QStringLiteral("h%1_%2").arg(i).arg(k), words[k], y + 3 * k, head);
    }
    y += 3 * deepest + 1;
    auto* rule = h->add<ReportLine>(QStringLiteral("rule001"), 0, y, r->contentWidth(), 0.3);
    Q_UNUSED(rule);
    h->Height = y + 1;

    ReportBand* d = r->Detail();
    d->Height = 4.5;
    ColumnLook look;
    look.pointSize = 7;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(d, i, QStringLiteral("d%1").arg(i), look);
    // Goes through the virtual detailPrint, so a subclass can adjust the band before each row
    // prints.
    d->BeforePrint = [this] { detailPrint(); };

    ReportBand* s = r->Summary();
    double sy = 1;
    // An empty caption means no total. It has to be an empty string and not null, because its
    // first character is read here. previewNeeds follows the same rule.
    if (*layout_.totalCaption) {
        s->addLabel(QStringLiteral("total001"), QString::fromUtf8(layout_.totalCaption), 0, sy, 60, 4)->Font.setBold(true);
        auto* sum = s->add<ReportDBCalc>(QStringLiteral("total002"), 60, sy, 30, 4);
        // The total is tied to the field qty, so a layout that sets a total caption needs that
        // field in its rows.
        sum->DataField = QStringLiteral("qty");
        sum->DisplayFormat = QStringLiteral("#,0");
        sum->Font.setBold(true);
        sy += 5;
    }
    int k = 0;
    for (const QString& line : settingLines(layout_.noteKey, layout_.noteDefault).split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        s->addLabel(QStringLiteral("note%1").arg(++k), line, 0, sy, r->contentWidth(), 4);
        sy += 4;
    }
    // With a total and four note lines sy ends at 1 + 5 + 16 = 22, and the band is 23 high.
    s->Height = sy + 1;
}

// Posts the pending edit (which saves the row), then prints to the preview.
void BookingForm::BitBtn2Click()
{
    FormKit::postRow(*Query1);
    // If the layout names a needed field, nothing prints unless the current row has a value in it.
    // The checks for a closed or empty query come first, so that the field is read only when there
    // is a row.
    if (*layout_.previewNeeds
        && (!Query1->Active() || Query1->IsEmpty()
            || Query1->FieldByName(QString::fromLatin1(layout_.previewNeeds))->AsString().isEmpty()))
        return;
    if (!report)
        buildReport();
    fillLabels();
    report->Print();
}

// ---------------------------------------------------------------------------
// The customer's sheet.

QPair<int, int> BookingForm::cellAt(const QString& ref)
{
    // Splits a cell name into letters and number and returns the zero-based row and column: L8
    // becomes row 7, column 11.
    int i = 0;
    while (i < ref.size() && ref.at(i).isLetter())
        ++i;
    return {ref.mid(i).toInt() - 1, columnIndex(ref.left(i))};
}

QString BookingForm::sheetFileName(const QString& chosen)
{
    const QString upper = chosen.toUpper();
    if (upper.endsWith(QLatin1String(".XLS")))
        return chosen.left(chosen.size() - 4) + QStringLiteral(".xlsx");
    if (upper.contains(QLatin1String("XLS")))
        return chosen;
    return chosen + QStringLiteral(".xlsx");
}

QString BookingForm::cellText(const BookingLayout& layout, const BookingSheetCell& cell, ClientDataSet& rows)
{
    // A Blank cell has no field name, so it has to leave before the lookup below.
    if (cell.kind == BookingCell::Blank)
        return QString();
    Field* f = rows.FieldByName(QString::fromLatin1(cell.field));
    switch (cell.kind) {
    case BookingCell::Text:
        return f->AsString();
    case BookingCell::Qty:
        // A null Qty is written as 0, while QtyOrBlank keeps the cell empty.
        return f->IsNull() ? QStringLiteral("0") : QString::number(f->AsLargeInt());
    case BookingCell::QtyOrBlank:
        return f->IsNull() ? QString() : QString::number(f->AsLargeInt());
    case BookingCell::Date:
        return f->IsNull() ? QString() : FormatDateTime(QString::fromLatin1(layout.dateFormat), f->AsDateTime());
    case BookingCell::Stamp:
        return f->IsNull() ? QString() : FormatDateTime(QStringLiteral("yy/MM/dd, hh.nn"), f->AsDateTime());
    // Joins the project and its job with a slash: project P1 with job 2 gives P1/2, and without a
    // job just P1.
    case BookingCell::ProjectJob: {
        const QString job = rows.FieldByName(QStringLiteral("j2_job"))->AsString();
        return job.isEmpty() ? f->AsString() : f->AsString() + QLatin1Char('/') + job;
    }
    case BookingCell::Blank:
        break;
    }
    return QString();
}

// Writes title, header cells, column headings and rows into a new workbook. It returns false if
// the sheet cannot be added or the file cannot be closed, and then puts the reason into error,
// which may be null. It walks rows from first to last and leaves the cursor at the end, so
// BitBtn3Click passes Query2 and the grid keeps its place.
bool BookingForm::writeSheet(const BookingLayout& layout, ClientDataSet& rows,
                             const QList<QPair<QString, QString>>& headerCells, const QString& title,
                             const QString& file, QString* error)
{
    XlsxWorkbook book(file);
    XlsxSheet* sh = book.addSheet(QStringLiteral("Booking"));
    if (!sh) {
        if (error)
            *error = book.errorString();
        return false;
    }
    sh->setLandscape(layout.landscape);
    XlsxStyle titleStyle;
    titleStyle.bold = true;
    titleStyle.fontSize = 14;
    sh->writeString(0, 0, title, titleStyle);
    for (const auto& [ref, text] : headerCells) {
        const auto [r, c] = cellAt(ref);
        sh->writeString(r, c, text);
    }
    XlsxStyle headStyle;
    headStyle.bold = true;
    headStyle.wrap = true;
    headStyle.border = 1;
    headStyle.valign = XlsxVAlign::Center;
    // The sheet counts from 0 and the layout from 1. A firstRow of 14 gives 13 here, and the
    // headings go one above, to index 12, which is sheet row 13. firstRow therefore has to be at
    // least 2.
    const int first = layout.firstRow - 1;
    // Both lists run parallel to layout.cells. Column positions and formats are worked out once
    // here and reused for every row.
    std::vector<int> at;
    std::vector<XlsxCellFormat> formats;
    for (const BookingSheetCell& c : layout.cells) {
        at.push_back(columnIndex(QString::fromLatin1(c.column)));
        if (*c.heading)
            sh->writeString(first - 1, at.back(), QString::fromUtf8(c.heading), headStyle);
        XlsxStyle st;
        // The @ format marks the cell as text. Quantities and dates are written as strings too, so
        // the spreadsheet shows them exactly as cellText formed them and keeps leading zeros in
        // order numbers.
        st.numFormat = QStringLiteral("@");
        if (layout.styledCells) {
            // Size 9; black edges: thin right and bottom, a medium left edge
            // on column B and medium right edges on T and U.
            const QString col = QString::fromLatin1(c.column);
            st.fontSize = 9;
            st.borderColor = Qt::black;
            st.borderBottom = 1;
            st.borderRight = (col == QLatin1String("T") || col == QLatin1String("U")) ? 2 : 1;
            if (col == QLatin1String("B"))
                st.borderLeft = 2;
        }
        formats.push_back(book.cellFormat(st));
    }
    int n = 0;
    for (rows.First(); !rows.Eof(); rows.Next(), ++n)
        for (size_t i = 0; i < layout.cells.size(); ++i) {
            const QString text = cellText(layout, layout.cells[i], rows);
            // A styled layout needs a formatted blank cell here, or the borders would break off
            // wherever a value is empty.
            if (text.isEmpty()) {
                if (layout.styledCells)
                    sh->writeBlank(first + n, at[i], formats[i]);
            } else {
                sh->writeString(first + n, at[i], text, formats[i]);
            }
        }
    // The empty check is needed because max_element on an empty list returns the end, which must
    // not be dereferenced.
    sh->autoFitColumns(0, at.empty() ? 0 : *std::max_element(at.begin(), at.end()), 6, 40);
    if (!book.Close()) {
        if (error)
            *error = book.errorString();
        return false;
    }
    return true;
}

// Posts the pending edit, asks for the file and writes the notice's rows in
// the customer's cells; a cancelled dialog writes nothing.
void BookingForm::BitBtn3Click()
{
    FormKit::postRow(*Query1);
    const int seq = noticeSeq();
    if (seq == 0)
        return;
    // The header texts come from the form's widgets and rows, whereas the rows below come from a
    // new query on the same notice.
    const QList<QPair<QString, QString>> headers = sheetHeaders();
    const QString chosen = SaveFileDialog(this, QStringLiteral("Save"), QStringLiteral("*.xls|*.xls|*.*|*.*"));
    if (chosen.isEmpty())
        return;
    WaitCursor wait;
    // Reads from the database after the post above, so the sheet contains the edit just saved.
    Query2->OpenWith(*layout_.sheetRows, {seq});
    QString error;
    if (!writeSheet(layout_, *Query2, headers, QString::fromUtf8(layout_.title), sheetFileName(chosen), &error)) {
        ShowError(error, this);
        return;
    }
    ShowMessage(QStringLiteral("Completed!"));
}

// ---------------------------------------------------------------------------

void BookingDateVersion::add(QWidget* form, QHBoxLayout* row, const char* dateCaption)
{
    // The form owns the widgets; this object only keeps pointers to them. add has to run before
    // dateText or versionText, which read through those pointers.
    row->addWidget(new QLabel(QString::fromLatin1(dateCaption), form));
    date = new DateEdit(form);
    date->setObjectName(QStringLiteral("DateEdit1"));
    date->clear();
    row->addWidget(date);
    row->addWidget(new QLabel(QStringLiteral("Version "), form));
    version = new QLineEdit(form);
    version->setObjectName(QStringLiteral("cEdit1"));
    version->setValidator(new QDoubleValidator(0, 999, 1, version));
    version->setMaximumWidth(60);
    row->addWidget(version);
}

QString BookingDateVersion::dateText(const QString& format) const
{
    return date->isEmpty() ? QString() : FormatDateTime(format, date->Date());
}

QString BookingDateVersion::versionText() const
{
    // An empty version box counts as 0 and gives 0.0, so the version always prints with a number;
    // 2 gives 2.0.
    return FormatFloat(QStringLiteral("0.0"), version->text().toDouble());
}

void bookingTexts(WriteDescription& w, const QStringList& names)
{
    for (const QString& n : names)
        w.text(n, QVariant());
}

void bookingDates(WriteDescription& w, const QStringList& names)
{
    for (const QString& n : names)
        w.date(n);
}

// Changes only the map, and only if the field is null or absent; a value already there is kept.
// The time is set to 00:00, so a stamp column shows the day with no hour of its own.
void bookingTodayWhenEmpty(QVariantMap& row, const char* field)
{
    const QString f = QString::fromLatin1(field);
    if (row.value(f).isNull())
        row[f] = QDateTime(QDate::currentDate(), QTime(0, 0));
}

// Pairs four sheet cells with their texts, in the fixed order date, version, week, Kesto. refs has
// to hold four names in that order. Without rows the week and Kesto captions are still written,
// with nothing after them.
QList<QPair<QString, QString>> BookingDateVersion::adviceHeaders(ClientDataSet& rows, const QStringList& refs) const
{
    auto field = [&rows](const char* f) {
        return rows.IsEmpty() ? QString() : rows.FieldByName(QString::fromLatin1(f))->AsString();
    };
    return {{refs.value(0), QStringLiteral("Date 日期: ") + dateText(QStringLiteral("yyyy/MM/dd"))},
            {refs.value(1), QStringLiteral("Version: ") + versionText()},
            {refs.value(2), QStringLiteral("Week: ") + field("wk")},
            {refs.value(3), QStringLiteral("Kesto No: ") + field("kesto")}};
}

// ---------------------------------------------------------------------------

BookingAdviceForm::BookingAdviceForm(const BookingLayout& layout, const WriteDescription& write,
                                     const BookingAdviceTexts& texts, QWidget* parent)
    : BookingForm(layout, write, parent), texts_(texts)
{
    // The boxes have to exist before a preview or an export, since both the report labels and the
    // sheet headers read them.
    box.add(this, headerRow, "Date ");
    headerRow->addStretch();
    body->insertWidget(1, makeGrid(QStringLiteral("DBGridEh1")), 1);
}

// A row posted with no inspection stamp is saved with today's date, and so is one whose stamp was
// cleared.
void BookingAdviceForm::completeRow(QVariantMap& row) { bookingTodayWhenEmpty(row, "lstqc"); }

// The captions are empty because fillLabels sets them before each print. The pairs are still
// needed, as they create the labels and reserve two header lines.
QList<QPair<QString, QString>> BookingAdviceForm::headerLabels() const
{
    return {{QStringLiteral("date001"), QString()}, {QStringLiteral("week001"), QString()}};
}

void BookingAdviceForm::fillLabels()
{
    // The two-value form of arg fills %1 and %2 in one pass, so a percent sign in a value is not
    // taken for a placeholder.
    setLabel(QStringLiteral("date001"), QString::fromUtf8(texts_.dateLine)
                                            .arg(box.dateText(QString::fromLatin1(texts_.dateFormat)), box.versionText()));
    // Reads the current row of Query1. A layout for this form should name a previewNeeds field, as
    // Stirling does with kesto, so that BitBtn2Click stops before this point when there is no row.
    setLabel(QStringLiteral("week001"), QString::fromUtf8(texts_.weekLine)
                                            .arg(Query1->FieldByName(QStringLiteral("wk"))->AsString(),
                                                 Query1->FieldByName(QStringLiteral("kesto"))->AsString()));
}

QList<QPair<QString, QString>> BookingAdviceForm::sheetHeaders() { return box.adviceHeaders(*Query1, texts_.sheetCells); }
