// Layout of bands into pages and drawing of the pages on a paint device.
#include "platform/format/formatting.h"
#include "platform/report/report.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QThread>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <optional>
#include <unordered_map>

namespace report_engine_detail {

struct RItem {
    enum Kind : quint8 { Text, Fill, Line, Shape, Image, Html, Check, Bars, SysVar };
    Kind kind = Text;
    QRectF r;                       // mm, from the top-left of the content area
    QString text;
    QFont font;
    QColor color;
    QColor fill;
    int flags = 0;                  // text alignment flags
    double pen = 0.25;
    Qt::PenStyle style = Qt::SolidLine;
    int shape = 0;
    bool checked = false;
    bool keepAspect = false;
    QImage image;
    std::vector<double> bars;       // x offset, width pairs (mm)
    int sysVar = 0;
};

struct RPage {
    int number = 0;                 // within its page set
    int set = 0;                    // page set (numbering restarts with each)
    std::vector<RItem> items;
};

// Measurement device: 600 dpi, so metrics in mm are close to what a printer gets.
QPaintDevice* measureDevice()
{
    static QImage img = [] {
        QImage i(4, 4, QImage::Format_ARGB32);
        i.setDotsPerMeterX(int(600 / 0.0254));
        i.setDotsPerMeterY(int(600 / 0.0254));
        return i;
    }();
    return &img;
}

constexpr double kMeasureDpi = 600.0;

double textHeightMm(const QFont& font, const QString& text, double widthMm, bool wrap, bool anywhere = false)
{
    QFontMetricsF fm(font, measureDevice());
    const double wpx = widthMm / 25.4 * kMeasureDpi;
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? (anywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap) : 0);
    const QRectF br = fm.boundingRect(QRectF(0, 0, wrap ? wpx : 1e7, 1e7), flags, text.isEmpty() ? QStringLiteral(" ") : text);
    return br.height() / kMeasureDpi * 25.4;
}

double lineHeightMm(const QFont& font)
{
    return QFontMetricsF(font, measureDevice()).lineSpacing() / kMeasureDpi * 25.4;
}

// The lines a text breaks into at a width (each paragraph wrapped when asked).
QStringList wrappedLines(const QFont& font, const QString& text, double widthMm, bool wrap)
{
    QStringList out;
    const double wpx = widthMm / 25.4 * kMeasureDpi;
    for (const QString& para : text.split(QLatin1Char('\n'))) {
        if (!wrap || para.isEmpty()) { out << para; continue; }
        QTextLayout layout(para, font, measureDevice());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wpx);
            QString piece = para.mid(line.textStart(), line.textLength());
            while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);
            out << piece;
        }
        layout.endLayout();
    }
    return out;
}

double htmlHeightMm(const QFont& font, const QString& html, double widthMm)
{
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(measureDevice());
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    doc.setTextWidth(widthMm / 25.4 * kMeasureDpi);
    return doc.size().height() / kMeasureDpi * 25.4;
}

