#pragma once
// Banded report engine: layouts written in C++ with named components, laid out
// in millimetres, printed in one or two passes to a preview window, a printer
// or a PDF file.
//
//   auto* r = new Report(this, "ppReport1");
//   r->setPipeline(ppBDEPipeline1);
//   auto* l = r->Header()->add<ReportLabel>("title001", 0, 0, 100, 8);
//   r->Detail()->BeforePrint = [this] { ... };
//   r->Print();
//
// Every component, band and group is a QObject named by its old name, so code
// reaches it with r->Component<ReportLabel>("title001") while printing.
#include <QColor>
#include <QDialog>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class ClientDataSet;
class DataSource;
class QPainter;
class QPagedPaintDevice;
class Report;
class ReportBand;
class ReportGroup;

// ---- pipelines ------------------------------------------------------------------

// The rows a report walks. Positions are 0-based.
class ReportPipeline : public QObject {
    Q_OBJECT
public:
    explicit ReportPipeline(QObject* parent = nullptr, const QString& name = QString());
    virtual int RecordCount() = 0;
    virtual void MoveTo(int row) = 0;
    virtual int Position() const = 0;
    virtual QVariant Value(const QString& field) const = 0;
    // Display text with the field's own display format (empty format: plain).
    virtual QString DisplayText(const QString& field) const;
    virtual void BeginRun() {}                 // before a pass walks the rows
    virtual void EndRun() {}                   // after; restores the caller's position
};

// ppBDEPipeline1 / ppDBPipeline1: the rows a ClientDataSet shows (its order and
// filter), read through the dataset's cursor so band handlers see the current row.
class DataPipeline : public ReportPipeline {
    Q_OBJECT
public:
    explicit DataPipeline(QObject* parent = nullptr, const QString& name = QString());
    void setDataSource(DataSource* ds);        // the old DataSource property
    void setDataSet(ClientDataSet* ds);
    ClientDataSet* DataSet() const;
    int RecordCount() override;
    void MoveTo(int row) override;
    int Position() const override;
    QVariant Value(const QString& field) const override;
    QString DisplayText(const QString& field) const override;
    void BeginRun() override;
    void EndRun() override;
private:
    QPointer<DataSource> source_;
    QPointer<ClientDataSet> dataSet_;
    int savedRecNo_ = 0;
};

// Rows filled by code (label grids, cross-tabs built in memory).
class MemoryPipeline : public ReportPipeline {
    Q_OBJECT
public:
    explicit MemoryPipeline(QObject* parent = nullptr, const QString& name = QString());
    void setFields(const QStringList& fields) { fields_ = fields; }
    void addRow(const QVariantList& values) { rows_.push_back(values); }
    void clearRows() { rows_.clear(); }
    int RecordCount() override { return int(rows_.size()); }
    void MoveTo(int row) override { pos_ = row; }
    int Position() const override { return pos_; }
    QVariant Value(const QString& field) const override;
private:
    QStringList fields_;
    std::vector<QVariantList> rows_;
    int pos_ = 0;
};

// ---- components -----------------------------------------------------------------

enum class TextAlign { Left, Center, Right };

class ReportComponent : public QObject {
    Q_OBJECT
public:
    ReportComponent(ReportBand* band, const QString& name);
    ReportBand* Band() const { return band_; }
    Report* OwnerReport() const;
    // Position and size in millimetres, relative to the band.
    double Left = 0, Top = 0, Width = 20, Height = 4;
    bool Visible = true;
    QFont Font;                                // Arial 8 by default
    QColor FontColor = Qt::black;
    TextAlign Alignment = TextAlign::Left;
    bool Transparent = true;                   // false: fill with Color
    QColor Color = Qt::white;
    // Moves down with another component that stretches; dropped when that one is hidden.
    ReportComponent* ShiftRelativeTo = nullptr;
    void setBounds(double l, double t, double w, double h) { Left = l; Top = t; Width = w; Height = h; }
    virtual bool Stretches() const { return false; }
private:
    ReportBand* band_;
};

