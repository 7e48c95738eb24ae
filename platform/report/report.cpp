/*
 * Holds the data side and the object tree of a report and hands the whole to a PDF file, a printer
 * or a preview window. Components store no text of their own data: each time they are asked they
 * read a pipeline, their own or else the report's, at the row it was last moved to. A run over a
 * dataset is therefore bracketed by BeginRun and EndRun, which bring the user's row back. Print()
 * chooses the target from the device type, unless a redirect folder turns the output into a PDF.
 * The folder, the dialog handlers and the list of redirected files are globals shared by all
 * reports.
 */
#include "platform/report/report.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QWindow>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <algorithm>

// ---- pipelines ------------------------------------------------------------------

ReportPipeline::ReportPipeline(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

QString ReportPipeline::DisplayText(const QString& field) const
{
    return FormatVariant(Value(field));
}

DataPipeline::DataPipeline(QObject* parent, const QString& name) : ReportPipeline(parent, name) {}

void DataPipeline::setDataSource(DataSource* ds)
{
    // A pipeline has one origin: each of the two setters clears what the other stored, so
    // DataSet() never has to choose between them.
    source_ = ds;
    dataSet_ = nullptr;
}

void DataPipeline::setDataSet(ClientDataSet* ds)
{
    dataSet_ = ds;
    source_ = nullptr;
}

ClientDataSet* DataPipeline::DataSet() const
{
    if (dataSet_) return dataSet_;
    // The source is asked on every call, so a source switched to another dataset is followed
    // without telling the pipeline.
    if (source_) return source_->DataSet();
    return nullptr;
}

int DataPipeline::RecordCount()
{
    ClientDataSet* ds = DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

void DataPipeline::MoveTo(int row)
{
    if (ClientDataSet* ds = DataSet()) {
        // Rows count from 0 here and records from 1, so row 0 is record 1. A dataset already on
        // the record is not moved again.
        if (ds->RecNo() != row + 1) ds->setRecNo(row + 1);
    }
}

int DataPipeline::Position() const
{
    ClientDataSet* ds = DataSet();
    return ds ? ds->RecNo() - 1 : 0;
}

namespace {
// A report reads the same fields row after row: where a name stands in its
// dataset is kept, and checked before each use. The place is found by the
// dataset and the name's text buffer (no hashing of the text), then the
// name itself confirmed; the field's name is kept too: while the field there
// still holds that very text, it is the same field without comparing.
Field* pipelineField(ClientDataSet* ds, const QString& name)
{
    struct At {
        QString name;
        int index;
        QString fieldName;
    };
    thread_local QHash<QPair<const void*, const void*>, At> at;
    // The key is made of two addresses. The entry's own copy of the name shares the text buffer
    // and keeps it alive, so that address cannot come to hold another text; a dataset's address
    // can be reused, which is why the field found is tested again below.
    const auto key = qMakePair(static_cast<const void*>(ds), static_cast<const void*>(name.constData()));
    const auto it = at.constFind(key);
    if (it != at.cend() && it->index < ds->FieldCount() && it->name == name) {
        Field* f = ds->Fields(it->index);
        const QString& n = f->FieldName();
        // Equal buffers mean the field still has the name it had when the lookup was stored; the
        // slower comparison accepts a field whose text was replaced by an equal one.
        if (n.constData() == it->fieldName.constData() || n.compare(name, Qt::CaseInsensitive) == 0) return f;
    }
    Field* f = ds->FindField(name);
    if (!f) throw DataError(QStringLiteral("Field '%1' not found").arg(name));
    // Entries of datasets that are gone are not removed one by one, so the whole table is dropped
    // at 4096 and fills again from use.
    if (at.size() >= 4096) at.clear();
    // The position is kept rather than the Field pointer: after the field list is rebuilt a
    // position can be checked, a stale pointer could not.
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields(i) == f) {
            at.insert(key, At{name, i, f->FieldName()});
            break;
        }
    return f;
}
} // namespace

QVariant DataPipeline::Value(const QString& field) const
{
    ClientDataSet* ds = DataSet();
    // Without a current row the answer is an invalid value before the name is looked up, so an
    // unknown field raises its error only once there are rows.
    if (!ds || !ds->Active() || ds->IsEmpty()) return {};
    return pipelineField(ds, field)->Value();
}

QString DataPipeline::DisplayText(const QString& field) const
{
    ClientDataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return {};
    return pipelineField(ds, field)->DisplayText();
}

void DataPipeline::BeginRun()
{
    ClientDataSet* ds = DataSet();
    // Records count from 1, so 0 stands for nothing to restore.
    savedRecNo_ = ds && ds->Active() ? ds->RecNo() : 0;
}

void DataPipeline::EndRun()
{
    ClientDataSet* ds = DataSet();
    // The dataset may have shrunk or been closed during the run; a saved record 12 of now 10 is
    // left alone and the cursor stays where the run ended.
    if (ds && ds->Active() && savedRecNo_ > 0 && savedRecNo_ <= ds->RecordCount()) ds->setRecNo(savedRecNo_);
}

MemoryPipeline::MemoryPipeline(QObject* parent, const QString& name) : ReportPipeline(parent, name) {}

QVariant MemoryPipeline::Value(const QString& field) const
{
    // The exact spelling is tried first, so of two fields that differ only in case the right one
    // wins; after that the first match in any case is taken.
    const int c = int(fields_.indexOf(field, 0));
    int col = c;
    if (col < 0) {
        for (int i = 0; i < fields_.size(); ++i)
            if (fields_[i].compare(field, Qt::CaseInsensitive) == 0) { col = i; break; }
    }
    // Here an unknown field is an error even when no row is current, unlike in DataPipeline.
    if (col < 0) throw DataError(QStringLiteral("Field '%1' not found").arg(field));
    if (pos_ < 0 || pos_ >= int(rows_.size())) return {};
    const QVariantList& r = rows_[pos_];
    // A row may be shorter than the field list; its missing cells read as invalid values.
    return col < r.size() ? r[col] : QVariant();
}

// ---- components -----------------------------------------------------------------

namespace report_detail {
// Fonts of the layouts that our machines lack: Arial Narrow by its metric
// twins, the Traditional Chinese faces by Noto Sans CJK TC (so Han characters
// take their traditional shapes, not those of another CJK face).
void installFontSubstitutes()
{
    // The initialiser of a local static runs once per process, so each report can call this
    // without adding the substitutions again.
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial Narrow"),
                                   {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")});
        for (const char* f : {"新細明體", "細明體", "PMingLiU", "MingLiU", "@新細明體", "Arial Unicode MS", "@Arial Unicode MS"})
            QFont::insertSubstitution(QString::fromUtf8(f), QStringLiteral("Noto Sans CJK TC"));
        return true;
    }();
    (void)done;
}

QFont defaultReportFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    return f;
}
ReportPipeline* pipelineOf(const ReportComponent* c, ReportPipeline* own)
{
    // A component's own pipeline goes before the report's; null comes back when there is neither,
    // and callers must test for it.
    if (own) return own;
    Report* r = c->OwnerReport();
    return r ? r->Pipeline() : nullptr;
}
} // namespace report_detail

