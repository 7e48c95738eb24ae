#pragma once
// 衣車產能查詢: the machine hours each sewing-machine type must supply for the
// open QNs of a sewing-date window, with a pie chart of them.
#include "platform/ui/forms.h"

#include <QDate>
#include <QHash>
#include <QMap>

class ClientDataSet;
class DataSource;
class DBChart;
namespace Ui { class Tfrmmachcapacity; }

class TFrmmachCapacity_chart : public TForm {
    Q_OBJECT
public:
    explicit TFrmmachCapacity_chart(QWidget* parent = nullptr);
    DBChart* DBChart1;
    void showRows(ClientDataSet& rows);
protected:
    void FormClose(CloseAction& action) override { action = CloseAction::Hide; }
};

class Tfrmmachcapacity : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmachcapacity(QWidget* parent = nullptr);
    ~Tfrmmachcapacity() override;
    Ui::Tfrmmachcapacity* ui;
    ClientDataSet* ClientDataSet1;   // styles of the types with their sums (IE data source)
    ClientDataSet* ClientDataSet2;   // open QN quantities (scheduling)
    ClientDataSet* ClientDataSet3;   // machine types (IE data source)
    ClientDataSet* Query3;           // the result, held in memory
    DataSource* DataSource1;
    TFrmmachCapacity_chart* chart = nullptr;

    // Required hours per type: Σ over the styles using the type of (Σ sj ÷
    // Σ scjs of the style's operations on it) × the open quantity of the QNs
    // whose style begins with the style's first five characters, in the
    // window (a zero Σ scjs adds 0).
    static QMap<QString, double> requiredHours(const QList<std::tuple<QString, QString, double, double>>& styleSums,
                                               const QHash<QString, qint64>& openQty, const QStringList& types);
public slots:
    void ComboBox1DropDown();
    void BitBtn1Click();   // 確定
    void BitBtn2Click();   // 餅圖
protected:
    void FormShow() override;
};

extern FormVar<Tfrmmachcapacity> frmmachcapacity;