int alignFlags(TextAlign a)
{
    switch (a) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

QString sysVarText(int kind, const QString& format, int pageNo, int pageCount, const QDateTime& stamp)
{
    switch (ReportSystemVariable::VarKind(kind)) {
    case ReportSystemVariable::PrintDate:
        return FormatDateTime(format.isEmpty() ? QStringLiteral("yyyy-MM-dd") : format, stamp);
    case ReportSystemVariable::PrintTime:
        return FormatDateTime(format.isEmpty() ? QStringLiteral("hh:nn:ss") : format, stamp);
    case ReportSystemVariable::PrintDateTime:
        return FormatDateTime(format.isEmpty() ? QStringLiteral("yyyy-MM-dd hh:nn:ss") : format, stamp);
    case ReportSystemVariable::PageNo:
        return QString::number(pageNo);
    case ReportSystemVariable::PageCount:
        return QString::number(pageCount);
    case ReportSystemVariable::PageNoDesc: {
        QString f = format.isEmpty() ? QStringLiteral("Page %1 of %2") : format;
        return f.arg(pageNo).arg(pageCount);
    }
    case ReportSystemVariable::PageSetDesc:
        return QStringLiteral("%1 of %2").arg(pageNo).arg(pageCount);
    }
    return {};
}

struct KeepRollback {};

// Lays out one print run (one pass) of a report and its sub-reports.
class Engine {
public:
    Engine(Report& top, std::function<void(RPage&)> sink)
        : top_(top), sink_(std::move(sink)), contentWidth_(top.contentWidth()), contentHeight_(top.contentHeight())
    {
    }

    int run()
    {
        startPage(true);
        runReport(top_, 0, true);
        finishPage();
        return pageNo_;
    }

    const std::vector<int>& setCounts() const { return setCounts_; }

private:
    struct CalcState { ReportDBCalc* c; double sum, min, max; qint64 count; };
    struct SuppressState { ReportDBText* t; QString last; bool has; };
    struct Snapshot {
        Report* report = nullptr;
        int groupIndex = 0;
        int row = 0;
        size_t items = 0;
        double y = 0;
        int col = 0;
        int page = 0;
        bool atTop = false;
        size_t openGroups = 0;
        std::vector<CalcState> calcs;
        std::vector<SuppressState> suppress;
    };

    Report& top_;
    std::function<void(RPage&)> sink_;
    const double contentWidth_, contentHeight_;   // the page inside its margins (mm), fixed for the run
    RPage page_;
    int pageNo_ = 0;              // pages started so far (absolute)
    int setPage_ = 0;             // number of the page within its page set
    std::vector<int> setCounts_;  // pages per page set
    int curSet_ = 0;              // page set of the current page
    int resumeSet_ = -1;          // page set the next page goes on with (after a section)
    Report* frame_ = &top_;       // report whose page header and footer frame new pages
    Report* pageFrame_ = &top_;   // ... and the current page
    bool pendingBreak_ = false;   // a section ended: the next band starts a page
    bool pageOpen_ = false;
    double y_ = 0;
    double bodyTop_ = 0;          // y after the page header and reprinted group headers
    double colTop_ = 0;
    double colMaxY_ = 0;      // lowest point reached by the columns of this page
    double bottom_ = 0;
    int col_ = 0;
    double xOff_ = 0;
    Report* cur_ = nullptr;
    std::vector<ReportGroup*> openGroups_;   // groups of the top report, outermost first
    std::optional<Snapshot> keep_;
    bool inPageBands_ = false;

    // -- components of a report (not of its sub-reports) --
    template <class T>
    static std::vector<T*> componentsOf(Report& r)
    {
        std::vector<T*> out;
        auto take = [&](ReportBand* b) {
            if (!b) return;
            for (ReportComponent* c : b->Components())
                if (auto* t = qobject_cast<T*>(c)) out.push_back(t);
        };
        for (BandKind k : {BandKind::Title, BandKind::Header, BandKind::Detail, BandKind::Summary, BandKind::Footer})
            take(r.band(k));
        for (ReportGroup* g : r.Groups()) { take(g->Header()); take(g->Footer()); }
        return out;
    }

    // The running calculations of a report, found once per run.
    const std::vector<ReportDBCalc*>& calcsOf(Report& r)
    {
        auto it = calcs_.find(&r);
        if (it == calcs_.end()) it = calcs_.emplace(&r, componentsOf<ReportDBCalc>(r)).first;
        return it->second;
    }
    std::unordered_map<const Report*, std::vector<ReportDBCalc*>> calcs_;

    // ... and its field texts (a sub-report runs once per row of its parent).
    const std::vector<ReportDBText*>& dbTextsOf(Report& r)
    {
        auto it = dbTexts_.find(&r);
        if (it == dbTexts_.end()) it = dbTexts_.emplace(&r, componentsOf<ReportDBText>(r)).first;
        return it->second;
    }
    std::unordered_map<const Report*, std::vector<ReportDBText*>> dbTexts_;

    double columnWidth() const
    {
        const int n = std::max(1, top_.Columns);
        return (contentWidth_ - top_.ColumnSpacing * (n - 1)) / n;
    }

    double footerHeight() const
    {
        ReportBand* f = pageFrame_->band(BandKind::Footer);
        return f && f->Visible ? f->Height : 0;
    }

    void startPage(bool newSet = false)
    {
        ++pageNo_;
        if (resumeSet_ >= 0 && !newSet) {
            curSet_ = resumeSet_;
            setPage_ = setCounts_[curSet_];
        } else if (newSet || setCounts_.empty()) {
            setCounts_.push_back(0);
            curSet_ = int(setCounts_.size()) - 1;
            setPage_ = 0;
        }
        resumeSet_ = -1;
        ++setPage_;
        ++setCounts_[curSet_];
        top_.pageNo_ = setPage_;
        top_.absPageNo_ = pageNo_;
        top_.pageSet_ = curSet_;
        page_ = RPage{};
        page_.number = setPage_;
        page_.set = top_.pageSet_;
        pageOpen_ = true;
        pageFrame_ = frame_;
        y_ = 0;
        col_ = 0;
        bottom_ = contentHeight_ - footerHeight();
        for (ReportDBText* t : allSuppressTexts_)
            if (t->SuppressReprintOnNewPage) t->hasLast_ = false;
        if (top_.OnStartPage) top_.OnStartPage();
        Report* saveCur = cur_;
        const double saveX = xOff_;
        cur_ = pageFrame_;
        xOff_ = 0;
        inPageBands_ = true;
        printBand(pageFrame_->band(BandKind::Header), false);
        for (ReportGroup* g : openGroups_)
            if (g->ReprintOnSubsequentPage && g->parent() == pageFrame_) printBand(g->Header(), false);
        inPageBands_ = false;
        cur_ = saveCur;
        xOff_ = saveX;
        bodyTop_ = y_;
        colTop_ = y_;
        colMaxY_ = y_;
    }

    void finishPage()
    {
        if (!pageOpen_) return;
        ReportBand* f = pageFrame_->band(BandKind::Footer);
        if (f) {
            Report* saveCur = cur_;
            const double saveX = xOff_;
            cur_ = pageFrame_;
            xOff_ = 0;
            y_ = contentHeight_ - f->Height;
            inPageBands_ = true;
            printBand(f, false);
            inPageBands_ = false;
            cur_ = saveCur;
            xOff_ = saveX;
        }
        if (top_.OnEndPage) top_.OnEndPage();
        if (sink_) sink_(page_);
        page_.items.clear();
        pageOpen_ = false;
    }

    void newPage()
    {
        finishPage();
        startPage();
    }

    bool atBodyTop() const { return col_ == 0 && y_ <= bodyTop_ + 1e-6; }

    // Starts a page (of a new page set when asked). A page holding nothing but
    // its page header is taken back and begun again, so its header and number
    // are those of what follows.
    void breakPage(bool newSet)
    {
        if (pageOpen_ && atBodyTop()) {
            page_.items.clear();
            pageOpen_ = false;
            --pageNo_;
            --setPage_;
            if (--setCounts_[curSet_] == 0 && newSet && curSet_ == int(setCounts_.size()) - 1) setCounts_.pop_back();
            startPage(newSet);
            return;
        }
        finishPage();
        startPage(newSet);
    }

    // Finds room for a band of height h: next column, or a new page.
    void makeRoom(double h, bool flow)
    {
        if (inPageBands_) return;
        if (y_ + h <= bottom_ + 1e-6) return;
        if (keep_ && keep_->page == pageNo_ && !keep_->atTop) throw KeepRollback{};
        if (y_ <= colTop_ + 1e-6 && (col_ > 0 || atBodyTop())) return;   // taller than a page: print anyway
        if (flow && col_ + 1 < std::max(1, top_.Columns) && cur_ == &top_) {
            colMaxY_ = std::max(colMaxY_, y_);
            ++col_;
            y_ = colTop_;
            return;
        }
        newPage();
    }

    std::vector<ReportDBText*> allSuppressTexts_;

    Snapshot takeSnapshot(Report& r, int gi, int row)
    {
        Snapshot s;
        s.report = &r;
        s.groupIndex = gi;
        s.row = row;
        s.items = page_.items.size();
        s.y = y_;
        s.col = col_;
        s.page = pageNo_;
        s.atTop = atBodyTop();
        s.openGroups = openGroups_.size();
        for (ReportDBCalc* c : calcsOf(r)) s.calcs.push_back({c, c->sum_, c->min_, c->max_, c->count_});
        for (ReportDBText* t : allSuppressTexts_) s.suppress.push_back({t, t->lastText_, t->hasLast_});
        return s;
    }

    void restore(const Snapshot& s)
    {
        page_.items.resize(s.items);
        y_ = s.y;
        col_ = s.col;
        openGroups_.resize(s.openGroups);
        for (const CalcState& c : s.calcs) { c.c->sum_ = c.sum; c.c->min_ = c.min; c.c->max_ = c.max; c.c->count_ = c.count; }
        for (const SuppressState& t : s.suppress) { t.t->lastText_ = t.last; t.t->hasLast_ = t.has; }
    }

    void openGroup(Report& r, int gi, int row, bool top)
    {
        ReportGroup* g = r.Groups()[gi];
        if (top && g->ResetPageNo) breakPage(true);
        else if (top && g->NewPage && !atBodyTop()) newPage();
        if (top && g->KeepTogether && !keep_) keep_ = takeSnapshot(r, gi, row);
        for (ReportDBCalc* c : calcsOf(r))
            if (c->ResetGroup == g) c->reset();
        for (ReportDBText* t : allSuppressTexts_)
            if (t->SuppressResetGroup == g) t->hasLast_ = false;
        printBand(g->Header(), true);
        if (top) openGroups_.push_back(g);
    }

    void closeGroup(Report& r, int gi, bool top)
    {
        ReportGroup* g = r.Groups()[gi];
        if (top && !openGroups_.empty()) openGroups_.pop_back();
        printBand(g->Footer(), true);
        if (keep_ && keep_->report == &r && keep_->groupIndex == gi) keep_.reset();
    }

    void runReport(Report& r, double xOff, bool top)
    {
        Report* saveCur = cur_;
        const double saveX = xOff_;
        cur_ = &r;
        xOff_ = xOff;
        struct Restore {
            Engine* e; Report* c; double x; ReportPipeline* p;
            ~Restore() { e->cur_ = c; e->xOff_ = x; if (p) p->EndRun(); }
        } restoreGuard{this, saveCur, saveX, r.Pipeline()};

        ReportPipeline* p = r.Pipeline();
        if (p) p->BeginRun();
        for (ReportDBCalc* c : calcsOf(r)) c->reset();
        for (ReportDBText* t : dbTextsOf(r)) {
            t->hasLast_ = false;
            if (t->SuppressRepeatedValues && std::find(allSuppressTexts_.begin(), allSuppressTexts_.end(), t) == allSuppressTexts_.end())
                allSuppressTexts_.push_back(t);
        }
        if (r.isSub_) r.pageCount_ = top_.pageCount_;

        printBand(r.band(BandKind::Title), false);

        const int n = p ? p->RecordCount() : 1;
        const auto& groups = r.Groups();
        const int G = p ? int(groups.size()) : 0;
        std::vector<QVariant> keys;   // row-major n x G
        if (G > 0) {
            keys.reserve(size_t(n) * G);
            for (int i = 0; i < n; ++i) {
                p->MoveTo(i);
                for (int g = 0; g < G; ++g) keys.push_back(groups[g]->currentKey(p));
            }
        }
        int i = 0;
        int openFrom = n > 0 && G > 0 ? 0 : -1;
        while (i < n) {
            try {
                if (p) p->MoveTo(i);
                if (openFrom >= 0) {
                    for (int g = openFrom; g < G; ++g) openGroup(r, g, i, top);
                    openFrom = -1;
                }
                for (ReportDBCalc* c : calcsOf(r)) c->accumulate(c->DataPipeline ? c->DataPipeline : p);
                printBand(r.band(BandKind::Detail), true);
                int brk = -1;
                if (G > 0) {
                    if (i + 1 < n) {
                        for (int g = 0; g < G; ++g)
                            if (keys[size_t(i + 1) * G + g] != keys[size_t(i) * G + g]) { brk = g; break; }
                    } else {
                        brk = 0;
                    }
                }
                if (brk >= 0) {
                    for (int g = G - 1; g >= brk; --g) closeGroup(r, g, top);
                    if (i + 1 < n) openFrom = brk;
                }
                ++i;
            } catch (const KeepRollback&) {
                if (!top || !keep_ || keep_->report != &r) throw;
                const Snapshot s = *keep_;
                keep_.reset();
                restore(s);
                i = s.row;
                openFrom = s.groupIndex;
                newPage();
            }
        }
        if (p && n > 0) p->MoveTo(n - 1);
        ReportBand* summary = r.band(BandKind::Summary);
        if (summary && summary->NewPage && summary->Visible && top) newPage();
        if (top && top_.Columns > 1) {   // the summary spans the page below every column
            y_ = std::max(y_, colMaxY_);
            col_ = 0;
        }
        printBand(summary, false);
    }

    // A title never overprints its neighbour: outside the detail band, a text
    // wider than its box that would run into another text of the band takes a
    // smaller font (down to 70 %) when that fits it on one line, else wraps
    // within its own width; the band grows, and what lies below it moves down.
    // First, a title whose box reaches into the detail column where another
    // text of its line begins, and whose words would reach that text, ends
    // where that column starts.
    struct Growth { ReportComponent* c; double height; };
    static QString plainText(const ReportComponent* c, bool* wraps)
    {
        if (auto* l = qobject_cast<const ReportLabel*>(c)) { *wraps = l->WordWrap; return l->Caption; }
        if (auto* t = qobject_cast<const ReportDBText*>(c)) { *wraps = t->WordWrap; return t->Text(); }
        *wraps = true;
        return {};
    }
    static bool isText(const ReportComponent* c)
    {
        return qobject_cast<const ReportLabel*>(c) || qobject_cast<const ReportDBText*>(c) || qobject_cast<const ReportMemo*>(c) ||
               qobject_cast<const ReportSystemVariable*>(c) || qobject_cast<const ReportDBCalc*>(c);
    }
    // Where the detail band's columns start: the left edges of its texts. A
    // tick box or picture belongs to the column of the text before it, so a
    // column reaches from its figure to the next column's figure.
    static std::vector<double> detailColumnStarts(const Report& r)
    {
        std::vector<double> starts;
        if (ReportBand* d = r.band(BandKind::Detail))
            for (const ReportComponent* c : d->Components())
                if (c->Visible && isText(c)) starts.push_back(c->Left);
        std::sort(starts.begin(), starts.end());
        return starts;
    }
    // The height of a text's first line within its box (texts print from the top).
    static double lineHeight(const ReportComponent* c)
    {
        return std::min(c->Height, QFontMetricsF(c->Font, measureDevice()).height() / kMeasureDpi * 25.4);
    }
    // A one-line text as it prints: blanks at the end it runs towards print
    // nothing; need is its width in mm.
    static QString shownText(const ReportComponent* c, const QString& text, double* need)
    {
        QString shown = text;
        if (c->Alignment != TextAlign::Right) while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
        if (c->Alignment != TextAlign::Left) while (shown.startsWith(QLatin1Char(' '))) shown.remove(0, 1);
        *need = QFontMetricsF(c->Font, measureDevice()).horizontalAdvance(shown) / kMeasureDpi * 25.4;
        return shown;
    }
    // From where to where a text prints in its own box (a wrapping one or
    // another kind of text: the box).
    static std::pair<double, double> inkOf(const ReportComponent* c)
    {
        bool wraps = true;
        const QString text = plainText(c, &wraps);
        if (wraps || text.contains(QLatin1Char('\n'))) return {c->Left, c->Left + c->Width};
        double need = 0;
        shownText(c, text, &need);
        if (c->Alignment == TextAlign::Right) return {c->Left + c->Width - need, c->Left + c->Width};
        if (c->Alignment == TextAlign::Center) return {c->Left + (c->Width - need) / 2, c->Left + (c->Width + need) / 2};
        return {c->Left, c->Left + need};
    }
    // Where the detail column under most of c's box ends: the next column's
    // start (none after the last; the first reaches to the left edge).
    static double columnEnd(const std::vector<double>& starts, const ReportComponent* c)
    {
        constexpr double none = std::numeric_limits<double>::infinity();
        double most = -none, end = none;
        for (size_t k = 0; k < starts.size(); ++k) {
            const double from = k == 0 ? -none : starts[k], to = k + 1 < starts.size() ? starts[k + 1] : none;
            const double share = std::min(c->Left + c->Width, to) - std::max(c->Left, from);
            if (share > most + 1e-6) { most = share; end = to; }
        }
        return end;
    }
    // A text whose box runs past its column into a later one, where another
    // text of its line begins, ends with the columns before that one when its
    // text would reach the other's; one that prints clear of it is left as laid out.
    template <class Dropped>
    void narrowToColumns(ReportBand* b, const Dropped& dropped)
    {
        const std::vector<double> starts = detailColumnStarts(*b->OwnerReport());
        if (starts.empty()) return;
        const auto& comps = b->Components();
        for (ReportComponent* c : comps) {
            bool wraps = true;
            if (dropped(c) || plainText(c, &wraps).isEmpty() || wraps) continue;
            const double end = columnEnd(starts, c);
            if (end >= c->Left + c->Width - 1e-6) continue;   // fits its column
            double cut = c->Left + c->Width;
            for (ReportComponent* o : comps) {
                if (o == c || dropped(o) || !isText(o)) continue;
                const double shared = std::min(c->Top + lineHeight(c), o->Top + lineHeight(o)) - std::max(c->Top, o->Top);
                if (shared <= std::min(lineHeight(c), lineHeight(o)) / 3) continue;   // not on one line
                if (o->Left < end - 1e-6 || o->Left >= c->Left + c->Width - 1e-6) continue;
                bool ow = true;
                if (plainText(o, &ow).isEmpty() && (qobject_cast<ReportLabel*>(o) || qobject_cast<ReportDBText*>(o))) continue;
                const auto [from, to] = inkOf(c);
                const auto [oFrom, oTo] = inkOf(o);
                if (to <= oFrom + 1e-6 || from >= oTo - 1e-6) continue;   // the two texts print clear of each other
                cut = std::min(cut, *std::prev(std::upper_bound(starts.begin(), starts.end(), o->Left + 1e-6)));
            }
            if (cut < c->Left + c->Width - 1e-6) fit_.width[c] = cut - c->Left;
        }
    }
    // The width a component prints in: its own, or its columns' for a narrowed title.
    double boxWidth(const ReportComponent* c) const
    {
        const auto w = fit_.width.find(c);
        return w == fit_.width.end() ? c->Width : w->second;
    }
    // c lies under g and shares some of its width.
    bool below(const ReportComponent& c, const ReportComponent& g) const
    {
        return c.Top >= g.Top + g.Height - 1e-6 && c.Left < g.Left + boxWidth(&g) - 1e-6 && c.Left + boxWidth(&c) > g.Left + 1e-6;
    }
    template <class Dropped>
    std::vector<Growth> wrapCrowdedTexts(ReportBand* b, const Dropped& dropped)
    {
        std::vector<Growth> out;
        fit_ = {};
        if (b->Kind() == BandKind::Detail) return out;
        narrowToColumns(b, dropped);
        const auto& comps = b->Components();
        for (ReportComponent* c : comps) {
            if (dropped(c)) continue;
            bool wraps = true;
            const QString text = plainText(c, &wraps);
            if (wraps || text.isEmpty() || text.contains(QLatin1Char('\n'))) continue;
            const double width = boxWidth(c);
            double need = 0;
            const QString shown = shownText(c, text, &need);
            // A text fitted beside a neighbour keeps a gap to it.
            const double room = std::max(width / 2, width - kColumnGap);
            if (need <= room + 1e-6) continue;
            auto scaled = [&c](double scale) {
                QFont f = c->Font;
                if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * scale);
                else f.setPixelSize(std::max(1, int(f.pixelSize() * scale)));
                return f;
            };
            if (need <= width + 1e-6) {
                // It fills its box: one line a little smaller when a neighbour's
                // text on its line comes closer than the gap.
                const double inkL = c->Alignment == TextAlign::Right    ? c->Left + width - need
                                    : c->Alignment == TextAlign::Center ? c->Left + (width - need) / 2
                                                                        : c->Left;
                const double inkR = inkL + need;
                bool near = false;
                for (ReportComponent* o : comps) {
                    if (o == c || dropped(o) || !isText(o)) continue;
                    if (o->Top >= c->Top + c->Height - 1e-6 || c->Top >= o->Top + o->Height - 1e-6) continue;
                    bool ow = true;
                    if (plainText(o, &ow).isEmpty() || ow) continue;
                    const auto [oFrom, oTo] = inkOf(o);
                    if ((o->Left >= c->Left + width - 1e-6 && oFrom - inkR < kColumnGap - 1e-6) ||
                        (o->Left + boxWidth(o) <= c->Left + 1e-6 && inkL - oTo < kColumnGap - 1e-6)) {
                        near = true;
                        break;
                    }
                }
                if (!near) continue;
                fit_.wrapped[c] = Wrap{scaled(std::max(kMinTextScale, room / need)), false, false};
                continue;
            }
            // Where the text would run: right of the box, left of it, or both halves.
            double from = c->Left + width, to = c->Left + need;
            if (c->Alignment == TextAlign::Right) { from = c->Left + width - need; to = c->Left; }
            else if (c->Alignment == TextAlign::Center) { from = c->Left + (width - need) / 2; to = from + need; }
            bool crowded = false;
            for (ReportComponent* o : comps) {
                if (o == c || dropped(o) || !isText(o)) continue;
                if (o->Top >= c->Top + c->Height - 1e-6 || c->Top >= o->Top + o->Height - 1e-6) continue;
                bool ow = true;
                if (plainText(o, &ow).isEmpty() && (qobject_cast<ReportLabel*>(o) || qobject_cast<ReportDBText*>(o))) continue;
                const double ol = o->Left, orr = o->Left + boxWidth(o);
                const bool inRun = c->Alignment == TextAlign::Center ? (orr > from + 1e-6 && ol < to - 1e-6)
                                                                    : (orr > std::min(from, to) + 1e-6 && ol < std::max(from, to) - 1e-6);
                const bool outsideBox = orr <= c->Left + 1e-6 || ol >= c->Left + width - 1e-6;
                if (inRun && outsideBox) { crowded = true; break; }
            }
            if (!crowded) continue;
            // A little too wide: one line in a smaller font, the layout kept;
            // words go onto further lines before their font gets smaller than
            // legible (a single word shrinks down to 70 %).
            static const QRegularExpression innerSpace(QStringLiteral("\\S\\s+\\S"));
            const double pt = c->Font.pointSizeF();
            const double floor = text.contains(innerSpace) && pt > 0
                                     ? std::max(kMinTextScale, std::min(1.0, kLegiblePoints / pt))
                                     : kMinTextScale;
            if (need * floor <= room) {
                QFont f = scaled(std::max(floor, room / need));
                for (double step = 0.98; QFontMetricsF(f, measureDevice()).horizontalAdvance(shown) / kMeasureDpi * 25.4 > room &&
                                         step > floor;
                     step -= 0.02)
                    f = scaled(std::max(floor, room / need * step));
                fit_.wrapped[c] = Wrap{f, false, false};
                continue;
            }
            // Else it wraps; a word wider than the box takes a smaller font (down to 70 %), then breaks anywhere.
            Wrap wrap{c->Font, true, false};
            double widest = 0;
            static const QRegularExpression space(QStringLiteral("\\s+"));
            for (const QString& word : text.split(space, Qt::SkipEmptyParts))
                widest = std::max(widest, QFontMetricsF(c->Font, measureDevice()).horizontalAdvance(word) / kMeasureDpi * 25.4);
            if (widest > room) {
                const double scale = std::max(kMinTextScale, room / widest);
                wrap.font = scaled(scale);
                wrap.anywhere = widest * scale > room + 1e-6;
            }
            fit_.wrapped[c] = wrap;
            out.push_back({c, std::max(c->Height, textHeightMm(wrap.font, text, room, true, wrap.anywhere))});
        }
        return out;
    }
    struct Wrap { QFont font; bool lines; bool anywhere; };   // font, wrapped into lines, broken anywhere
    static constexpr double kMinTextScale = 0.7;
    static constexpr double kLegiblePoints = 5;   // the smallest font a title of words shrinks to
    static constexpr double kColumnGap = 0.6;     // mm a fitted text keeps clear of its neighbour
    // Titles of the band being printed that wrap or keep to their columns; a
    // band printed inside it (a page header on a new page) keeps its own.
    struct Fit {
        std::unordered_map<const ReportComponent*, Wrap> wrapped;
        std::unordered_map<const ReportComponent*, double> width;
    };
    Fit fit_;

    // Height of a component as laid out (stretching ones grow with their text).
    double componentHeight(ReportComponent* c) const
    {
        if (!c->Stretches()) return c->Height;
        if (auto* m = qobject_cast<ReportMemo*>(c))
            return std::max(c->Height, textHeightMm(c->Font, m->Text(), c->Width, m->WordWrap));
        if (auto* rt = qobject_cast<ReportRichText*>(c))
            return std::max(c->Height, htmlHeightMm(c->Font, rt->Html, c->Width));
        return c->Height;
    }

    void printBand(ReportBand* b, bool flow)
    {
        if (!b) return;
        if (b->BeforePrint) b->BeforePrint();
        if (!b->Visible) return;
        struct KeepFit {   // the band this one prints inside gets its titles back
            Fit& fit;
            Fit outer;
            ~KeepFit() { fit = std::move(outer); }
        } keepFit{fit_, std::move(fit_)};
        if (pendingBreak_ && !inPageBands_) {
            pendingBreak_ = false;
            breakPage(false);
        }

        struct Placed { ReportComponent* c; double top; double h; };
        std::vector<Placed> placed;
        std::vector<ReportSubReport*> subs;
        double h = b->Height;
        // A component shifted relative to a hidden one is dropped with it (chains).
        auto dropped = [](ReportComponent* c) {
            for (int depth = 0; c && depth < 64; ++depth, c = c->ShiftRelativeTo)
                if (!c->Visible) return true;
            return false;
        };
        const std::vector<Growth> grown = wrapCrowdedTexts(b, dropped);
        for (ReportComponent* c : b->Components()) {
            if (dropped(c)) continue;
            if (auto* s = qobject_cast<ReportSubReport*>(c)) { subs.push_back(s); continue; }
            double top = c->Top;
            if (ReportComponent* rel = c->ShiftRelativeTo) {
                for (const Placed& pl : placed)
                    if (pl.c == rel) top += pl.h - rel->Height;
            }
            double ch = componentHeight(c);
            for (const Growth& g : grown) {
                if (g.c == c) ch = std::max(ch, g.height);
                else if (below(*c, *g.c)) top += g.height - g.c->Height;
            }
            placed.push_back({c, top, ch});
            h = std::max(h, top + ch);
        }
        if (subs.empty() && !inPageBands_ && splitWanted(placed, h)) {
            if (keep_ && keep_->page == pageNo_ && !keep_->atTop) throw KeepRollback{};
            printSplit(placed, h, flow);
            if (b->AfterPrint) b->AfterPrint();
            return;
        }
        if (!placed.empty() || h > 0) makeRoom(h, flow);
        const double x0 = xOff_ + (flow && cur_ == &top_ ? col_ * (columnWidth() + top_.ColumnSpacing) : 0);
        const double bandTop = y_;
        const int bandPage = pageNo_;
        for (const Placed& pl : placed) place(pl.c, x0, bandTop + pl.top, pl.h);
        y_ = bandTop + h;

        if (!subs.empty()) {
            std::sort(subs.begin(), subs.end(), [](auto* a, auto* c) { return a->Top < c->Top; });
            bool first = true;
            for (ReportSubReport* s : subs) {
                if (s->PrintBehavior == ReportSubReport::Section) {
                    Report* saveFrame = frame_;
                    const int parentSet = resumeSet_ >= 0 ? resumeSet_ : curSet_;
                    frame_ = s->SubReport();
                    pendingBreak_ = false;
                    breakPage(s->ResetPageNo);
                    runReport(*s->SubReport(), 0, true);
                    frame_ = saveFrame;
                    pendingBreak_ = true;
                    if (s->ResetPageNo) resumeSet_ = parentSet;   // the parent counts on
                    first = false;
                    continue;
                }
                if (pendingBreak_) {
                    pendingBreak_ = false;
                    breakPage(false);
                } else if (s->NewPage) newPage();
                else if (pageNo_ == bandPage) y_ = first ? bandTop + s->Top : std::max(y_, bandTop + s->Top);
                first = false;
                runReport(*s->SubReport(), x0 + s->Left, false);
            }
            if (pageNo_ == bandPage) y_ = std::max(y_, bandTop + h);
        }
        if (b->AfterPrint) b->AfterPrint();
    }

    void add(RItem&& it)
    {
        if (sink_) page_.items.push_back(std::move(it));
    }

    // A band with a stretched memo that does not fit where it stands is split
    // when the memo may split, or when the band is taller than a page body.
    template <class P>
    bool splitWanted(const std::vector<P>& placed, double h) const
    {
        if (y_ + h <= bottom_ + 1e-6) return false;
        bool memo = false, loose = false;
        for (const P& pl : placed) {
            auto* m = qobject_cast<ReportMemo*>(pl.c);
            if (m && m->Stretch) {
                memo = true;
                if (!m->KeepTogether) loose = true;
            }
        }
        if (!memo) return false;
        return loose || h > bottom_ - bodyTop_ + 1e-6;
    }

    struct Piece {
        ReportComponent* c;
        double top;
        double h;
        QStringList lines;        // memo lines still to print
        bool splits = false;      // a memo that breaks by lines
        bool cut = false;         // part of it printed already
    };

    void placePiece(const Piece& p, double x0, double top)
    {
        if (!p.cut) { place(p.c, x0, top, p.h); return; }
        const QRectF r(x0 + p.c->Left, top, boxWidth(p.c), p.h);
        if (!p.c->Transparent) {
            RItem f;
            f.kind = RItem::Fill;
            f.r = r;
            f.fill = p.c->Color;
            add(std::move(f));
        }
        textItem(p.c, r, p.lines.join(QLatin1Char('\n')), false);
    }

    // Prints a band across page (or column) ends: what fits goes on this page,
    // memos break between lines, the rest follows on the next page.
    template <class P>
    void printSplit(const std::vector<P>& placed, double h, bool flow)
    {
        std::vector<Piece> rest;
        for (const P& pl : placed) {
            Piece p{pl.c, pl.top, pl.h, {}, false, false};
            auto* m = qobject_cast<ReportMemo*>(pl.c);
            if (m && m->Stretch) {
                p.lines = wrappedLines(m->Font, m->Text(), m->Width, m->WordWrap);
                p.splits = true;
            }
            rest.push_back(std::move(p));
        }
        double total = h;
        for (int guard = 0; guard < 100000; ++guard) {
            const double avail = bottom_ - y_;
            const double x0 = xOff_ + (flow && cur_ == &top_ ? col_ * (columnWidth() + top_.ColumnSpacing) : 0);
            const bool fresh = y_ <= colTop_ + 1e-6;
            if (total <= avail + 1e-6) {
                for (const Piece& p : rest) placePiece(p, x0, y_ + p.top);
                y_ += total;
                return;
            }
            if (avail <= 1e-6 && !fresh) {   // no room left at all here
                advanceForSplit(flow);
                continue;
            }
            std::vector<Piece> next;
            bool placedAny = false;
            double slack = 0;   // room left unused under the last line of a broken memo
            for (Piece& p : rest) {
                if (p.top + p.h <= avail + 1e-6) {
                    placePiece(p, x0, y_ + p.top);
                    placedAny = true;
                } else if (p.top < avail - 1e-6 && p.splits) {
                    const double lh = lineHeightMm(p.c->Font);
                    const int k = std::min(int(p.lines.size()), int((avail - p.top) / lh + 1e-6));
                    if (k > 0) {
                        Piece head = p;
                        head.lines = p.lines.mid(0, k);
                        head.h = k * lh;
                        head.cut = true;
                        placePiece(head, x0, y_ + p.top);
                        placedAny = true;
                        slack = std::max(slack, avail - p.top - k * lh);
                        p.lines = p.lines.mid(k);
                        p.cut = true;
                        p.h = p.lines.size() * lh;
                    }
                    p.top = -1;   // continues at the top of the next page
                    next.push_back(p);
                } else if (p.top < avail - 1e-6) {
                    p.top = -1;   // does not break: moves whole
                    next.push_back(p);
                } else {
                    next.push_back(p);
                }
            }
            if (!placedAny && fresh) {   // nothing fits even on an empty page: print as it stands
                double bottom = 0;
                for (Piece& p : next) {
                    const double t = p.top < 0 ? 0 : p.top;
                    placePiece(p, x0, y_ + t);
                    bottom = std::max(bottom, t + p.h);
                }
                y_ += bottom;
                return;
            }
            total = 0;
            for (Piece& p : next) {
                p.top = p.top < 0 ? 0 : p.top - avail + slack;
                total = std::max(total, p.top + p.h);
            }
            rest = std::move(next);
            advanceForSplit(flow);
        }
    }

    void advanceForSplit(bool flow)
    {
        if (flow && col_ + 1 < std::max(1, top_.Columns) && cur_ == &top_) {
            colMaxY_ = std::max(colMaxY_, bottom_);
            ++col_;
            y_ = colTop_;
        } else {
            newPage();
        }
    }

    void textItem(ReportComponent* c, const QRectF& r, const QString& text, bool wrap)
    {
        RItem it;
        it.kind = RItem::Text;
        it.r = r;
        it.text = text;
        it.font = fontOf(c);
        it.color = c->FontColor;
        it.flags = alignFlags(c->Alignment) | Qt::AlignTop | (wrap ? Qt::TextWordWrap : Qt::TextDontClip);
        if (auto w = fit_.wrapped.find(c); w != fit_.wrapped.end()) {   // a crowded title: wrapped in its box
            it.font = keptFont(w->second.font);
            const Wrap& wr = w->second;
            it.flags = alignFlags(c->Alignment) | Qt::AlignTop |
                       (!wr.lines ? Qt::TextDontClip : wr.anywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap);
            if (wr.lines) {   // its lines keep the gap to the neighbours, on the side(s) the text runs to
                const double gap = std::min(kColumnGap, it.r.width() / 2);
                if (c->Alignment == TextAlign::Center)
                    it.r.adjust(gap / 2, 0, -gap / 2, 0);
                else if (c->Alignment == TextAlign::Right)
                    it.r.adjust(gap, 0, 0, 0);
                else
                    it.r.adjust(0, 0, -gap, 0);
            }
        }
        add(std::move(it));
    }
    QFont keptFont(const QFont& f)
    {
        auto same = std::find(fonts_.begin(), fonts_.end(), f);
        if (same == fonts_.end()) same = fonts_.insert(fonts_.end(), f);
        return *same;
    }

    // The font of a component as the page keeps it: equal fonts of different
    // components come out as copies of one, so the drawing finds them again
    // by identity.
    QFont fontOf(const ReportComponent* c)
    {
        auto& seen = fontOf_[c];
        if (!c->Font.isCopyOf(seen.first)) {
            auto same = std::find(fonts_.begin(), fonts_.end(), c->Font);
            if (same == fonts_.end()) same = fonts_.insert(fonts_.end(), c->Font);
            seen = {c->Font, *same};
        }
        return seen.second;
    }
    std::unordered_map<const ReportComponent*, std::pair<QFont, QFont>> fontOf_;   // its font as last seen, the one kept
    std::vector<QFont> fonts_;

    void place(ReportComponent* c, double x0, double top, double h)
    {
        if (!sink_) {   // a pass that draws nothing keeps only the repeated-value state
            auto* t = qobject_cast<ReportDBText*>(c);
            if (t && t->SuppressRepeatedValues) {
                t->lastText_ = t->Text();
                t->hasLast_ = true;
            }
            return;
        }
        const QRectF r(x0 + c->Left, top, boxWidth(c), h);
        if (!c->Transparent) {
            RItem f;
            f.kind = RItem::Fill;
            f.r = r;
            f.fill = c->Color;
            add(std::move(f));
        }
        if (auto* l = qobject_cast<ReportLabel*>(c)) {
            textItem(c, r, l->Caption, l->WordWrap);
        } else if (auto* t = qobject_cast<ReportDBText*>(c)) {
            const QString text = t->Text();
            if (t->SuppressRepeatedValues) {
                const bool same = t->hasLast_ && t->lastText_ == text;
                t->lastText_ = text;
                t->hasLast_ = true;
                if (same) return;
            }
            textItem(c, r, text, t->WordWrap);
        } else if (auto* m = qobject_cast<ReportMemo*>(c)) {
            textItem(c, r, m->Text(), m->WordWrap);
        } else if (auto* cb = qobject_cast<ReportCheckBox*>(c)) {
            RItem it;
            it.kind = RItem::Check;
            const double s = std::min(c->Width, c->Height);
            it.r = QRectF(r.left(), r.top(), s, s);
            it.checked = cb->IsChecked();
            it.color = c->FontColor;
            it.font = c->Font;
            add(std::move(it));
        } else if (auto* ln = qobject_cast<ReportLine*>(c)) {
            RItem it;
            it.kind = RItem::Line;
            it.pen = ln->PenWidthMm;
            it.style = ln->PenStyle;
            it.color = ln->PenColor;
            switch (ln->LinePosition) {
            case ReportLine::TopEdge: it.r = QRectF(r.left(), r.top(), r.width(), 0); break;
            case ReportLine::BottomEdge: it.r = QRectF(r.left(), r.bottom(), r.width(), 0); break;
            case ReportLine::LeftEdge: it.r = QRectF(r.left(), r.top(), 0, r.height()); break;
            case ReportLine::RightEdge: it.r = QRectF(r.right(), r.top(), 0, r.height()); break;
            }
            add(std::move(it));
        } else if (auto* sh = qobject_cast<ReportShape*>(c)) {
            RItem it;
            it.kind = RItem::Shape;
            it.r = r;
            it.shape = sh->Shape;
            it.fill = sh->BrushColor;
            it.pen = sh->Pen ? sh->PenWidthMm : 0;
            it.color = sh->PenColor;
            add(std::move(it));
        } else if (auto* im = qobject_cast<ReportImage*>(c)) {
            RItem it;
            it.kind = RItem::Image;
            it.r = r;
            if (!im->DataField.isEmpty()) {
                ReportPipeline* p = im->DataPipeline ? im->DataPipeline : cur_->Pipeline();
                const QString path = p ? p->Value(im->DataField).toString() : QString();
                if (!path.isEmpty()) it.image.load(path);
            } else {
                it.image = im->Picture;
            }
            if (it.image.isNull()) return;
            it.keepAspect = im->MaintainAspectRatio || !im->Stretch;
            add(std::move(it));
        } else if (auto* rt = qobject_cast<ReportRichText*>(c)) {
            RItem it;
            it.kind = RItem::Html;
            it.r = r;
            it.text = rt->Html;
            it.font = c->Font;
            add(std::move(it));
        } else if (auto* sv = qobject_cast<ReportSystemVariable*>(c)) {
            RItem it;
            it.kind = RItem::SysVar;
            it.r = r;
            it.sysVar = sv->VarType;
            it.font = fontOf(c);
            it.color = c->FontColor;
            it.flags = alignFlags(c->Alignment) | Qt::AlignTop | Qt::TextDontClip;
            if (sv->VarType == ReportSystemVariable::PageCount || sv->VarType == ReportSystemVariable::PageNoDesc
                || sv->VarType == ReportSystemVariable::PageSetDesc)
                it.text = sv->DisplayFormat;   // resolved when drawn
            else
                it.text = sysVarText(sv->VarType, sv->DisplayFormat, pageNo_, top_.pageCount_, top_.printStamp_);
            add(std::move(it));
        } else if (auto* dc = qobject_cast<ReportDBCalc*>(c)) {
            textItem(c, r, FormatFloat(dc->DisplayFormat, dc->Value()), false);
        } else if (auto* bc = qobject_cast<ReportBarCode*>(c)) {
            QString data = bc->CurrentData();
            const QString coded = bc->AddStartStopChars ? QLatin1Char('*') + data + QLatin1Char('*') : data;
            const std::vector<int> mods = ReportBarCode::Code39Modules(coded, 1);
            if (mods.empty()) return;
            const std::vector<int> widths = ReportBarCode::Code39Modules(coded, 3);
            RItem it;
            it.kind = RItem::Bars;
            const double textH = bc->PrintHumanReadable ? textHeightMm(c->Font, data, 1000, false) : 0;
            it.r = QRectF(r.left(), r.top(), r.width(), std::max(1.0, r.height() - textH));
            it.color = c->FontColor;
            double x = 0;
            const double narrow = bc->BarWidthMm;
            for (size_t k = 0; k < mods.size(); ++k) {
                const double w = (mods[k] != widths[k] ? bc->WideBarRatio : 1.0) * narrow;
                if (k % 2 == 0) { it.bars.push_back(x); it.bars.push_back(w); }
                x += w;
            }
            add(std::move(it));
            if (bc->PrintHumanReadable)
                textItem(c, QRectF(r.left(), r.top() + r.height() - textH, x, textH), data, false);
        }
    }
};

