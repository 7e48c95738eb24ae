#pragma once
// 目的地國家: the destination codes of the delivery notices with their
// Chinese and English names, kept in the maker's database and edited in
// place (the dataset writes each posted or deleted row at once). Its opener
// loads the list and allows editing by the user's right r58.
#include "platform/ui/forms.h"

class AdoQuery;
class DataSource;
namespace Ui {
class Tfrmkesto_dest;
}

class Tfrmkesto_dest : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkesto_dest(QWidget* parent = nullptr);
    ~Tfrmkesto_dest() override;
    Ui::Tfrmkesto_dest* ui;
    AdoQuery* ADODataSet1;
    DataSource* DataSource1;

public slots:
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmkesto_dest> frmkesto_dest;
