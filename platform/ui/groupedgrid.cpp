/*
 * Turns the rows of a dataset into a tree of groups and records and shows it in a tree view. The
 * model keeps the tree as one flat list of nodes, and a model index carries its node's position in
 * that list, so old indexes mean nothing after a rebuild. A new source, column list, set of group
 * fields or dataset layout goes through regroup, which hands the model the dataset and callbacks
 * and rebuilds it; a change of values only repaints. The current row is kept in step both ways,
 * with a counter that stops echoes.
 */
#include "platform/ui/groupedgrid.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/messages.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <algorithm>
#include <vector>

// The tree over the dataset: node 0 is the root, group nodes hold children,
// record nodes point at a visible dataset row.
class GroupedGridModel : public QAbstractItemModel {
public:
    // Links are positions in nodes_, not pointers, so they survive the growth of the vector. A
    // node's children are all groups or all records, since each record passes through the same
    // group levels.
    struct Node {
        int parent = -1;
        int level = -1;          // group level, -1 for root and records
        int record = -1;         // dataset row of a record node
        int row = 0;             // position under the parent
        QVariant value;          // group value
        QString text;            // group value as shown
        std::vector<int> children;
    };
    struct Col {
        QString field, title;
        bool editable = false;
    };

    explicit GroupedGridModel(QObject* parent) : QAbstractItemModel(parent) { nodes_.push_back(Node()); }

    void setDataSet(ClientDataSet* ds) { ds_ = ds; }
    ClientDataSet* dataSet() const { return ds_; }
    std::vector<Col> cols;
    QStringList groups;

    // Each record walks down from the root, one level per group field found, making the groups
    // that are missing, and is hung under the last one. Rows with the texts A/1, A/2, A/1 give
    // group A holding groups 1 and 2, with records 0 and 2 in the first and record 1 in the
    // second. Without an open dataset only the root is left.
    void rebuild() {
        beginResetModel();
        nodes_.clear();
        nodes_.push_back(Node());
        if (ds_ && ds_->Active()) {
            std::vector<int> gidx;
            for (const QString& g : groups)
                if (Field* f = ds_->FindField(g)) gidx.push_back(f->Index());
            // One map per node, at the node's own position in nodes_, from shown text to child
            // node. Both vectors must grow together, or lookup[cur] would reach past the end.
            std::vector<QHash<QString, int>> lookup(1);
            const int n = ds_->RecordCount();
            for (int r = 0; r < n; ++r) {
                int cur = 0;
                for (size_t l = 0; l < gidx.size(); ++l) {
                    const QString key = ds_->displayTextAt(r, gidx[l]);
                    auto& map = lookup[size_t(cur)];
                    auto it = map.find(key);
                    if (it == map.end()) {
                        Node g;
                        g.parent = cur;
                        g.level = int(l);
                        // Groups are keyed by shown text, so values that display alike share one
                        // group; the value kept for sorting is that of the first record met.
                        g.value = ds_->valueAt(r, gidx[l]);
                        g.text = key;
                        nodes_.push_back(g);
                        const int id = int(nodes_.size()) - 1;
                        lookup.resize(nodes_.size());
                        nodes_[size_t(cur)].children.push_back(id);
                        // The resize may have moved the maps, so the reference taken above is no
                        // longer usable and the map is fetched by position again.
                        it = lookup[size_t(cur)].insert(key, id);
                    }
                    cur = it.value();
                }
                Node rec;
                rec.parent = cur;
                rec.record = r;
                nodes_.push_back(rec);
                lookup.resize(nodes_.size());
                nodes_[size_t(cur)].children.push_back(int(nodes_.size()) - 1);
            }
            // Groups by value; records stay in dataset order.
            for (Node& nd : nodes_) {
                if (nd.children.empty() || nodes_[size_t(nd.children.front())].record >= 0) continue;
                std::stable_sort(nd.children.begin(), nd.children.end(), [this](int a, int b) {
                    const QVariant& va = nodes_[size_t(a)].value;
                    const QVariant& vb = nodes_[size_t(b)].value;
                    // Null or invalid values sort before real ones, and two of them count as
                    // equal. Numbers compare as numbers, so 9 comes before 10 though its text
                    // would not.
                    if (!va.isValid() || va.isNull()) return vb.isValid() && !vb.isNull();
                    if (!vb.isValid() || vb.isNull()) return false;
                    return QVariant::compare(va, vb) == QPartialOrdering::Less;
                });
            }
            // Positions are given only after the sort, because index, parent and recordIndex must
            // agree on a node's row.
            for (Node& nd : nodes_)
                for (size_t i = 0; i < nd.children.size(); ++i) nodes_[size_t(nd.children[i])].row = int(i);
        }
        endResetModel();
    }

