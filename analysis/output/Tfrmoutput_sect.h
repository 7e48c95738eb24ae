#pragma once
// Total Output Vs Sect Hr: per plant fourteen output and section-hour figures
// over twelve columns (the months of a year, one column for a date range, the
// first twelve weeks or months of a range), each plant closed by the totals
// of the period; factory, workshop and customer group narrow the figures.
#include "app/analysis/analysissetups.h"
#include "analysis/charts/analysisform.h"

#include <QDate>

namespace Ui { class Tfrmoutput_sect; }

class Tfrmoutput_sect : public AnalysisForm, public SetUpBy<OutputYearSetUp> {
    Q_OBJECT
public:
    void applySetUp(const OutputYearSetUp& s) override;
    explicit Tfrmoutput_sect(QWidget* parent = nullptr);
    ~Tfrmoutput_sect() override;
    Ui::Tfrmoutput_sect* ui;

    void FormShow() override;
    void ComboBox3Enter();
    void BitBtn1Click() override;
    void ppDetailBand1BeforePrint();
    void ppGroupFooterBand1BeforePrint();

    // 1 year, 2 date range, 3 week range, 4 month range.
    int periodMode() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildReport();
    void setHeadings(int mode);
    QDate calendarDay(const QString& sql, int year, int number);
};

extern FormVar<Tfrmoutput_sect> frmoutput_sect;