// The band is the QObject parent and so deletes its components.
ReportComponent::ReportComponent(ReportBand* band, const QString& name)
    : QObject(band), Font(report_detail::defaultReportFont()), band_(band)
{
    setObjectName(name);
}

Report* ReportComponent::OwnerReport() const { return band_ ? band_->OwnerReport() : nullptr; }

QString ReportDBText::Text() const
{
    ReportPipeline* p = report_detail::pipelineOf(this, DataPipeline);
    if (!p || DataField.isEmpty()) return {};
    // Without a format the pipeline decides how the value looks, for a dataset through the field's
    // own display text; with one, the raw value is formatted here.
    if (DisplayFormat.isEmpty()) return p->DisplayText(DataField);
    return FormatVariant(p->Value(DataField), DisplayFormat);
}

QString ReportDBMemo::Text() const
{
    ReportPipeline* p = report_detail::pipelineOf(this, DataPipeline);
    if (!p || DataField.isEmpty()) return {};
    return p->Value(DataField).toString();
}

bool ReportCheckBox::IsChecked() const
{
    // Without a field the fixed Checked property counts. Otherwise T, Y and TRUE in any case and
    // any number but zero are a tick: "y", true and -1 give true, while "0", "N", null and an
    // empty text give false.
    if (DataField.isEmpty()) return Checked;
    ReportPipeline* p = report_detail::pipelineOf(this, DataPipeline);
    if (!p) return false;
    const QVariant v = p->Value(DataField);
    if (!v.isValid() || v.isNull()) return false;
    const QString s = v.toString().trimmed().toUpper();
    if (s == QLatin1String("T") || s == QLatin1String("Y") || s == QLatin1String("TRUE")) return true;
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok && d != 0;
}

