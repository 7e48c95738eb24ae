#pragma once
// Capacity Planning - Comparison Reports: a factory's capacity against its
// sales projection and its orders over weeks or months of one year, per
// customer column and in total; the customer-dependent print and the
// tracking of SO issue and WO confirmation, both on ppReport1.
#include "platform/ui/forms.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>

namespace Ui { class Tfrmnewcap_com; }
class ClientDataSet;
class DataPipeline;
class QMenu;
class Report;
class ReportBand;
class ReportDBText;
class ReportLabel;
class ReportLine;
class ReportRichText;
class ReportShape;
class ReportSubReport;

// One section of ppReport1: the totals block and four customer slots.
struct ComparisonSection {
    int number = 1;                                // 1..5
    Report* report = nullptr;                      // ppReport1 or the section's sub-report
    DataPipeline* pipe = nullptr;
    std::array<ReportDBText*, 4> totals{};         // TB, TK, TU, TTL
    std::array<std::array<ReportDBText*, 5>, 4> cells{};   // slot, B K U Total %
    std::array<std::array<ReportLabel*, 5>, 4> titles{};
    std::array<ReportLabel*, 4> captions{};
    ReportShape* period = nullptr;
    ReportShape* group = nullptr;
    ReportShape* description = nullptr;
    ReportShape* total = nullptr;
    ReportBand* tmFooter = nullptr;
    ReportBand* infoFooter = nullptr;
    ReportBand* summary = nullptr;                 // holds the next section
    ReportLabel* info = nullptr;
    ReportLabel* totalsLine = nullptr;
    ReportRichText* noteExFty = nullptr;
    ReportRichText* noteT3 = nullptr;
    ReportLine* closingRule = nullptr;
    ReportSubReport* next = nullptr;
};

class Tfrmnewcap_com : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_com(QWidget* parent = nullptr);
    ~Tfrmnewcap_com() override;
    Ui::Tfrmnewcap_com* ui;

    ClientDataSet* Query2 = nullptr;   // statements
    ClientDataSet* Query3 = nullptr;   // customer columns
    ClientDataSet* Query4 = nullptr;   // report rows
    ClientDataSet* Query5 = nullptr;   // dates, totals, footer counts
    Report* ppReport1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    std::array<ComparisonSection, 5> sections;
    QDate ftyDate;                     // factory-data date of the last print
    QDate oaDate;                      // projection date of the last print
    QDateTime runStamp;                // the last print's run

    void BitBtn1Click();               // Customer dependent
    void BitBtn2Click();               // Customer's Sequence
    void BitBtn5Click();               // Tracking
    void BitBtn3Click();               // Team dependent
    void BitBtn6Click();               // Factory dependent
    void xh1Click();
    void HideSomeGroup1Click();
    void ShowGroup1Click();

    // Report objects by name, in every section.
    template <class T> T* part(const QString& name) const;
    int comparison() const;            // xh1: 0, 1, 2
    // The year and the week or month range of the options.
    struct Period {
        int year = 0;
        bool weeks = true;
        int p1 = 0, p2 = 0;
    };
    Period period() const;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void print(bool tracking);
    void readDates();
    void setUpLayout(bool tracking);
    void chooseNote(int section);
    void placeColumn(int section, int slot, int column);
    void showSlot(int section, int slot, bool shown);
    QString column(int n) const;       // c<n> of the run's customer columns
    void buildReport();
    void lineRule(const ComparisonSection& s);
    void infoLine(const ComparisonSection& s);
    void closingRule(const ComparisonSection& s);
};

extern FormVar<Tfrmnewcap_com> frmnewcap_com;

// Font colour of a percentage figure: exactly 100 blue, above 90 up to 110
// green, any other value red.
QColor ComparisonPercentColour(double value);