// Texts on a PDF. A single-line text is shaped once per text and font and
// placed as QPainter::drawText places it; the glyphs of the texts drawn one
// after another go out as one run per font and colour, written before
// anything else is drawn so the paint order holds. Other texts (wrapped,
// several lines, right-to-left, decorated) take drawText.
class PdfText {
public:
    explicit PdfText(QPainter& p) : p_(p) {}

    bool draw(const QRectF& r, int flags, const QString& text, const QFont& font, const QColor& color)
    {
        if (!plain(flags, text, font)) return false;
        useFont(font);
        const Shaped& s = shaped(text);
        if (s.trailingSpace && (flags & (Qt::AlignRight | Qt::AlignHCenter))) return false;
        qreal xoff = 0;
        if (flags & Qt::AlignRight) xoff = r.width() - s.advance;
        else if (flags & Qt::AlignHCenter) xoff = (r.width() - s.advance) / 2;
        const QPointF at(r.x() + xoff, r.y());
        for (const Run& run : s.runs) {
            Batch& b = batch(run.font, color);
            b.glyphs += run.glyphs;
            // Whole device pixels (1/600 inch): the writer spells each glyph's
            // move in full, so fractions would cost bytes on every glyph.
            for (const QPointF& q : run.positions)
                b.positions << QPointF(roundPx(at.x() + q.x()), roundPx(at.y() + q.y()));
        }
        return true;
    }