bool ReportImage::LoadFromFile(const QString& path)
{
    QImage img;
    if (path.isEmpty() || !img.load(path)) {
        // A failed load also drops the previous picture, so an image reused for many rows does not
        // show that of an earlier row.
        Picture = QImage();
        return false;
    }
    Picture = img;
    return true;
}

void ReportRichText::AddRun(const QString& text, const QColor& color, bool bold, bool italic)
{
    QString t = text.toHtmlEscaped();
    // Line breaks are put in after the escaping; the other way round the tags themselves would be
    // escaped and printed as text.
    t.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    QString style = QStringLiteral("color:%1;").arg(color.name());
    if (bold) style += QStringLiteral("font-weight:bold;");
    if (italic) style += QStringLiteral("font-style:italic;");
    Html += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, t);
}

double ReportDBCalc::Value() const
{
    switch (DBCalcType) {
    case Sum: return sum_;
    case Count: return double(count_);
    // With no values yet the average is 0 instead of a division by zero.
    case Average: return count_ ? sum_ / double(count_) : 0;
    case Minimum: return min_;
    case Maximum: return max_;
    }
    return 0;
}

void ReportDBCalc::accumulate()
{
    // The pipeline is looked up only when a field needs it; the other overload takes one the
    // caller has already found.
    accumulate(DataField.isEmpty() ? nullptr : report_detail::pipelineOf(this, DataPipeline));
}

void ReportDBCalc::accumulate(ReportPipeline* p)
{
    double v = 0;
    bool isNull = true;
    if (!DataField.isEmpty()) {
        if (p) {
            const QVariant val = p->Value(DataField);
            isNull = !val.isValid() || val.isNull();
            v = isNull ? 0 : val.toDouble();
        }
    }
    if (DBCalcType == Count) {
        // Counting without a field counts every call; with a field, only the rows where it is not
        // null.
        if (DataField.isEmpty() || !isNull) ++count_;
        return;
    }
    if (isNull) return;
    // The first value seeds both limits, otherwise a minimum over 5 and 8 could stay at its
    // starting value. Nulls have left above, so they count in no figure: 4, null and 8 average to
    // 12 / 2 = 6.
    if (count_ == 0) { min_ = v; max_ = v; }
    min_ = std::min(min_, v);
    max_ = std::max(max_, v);
    sum_ += v;
    ++count_;
}

QString ReportBarCode::CurrentData() const
{
    if (DataField.isEmpty()) return Data;
    ReportPipeline* p = report_detail::pipelineOf(this, DataPipeline);
    return p ? p->Value(DataField).toString() : QString();
}

// Returns the widths of alternating bars and spaces, narrow as 1 and wide as `wide`: nine per
// character, with one narrow space between characters, so two characters give 9 + 1 + 9 = 19
// entries. The text is encoded as given; no start or stop asterisk is added here.
std::vector<int> ReportBarCode::Code39Modules(const QString& text, int wide)
{
    static const char* const chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. *$/+%";
    static const char* const patterns[] = {
        "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000",
        "000100101", "100100100", "001100100", "100001001", "001001001", "101001000", "000011001",
        "100011000", "001011000", "000001101", "100001100", "001001100", "000011100", "100000011",
        "001000011", "101000010", "000010011", "100010010", "001010010", "000000111", "100000110",
        "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000",
        "011010000", "010000101", "110000100", "011000100", "010010100", "010101000", "010100010",
        "010001010", "000101010"};
    std::vector<int> out;
    const QString up = text.toUpper();
    for (int i = 0; i < up.size(); ++i) {
        // Characters above 127 are refused before the cast to char could turn them into others. A
        // zero character needs its own test, because strchr finds the string's terminator and the
        // index would run past the patterns. One character outside the set empties the whole
        // result.
        const char* pos = up[i].unicode() < 128 ? std::strchr(chars, char(up[i].unicode())) : nullptr;
        if (!pos || up[i].unicode() == 0) return {};
        const char* pat = patterns[pos - chars];
        if (i > 0) out.push_back(1);   // inter-character gap
        for (int k = 0; k < 9; ++k) out.push_back(pat[k] == '1' ? wide : 1);
    }
    return out;
}