class ReportLabel : public ReportComponent {
    Q_OBJECT
public:
    using ReportComponent::ReportComponent;
    QString Caption;
    bool WordWrap = false;
    bool AutoSize = true;
};

// A field of a pipeline shown with a display format; DataField may be changed at print time.
class ReportDBText : public ReportComponent {
    Q_OBJECT
public:
    using ReportComponent::ReportComponent;
    ReportPipeline* DataPipeline = nullptr;    // null: the report's pipeline
    QString DataField;
    QString DisplayFormat;                     // empty: the field's own format
    bool WordWrap = false;
    bool SuppressRepeatedValues = false;       // blank when equal to the row before
    ReportGroup* SuppressResetGroup = nullptr; // a new group of this level prints it again
    bool SuppressReprintOnNewPage = true;      // the first row of a page prints it again
    QString Text() const;                      // the text for the current row
    QString lastText_;
    bool hasLast_ = false;
};

// Fixed text of several lines (Lines joined by "\n"), wrapped and stretched to fit.
class ReportMemo : public ReportComponent {
    Q_OBJECT
public:
    using ReportComponent::ReportComponent;
    QStringList Lines;
    bool WordWrap = true;
    bool Stretch = false;
    // A stretched memo that does not fit below the band's place on the page:
    // true moves the band to the next page (split by lines only when taller than
    // a page); false prints the lines that fit and continues on the next page.
    bool KeepTogether = true;
    bool Stretches() const override { return Stretch; }
    virtual QString Text() const { return Lines.join(QLatin1Char('\n')); }
};

class ReportDBMemo : public ReportMemo {
    Q_OBJECT
public:
    using ReportMemo::ReportMemo;
    ReportPipeline* DataPipeline = nullptr;
    QString DataField;
    QString Text() const override;
};

// Ticked or empty box; bound to a field when DataField is set, else Checked.
class ReportCheckBox : public ReportComponent {
    Q_OBJECT
public:
    using ReportComponent::ReportComponent;
    ReportPipeline* DataPipeline = nullptr;
    QString DataField;
    bool Checked = false;
    bool IsChecked() const;
};

class ReportLine : public ReportComponent {
    Q_OBJECT
public:
    using ReportComponent::ReportComponent;
    enum Position { TopEdge, BottomEdge, LeftEdge, RightEdge };
    Position LinePosition = TopEdge;           // horizontal at Top, or vertical
    double PenWidthMm = 0.25;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    QColor PenColor = Qt::black;
};

// Rectangle, rounded rectangle or ellipse; shaded with Brush (Qt::NoBrush = frame only).
class ReportShape : public ReportComponent {
    Q_OBJECT
public:
    using ReportComponent::ReportComponent;
    enum Kind { Rectangle, RoundRect, Ellipse };
    Kind Shape = Rectangle;
    QColor BrushColor = Qt::transparent;       // shade
    bool Pen = true;
    double PenWidthMm = 0.25;
    QColor PenColor = Qt::black;
};

class ReportImage : public ReportComponent {
    Q_OBJECT
public:
    using ReportComponent::ReportComponent;
    bool LoadFromFile(const QString& path);    // false when unreadable (prints nothing)
    void Clear() { Picture = QImage(); }
    QImage Picture;
    bool Stretch = true;                       // fill the box
    bool MaintainAspectRatio = false;
    // Picture file path from a field (per record); overrides Picture when set.
    ReportPipeline* DataPipeline = nullptr;
    QString DataField;
};

// Rich text with coloured runs (or HTML set directly).
class ReportRichText : public ReportComponent {
    Q_OBJECT
public:
    using ReportComponent::ReportComponent;
    void Clear() { Html.clear(); }
    void AddRun(const QString& text, const QColor& color = Qt::black, bool bold = false, bool italic = false);
    void AddLineBreak() { Html += QStringLiteral("<br/>"); }
    QString Html;
    bool Stretch = true;
    bool Stretches() const override { return Stretch; }
};