    void flush()
    {
        for (Batch& b : batches_) {
            if (b.glyphs.isEmpty()) continue;
            QGlyphRun run;
            run.setRawFont(b.font);
            run.setGlyphIndexes(b.glyphs);
            run.setPositions(b.positions);
            p_.setPen(b.color);
            p_.drawGlyphRun(QPointF(0, 0), run);
        }
        batches_.clear();
    }

private:
    // std::round without a library call for the usual positions.
    static double roundPx(double v) { return v >= 0 && v < 1e15 ? double(qint64(v + 0.5)) : std::round(v); }

    struct Run {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;   // from the top-left of the text
    };
    struct Shaped {
        std::vector<Run> runs;
        qreal advance = 0;
        bool trailingSpace = false;
    };
    struct Batch {
        QRawFont font;
        QColor color;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };

    bool plain(int flags, const QString& text, const QFont& font) const
    {
        if (!(flags & Qt::TextDontClip)) return false;
        if (flags & ~(Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip)) return false;
        if (font.underline() || font.overline() || font.strikeOut()) return false;
        if (p_.layoutDirection() == Qt::RightToLeft) return false;
        for (const QChar c : text) {
            const ushort u = c.unicode();
            if (u < 0x20 || u == 0x7f || u == 0x9c || u == 0x2028 || u == 0x2029) return false;
            if (u >= 0x0590) {
                switch (c.direction()) {
                case QChar::DirR: case QChar::DirAL: case QChar::DirAN: case QChar::DirRLE:
                case QChar::DirRLO: case QChar::DirRLI: case QChar::DirFSI: case QChar::DirLRE:
                case QChar::DirLRO: case QChar::DirLRI: case QChar::DirPDF: case QChar::DirPDI:
                    return false;
                default: break;
                }
            }
        }
        return true;
    }