ReportSubReport::ReportSubReport(ReportBand* band, const QString& name) : ReportComponent(band, name)
{
    // The inner report belongs to this component and is deleted with it.
    report_ = new Report(this, name + QStringLiteral("_report"));
    report_->isSub_ = true;
    report_->Passes = PassSetting::OnePass;
}

// ---- bands and groups ---------------------------------------------------------------

ReportBand::ReportBand(Report* report, BandKind kind, const QString& name)
    : QObject(report), report_(report), kind_(kind)
{
    setObjectName(name);
}

ReportLabel* ReportBand::addLabel(const QString& name, const QString& caption, double left, double top,
                                  double width, double height)
{
    auto* l = add<ReportLabel>(name, left, top, width, height);
    l->Caption = caption;
    return l;
}

ReportDBText* ReportBand::addDBText(const QString& name, const QString& field, double left, double top,
                                    double width, double height, const QString& format)
{
    auto* t = add<ReportDBText>(name, left, top, width, height);
    t->DataField = field;
    t->DisplayFormat = format;
    return t;
}

ReportGroup::ReportGroup(Report* report, const QString& name, const QString& breakField)
    : QObject(report), BreakName(breakField)
{
    setObjectName(name);
    // The band names take the group's suffix: "ppGroup2" gives "ppGroupHeaderBand2", while a name
    // without that prefix is appended whole.
    const QString n = name.startsWith(QLatin1String("ppGroup")) ? name.mid(7) : name;
    // Both bands are children of the report, not of the group.
    header_ = new ReportBand(report, BandKind::GroupHeader, QStringLiteral("ppGroupHeaderBand") + n);
    footer_ = new ReportBand(report, BandKind::GroupFooter, QStringLiteral("ppGroupFooterBand") + n);
    header_->Height = 0;
    footer_->Height = 0;
}

QVariant ReportGroup::currentKey(ReportPipeline* p) const
{
    // A break function goes before the break field and works without a pipeline.
    if (BreakValue) return BreakValue();
    if (!p || BreakName.isEmpty()) return {};
    return p->Value(BreakName);
}

// ---- report -------------------------------------------------------------------------

namespace report_detail {
QString g_redirectFolder;
std::function<bool(QPrinter&)> g_printDialogHandler;
std::function<void(ReportPreviewForm&)> g_modalPreviewHandler;
std::function<bool(int)> g_cancelHandler;
QStringList g_redirected;
int g_redirectCounter = 0;
const char* const kBandNames[] = {"ppTitleBand1", "ppHeaderBand1", "ppDetailBand1", "ppSummaryBand1", "ppFooterBand1"};
// These numbers index both kBandNames and the report's bands_, and Title() to Footer() use them as
// literals, so the three must keep one order. Group bands have no slot and give -1.
int bandSlot(BandKind k)
{
    switch (k) {
    case BandKind::Title: return 0;
    case BandKind::Header: return 1;
    case BandKind::Detail: return 2;
    case BandKind::Summary: return 3;
    case BandKind::Footer: return 4;
    default: return -1;
    }
}
} // namespace report_detail

Report::Report(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
    report_detail::installFontSubstitutes();
}

Report::~Report()
{
    delete preview_;   // a preview never outlives the report it draws
}

ReportBand* Report::band(BandKind kind) const
{
    // This only looks and gives null for a band nobody has asked for yet, whereas Title() to
    // Footer() create it. Use this one to test whether a band exists.
    const int s = report_detail::bandSlot(kind);
    return s < 0 ? nullptr : bands_[s];
}

