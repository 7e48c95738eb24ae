#pragma once
// Kesto (delivery notice): a plant's weekly ex-factory notice. Page 0 moves
// outstanding RWOs onto the notice, page 1 sums its WOs, page 2 holds the
// current RWO line's size lines with up to 25 QN blocks; the bottom bar saves
// the header and moves the notice through its statuses.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

namespace Ui { class Tfrmkesto; }
class ClientDataSet;
class DataGrid;
class DataSource;
class Field;

class Tfrmkesto : public TForm, public NoticeContext {
    Q_OBJECT
public:
    explicit Tfrmkesto(QWidget* parent = nullptr);
    ~Tfrmkesto() override;
    Ui::Tfrmkesto* ui;

    // Its datasets; the forms it opens reach them only through NoticeContext.
    ClientDataSet* Query1 = nullptr;   // header (tbl_kesto_m)
    ClientDataSet* Query2 = nullptr;   // RWO lines (tbl_kesto_rwo)
    ClientDataSet* Query3 = nullptr;   // size lines of the current RWO line (tbl_kesto_d)
    ClientDataSet* Query4 = nullptr;   // outstanding RWOs of the plant (tbl_kesto_outstanding)
    ClientDataSet* Query5 = nullptr;   // WO summary rows (tbl_kesto_r_tmp)
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource2 = nullptr;
    DataSource* DataSource3 = nullptr;
    DataSource* DataSource4 = nullptr;
    DataSource* DataSource5 = nullptr;

    void opentable(int seq);
    void ComboBox1Change();
    void BitBtn1Click();    // Save
    void showpage();

    void Edit1KeyPress();   // Enter in the number edit
    void BitBtn2Click();    // Delete
    void BitBtn16Click();   // Preparation
    void SpeedButton5Click();
    void Edit2Change();
    void SpeedButton1Click();   // >
    void SpeedButton2Click();   // <
    void SpeedButton3Click();   // <<
    void RemoveRWO1Click();
    void PageControl1Change();
    void PageControl2Change();
    void BitBtn5Click();    // Copy
    void BitBtn3Click();    // Apply
    void BitBtn10Click();   // Active
    void BitBtn4Click();    // Manifest Instruction
    void BitBtn13Click();   // Manifest Confirmation
    void BitBtn14Click();   // Sample Qty
    void BitBtn11Click();   // Delay Shpt
    void BitBtn8Click();    // Write-off
    void BitBtn12Click();   // Acted
    void Releaseto01Click();
    void Releaseto21Click();
    void BitBtn7Click();    // Notepad
    void BitBtn9Click();    // Past Performance
    void BitBtn6Click();    // Preview
    void OutstandingRWOs1Click();
    void CheckRWO1Click();
    void CompareKestoMNF1Click();

    // Net weights per piece of the current notice's size lines and of its
    // manifests' size lines, from the maker's style-size weights.
    void RefreshNetWeights();

    // The notice's status as loaded, "" without a notice.
    QString status() const;
    int noticeSeq() const;
    // The status as loaded, after posting the header's pending edits.
    QString loadedStatus() override;
    // Writes a new status when the notice still has `loaded`; refuses and
    // reloads a notice changed meanwhile. True when written.
    bool writeStatus(const QString& loaded, const QString& to, bool acted = false);
    // Rereads the header after a server procedure changed it.
    void reloadHeader();
    // The WO pages' project and WO, in page order.
    const QList<QPair<QString, QString>>& woPages() const { return woPages_; }
    DataGrid* woGrid(int page) const;

    // What the forms it opens read and drive (NoticeContext).
    TForm* noticeForm() override { return this; }
    NoticeRef currentNotice() const override { return {noticeSeq()}; }
    bool noticeLoaded() const override;
    Field* noticeField(const QString& name) const override;
    Field* lineField(const QString& name) const override;
    DataSource* noticeSource() override { return DataSource1; }
    DataSource* linesSource() override { return DataSource2; }
    void postNotice() override;
    void postLine() override;
    void saveNotice() override { BitBtn1Click(); }
    bool writeNoticeStatus(const QString& loaded, const QString& to) override { return writeStatus(loaded, to); }
    void reloadNotice() override { reloadHeader(); }
    QString entryCaption() const override { return Caption(); }
    QString plantChoice() const override;
    int weekChoice() const override;
    void showNotice(int seq, const QString& kesto, const QString& plant) override;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void layoutGrids();
    void layoutWoGrid(DataGrid& g);
    void DataSource1DataChange();
    void Query1AfterPost();
    void Query1AfterClose();
    void Query2BeforeOpen();
    void Query2AfterPost();
    void Query3AfterPost();
    void QuerySQTYChange(Field& f);
    void refuseSqty(Field& f);
    void closeAll();
    void reloadLines();
    void removeLine(bool checkRights);
    void openSizePage();
    void setupSummaryPage();
    bool editingAllowed(bool r52, bool r62) const;
    // Runs a command's writes as one unit of work that does not wait on
    // another user's lock. A lock or update conflict, or writes that return
    // false when staleWhenFalse, leave nothing written and reload the notice
    // as changed by another user. True when committed.
    bool noticeUnit(const std::function<bool(ClientDataSet&)>& writes, bool staleWhenFalse = true);
    void openWriteOff(const QString& mode);
    int newSeq(bool kb, bool* full);

    QDateTime woStamp_;
    QList<QPair<QString, QString>> woPages_;
    bool checkingSqty_ = false;
    QVariant sqtyBefore_;   // the size's quantity before the edit
    bool settingHeader_ = false;
};

extern FormVar<Tfrmkesto> frmkesto;