class ReportSystemVariable : public ReportComponent {
    Q_OBJECT
public:
    using ReportComponent::ReportComponent;
    enum VarKind { PrintDate, PrintTime, PrintDateTime, PageNo, PageCount, PageNoDesc, PageSetDesc };
    VarKind VarType = PrintDate;
    QString DisplayFormat;                     // date/time pattern, or "Page n of m" for PageNoDesc
};

// Running total of a field (sum, count, average, min, max), reset per group.
class ReportDBCalc : public ReportComponent {
    Q_OBJECT
public:
    using ReportComponent::ReportComponent;
    enum CalcKind { Sum, Count, Average, Minimum, Maximum };
    CalcKind DBCalcType = Sum;
    ReportPipeline* DataPipeline = nullptr;
    QString DataField;
    QString DisplayFormat;
    ReportGroup* ResetGroup = nullptr;         // null: runs over the whole report
    double Value() const;
    void reset() { sum_ = 0; count_ = 0; min_ = 0; max_ = 0; }
    void accumulate();
    void accumulate(ReportPipeline* p);        // p: its pipeline (its own, else its report's)
    double sum_ = 0, min_ = 0, max_ = 0;
    qint64 count_ = 0;
};

// Code 39 barcode, aligned left, with readable text below.
class ReportBarCode : public ReportComponent {
    Q_OBJECT
public:
    using ReportComponent::ReportComponent;
    QString Data;
    ReportPipeline* DataPipeline = nullptr;
    QString DataField;
    double BarWidthMm = 0.254;                 // narrow element
    double WideBarRatio = 3.0;
    bool PrintHumanReadable = true;
    bool AddStartStopChars = true;             // the '*' delimiters
    QString CurrentData() const;
    // Element widths in narrow units for a text (bars and spaces alternating,
    // starting with a bar, one narrow gap between characters); empty when the
    // text holds a character Code 39 cannot encode.
    static std::vector<int> Code39Modules(const QString& text, int wide = 3);
};

// A report printed inside a band with its own pipeline and bands.
// Child: printed in place under the parent's page header and footer.
// Section: starts on a new page whose page header and footer are the sub-report's
// own (none when it has none); the parent goes on on a new page after it.
class ReportSubReport : public ReportComponent {
    Q_OBJECT
public:
    enum Behavior { Child, Section };
    ReportSubReport(ReportBand* band, const QString& name);
    Report* SubReport() const { return report_; }
    bool NewPage = false;                      // starts on a new page
    Behavior PrintBehavior = Child;
    bool ResetPageNo = false;                  // section: page numbers start again at 1
private:
    Report* report_;
};

// ---- bands and groups ---------------------------------------------------------------

enum class BandKind { Title, Header, Detail, Summary, Footer, GroupHeader, GroupFooter };

class ReportBand : public QObject {
    Q_OBJECT
public:
    ReportBand(Report* report, BandKind kind, const QString& name);
    Report* OwnerReport() const { return report_; }
    BandKind Kind() const { return kind_; }
    double Height = 10;                        // millimetres; grows with stretching components
    bool Visible = true;
    bool NewPage = false;                      // summary: start on a new page
    std::function<void()> BeforePrint;
    std::function<void()> AfterPrint;

    template <class T>
    T* add(const QString& name, double left = 0, double top = 0, double width = 20, double height = 4)
    {
        auto* c = new T(this, name);
        c->setBounds(left, top, width, height);
        components_.push_back(c);
        return c;
    }
    ReportLabel* addLabel(const QString& name, const QString& caption, double left, double top,
                          double width = 20, double height = 4);
    ReportDBText* addDBText(const QString& name, const QString& field, double left, double top,
                            double width = 20, double height = 4, const QString& format = QString());
    const std::vector<ReportComponent*>& Components() const { return components_; }
private:
    Report* report_;
    BandKind kind_;
    std::vector<ReportComponent*> components_;
};

