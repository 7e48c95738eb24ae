#pragma once
// "Rights Management": the rights r1 ... r13 of one user.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmqxgl; }

class Tfrmqxgl : public TForm {
    Q_OBJECT
public:
    explicit Tfrmqxgl(QWidget* parent = nullptr);
    ~Tfrmqxgl() override;

    Ui::Tfrmqxgl* ui;
    ClientDataSet* Query1;
    ClientDataSet* Query2;
    DataSource* DataSource1;

public slots:
    void ComboBox1Change();
    void BitBtn1Click();   // Submit
    void BitBtn2Click();   // Exit

protected:
    void FormShow() override;

private:
    void Query1AfterPost();
};

extern FormVar<Tfrmqxgl> frmqxgl;