namespace report_detail {
ReportBand* ensureBand(Report* r, ReportBand** slot, BandKind k, const char* name)
{
    if (!*slot) *slot = new ReportBand(r, k, QString::fromLatin1(name));
    return *slot;
}
} // namespace report_detail

ReportBand* Report::Title() { return report_detail::ensureBand(this, &bands_[0], BandKind::Title, report_detail::kBandNames[0]); }
ReportBand* Report::Header() { return report_detail::ensureBand(this, &bands_[1], BandKind::Header, report_detail::kBandNames[1]); }
ReportBand* Report::Detail() { return report_detail::ensureBand(this, &bands_[2], BandKind::Detail, report_detail::kBandNames[2]); }
ReportBand* Report::Summary() { return report_detail::ensureBand(this, &bands_[3], BandKind::Summary, report_detail::kBandNames[3]); }
ReportBand* Report::Footer() { return report_detail::ensureBand(this, &bands_[4], BandKind::Footer, report_detail::kBandNames[4]); }

void Report::setBandName(BandKind kind, const QString& name)
{
    ReportBand* b = nullptr;
    switch (kind) {
    case BandKind::Title: b = Title(); break;
    case BandKind::Header: b = Header(); break;
    case BandKind::Detail: b = Detail(); break;
    case BandKind::Summary: b = Summary(); break;
    case BandKind::Footer: b = Footer(); break;
    // Group bands are named by their group and ignored here; a page band that is missing is
    // created in order to be named.
    default: return;
    }
    b->setObjectName(name);
}

ReportGroup* Report::addGroup(const QString& name, const QString& breakField)
{
    auto* g = new ReportGroup(this, name, breakField);
    groups_.push_back(g);
    return g;
}

QPageLayout Report::pageLayout() const
{
    return QPageLayout(QPageSize(PaperSize), Orientation,
                       QMarginsF(MarginLeft, MarginTop, MarginRight, MarginBottom), QPageLayout::Millimeter);
}

double Report::contentWidth() const
{
    const QSizeF s = QPageSize(PaperSize).size(QPageSize::Millimeter);
    // The size comes in portrait form, so landscape swaps the sides: A4 with side margins of 10
    // has 210 - 20 = 190 mm upright and 297 - 20 = 277 mm across.
    const double w = Orientation == QPageLayout::Portrait ? s.width() : s.height();
    return w - MarginLeft - MarginRight;
}

double Report::contentHeight() const
{
    const QSizeF s = QPageSize(PaperSize).size(QPageSize::Millimeter);
    const double h = Orientation == QPageLayout::Portrait ? s.height() : s.width();
    return h - MarginTop - MarginBottom;
}

void Report::setRedirectFolder(const QString& folder)
{
    report_detail::g_redirectFolder = folder;
    // An empty folder switches redirection off; otherwise missing parent folders are made too.
    if (!folder.isEmpty()) QDir().mkpath(folder);
}

QString Report::redirectFolder() { return report_detail::g_redirectFolder; }

void Report::setPrintDialogHandler(std::function<bool(QPrinter&)> handler)
{
    report_detail::g_printDialogHandler = std::move(handler);
}

void Report::setCancelDialogHandler(std::function<bool(int)> handler)
{
    report_detail::g_cancelHandler = std::move(handler);
}

void Report::setModalPreviewHandler(std::function<void(ReportPreviewForm&)> handler)
{
    report_detail::g_modalPreviewHandler = std::move(handler);
}

