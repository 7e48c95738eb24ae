/*
 * Keeps a tree of bands beside the grid's flat list of columns and carries the tree's state over
 * to that list. Paths make the nodes through node(), and each column's node is tied to its grid
 * column by byColumn_. Adding a column or fixing a node ends in arrange(), which sets order,
 * visibility and frozen count together; hiding or renaming a band touches only the columns it
 * concerns. Clicks and colours go the other way, from a header cell up to the node at its level.
 */
#include "platform/ui/bandedview.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/messages.h"

#include <QHeaderView>

#include <algorithm>

int GridBand::depth() const {
    int d = 0;
    for (GridBand* p = parent_; p; p = p->parent_) ++d;
    return d;
}

bool GridBand::shown() const {
    for (const GridBand* b = this; b; b = b->parent_)
        if (!b->visible_) return false;
    return true;
}

BandedView::BandedView(QWidget* parent) : DataGrid(parent) {
    OnBandClick = [this](DataGrid&, const HeaderCell& hc) {
        // A band's cell is known by its first column, so the climb starts at that column's node
        // and stops at the cell's level: from "C3|Ex-fty|Fin. (Y)" (depth 2) a click at level 0
        // goes up two steps to "C3".
        GridBand* b = bandOfColumn(hc.firstCol);
        while (b && b->depth() > hc.level) b = b->parent_;
        // A column's own node is left to OnTitleClick below.
        if (b && !b->isColumn()) nodeClicked(*b);
    };
    OnTitleClick = [this](DataGrid&, GridColumn& c) {
        if (GridBand* b = byColumn_.value(&c)) nodeClicked(*b);
    };
    OnGetBandColor = [this](const DataGrid&, const HeaderCell& hc) {
        GridBand* b = bandOfColumn(hc.firstCol);
        while (b && b->depth() > hc.level) b = b->parent_;
        return b ? b->headerColor_ : QColor();
    };
}

// A view shown as its own window is hidden while its bands still exist: the
// window closes in ~QWidget, after them, and its header reads the titles.
BandedView::~BandedView() { hide(); }

QStringList BandedView::splitPath(const QString& path) {
    QString p = path;
    p.replace(QStringLiteral("\u203A"), QStringLiteral("|"));
    QStringList parts = p.split(QLatin1Char('|'));
    for (QString& s : parts) s = s.trimmed();
    parts.removeAll(QString());
    return parts;
}

// Finds or makes the node of the first count parts, its parents first by recursion: when only "A"
// exists, "A|B|C" makes "A|B" and then "A|B|C". A node holds either a column or children, so a
// column's node is refused as a parent.
GridBand& BandedView::node(const QStringList& parts, int count) {
    const QString name = QStringList(parts.mid(0, count)).join(QLatin1Char('|'));
    if (GridBand* b = byName_.value(name)) return *b;
    GridBand* parent = count > 1 ? &node(parts, count - 1) : nullptr;
    if (parent && parent->isColumn())
        throw DataError(QStringLiteral("Band '%1' lies under the column '%2'").arg(name, parent->name_));
    auto b = std::make_unique<GridBand>();
    b->name_ = name;
    b->caption_ = parts[count - 1];
    b->parent_ = parent;
    GridBand* raw = b.get();
    // nodes_ owns the nodes; the other containers hold plain pointers, which stay valid when the
    // vector grows because each node is allocated on its own.
    nodes_.push_back(std::move(b));
    byName_.insert(name, raw);
    if (parent) parent->children_.push_back(raw);
    else tops_.push_back(raw);
    return *raw;
}

GridBand& BandedView::addBand(const QString& path) {
    const QStringList parts = splitPath(path);
    if (parts.isEmpty()) throw DataError(QStringLiteral("A band needs a caption"));
    return node(parts, int(parts.size()));
}

QString BandedView::titleOf(const GridBand& b) const {
    QStringList caps;
    for (const GridBand* p = &b; p; p = p->parent_) caps.prepend(p->caption_);
    return caps.join(QLatin1Char('|'));
}

GridColumn& BandedView::addBandColumn(const QString& fieldName, const QString& path, int width) {
    const QStringList parts = splitPath(path);
    if (parts.size() < 2) throw DataError(QStringLiteral("Column '%1' needs a band and a caption").arg(fieldName));
    // The whole path must be new, even if only a band has it so far: a second column on the same
    // node would replace the first one's link.
    if (byName_.contains(parts.join(QLatin1Char('|'))))
        throw DataError(QStringLiteral("The band path '%1' is named twice").arg(parts.join(QLatin1Char('|'))));
    GridBand& leaf = node(parts, int(parts.size()));
    // The title is built from the present captions and not from the path, so a column added after
    // its band was renamed gets the new caption.
    GridColumn& c = addColumn(fieldName, titleOf(leaf), width);
    leaf.column_ = &c;
    byColumn_.insert(&c, &leaf);
    if (!building_) arrange();
    return c;
}

void BandedView::addBandPaths(const std::vector<BandPath>& paths) {
    beginUpdate();
    // While building_ is above zero addBandColumn() does not arrange, so a long list is arranged
    // once at the end. Both counts must be undone on a throw as well, or later additions would
    // never be arranged.
    ++building_;
    try {
        for (const BandPath& p : paths) {
            GridColumn& c = addBandColumn(p.fieldName, p.path, p.width);
            // Setting the flag is enough here; the arrange() below hides the column.
            if (p.hidden) byColumn_.value(&c)->visible_ = false;
        }
    } catch (...) {
        --building_;
        endUpdate();
        throw;
    }
    --building_;
    arrange();
    endUpdate();
}

