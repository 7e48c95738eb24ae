#pragma once
// Capacity Planning - Simple Version: factory capacity against the sales
// projection of a factory (or all) over up to twelve months, with the
// financial quarters labelled above the month columns.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QString>
#include <array>

namespace Ui { class Tfrmnewcap_simpleversion; }
class ClientDataSet;
class DataPipeline;
class Report;
class ReportDBText;
class ReportLabel;
class ReportLine;

class Tfrmnewcap_simpleversion : public TForm, public SetUpBy<SimpleVersionSetUp> {
    Q_OBJECT
public:
    void applySetUp(const SimpleVersionSetUp& s) override;
    explicit Tfrmnewcap_simpleversion(QWidget* parent = nullptr);
    ~Tfrmnewcap_simpleversion() override;
    Ui::Tfrmnewcap_simpleversion* ui;

    ClientDataSet* Query1 = nullptr;   // the run, then the title rows
    ClientDataSet* Query4 = nullptr;   // report rows
    Report* ppReport1 = nullptr;

    void BitBtn1Click();               // Preview

    // Quarter labels over the twelve month columns and the lines after
    // columns 1..11, from the quarter name of each column (empty: none).
    struct QuarterLayout {
        std::array<QString, 12> labels;
        std::array<bool, 11> lines{};
    };
    static QuarterLayout quarterLayout(const std::array<QString, 12>& q);
    // The display format of a row's twelve values.
    static QString rowFormat(int seq, int seq1);

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildReport();
    void headerBeforePrint();
    DataPipeline* rows = nullptr;
    std::array<ReportLabel*, 12> months{};
    std::array<ReportLabel*, 12> quarters{};
    std::array<ReportLine*, 11> lines{};
    std::array<ReportDBText*, 12> values{};
};

extern FormVar<Tfrmnewcap_simpleversion> frmnewcap_simpleversion;