bool Report::PrintOnPrinter(QPrinter& printer, bool showDialog, QWidget* dialogParent)
{
    if (showDialog) {
        // An installed handler replaces the dialog and its false cancels the job. While messages
        // are recorded no dialog opens, and only a printer that writes to a file goes on.
        if (report_detail::g_printDialogHandler) {
            if (!report_detail::g_printDialogHandler(printer)) return false;
        } else if (!MessageService::recording()) {
            QPrintDialog dlg(&printer, dialogParent);
            if (dlg.exec() != QDialog::Accepted) return false;
        } else if (printer.outputFileName().isEmpty()) {
            return false;   // tests never reach a real printer
        }
    }
    // The cancel box is left out while messages are recorded, unless a handler stands in for it.
    const bool withCancel = ShowCancelDialog && (report_detail::g_cancelHandler || !MessageService::recording());
    if (!withCancel) {
        RenderTo(&printer);
        return true;
    }
    std::unique_ptr<QProgressDialog> box;
    if (report_detail::g_cancelHandler) {
        pageSent_ = report_detail::g_cancelHandler;
    } else {
        // Minimum and maximum both 0 make a busy bar, as the number of pages is not given here.
        box = std::make_unique<QProgressDialog>(tr("Printing"), tr("Cancel"), 0, 0, dialogParent);
        box->setWindowTitle(Caption());
        box->setMinimumDuration(0);
        box->show();
        pageSent_ = [&box](int page) {
            box->setLabelText(tr("Printing page %1").arg(page));
            // Printing keeps this thread busy; without handling events here a click on Cancel
            // would not reach the box.
            QCoreApplication::processEvents();
            return !box->wasCanceled();
        };
    }
    // The callback refers to the local `box`, so it must be cleared on every way out, exceptions
    // included. Being declared after the box, this guard is destroyed before it.
    struct Reset { std::function<bool(int)>& f; ~Reset() { f = nullptr; } } reset{pageSent_};
    RenderTo(&printer);
    return !aborted_;
}
QStringList Report::redirectedFiles() { return report_detail::g_redirected; }
void Report::clearRedirectedFiles() { report_detail::g_redirected.clear(); }

QString Report::Caption() const
{
    if (!DocumentTitle.isEmpty()) return DocumentTitle;
    // The title is guessed from the layout, first in the title band, then in the header. Of the
    // visible labels with text those in the largest font stay, of these the topmost line, read
    // from left to right. With "Sales" and "2024" at 16 pt side by side and a date at 8 pt the
    // result is "Sales 2024".
    for (BandKind k : {BandKind::Title, BandKind::Header}) {
        const ReportBand* b = band(k);
        if (!b) continue;
        std::vector<const ReportLabel*> labels;
        double size = 0;
        for (const ReportComponent* c : b->Components()) {
            const auto* l = qobject_cast<const ReportLabel*>(c);
            if (!l || !l->Visible || l->Caption.trimmed().isEmpty()) continue;
            labels.push_back(l);
            size = std::max(size, l->Font.pointSizeF());
        }
        std::erase_if(labels, [size](const ReportLabel* l) { return l->Font.pointSizeF() < size; });
        if (labels.empty()) continue;
        const double top = (*std::min_element(labels.begin(), labels.end(), [](auto* a, auto* c) { return a->Top < c->Top; }))->Top;
        // Labels within 1 mm of the highest count as the same line: with tops at 5, 5.8 and 9 the
        // first two stay.
        std::erase_if(labels, [top](const ReportLabel* l) { return l->Top > top + 1.0; });
        std::sort(labels.begin(), labels.end(), [](auto* a, auto* c) { return a->Left < c->Left; });
        QStringList parts;
        for (const ReportLabel* l : labels) parts << l->Caption.simplified();
        return parts.join(QLatin1Char(' '));
    }
    return objectName();
}

namespace {
bool writablePdf(const QString& fileName)
{
    if (fileName.isEmpty()) return false;
    const QFileInfo fi(fileName);
    if (!fi.absoluteDir().exists()) return false;
    // The probe really opens the file for writing, so an existing file is emptied and a missing
    // one created before a page is drawn. It closes on return, ahead of the writer that opens the
    // same path.
    QFile probe(fileName);
    return probe.open(QIODevice::WriteOnly);
}
} // namespace

bool Report::PrintToPdf(const QString& fileName)
{
    // False means that the file could not be opened; nothing has been drawn then.
    if (!writablePdf(fileName)) return false;
    QPdfWriter writer(fileName);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Merovan"));
    writer.setTitle(Caption());
    RenderTo(&writer);
    return true;
}

bool Report::PrintToPdf(const QString& fileName, const std::vector<Report*>& reports)
{
    if (reports.empty() || !writablePdf(fileName)) return false;
    QPdfWriter writer(fileName);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Merovan"));
    // All the reports go into one document, which can have only one title: that of the first.
    writer.setTitle(reports.front()->Caption());
    RenderAllTo(&writer, reports);
    return true;
}

