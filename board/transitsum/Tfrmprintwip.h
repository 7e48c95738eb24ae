#pragma once
// Transit Summary Report: the WIP of a factory or workshop (with the next
// orders of each line), or the QNs of an ex-factory or production period, by
// customer, work order and colour through their transit stages; the T2 and T3
// figures by customer; the spreadsheet exports of the same criteria.
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
struct SqlText;
class DataSource;
class DataPipeline;
class Report;
namespace Ui { class Tfrmprintwip; }

class Tfrmprintwip : public TForm {
    Q_OBJECT
public:
    explicit Tfrmprintwip(QWidget* parent = nullptr);
    ~Tfrmprintwip() override;
    Ui::Tfrmprintwip* ui;

    ClientDataSet* Query1 = nullptr;
    ClientDataSet* ClientDataSet5 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource3 = nullptr;
    DataPipeline* ppBDEPipeline1 = nullptr;
    Report* ppReport1 = nullptr;   // T2 & T3
    Report* ppReport2 = nullptr;   // Transit Summary
    class QMenu* PopupMenu1 = nullptr;

    void chk1Click();
    void chk2Click();
    void BitBtn1Click();   // Preview
    void BitBtn2Click();   // QTY of Picked/T1/Sewn
    void BitBtn6Click();   // T2 & T3
    void BitBtn8Click();   // T2 & T3 (CL only)
    void BitBtn3Click();   // Export to Excel (Original)
    void BitBtn5Click();   // Export to Excel (PPMC)
    void BitBtn7Click();   // Export to Excel (Short Shipment Qty)
    void BitBtn9Click();   // T2 flow
    void ExportExcelWIPforCutSewnQty1Click();
    void ExporttoExcelT3Qty1Click();

    // The workbook name the T2 flow saves under for a chosen name.
    static QString t2FlowFileName(const QString& chosen);
    // The file the last export wrote (empty when none).
    QString lastExport() const { return lastExport_; }

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    enum class Mode { Wip, WipNext, Dates };
    Mode mode() const;
    // Source of the mode and criteria clauses 1 to 5; values bound in order from x1.
    QString criteria(bool dateClause, QVariantList& values) const;
    void buildSummary();
    void buildT2T3();
    void runT2T3(const SqlText& proc);
    void genNextOrders();
    // The common export step: stops without rows, asks for the file, writes it.
    void exportRows(const QString& keyField);
    QString lastExport_;
};

extern FormVar<Tfrmprintwip> frmprintwip;
