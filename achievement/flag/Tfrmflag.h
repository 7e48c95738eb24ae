#pragma once
// "Flag Explanation": the legend of one flag column, its codes with Chinese
// and English explanations and a remark under the list. An opener sets the
// flag number (Label1, property flagNumber), the caption and the list
// (Query1), and either shows the form (property canEdit) or runs Preview.
#include "platform/ui/forms.h"

#include <QString>

class ClientDataSet;
class WriteDescription;
class DataSource;
class DataGrid;
class DBMemo;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
namespace Ui { class Tfrmflag; }

class Tfrmflag : public TForm {
    Q_OBJECT
public:
    explicit Tfrmflag(QWidget* parent = nullptr);
    ~Tfrmflag() override;

    DataGrid* DBGridEh1;
    DBMemo* DBMemo1;
    QLabel* Label1;
    QWidget* Panel2;
    QComboBox* ComboBox1;
    QPushButton* BitBtn1;   // AddNew
    QPushButton* BitBtn2;   // Save
    QPushButton* BitBtn3;   // Preview
    QPushButton* BitBtn4;   // Delete
    ClientDataSet* Query1;  // the flag's codes
    ClientDataSet* Query2;
    ClientDataSet* Query3;
    ClientDataSet* Query4;  // the memo
    DataSource* DataSource1;
    DataSource* DataSource2;

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

    int flagNumber() const;
    QString customerCode() const;
    // The subtitle and operation lines of a sheet.
    static QString subtitleFor(const QString& caption, int fseq);
    static QString operationFor(const QString& caption, int fseq);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void prepareShown();
    void loadMemo();
    void newRow(ClientDataSet& q, const QString& nextSeqSql);
    void saveRow(const WriteDescription& d, ClientDataSet* data, bool wasNew);
    int nextSeq(const QString& sql);
    Ui::Tfrmflag* ui;
    bool markWasNew_ = false;
    bool memoWasNew_ = false;
};

extern FormVar<Tfrmflag> frmflag;