    const Shaped& shaped(const QString& text)
    {
        auto& byText = *cur_->byText;
        auto it = byText.constFind(text);
        if (it != byText.cend()) return *it;
        if (byText.size() > 4000) byText.clear();
        Shaped s;
        QTextLayout layout(text, cur_->resolved);
        layout.setCacheEnabled(true);
        QTextOption opt;
        opt.setTextDirection(p_.layoutDirection());
        opt.setAlignment(Qt::AlignLeft);
        layout.setTextOption(opt);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        s.advance = line.horizontalAdvance();
        s.trailingSpace = text.back().isSpace();
        for (const QGlyphRun& g : layout.glyphRuns())
            s.runs.push_back({g.rawFont(), g.glyphIndexes(), g.positions()});
        return *byText.insert(text, std::move(s));
    }

    Batch& batch(const QRawFont& font, const QColor& color)
    {
        for (Batch& b : batches_)
            if (b.color == color && b.font == font) return b;
        batches_.push_back({font, color, {}, {}});
        return batches_.back();
    }

    QPainter& p_;
    // The fonts of the last texts (cells of a row switch between a few): an
    // item's font is most often a copy of one of them, found without comparing.
    struct Recent {
        QFont font;
        QFont resolved;
        QHash<QString, Shaped>* byText;
    };
    void useFont(const QFont& font)
    {
        if (cur_ && font.isCopyOf(cur_->font)) return;
        for (Recent& r : recent_)
            if (font.isCopyOf(r.font)) { cur_ = &r; return; }
        auto same = std::find_if(recent_.begin(), recent_.end(), [&](const Recent& r) { return r.font == font; });
        if (same == recent_.end()) {
            p_.setFont(font);
            const QFont resolved = p_.font();
            if (recent_.size() == 8) recent_.pop_front();
            recent_.push_back({font, resolved, &cache_[resolved]});
            same = recent_.end() - 1;
        }
        cur_ = &*same;
    }
    QHash<QFont, QHash<QString, Shaped>> cache_;
    std::deque<Recent> recent_;
    Recent* cur_ = nullptr;
    std::vector<Batch> batches_;
};

