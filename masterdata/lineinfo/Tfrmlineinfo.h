#pragma once
// Line Profile (PLC & Eff%): the sewing lines of tblline. While the form is
// open, the row on which tblline stands is the current line; satellite forms
// read it through frmlineinfo->tblline or bind to frmlineinfo->DataSource1.
#include "masterdata/lineinfo/lineinfoopen.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/forms.h"
#include "platform/data/sqltext.h"

#include <functional>

namespace Ui { class Tfrmlineinfo; }
class QAction;
class QMenu;
class TsiLang;

class Tfrmlineinfo : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlineinfo(QWidget* parent = nullptr);
    ~Tfrmlineinfo() override;

    Ui::Tfrmlineinfo* ui;

    ClientDataSet* tblline;        // the lines; its current row is the current line
    DataSource* DataSource1;
    ClientDataSet* tblline_wf;     // direct workforce by GSD (page 2)
    DataSource* DataSource2;
    ClientDataSet* Query1;         // look-ups and statements
    TsiLang* siLang1;
    QMenu* PopupMenu1;
    QAction* ChangeLine1;          // hidden, Ctrl+Alt+C
    QAction* ChangeLineStatus1;    // the line-status step
    QuorinServicePtr QuorinService;

    // Handlers (other forms call some of them directly).
    void SpeedButton6Click();      // "OK": filter
    void SpeedButton4Click();      // new line
    void SpeedButton5Click();      // delete line
    void SpeedButton1Click();      // save
    void SpeedButton2Click();      // Preview
    void SpeedButton9Click();      // Work force Summary
    void SpeedButton3Click();      // Learning Curve
    void SpeedButton7Click();      // Factory Profile
    void SpeedButton10Click();     // Workshop Profile
    void SpeedButton12Click();     // Adaptability report
    void SpeedButton14Click();     // Approval
    void SpeedButton15Click();     // Exit
    void SpeedButton16Click();     // Mapping to Assembly Opt Line(s)
    void BitBtn1Click();           // stand-alone direct WF window
    void SpeedButton13Click();     // simulated factory
    void SpeedButton11Click();     // stationed workforce of the line
    void SpeedButton8Click();      // PLC Setting: nothing
    void ChangeLine1Click();
    void DBCheckBox1Click();       // the line-status step
    void PageControl1Change();

    void tbllineAfterOpen(ClientDataSet& ds);
    void tbllineNewRecord(ClientDataSet& ds);
    void tbllineAfterPost(ClientDataSet& ds);
    void tbllineBeforeDelete(ClientDataSet& ds);
    void tbllineLEARN1Change(Field& f);
    void tbllineWORKEROChange(Field& f);
    void tbllineWF7Change(Field& f);
    void tbllineSFTCChange(Field& f);
    void tblline_wfAfterOpen(ClientDataSet& ds);
    void tblline_wfq01change(Field& f);
    void tblline_wfAfterPost(ClientDataSet& ds);

    // The row of tblline as a map of lower-case column names.
    QVariantMap currentRow() const;
    // Whether the line has QNs on the planning board.
    bool lineHasQns(const QString& pline);
    // Page 0 text of the filter.
    SqlCriteria filterSql() const;
    // A column of the current line ("" when the lines are not open).
    QString currentLineField(const QString& field) const;
    // The filter boxes of page 0 (plant, workshop, line).
    LineFilter filter() const;
    // Types the filter into its boxes and applies it ("OK").
    void applyFilter(const LineFilter& f);

protected:
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;

private:
    void bindControls();
    void setupGrid();
    void applyLanguage();
    void loadShiftCodes();
    void updateMappingButton();
};

extern FormVar<Tfrmlineinfo> frmlineinfo;


