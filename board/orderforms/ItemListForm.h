#pragma once
// The follow-up item lists (sample approval and colour approval per customer,
// supplied materials for every order): one list form, three item tables.
#include "platform/ui/forms.h"


namespace Ui { class ItemListForm; }
class ClientDataSet;
class DataSource;
struct SqlText;
class WriteDescription;

// The three item tables as their lists write them.
const WriteDescription& pbItemWrite();    // tblpbitem
const WriteDescription& psItemWrite();    // tblpsitem
const WriteDescription& wl1ItemWrite();   // tblwl1item

class ItemListForm : public TForm {
    Q_OBJECT
public:
    // The statements of one item table (names in orderforms_sql).
    struct Table {
        const char* caption;
        const char* table;
        const SqlText *list, *next, *remove;
        const WriteDescription& (*write)();
        bool perCustomer;
    };
    ItemListForm(QWidget* parent, const Table& t);
    ~ItemListForm() override;
    Ui::ItemListForm* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;

    void ComboBox1Change();
    void BitBtn1Click();   // 新增
    void BitBtn2Click();   // 刪除
    void BitBtn3Click();   // 保存

protected:
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;
    void FormClose(CloseAction& action) override;

private:
    bool mayChange() const;
    void Query1NewRecord(ClientDataSet& ds);
    void Query1AfterPost(ClientDataSet& ds);
    const Table& t_;
    bool inserting_ = false;
};

class Tfrmpbitem : public ItemListForm {
    Q_OBJECT
public:
    explicit Tfrmpbitem(QWidget* parent = nullptr);
};
class Tfrmpsitem : public ItemListForm {
    Q_OBJECT
public:
    explicit Tfrmpsitem(QWidget* parent = nullptr);
};
class Tfrmwl1item : public ItemListForm {
    Q_OBJECT
public:
    explicit Tfrmwl1item(QWidget* parent = nullptr);
};

extern FormVar<Tfrmpbitem> frmpbitem;
extern FormVar<Tfrmpsitem> frmpsitem;
extern FormVar<Tfrmwl1item> frmwl1item;