class ReportGroup : public QObject {
    Q_OBJECT
public:
    ReportGroup(Report* report, const QString& name, const QString& breakField);
    QString BreakName;                         // field whose change starts a new group
    std::function<QVariant()> BreakValue;      // custom break key (overrides BreakName)
    bool NewPage = false;
    bool KeepTogether = false;
    bool ReprintOnSubsequentPage = false;      // header again on each page of the group
    // Each group starts a new page numbered 1; page count and "Page n of m"
    // count the pages of the group (top-level report).
    bool ResetPageNo = false;
    ReportBand* Header() const { return header_; }
    ReportBand* Footer() const { return footer_; }
    QVariant currentKey(ReportPipeline* p) const;
private:
    ReportBand* header_;
    ReportBand* footer_;
};

// ---- report -------------------------------------------------------------------------

enum class PassSetting { OnePass, TwoPass };
enum class ReportDevice { Screen, Printer, PdfFile };

class ReportPreviewForm;
class QPrinter;
namespace report_engine_detail { class Engine; }

class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QObject* parent = nullptr, const QString& name = QString());
    ~Report() override;

    // Page setup (millimetres).
    QPageSize::PageSizeId PaperSize = QPageSize::A4;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    double MarginLeft = 6.35, MarginTop = 6.35, MarginRight = 6.35, MarginBottom = 6.35;
    void setMargins(double mm) { MarginLeft = MarginTop = MarginRight = MarginBottom = mm; }
    int Columns = 1;                           // page columns, filled left to right
    double ColumnSpacing = 0;                  // gap between columns
    PassSetting Passes = PassSetting::TwoPass;

    // Data
    void setPipeline(ReportPipeline* p) { pipeline_ = p; }
    ReportPipeline* Pipeline() const { return pipeline_; }

    // Bands (created on first use) and groups (outermost first).
    ReportBand* Title();
    ReportBand* Header();
    ReportBand* Detail();
    ReportBand* Summary();
    ReportBand* Footer();
    ReportBand* band(BandKind kind) const;     // null when never created
    ReportGroup* addGroup(const QString& name, const QString& breakField);
    const std::vector<ReportGroup*>& Groups() const { return groups_; }
    void setBandName(BandKind kind, const QString& name);

    template <class T>
    T* Component(const QString& name) const
    {
        T* c = findChild<T*>(name);
        if (!c) throw std::runtime_error(("Report component not found: " + name).toStdString());
        return c;
    }

    // Output
    ReportDevice DeviceType = ReportDevice::Screen;
    bool ShowPrintDialog = true;               // printer: ask first
    bool ShowCancelDialog = true;              // printer: a box with Cancel while pages are sent
    QString PrinterName;                       // empty: the default printer
    QString PrinterOutputFile;                 // print to file (PDF) instead of the printer
    bool ModalPreview = true;                  // Print() waits until the preview closes
    QString PdfFileName;                       // for ReportDevice::PdfFile
    QString DocumentTitle;
    // The report's caption: DocumentTitle when set, else the title printed on
    // the first page (the largest labels of the title band, else of the page
    // header, that share the top line, left to right), else the report's name.
    // Names the PDF document, the print job and the file the dialogs propose.
    QString Caption() const;

    void Print();                              // to DeviceType
    bool PrintToPdf(const QString& fileName);  // no window; false when the file cannot be written
    // Several reports one after the other in one PDF file, each on its own page
    // layout and with its own page numbers; false when the file cannot be written.
    static bool PrintToPdf(const QString& fileName, const std::vector<Report*>& reports);
    void RenderTo(QPagedPaintDevice* device);  // both passes, pages drawn on the device
    static void RenderAllTo(QPagedPaintDevice* device, const std::vector<Report*>& reports);
    ReportPreviewForm* Preview() const { return preview_; }

    // State while printing.
    int CurrentPass() const { return pass_; }  // 1 or 2
    bool FirstPass() const { return pass_ == 1; }
    bool SecondPass() const { return pass_ == 2 || (Passes == PassSetting::OnePass && pass_ == 1); }
    int PageNo() const { return pageNo_; }     // within the page set (see ResetPageNo)
    int PageCount() const { return pageCount_; }   // all pages; known after the first pass
    int AbsolutePageNo() const { return absPageNo_; }
    // Pages of the current page set (all pages when numbering never restarts);
    // known after the first pass, 0 before.
    int PageSetCount() const;
    QDateTime PrintDateTime() const { return printStamp_; }
    bool Printing() const { return printing_; }

    // Events
    std::function<void()> BeforePrint;         // once per Print, before the first pass
    std::function<void()> AfterPrint;
    std::function<void()> OnStartPage;
    std::function<void()> OnEndPage;
    std::function<void(ReportPreviewForm&)> OnPreviewFormCreate;

    // Tests and batch runs: when a folder is set, Print() to the screen or a
    // printer writes "<report name>_<n>.pdf" there instead and shows nothing.
    static void setRedirectFolder(const QString& folder);
    // Tests: answers the print dialog (true = print) instead of showing it.
    static void setPrintDialogHandler(std::function<bool(QPrinter&)> handler);
    // Tests: a modal preview is shown and handed to this handler while Print()
    // waits; the preview closes when the handler returns.
    static void setModalPreviewHandler(std::function<void(ReportPreviewForm&)> handler);
    // Tests: stands in for the printer's cancel box; called after each page
    // sent with its number, false = Cancel.
    static void setCancelDialogHandler(std::function<bool(int)> handler);
    // Prints on a set-up printer, with the print dialog when asked; false when cancelled.
    bool PrintOnPrinter(QPrinter& printer, bool showDialog, QWidget* dialogParent = nullptr);
    static QString redirectFolder();
    static QStringList redirectedFiles();
    static void clearRedirectedFiles();

    QPageLayout pageLayout() const;
    double contentWidth() const;               // mm inside the margins
    double contentHeight() const;

