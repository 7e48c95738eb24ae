#pragma once
// The read-only views of the order-processing system (provider dspQuorinG):
// Feltor, the purchase-order panel of a project, and Order Processing
// Control, one view of a project chosen by its opener.
#include "platform/ui/forms.h"

namespace Ui { class ProcessingView; }
class ClientDataSet;
class DataSource;

class ProcessingView : public TForm {
    Q_OBJECT
public:
    ~ProcessingView() override;
    Ui::ProcessingView* ui;
    DataSource* DataSource1 = nullptr;

protected:
    ProcessingView(QWidget* parent, const QString& caption, const char* dataSetName);
    void FormClose(CloseAction& action) override;
    ClientDataSet* rows_ = nullptr;
    // Closes the rows and opens them with the statement, the project bound.
    void openRows(const QString& statement, const QString& project);
};

class Tfrmfeltor : public ProcessingView {
    Q_OBJECT
public:
    explicit Tfrmfeltor(QWidget* parent = nullptr);
    ClientDataSet* tblfeltor = nullptr;
    static Tfrmfeltor* open(const QString& project);
};

class Tfrmgavrin : public ProcessingView {
    Q_OBJECT
public:
    explicit Tfrmgavrin(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    // The statement of orderforms::gavrinText.
    static Tfrmgavrin* open(const QString& statement, const QString& project);
};

extern FormVar<Tfrmfeltor> frmfeltor;
extern FormVar<Tfrmgavrin> frmgavrin;