    // An invalid index stands for the root, which lets index and rowCount treat the top level like
    // a group.
    const Node& node(const QModelIndex& i) const { return nodes_[i.isValid() ? size_t(i.internalId()) : 0]; }

    // The index of a record node for dataset row r.
    QModelIndex recordIndex(int r) const {
        // Group nodes hold record -1, so r must be 0 or more, or the scan would stop at a group.
        for (size_t i = 1; i < nodes_.size(); ++i)
            if (nodes_[i].record == r) return createIndex(nodes_[i].row, 0, quintptr(i));
        return QModelIndex();
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        const Node& p = node(parent);
        if (row < 0 || row >= int(p.children.size()) || column < 0 || column >= columnCount()) return QModelIndex();
        return createIndex(row, column, quintptr(p.children[size_t(row)]));
    }
    QModelIndex parent(const QModelIndex& child) const override {
        if (!child.isValid()) return QModelIndex();
        const int p = nodes_[size_t(child.internalId())].parent;
        // Parent 0 is the root, which the view knows only as an invalid index.
        if (p <= 0) return QModelIndex();
        return createIndex(nodes_[size_t(p)].row, 0, quintptr(p));
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid() && parent.column() != 0) return 0;
        return int(node(parent).children.size());
    }
    int columnCount(const QModelIndex& = {}) const override { return std::max(1, int(cols.size())); }
    Qt::ItemFlags flags(const QModelIndex& idx) const override {
        Qt::ItemFlags f = QAbstractItemModel::flags(idx);
        if (editableAt(idx)) f |= Qt::ItemIsEditable;
        return f;
    }
    // A record's cell of an editable column: the value into the dataset's row.
    bool setData(const QModelIndex& idx, const QVariant& v, int role) override {
        if (role != Qt::EditRole || !editableAt(idx)) return false;
        Field* f = ds_->FindField(cols[size_t(idx.column())].field);
        bool done = false;
        // The value goes to the record's own row, whichever row is current. No dataChanged is
        // emitted here: the repaint hangs on the dataset's own signal, connected in setDataSource.
        guarded(nullptr, [&] { done = ds_->setValueAt(node(idx).record, f->Index(), v); });
        return done;
    }
    std::function<QColor(int)> recordColor;
    std::function<void(int, const QString&, GroupedCellStyle&)> cellStyle;
    QVariant data(const QModelIndex& idx, int role) const override {
        const bool styled = role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole;
        if (styled && cellStyle && idx.isValid() && ds_ && ds_->Active() && node(idx).record >= 0
            && idx.column() < int(cols.size())) {
            GroupedCellStyle st;
            if (recordColor) st.background = recordColor(node(idx).record);
            cellStyle(node(idx).record, cols[size_t(idx.column())].field, st);
            if (role == Qt::BackgroundRole) return st.background.isValid() ? QVariant(st.background) : QVariant();
            if (role == Qt::ForegroundRole) return st.foreground.isValid() ? QVariant(st.foreground) : QVariant();
            if (!st.bold && !st.underline && st.pointSize <= 0) return QVariant();
            // Starts from the default QFont; the item delegate resolves it against the view's
            // font, so what is not set here, such as the family, comes from there.
            QFont font;
            font.setBold(st.bold);
            font.setUnderline(st.underline);
            if (st.pointSize > 0) font.setPointSize(st.pointSize);
            return font;
        }
        if (role == Qt::BackgroundRole && recordColor && idx.isValid() && ds_ && ds_->Active() && node(idx).record >= 0) {
            const QColor c = recordColor(node(idx).record);
            return c.isValid() ? QVariant(c) : QVariant();
        }
        // The editor gets the raw value, not the shown text. editableAt has already found the
        // field, so f is not null.
        if (role == Qt::EditRole && editableAt(idx)) {
            Field* f = ds_->FindField(cols[size_t(idx.column())].field);
            return ds_->valueAt(node(idx).record, f->Index());
        }
        if (!idx.isValid() || role != Qt::DisplayRole || !ds_ || !ds_->Active()) return QVariant();
        const Node& nd = node(idx);
        // A group row has text in column 0 only, such as "Line : 7"; applySpans stretches that
        // cell over the whole row.
        if (nd.record < 0) {
            if (idx.column() != 0) return QVariant();
            return groupTitle(nd.level) + QStringLiteral(" : ") + nd.text;
        }
        if (idx.column() >= int(cols.size())) return QVariant();
        Field* f = ds_->FindField(cols[size_t(idx.column())].field);
        return f ? ds_->displayTextAt(nd.record, f->Index()) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section >= int(cols.size())) return QVariant();
        return cols[size_t(section)].title;
    }
    QString groupTitle(int level) const {
        if (level < 0 || level >= groups.size()) return QString();
        for (const Col& c : cols)
            if (c.field.compare(groups[level], Qt::CaseInsensitive) == 0 && !c.title.isEmpty()) return c.title;
        return groups[level];
    }
    bool readOnly = false;
    // The one test for editing, shared by flags, data and setData; the last two use the field
    // without a check of their own because it is looked up here.
    bool editableAt(const QModelIndex& idx) const {
        if (readOnly || !idx.isValid() || !ds_ || !ds_->Active() || idx.column() >= int(cols.size())) return false;
        return cols[size_t(idx.column())].editable && node(idx).record >= 0 && ds_->FindField(cols[size_t(idx.column())].field);
    }
    // Reports changed values without a reset, so the expansion stays. A record whose group field
    // changed keeps its old place until the next regroup.
    void refreshData() {
        if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

private:
    QPointer<ClientDataSet> ds_;
    std::vector<Node> nodes_;
};