private:
    friend class ReportEngine;
    friend class report_engine_detail::Engine;
    friend class ReportSubReport;
    ReportPipeline* pipeline_ = nullptr;
    ReportBand* bands_[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    std::vector<ReportGroup*> groups_;
    ReportPreviewForm* preview_ = nullptr;
    bool isSub_ = false;
    int pass_ = 0;
    int pageNo_ = 0;
    int absPageNo_ = 0;
    int pageCount_ = 0;
    int pageSet_ = 0;
    std::vector<int> pageSetCounts_;           // pages per page set, of the last pass
    std::function<bool(int)> pageSent_;        // after each page drawn; false stops the run
    bool aborted_ = false;
    bool printing_ = false;
    QDateTime printStamp_;
};

// The preview window: maximised, 100 % zoom, page navigation, zoom, print, save as PDF.
class QPrintPreviewWidget;
class QPrinter;
class QLabel;
class ReportPreviewForm : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreviewForm(Report* report, QWidget* parent = nullptr);
    ~ReportPreviewForm() override;
    QPrintPreviewWidget* PreviewWidget() const { return view_; }
    QPrinter* Printer() const { return printer_.get(); }
    void setZoomPercent(double percent);
    double ZoomPercent() const;
    int CurrentPage() const;
    int PageCount() const;
    void GotoPage(int page);
    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();
    void PrintWithDialog();                    // Qt's print dialog, then the printer
    bool SaveAsPdf(const QString& fileName);   // empty name: asks for one
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    void updatePageLabel();
    // Until the user scrolls or pages, the view shows the top-left of page 1
    // (the view would keep its centre on every resize).
    void pinToStart();
    bool userMoved_ = false;
    bool pinQueued_ = false;
    Report* report_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};
