#pragma once
// The pattern the Customer Profile's side windows share: one grid on Query1,
// every posted row written at once by the table's write description, "Save"
// posting the row being edited (and inserted, where rows can be added). No
// right is read: the profile's r5 locks only the profile's own lists.
#include "masterdata/common/mdcommon.h"
#include "masterdata/customer/customerrules.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

class DataGrid;

class CustSideForm : public TForm {
    Q_OBJECT
public:
    ClientDataSet* Query1;     // the list
    DataSource* DataSource1;
    ClientDataSet* Query2;     // look-ups and statements

protected:
    explicit CustSideForm(QWidget* parent = nullptr);
    struct Pattern {
        const WriteDescription* write = nullptr;
        bool rowsAdded = false;     // rows can be added and deleted
        bool viaService = true;     // updates as text through the service
    };
    // Binds the grid to the list.
    void setUp(DataGrid* grid, const Pattern& p);
    // Opens the list on a statement.
    void reload(const QString& sql, const QVariantList& values);
    void saveClick();           // "Save"
    void appendClick();         // "AddNew"
    void deleteClick(md::SeqTable table);   // "Delete" (by seq)
    void FormClose(CloseAction& action) override;

private:
    DataGrid* grid_ = nullptr;
    Pattern p_;
    bool wasInsert_ = false;
};