GroupedGrid::GroupedGrid(QWidget* parent) : QTreeView(parent), model_(new GroupedGridModel(this)) {
    setModel(model_);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    // Connected after setModel, so it runs after the view's own reset, which forgets the spans.
    // Deeper groups get theirs when their parent is expanded.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { applySpans(QModelIndex()); });
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) { applySpans(i); });
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= 0 && section < int(model_->cols.size()))
            emit headerClicked(model_->cols[size_t(section)].field);
    });
}

int GroupedGrid::columnOf(const QString& fieldName) const {
    for (size_t i = 0; i < model_->cols.size(); ++i)
        if (model_->cols[i].field.compare(fieldName, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void GroupedGrid::setColumnTitle(const QString& fieldName, const QString& title) {
    const int c = columnOf(fieldName);
    if (c < 0) return;
    model_->cols[size_t(c)].title = title;
    emit model_->headerDataChanged(Qt::Horizontal, c, c);
}

QString GroupedGrid::columnTitle(const QString& fieldName) const {
    const int c = columnOf(fieldName);
    return c < 0 ? QString() : model_->cols[size_t(c)].title;
}

void GroupedGrid::setColumnShown(const QString& fieldName, bool shown) {
    const int c = columnOf(fieldName);
    if (c >= 0) setColumnHidden(c, !shown);
}

bool GroupedGrid::columnShown(const QString& fieldName) const {
    const int c = columnOf(fieldName);
    return c >= 0 && !isColumnHidden(c);
}

bool GroupedGrid::columnEditable(const QString& fieldName) const {
    const int c = columnOf(fieldName);
    return c >= 0 && model_->cols[size_t(c)].editable;
}

ClientDataSet* GroupedGrid::dataSet() const { return src_ ? src_->DataSet() : nullptr; }

void GroupedGrid::setDataSource(DataSource* s) {
    // This runs again when the source changes its dataset. The old connections go first, or
    // signals would be answered twice and a former dataset would still be heard. A null source
    // leaves no connections and an empty grid.
    for (auto& c : conns_) disconnect(c);
    conns_.clear();
    src_ = s;
    if (s) {
        conns_ << connect(s, &DataSource::dataSetChanged, this, [this] { setDataSource(src_); });
        if (ClientDataSet* ds = s->DataSet()) {
            conns_ << connect(ds, &ClientDataSet::layoutChanged, this, [this] { regroup(); });
            conns_ << connect(ds, &ClientDataSet::dataChanged, this, [this](Field*) { model_->refreshData(); });
            conns_ << connect(ds, &ClientDataSet::scrolled, this, [this] { followDataSet(); });
        }
    }
    regroup();
}

void GroupedGrid::addColumn(const QString& fieldName, const QString& title, int width) {
    model_->cols.push_back({fieldName, title.isEmpty() ? fieldName : title});
    regroup();
    // Set after regroup, which resets the header's sections and puts saved widths back over them.
    // The third column added is section 2.
    if (width > 0) header()->resizeSection(int(model_->cols.size()) - 1, width);
}

void GroupedGrid::clearColumns() {
    model_->cols.clear();
    regroup();
}

void GroupedGrid::setColumnEditable(const QString& fieldName, bool editable) {
    for (auto& c : model_->cols)
        if (c.field.compare(fieldName, Qt::CaseInsensitive) == 0) c.editable = editable;
    applyEditTriggers();
}

void GroupedGrid::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    model_->readOnly = readOnly;
    applyEditTriggers();
}

void GroupedGrid::applyEditTriggers() {
    // Triggers hold for the whole view, so one editable column switches them on; editableAt then
    // decides cell by cell.
    bool any = false;
    for (const auto& c : model_->cols) any = any || c.editable;
    setEditTriggers(any && !readOnly_
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
}

int GroupedGrid::recordOfIndex(const QModelIndex& index) const {
    // An index of another model, such as a proxy, is turned away, because its id would not be a
    // position in nodes_.
    return index.isValid() && index.model() == model_ ? model_->node(index).record : -1;
}

QString GroupedGrid::columnField(int column) const {
    return column >= 0 && column < int(model_->cols.size()) ? model_->cols[size_t(column)].field : QString();
}

int GroupedGrid::columnCount2() const { return int(model_->cols.size()); }

void GroupedGrid::setGroupFields(const QStringList& fields) {
    model_->groups = fields.mid(0, 3);
    regroup();
}

QStringList GroupedGrid::groupFields() const { return model_->groups; }

void GroupedGrid::regroup() {
    QList<int> widths;
    // The header makes its sections afresh on a model reset, so the widths are read before it and
    // put back after.
    for (int c = 0; c < model_->columnCount(); ++c) widths << header()->sectionSize(c);
    model_->setDataSet(dataSet());
    // The model works with copies, so a callback set on the grid later takes effect only at the
    // next regroup.
    model_->recordColor = OnRecordColor;
    model_->cellStyle = OnCustomDrawCell;
    ++syncing_;
    // While the counter is up, a current-row change caused by the reset cannot move the dataset.
    // It must be down again before followDataSet, which does nothing while it is up.
    model_->rebuild();
    --syncing_;
    for (int c = 0; c < widths.size() && c < model_->columnCount(); ++c) header()->resizeSection(c, widths[c]);
    followDataSet();
}

void GroupedGrid::applySpans(const QModelIndex& parent) {
    const int n = model_->rowCount(parent);
    for (int r = 0; r < n; ++r) {
        const QModelIndex i = model_->index(r, 0, parent);
        if (model_->node(i).record < 0) setFirstColumnSpanned(r, parent, true);
    }
}

void GroupedGrid::FullExpand() {
    expandAll();
    // Spans of rows inside groups expanded before they were ever shown.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& p) {
        applySpans(p);
        for (int r = 0; r < model_->rowCount(p); ++r) {
            const QModelIndex i = model_->index(r, 0, p);
            if (model_->rowCount(i) > 0) walk(i);
        }
    };
    walk(QModelIndex());
}

void GroupedGrid::FullCollapse() { collapseAll(); }

// Counts rows as now expanded by stepping down from the top, so the cost grows with the position.
// With group A open over two records, positions 0 to 3 are A, its two records and the next group;
// past the end the index is invalid.
QModelIndex GroupedGrid::shownIndex(int position) const {
    if (position < 0) return QModelIndex();
    QModelIndex i = model_->index(0, 0);
    for (int k = 0; k < position && i.isValid(); ++k) i = indexBelow(i);
    return i;
}

int GroupedGrid::shownRowCount() const {
    int n = 0;
    for (QModelIndex i = model_->index(0, 0); i.isValid(); i = indexBelow(i)) ++n;
    return n;
}

bool GroupedGrid::isGroupRow(int position) const {
    const QModelIndex i = shownIndex(position);
    return i.isValid() && model_->node(i).record < 0;
}

bool GroupedGrid::expandRow(int position, bool recursive) {
    const QModelIndex i = shownIndex(position);
    if (!i.isValid() || model_->node(i).record >= 0) return false;
    std::function<void(const QModelIndex&)> open = [&](const QModelIndex& g) {
        // Spans are set here as well, because a group that is already open sends no expanded
        // signal.
        expand(g);
        applySpans(g);
        if (!recursive) return;
        for (int r = 0; r < model_->rowCount(g); ++r) {
            const QModelIndex c = model_->index(r, 0, g);
            if (model_->node(c).record < 0) open(c);
        }
    };
    open(i);
    return true;
}

bool GroupedGrid::collapseRow(int position) {
    const QModelIndex i = shownIndex(position);
    if (!i.isValid() || model_->node(i).record >= 0) return false;
    collapse(i);
    return true;
}

QString GroupedGrid::rowText(int position, int col) const {
    const QModelIndex i = shownIndex(position);
    if (!i.isValid()) return QString();
    return model_->data(model_->index(i.row(), col, i.parent()), Qt::DisplayRole).toString();
}

int GroupedGrid::recordAt(int position) const {
    const QModelIndex i = shownIndex(position);
    return i.isValid() ? model_->node(i).record : -1;
}

int GroupedGrid::groupLevelAt(int position) const {
    const QModelIndex i = shownIndex(position);
    return i.isValid() ? model_->node(i).level : -1;
}

void GroupedGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    ClientDataSet* ds = dataSet();
    if (syncing_ || !ds || !current.isValid()) return;
    const int r = model_->node(current).record;
    if (r < 0 || r == ds->currentRow()) return;
    ++syncing_;
    // Rows count from 0 and setRecNo from 1, so row 4 becomes record 5. The raised counter keeps
    // the scrolled signal from coming back through followDataSet.
    guarded(this, [&] { ds->setRecNo(r + 1); });
    --syncing_;
}

void GroupedGrid::followDataSet() {
    ClientDataSet* ds = dataSet();
    if (syncing_ || !ds || !ds->Active() || ds->currentRow() < 0) return;
    const QModelIndex i = model_->recordIndex(ds->currentRow());
    if (!i.isValid() || currentIndex() == i) return;
    // Only a record inside expanded groups is made current in the view.
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
        if (!isExpanded(p)) return;
    ++syncing_;
    // The raised counter makes currentChanged skip its move, as the dataset is already on this
    // row.
    setCurrentIndex(i);
    --syncing_;
}