GridBand* BandedView::findBand(const QString& name) const {
    // The name is normalised like a path, so " A › B " finds "A|B". Keys keep the original
    // captions, whatever setBandCaption() did since.
    return byName_.value(splitPath(name).join(QLatin1Char('|')));
}

GridBand& BandedView::band(const QString& name) const {
    GridBand* b = findBand(name);
    if (!b) throw DataError(QStringLiteral("Band '%1' not found").arg(name));
    return *b;
}

GridBand* BandedView::bandOfColumn(int col) const {
    if (col < 0 || col >= columnCount()) return nullptr;
    return byColumn_.value(&const_cast<BandedView*>(this)->column(col));
}

QList<GridBand*> BandedView::topBands() const {
    QList<GridBand*> out;
    for (GridBand* b : tops_) out << b;
    return out;
}

void BandedView::collect(GridBand* b, std::vector<GridColumn*>& out) const {
    if (b->column_) out.push_back(b->column_);
    for (GridBand* c : b->children_) collect(c, out);
}

// The columns of the fixed nodes, in the order the nodes were fixed, each once.
std::vector<GridColumn*> BandedView::fixedColumns() const {
    std::vector<GridColumn*> cols;
    for (GridBand* b : fixedOrder_) {
        std::vector<GridColumn*> own;
        collect(b, own);
        // Fixing both a band and one of its columns yields that column twice; its first place
        // counts.
        for (GridColumn* c : own)
            if (std::find(cols.begin(), cols.end(), c) == cols.end()) cols.push_back(c);
    }
    return cols;
}

int BandedView::fixedColumnCount() const { return int(fixedColumns().size()); }

// Grid columns in band order (the fixed nodes' columns first; columns made
// outside the bands stay at the end), their visibility and the frozen part.
void BandedView::arrange() {
    std::vector<GridColumn*> order = fixedColumns();
    const size_t fixedCount = order.size();
    order.reserve(size_t(columnCount()));
    std::vector<GridColumn*> rest;
    for (GridBand* t : tops_) collect(t, rest);
    // Only the fixed part is searched, as the tree itself gives each column once. With bands A
    // (a1, a2) and B (b1) and B fixed, the order becomes b1, a1, a2.
    for (GridColumn* c : rest)
        if (std::find(order.begin(), order.begin() + std::ptrdiff_t(fixedCount), c) == order.begin() + std::ptrdiff_t(fixedCount))
            order.push_back(c);
    for (int i = 0; i < columnCount(); ++i)
        if (!byColumn_.contains(&column(i))) order.push_back(&column(i));
    beginUpdate();
    arrangeColumns(order);
    applyVisibility();
    endUpdate();
    // Hidden columns of fixed nodes are counted too.
    const int fixed = fixedColumnCount();
    if (fixed != frozenCols()) setFrozenCols(fixed);
}

// A column's visibility is worked out from its own flag and those of the bands above. Hiding a
// band leaves the flags below it alone, so showing it again brings back the earlier picture.
void BandedView::applyVisibility() {
    for (const auto& n : nodes_)
        if (n->column_ && n->column_->visible() != n->shown()) n->column_->setVisible(n->shown());
}

void BandedView::setBandVisible(const QString& name, bool visible) {
    GridBand& b = band(name);
    if (b.visible_ == visible) return;
    b.visible_ = visible;
    beginUpdate();
    applyVisibility();
    endUpdate();
    if (frozenCols() > 0) setFrozenCols(frozenCols());   // widths of the frozen part
}

void BandedView::setBandFixed(const QString& name, bool fixed) {
    GridBand& b = band(name);
    // This return also keeps fixedOrder_ free of duplicates and makes sure that the find() below
    // hits; erasing at end() would be undefined.
    if (b.fixed_ == fixed) return;
    b.fixed_ = fixed;
    if (fixed) fixedOrder_.push_back(&b);
    else fixedOrder_.erase(std::find(fixedOrder_.begin(), fixedOrder_.end(), &b));
    arrange();
}

// A column's title holds all captions above it, so a band's new caption has to reach each column
// below: "A Seg.|Style|ERP Sty#" becomes "A Seg. - Ord Info|Style|ERP Sty#".
void BandedView::retitle(GridBand& b) {
    if (b.column_) b.column_->setTitle(titleOf(b));
    for (GridBand* c : b.children_) retitle(*c);
}

void BandedView::setBandCaption(const QString& name, const QString& caption) {
    GridBand& b = band(name);
    b.caption_ = caption;
    beginUpdate();
    retitle(b);
    endUpdate();
}

void BandedView::setBandHeaderColor(const QString& name, const QColor& color) {
    GridBand& b = band(name);
    // A band's colour is only stored and is asked for through OnGetBandColor, hence the repaint; a
    // column passes it on to its title.
    b.headerColor_ = color;
    if (b.column_) b.column_->setTitleColor(color);
    header()->viewport()->update();
}

void BandedView::nodeClicked(GridBand& b) {
    if (b.OnHeaderClick) b.OnHeaderClick(*this, b);
    if (OnBandHeaderClick) OnBandHeaderClick(*this, b);
}

void BandedView::clickBand(const QString& name) {
    // The lookup stands outside guarded(), so an unknown name throws to the caller, while errors
    // of the click handlers are handled by guarded().
    GridBand& b = band(name);
    guarded(this, [&] { nodeClicked(b); });
}
