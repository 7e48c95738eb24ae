#pragma once
// "Rights Management": the rights r1 ... r13 of one user.
#include "platform/ui/forms.h"

class ClientDataSet;
class WriteDescription;
class DataSource;
namespace Ui { class Tfrmqxgl; }

// The rights of tbluser the form writes (r1..r14 by usr; a null right fails
// the save), and the fall-back update it sends.
const WriteDescription& userRightsWrite();
const WriteDescription& userRightsSave();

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
