#pragma once
// DBCtrlGrid: a record-panel grid. Each panel holds the same bound controls and
// shows one record; RowCount panels (two by default) are visible at a time.
// The panel of the current record has its controls bound to the data source
// (typing edits the record); the others show their record's values. A click
// or focus in another panel moves the dataset to its record.
//
//   ui->DBCtrlGrid1->setPanelFactory([](QWidget* panel) {
//       auto* e = new DBEdit(panel);
//       e->setObjectName("DBEdit1");
//       e->setDataField("pline");
//   });
//   ui->DBCtrlGrid1->setDataSource(DataSource1);

#include <QPointer>
#include <QWidget>
#include <functional>

class DataSource;
class ClientDataSet;
class QScrollBar;
class QVBoxLayout;

class DBCtrlGrid : public QWidget {
    Q_OBJECT
public:
    explicit DBCtrlGrid(QWidget* parent = nullptr);
    void setDataSource(DataSource* s);
    DataSource* dataSource() const { return src_; }
    // Builds the controls of one panel (called once for each panel).
    void setPanelFactory(std::function<void(QWidget* panel)> f);
    void setRowCount(int n);                  // panels shown at a time (default 2)
    int RowCount() const { return int(panels_.size()); }
    QWidget* panel(int i) const;              // object names "Panel1", "Panel2" ...
    int panelRecord(int i) const;             // dataset row shown there; -1 when none
    int activePanel() const;                  // panel of the current record; -1 when none shown
    int topRow() const { return top_; }
    void refresh();
    std::function<void(DBCtrlGrid&, int panelIndex)> OnPaintPanel;   // after a panel got its record

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void wheelEvent(class QWheelEvent* e) override;

private:
    void build();
    void showRecord(QWidget* panel, int row, bool bound);
    void scrollToCurrent();
    ClientDataSet* dataSet() const;
    QPointer<DataSource> src_;
    std::function<void(QWidget*)> factory_;
    QList<QWidget*> panels_;
    QVBoxLayout* column_ = nullptr;
    QScrollBar* bar_ = nullptr;
    QList<QMetaObject::Connection> conns_;
    int count_ = 2;
    int top_ = 0;
    int refreshing_ = 0;
};
