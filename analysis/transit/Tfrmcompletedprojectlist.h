#pragma once
// Check list for Completed Projects: the projects the manifests marked
// completed in a year's weeks, with one completion flag per department; each
// flag is editable by its department's right, and a posted row writes its six
// flags back to the group database.
#include "platform/ui/forms.h"

class AdoQuery;
class DataSource;
namespace Ui {
class Tfrmcompletedprojectlist;
}

class Tfrmcompletedprojectlist : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcompletedprojectlist(QWidget* parent = nullptr);
    ~Tfrmcompletedprojectlist() override;
    Ui::Tfrmcompletedprojectlist* ui;
    AdoQuery* sqlquery1;
    DataSource* DataSource1;

public slots:
    void BitBtn1Click();   // OK
    void BitBtn2Click();   // Save
    void BitBtn4Click();   // Export to Excel

protected:
    void FormClose(CloseAction& action) override;

private:
    void sqlquery1AfterOpen();
    void sqlquery1AfterPost();
};

extern FormVar<Tfrmcompletedprojectlist> frmcompletedprojectlist;

// The write-back of a row's six department flags ("0" or "1", cutting room
// first), the project number quoted.
QString CompletedFlagsUpdate(const bool (&flags)[6], const QString& prjno);
