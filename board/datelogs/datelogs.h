#pragma once
// QN date-change logs: the reason windows over the board's current QN
// (Tfrmmem for revised ex-factory dates, Tfrmmem1 for start-date changes) and
// the report holders that print each whole log (Tfrmtblmem, Tfrmtblmem1).
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataPipeline;
class DataSource;
class Report;
class Tworksheet1;

// One reason window; the two logs differ in table, columns and key rule.
class TDateLogWindow : public TForm {
    Q_OBJECT
public:
    ClientDataSet* ClientDataSet1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    void BitBtn1Click();   // 保存
    void BitBtn2Click();   // 退出
    void BitBtn3Click();   // 打印

    struct Kind;           // table, columns and caption of one log

protected:
    TDateLogWindow(const Kind& kind, QWidget* parent);
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void ClientDataSet1AfterPost();
    const Kind& k_;
};

class Tfrmmem : public TDateLogWindow {
    Q_OBJECT
public:
    explicit Tfrmmem(QWidget* parent = nullptr);
};

class Tfrmmem1 : public TDateLogWindow {
    Q_OBJECT
public:
    explicit Tfrmmem1(QWidget* parent = nullptr);
};

// A report-only holder of one log; never shown.
class TDateLogHolder : public TForm {
    Q_OBJECT
public:
    ClientDataSet* ClientDataSet1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataPipeline* ppBDEPipeline1 = nullptr;
    Report* ppReport1 = nullptr;

protected:
    TDateLogHolder(bool start, QWidget* parent);
};

class Tfrmtblmem : public TDateLogHolder {
    Q_OBJECT
public:
    explicit Tfrmtblmem(QWidget* parent = nullptr);
};

class Tfrmtblmem1 : public TDateLogHolder {
    Q_OBJECT
public:
    explicit Tfrmtblmem1(QWidget* parent = nullptr);
};

extern FormVar<Tfrmmem> frmmem;
extern FormVar<Tfrmmem1> frmmem1;
extern FormVar<Tfrmtblmem> frmtblmem;
extern FormVar<Tfrmtblmem1> frmtblmem1;

namespace DateLogs {
void registerForms();
// The board's hidden pop-up items N1 and N2 (the two log prints).
void wireBoard(Tworksheet1& board);
void N1Click(Tworksheet1& board);   // Print Plan Ex-fty Date Records
void N2Click(Tworksheet1& board);   // Print Start Sewing Records
}
