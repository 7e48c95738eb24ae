/*
 * Builds a print preview dialog around one report: a toolbar, a QPrintPreviewWidget and a page
 * label. The preview widget asks for pages through paintRequested, and the report draws them on
 * the dialog's own screen-resolution printer. After each preview change the label is refreshed,
 * and the view is scrolled back to its top left corner until the user scrolls or changes page.
 * Printing and PDF export go back to the report and do not reuse the preview's pages.
 */
#include "platform/report/report.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QGraphicsView>
#include <QScrollBar>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBar>
#include <QVBoxLayout>

ReportPreviewForm::ReportPreviewForm(Report* report, QWidget* parent)
    : QDialog(parent), report_(report), printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
    setObjectName(QStringLiteral("ppPreviewForm"));
    setWindowTitle(report->DocumentTitle.isEmpty() ? QStringLiteral("Print Preview") : report->DocumentTitle);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    printer_->setPageLayout(report->pageLayout());

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ppToolBar"));
    // The slots capture only this, so they stay valid after the constructor's locals are gone.
    // They may use view_, which is created further down, because they run only when an action is
    // triggered.
    auto act = [&](const QString& name, const QString& text, auto slot) {
        QAction* a = bar->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    act(QStringLiteral("actPrint"), tr("Print"), [this] { PrintWithDialog(); });
    act(QStringLiteral("actSavePdf"), tr("Save as PDF"), [this] { SaveAsPdf(QString()); });
    bar->addSeparator();
    act(QStringLiteral("actWholePage"), tr("Whole Page"), [this] { view_->fitInView(); });
    act(QStringLiteral("actPageWidth"), tr("Page Width"), [this] { view_->fitToWidth(); });
    act(QStringLiteral("act100"), tr("100%"), [this] { setZoomPercent(100); });
    act(QStringLiteral("actZoomIn"), tr("Zoom In"), [this] { view_->zoomIn(); });
    act(QStringLiteral("actZoomOut"), tr("Zoom Out"), [this] { view_->zoomOut(); });
    bar->addSeparator();
    act(QStringLiteral("actFirst"), tr("First"), [this] { FirstPage(); });
    act(QStringLiteral("actPrior"), tr("Prior"), [this] { PriorPage(); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    bar->addWidget(pageLabel_);
    act(QStringLiteral("actNext"), tr("Next"), [this] { NextPage(); });
    act(QStringLiteral("actLast"), tr("Last"), [this] { LastPage(); });
    bar->addSeparator();
    act(QStringLiteral("actClose"), tr("Close"), [this] { close(); });

    view_ = new QPrintPreviewWidget(printer_.get(), this);
    view_->setObjectName(QStringLiteral("ppViewer"));
    // Must be connected before updatePreview() below, which emits paintRequested; without a
    // receiver the preview would have no pages.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { report_->RenderTo(p); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, [this] { updatePageLabel(); });

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(bar);
    lay->addWidget(view_, 1);

    view_->setViewMode(QPrintPreviewWidget::SinglePageView);
    view_->updatePreview();
    setZoomPercent(100);
    updatePageLabel();

    // Connected after the first updatePreview(), so building the preview does not queue a pin; the
    // Show and Resize events of the graphics view do that.
    connect(view_, &QPrintPreviewWidget::previewChanged, this, [this] { pinToStart(); });
    if (auto* gv = view_->findChild<QGraphicsView*>()) {
        gv->installEventFilter(this);
        // actionTriggered is emitted for user actions on a scroll bar but not for setValue(), so
        // the scrolling done by pinToStart() does not count as a user move.
        for (QScrollBar* sb : {gv->horizontalScrollBar(), gv->verticalScrollBar()})
            connect(sb, &QAbstractSlider::actionTriggered, this, [this] { userMoved_ = true; });
    }
}

bool ReportPreviewForm::eventFilter(QObject* o, QEvent* e)
{
    // Only observes: the event is passed on, so the graphics view still handles it.
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show) pinToStart();
    return QDialog::eventFilter(o, e);
}

void ReportPreviewForm::pinToStart()
{
    // One pending call is enough for a burst of resize events, so further requests are dropped
    // until it has run.
    if (userMoved_ || pinQueued_) return;
    // Queued: the view restores its centre after its own resize handling.
    pinQueued_ = true;
    QMetaObject::invokeMethod(this, [this] {
        pinQueued_ = false;
        // Checked again because the user may have scrolled between queuing and running.
        if (userMoved_) return;
        if (auto* gv = view_->findChild<QGraphicsView*>()) {
            gv->horizontalScrollBar()->setValue(gv->horizontalScrollBar()->minimum());
            gv->verticalScrollBar()->setValue(gv->verticalScrollBar()->minimum());
        }
    }, Qt::QueuedConnection);
}

// Defined here, where QPrinter is a complete type, as the unique_ptr needs to delete it.
ReportPreviewForm::~ReportPreviewForm() = default;

void ReportPreviewForm::setZoomPercent(double percent)
{
    // The factor is a ratio, so 100 percent becomes 1.0; ZoomPercent() converts it back.
    view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    view_->setZoomFactor(percent / 100.0);
}

double ReportPreviewForm::ZoomPercent() const { return view_->zoomFactor() * 100.0; }
int ReportPreviewForm::CurrentPage() const { return view_->currentPage(); }
int ReportPreviewForm::PageCount() const { return view_->pageCount(); }

void ReportPreviewForm::GotoPage(int page)
{
    // A chosen page counts as a user move, so later resizes no longer scroll the view back to the
    // start.
    userMoved_ = true;
    // Clamping lets the callers pass neighbours unchecked: Prior on page 1 asks for 0 and gets 1,
    // Next on page 5 of 5 asks for 6 and gets 5. The inner max keeps the upper bound at 1 when
    // there are no pages.
    view_->setCurrentPage(qBound(1, page, std::max(1, view_->pageCount())));
    updatePageLabel();
}

void ReportPreviewForm::FirstPage() { GotoPage(1); }
void ReportPreviewForm::PriorPage() { GotoPage(CurrentPage() - 1); }
void ReportPreviewForm::NextPage() { GotoPage(CurrentPage() + 1); }
void ReportPreviewForm::LastPage() { GotoPage(PageCount()); }

void ReportPreviewForm::updatePageLabel()
{
    if (pageLabel_) pageLabel_->setText(QStringLiteral(" %1 / %2 ").arg(view_->currentPage()).arg(view_->pageCount()));
}

void ReportPreviewForm::PrintWithDialog()
{
    // A separate printer at high resolution, since printer_ works at screen resolution and belongs
    // to the preview.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report_->pageLayout());
    printer.setDocName(report_->Caption());
    if (!report_->PrinterName.isEmpty()) printer.setPrinterName(report_->PrinterName);
    report_->PrintOnPrinter(printer, true, this);   // tests answer the dialog or never reach a printer
}

// A non-empty fileName is used as given, without a dialog or character clean-up. Returns false
// when no name results, otherwise the result of PrintToPdf().
bool ReportPreviewForm::SaveAsPdf(const QString& fileName)
{
    QString name = fileName;
    if (name.isEmpty()) {
        // The proposed name is the report's caption, without characters a file name cannot hold.
        QString proposed = report_->Caption();
        // Each run of forbidden characters becomes one space and simplified() then merges the
        // spaces: "A/B: C" gives "A B C". A caption made only of such characters ends up empty,
        // and no name is proposed.
        proposed.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]+")), QStringLiteral(" "));
        proposed = proposed.simplified();
        name = SaveFileDialog(this, tr("Save as PDF"), QStringLiteral("PDF (*.pdf)|*.pdf"), QString(),
                              QStringLiteral("pdf"), proposed.isEmpty() ? QString() : proposed + QStringLiteral(".pdf"));
    }
    if (name.isEmpty()) return false;
    return report_->PrintToPdf(name);
}