void drawPage(QPainter& p, const RPage& page, int pageCount, const QDateTime& stamp, PdfText* pdfText)
{
    const double dpi = p.device()->logicalDpiX();
    const double k = dpi / 25.4;
    auto px = [k](const QRectF& r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
    struct Flush {
        PdfText* t;
        ~Flush() { if (t) t->flush(); }
    } flushAtEnd{pdfText};
    for (const RItem& it : page.items) {
        if (pdfText && it.kind != RItem::Text && it.kind != RItem::SysVar) pdfText->flush();
        switch (it.kind) {
        case RItem::Text:
        case RItem::SysVar: {
            QString numbered;
            if (it.kind == RItem::SysVar) {
                const bool deferred = it.sysVar == ReportSystemVariable::PageCount
                                      || it.sysVar == ReportSystemVariable::PageNoDesc
                                      || it.sysVar == ReportSystemVariable::PageSetDesc;
                if (deferred || it.sysVar == ReportSystemVariable::PageNo)
                    numbered = sysVarText(it.sysVar, it.text, page.number, pageCount, stamp);
            }
            const QString& text = numbered.isNull() ? it.text : numbered;
            if (text.isEmpty()) break;
            const QRectF r = px(it.r);
            if (pdfText && pdfText->draw(r, it.flags, text, it.font, it.color)) break;
            if (pdfText) pdfText->flush();
            p.setFont(it.font);
            p.setPen(it.color);
            p.drawText(r, it.flags, text);
            break;
        }
        case RItem::Fill:
            p.fillRect(px(it.r), it.fill);
            break;
        case RItem::Line: {
            QPen pen(it.color, std::max(0.0, it.pen * k), it.style);
            p.setPen(pen);
            const QRectF r = px(it.r);
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case RItem::Shape: {
            const QRectF r = px(it.r);
            if (it.pen > 0) p.setPen(QPen(it.color, it.pen * k));
            else p.setPen(Qt::NoPen);
            p.setBrush(it.fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(it.fill));
            if (it.shape == ReportShape::Ellipse) p.drawEllipse(r);
            else if (it.shape == ReportShape::RoundRect) p.drawRoundedRect(r, 1.5 * k, 1.5 * k);
            else p.drawRect(r);
            p.setBrush(Qt::NoBrush);
            break;
        }
        case RItem::Image: {
            QRectF r = px(it.r);
            if (it.keepAspect) {
                QSizeF s = QSizeF(it.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                r = QRectF(r.topLeft(), s);
            }
            p.drawImage(r, it.image);
            break;
        }
        case RItem::Html: {
            QTextDocument doc;
            doc.documentLayout()->setPaintDevice(p.device());
            doc.setDefaultFont(it.font);
            doc.setDocumentMargin(0);
            doc.setHtml(it.text);
            const QRectF r = px(it.r);
            doc.setTextWidth(r.width());
            p.save();
            p.translate(r.topLeft());
            doc.drawContents(&p, QRectF(0, 0, r.width(), r.height()));
            p.restore();
            break;
        }
        case RItem::Check: {
            const QRectF r = px(it.r);
            p.setPen(QPen(it.color, 0.2 * k));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            if (it.checked) {
                QFont f = it.font;
                f.setPixelSize(std::max(1, int(r.height() * 0.9 * 72.0 / dpi * dpi / 72.0)));
                p.setFont(f);
                p.drawText(r, Qt::AlignCenter, QString(QChar(0x2713)));
            }
            break;
        }
        case RItem::Bars: {
            const QRectF r = px(it.r);
            for (size_t i = 0; i + 1 < it.bars.size(); i += 2)
                p.fillRect(QRectF(r.left() + it.bars[i] * k, r.top(), it.bars[i + 1] * k, r.height()), it.color);
            break;
        }
        }
    }
}

} // namespace report_engine_detail

class ReportEngine {
public:
    static void generate(Report& r, const std::function<void(report_engine_detail::RPage&)>& sink)
    {
        using namespace report_engine_detail;
        struct Flag {
            Report& r;
            ~Flag() { r.printing_ = false; }
        } flag{r};
        r.printing_ = true;
        r.printStamp_ = QDateTime::currentDateTime();
        if (r.BeforePrint) r.BeforePrint();
        r.pageCount_ = 0;
        r.pageSetCounts_.clear();
        if (r.Passes == PassSetting::TwoPass) {
            r.pass_ = 1;
            Engine first(r, nullptr);
            r.pageCount_ = first.run();
            r.pageSetCounts_ = first.setCounts();
            r.pass_ = 2;
            Engine second(r, sink);
            second.run();
        } else {
            r.pass_ = 1;
            std::vector<RPage> pages;
            Engine one(r, [&pages](RPage& p) { pages.push_back(std::move(p)); });
            r.pageCount_ = one.run();
            r.pageSetCounts_ = one.setCounts();
            for (RPage& p : pages) sink(p);
        }
        if (r.AfterPrint) r.AfterPrint();
    }
};

namespace report_engine_detail {

// Draws the pages of a run one after another on a paged device.
struct PageDrawer {
    QPagedPaintDevice* device;
    QDateTime stamp;
    QPainter painter;
    std::optional<PdfText> pdfText;
    bool first = true;

    void draw(const RPage& page, int pageCount)
    {
        if (first) {
            painter.begin(device);
            if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf) pdfText.emplace(painter);
            first = false;
        } else {
            device->newPage();
        }
        drawPage(painter, page, pageCount, stamp, pdfText ? &*pdfText : nullptr);
    }

    void end()
    {
        pdfText.reset();
        if (painter.isActive()) painter.end();
    }
};

// Draws the pages on a PDF writer in a thread of its own while the layout
// (band handlers, their queries) goes on in the calling thread; at most a
// few laid-out pages wait between the two. Drawn pages go back to the
// calling thread to be freed there.
class PdfPageWriter {
public:
    // `fonts`: the report's fonts, made ready while the first pages are laid out.
    PdfPageWriter(QPagedPaintDevice* device, std::vector<QFont> fonts)
        : drawer_{device, QDateTime(), {}, {}, true}, fonts_(std::move(fonts))
    {
        thread_ = std::thread([this] { drawAll(); });
    }
    ~PdfPageWriter() { stop(); }

    void add(RPage&& page, int pageCount, const QDateTime& stamp)
    {
        std::vector<RPage> spent;
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return queue_.size() < kQueued; });
        queue_.push_back({std::move(page), pageCount, stamp});
        spent.swap(spent_);
        lock.unlock();
        ready_.notify_one();
    }

    // Waits for the last page; rethrows what stopped the drawing.
    void finish()
    {
        stop();
        if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    }

private:
    static constexpr size_t kQueued = 4;
    struct Item {
        RPage page;
        int count = 0;
        QDateTime stamp;
    };

    void stop()
    {
        if (!thread_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ready_.notify_one();
        thread_.join();
    }

    void drawAll()
    {
        // The font engines and shapers of a thread are its own: load them now.
        for (const QFont& f : fonts_) {
            QTextLayout layout(QStringLiteral("0"), QFont(f, drawer_.device));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
        }
        for (;;) {
            Item item;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return !queue_.empty() || done_; });
                if (queue_.empty()) break;
                item = std::move(queue_.front());
                queue_.pop_front();
            }
            room_.notify_one();
            if (!error_) {
                try {
                    drawer_.stamp = item.stamp;
                    drawer_.draw(item.page, item.count);
                } catch (...) {
                    error_ = std::current_exception();   // the pages still coming are dropped
                }
            }
            std::lock_guard lock(mutex_);
            spent_.push_back(std::move(item.page));
        }
        drawer_.end();
    }

    PageDrawer drawer_;
    std::vector<QFont> fonts_;
    std::mutex mutex_;
    std::condition_variable ready_, room_;
    std::deque<Item> queue_;
    std::vector<RPage> spent_;
    bool done_ = false;
    std::exception_ptr error_;   // written by the drawing thread, read after it ends
    std::thread thread_;
};

} // namespace report_engine_detail

