#pragma once
// BandedView (cxGridDBBandedTableView): a DataGrid whose columns sit in named,
// nested bands. A band's name is its path of captions from the top band,
// joined with "|" ("C3|Ex-fty"); a column's node is named the same way with
// its own caption last ("C3|Ex-fty|Fin. (Y)").
//
//   view->addBandPaths({{"artno", "A Seg.|Style|ERP Sty#", 80},
//                       {"pline", "B Seg.|Where are they?|AL#", 40}});
//   view->setBandCaption("A Seg.", "A Seg. - Ord Info");   // the name stays
//   view->setBandFixed("A Seg.", true);                      // kept at the left
//   view->setBandVisible("C3|Ex-fty", false);                // hides its columns
//   view->band("A Seg.|Style").OnHeaderClick = [](BandedView&, GridBand&) { ... };
//
// Columns are ordered by the band tree (each band's bands and columns in the
// order they were first named), the columns of fixed nodes first (in the order
// they were fixed); the grid's frozen columns are those of the fixed nodes. Any
// node may be fixed: a top band, a band within, or one column's node. A column is shown when it and all its
// bands are visible. Header clicks on a band or on a column's own title go to
// the node's OnHeaderClick, then to the view's OnBandHeaderClick.
// Promote a QTableView in Designer to "BandedView" (platform/ui/bandedview.h).

#include "platform/ui/datagrid.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class BandedView;

// One band or one column's title in the band tree.
class GridBand {
public:
    QString name() const { return name_; }              // path of the original captions
    QString caption() const { return caption_; }
    GridBand* parent() const { return parent_; }
    int depth() const;                                  // 0 = top band
    bool isColumn() const { return column_ != nullptr; }
    GridColumn* column() const { return column_; }
    bool visible() const { return visible_; }           // its own flag
    bool shown() const;                                 // it and every band above it visible
    bool fixed() const { return fixed_; }
    QColor headerColor() const { return headerColor_; }
    const std::vector<GridBand*>& children() const { return children_; }
    std::function<void(BandedView&, GridBand&)> OnHeaderClick;
    int Tag = 0;

private:
    friend class BandedView;
    QString name_, caption_;
    GridBand* parent_ = nullptr;
    GridColumn* column_ = nullptr;
    std::vector<GridBand*> children_;
    bool visible_ = true, fixed_ = false;
    QColor headerColor_;
};

// A column placed by its band path; "›" also separates the path's parts.
struct BandPath {
    QString fieldName;
    QString path;        // bands from the top, the column's caption last
    int width = -1;
    bool hidden = false;
};

class BandedView : public DataGrid {
    Q_OBJECT
public:
    explicit BandedView(QWidget* parent = nullptr);
    ~BandedView() override;

    // Bands and columns from paths, missing bands made on the way.
    void addBandPaths(const std::vector<BandPath>& paths);
    GridColumn& addBandColumn(const QString& fieldName, const QString& path, int width = -1);
    GridBand& addBand(const QString& path);

    static QStringList splitPath(const QString& path);   // "A › B|C" -> A, B, C (trimmed)
    GridBand* findBand(const QString& name) const;
    GridBand& band(const QString& name) const;           // throws DataError when missing
    GridBand* bandOfColumn(int col) const;               // the column's own node
    int bandCount() const { return int(nodes_.size()); }
    GridBand& bandAt(int i) const { return *nodes_[size_t(i)]; }
    QList<GridBand*> topBands() const;

    void setBandVisible(const QString& name, bool visible);
    bool bandVisible(const QString& name) const { return band(name).visible(); }
    bool bandShown(const QString& name) const { return band(name).shown(); }
    void setBandFixed(const QString& name, bool fixed);   // any band or column node
    void setBandCaption(const QString& name, const QString& caption);
    void setBandHeaderColor(const QString& name, const QColor& color);
    int fixedColumnCount() const;                          // columns of the fixed nodes

    // Runs the header click of a node by name (what a click on it does).
    void clickBand(const QString& name);
    std::function<void(BandedView&, GridBand&)> OnBandHeaderClick;

private:
    GridBand& node(const QStringList& parts, int count);
    void arrange();
    std::vector<GridColumn*> fixedColumns() const;
    void applyVisibility();
    void nodeClicked(GridBand& b);
    void collect(GridBand* b, std::vector<GridColumn*>& out) const;
    QString titleOf(const GridBand& b) const;
    void retitle(GridBand& b);
    std::vector<std::unique_ptr<GridBand>> nodes_;
    std::vector<GridBand*> tops_;
    std::vector<GridBand*> fixedOrder_;
    QHash<QString, GridBand*> byName_;
    QHash<const GridColumn*, GridBand*> byColumn_;
    int building_ = 0;
};

using TcxGridDBBandedTableView = BandedView;
