#pragma once
// "Weekly GAI of End Phase workshop": one run's QNs of one end-phase
// workshop (tbl_e915_wkprj2), their week's totals and seven days, past days
// coloured against plan. A QN's cells open the week's causes: the 915
// remarks forms, or the GAI action log where the plant's switch is on.
#include "platform/ui/forms.h"

#include <QDate>
#include <QString>

class ClientDataSet;
class DataGrid;
class DataSource;
class GridColumn;
class GridRow;
struct CellParams;
class QPushButton;
namespace Ui { class TfrmEWSGAI_Detail; }

class TfrmEWSGAI_Detail : public TForm {
    Q_OBJECT
public:
    explicit TfrmEWSGAI_Detail(QWidget* parent = nullptr);
    ~TfrmEWSGAI_Detail() override;

    ClientDataSet* Query1;
    DataSource* DataSource1;
    DataGrid* cxView1;
    QPushButton* BitBtn2;   // Export
    QPushButton* BitBtn4;   // Remarks

    // The week of the QN rows: the weekly form's DTEdit1 / DTEdit2 (the run's
    // first and seventh day when that form is closed).
    QDate weekStart() const;
    QDate weekEnd() const;

    void BitBtn4Click();    // Remarks
    void BitBtn2Click();    // Export
    TForm* createNotepad();
    void cxView1CellDblClick();
    void cxView1CustomDrawCell(GridColumn& column, const GridRow& row, CellParams& p) const;

    // The cell colour rule of a past day's actual: normal, red or green bold.
    enum class DayInk { Normal, Red, GreenBold };
    static DayInk dayInk(int act, int plan, int reached, int total);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void applyTitles();
    void Query1AfterOpen();
    bool tLine() const;
    QString row(const char* field) const;

    Ui::TfrmEWSGAI_Detail* ui;
    ClientDataSet* read_;
    QDate yesterday_;
    QString download_;
    QString dayTitles_[7];
    QString hours_[7];
    QString defHours_;
};

extern FormVar<TfrmEWSGAI_Detail> frmEWSGAI_Detail;