void Report::RenderTo(QPagedPaintDevice* device)
{
    using namespace report_engine_detail;
    device->setPageLayout(pageLayout());
    aborted_ = false;
    auto pageCountOf = [this](const RPage& page) {
        return page.set < int(pageSetCounts_.size()) ? pageSetCounts_[page.set] : pageCount_;
    };
    // A PDF file with nobody to tell of each page: its pages are drawn in a
    // second thread while the next ones are laid out.
    if (!pageSent_ && dynamic_cast<QPdfWriter*>(device) && QThread::idealThreadCount() > 1) {
        std::vector<QFont> fonts;
        for (const ReportComponent* c : findChildren<ReportComponent*>()) {
            const QFont f(c->Font, measureDevice());   // a copy of its own for the other thread
            if (std::find(fonts.begin(), fonts.end(), f) == fonts.end()) fonts.push_back(f);
        }
        PdfPageWriter writer(device, std::move(fonts));
        ReportEngine::generate(*this, [&](RPage& page) {
            const int count = pageCountOf(page);
            writer.add(std::move(page), count, printStamp_);
        });
        writer.finish();
        return;
    }
    PageDrawer drawer{device, QDateTime(), {}, {}, true};
    int sent = 0;
    struct Stopped {};
    try {
        ReportEngine::generate(*this, [&](RPage& page) {
            drawer.stamp = printStamp_;
            drawer.draw(page, pageCountOf(page));
            if (pageSent_ && !pageSent_(++sent)) throw Stopped{};
        });
    } catch (const Stopped&) {
        aborted_ = true;
        if (auto* printer = dynamic_cast<QPrinter*>(device)) printer->abort();
    }
    drawer.end();
}

void Report::RenderAllTo(QPagedPaintDevice* device, const std::vector<Report*>& reports)
{
    using namespace report_engine_detail;
    PageDrawer drawer{device, QDateTime(), {}, {}, true};
    for (Report* r : reports) {
        device->setPageLayout(r->pageLayout());   // from the report's first page on
        r->aborted_ = false;
        ReportEngine::generate(*r, [&](RPage& page) {
            drawer.stamp = r->printStamp_;
            drawer.draw(page, page.set < int(r->pageSetCounts_.size()) ? r->pageSetCounts_[page.set] : r->pageCount_);
        });
    }
    drawer.end();
}

int Report::PageSetCount() const
{
    return pageSet_ >= 0 && pageSet_ < int(pageSetCounts_.size()) ? pageSetCounts_[pageSet_] : 0;
}