// The window a preview opens above: the window whose command prints (a dialog
// that stays on top asking its opener's report included), else the shown window
// of the report's owner, else the active window. A preview of a window that
// stays on top does too.
static QWidget* previewOpener(QObject* report)
{
    if (QWidget* h = RunningHandlerWidget(); h && h->window()->isVisible())
        return h->window();
    for (QObject* o = report->parent(); o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o)) {
            if (w->window()->isVisible()) return w->window();
            // The nearest widget among the owners decides; if its window is hidden the search ends
            // and the active window is used.
            break;
        }
    return QApplication::activeWindow();
}

void Report::Print()
{
    // Redirection comes before the device is looked at, but a report meant for a PDF file still
    // writes to its own path.
    if (!report_detail::g_redirectFolder.isEmpty() && DeviceType != ReportDevice::PdfFile) {
        const QString name = QStringLiteral("%1/%2_%3.pdf")
                                 .arg(report_detail::g_redirectFolder,
                                      objectName().isEmpty() ? QStringLiteral("report") : objectName())
                                 .arg(++report_detail::g_redirectCounter);
        if (PrintToPdf(name)) report_detail::g_redirected << name;
        return;
    }
    switch (DeviceType) {
    case ReportDevice::PdfFile:
        // Here a failure is raised to the caller, while a redirected file that fails is just not
        // listed.
        if (!PrintToPdf(PdfFileName))
            throw DataError(QStringLiteral("Cannot create file \"%1\"").arg(PdfFileName));
        return;
    case ReportDevice::Printer: {
        QPrinter printer(QPrinter::HighResolution);
        if (!PrinterName.isEmpty()) printer.setPrinterName(PrinterName);
        if (!PrinterOutputFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(PrinterOutputFile);
        }
        printer.setPageLayout(pageLayout());
        printer.setDocName(Caption());
        // With no dialog asked for, PrintOnPrinter() would not make its own check for a recorded
        // run, so a job without an output file has to stop here.
        if (!ShowPrintDialog && MessageService::recording() && PrinterOutputFile.isEmpty()) return;
        PrintOnPrinter(printer, ShowPrintDialog);
        return;
    }
    case ReportDevice::Screen: {
        if (preview_) {
            preview_->close();
            preview_->deleteLater();
        }
        preview_ = new ReportPreviewForm(this);
        // Above the window it was opened from (not its child: it outlives a
        // dialog that closes after asking for it).
        if (QWidget* opener = previewOpener(this)) {
            if (opener->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                preview_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            // Asking for the id creates the native window; before that windowHandle() is null and
            // no transient parent could be set.
            preview_->winId();
            if (preview_->windowHandle() && opener->windowHandle())
                preview_->windowHandle()->setTransientParent(opener->windowHandle());
        }
        preview_->setAttribute(Qt::WA_DeleteOnClose);
        connect(preview_, &QObject::destroyed, this, [this](QObject* o) {
            // The previous preview is deleted later, when preview_ may already point to the new
            // one; without the comparison its end would clear the wrong pointer.
            if (preview_ == o) preview_ = nullptr;
        });
        // The hook runs before the form is shown, so its changes are there from the start.
        if (OnPreviewFormCreate) OnPreviewFormCreate(*preview_);
        if (ModalPreview && report_detail::g_modalPreviewHandler) {
            // The handler may close the form, which deletes itself on closing, so it is watched
            // through a guarded pointer.
            QPointer<ReportPreviewForm> form = preview_;
            form->showMaximized();
            report_detail::g_modalPreviewHandler(*form);
            if (form) {
                form->close();   // deletes itself
                // Delivers the pending deletion at once, so the form is gone when Print() returns
                // instead of at the next turn of the event loop.
                QCoreApplication::sendPostedEvents(form, QEvent::DeferredDelete);
            }
        } else if (ModalPreview && !MessageService::recording()) {
            preview_->setWindowState(preview_->windowState() | Qt::WindowMaximized);
            preview_->exec();
        } else {
            // A modal preview without a handler also ends here while messages are recorded, since
            // exec() would wait for a user.
            preview_->showMaximized();
        }
        return;
    }
    }
}
