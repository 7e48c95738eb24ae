#pragma once
// Manifest Instruction / Manifest Confirmation: the manifests of the notice
// open in the notice form. The header of the current manifest, the notice's
// RWO lines beside the manifest's (">" and "<" move them), the size lines of
// one manifest line with up to 25 QN groups, versions, confirmation, the
// bookings' packing lines and the blank-manifest removal.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

#include <QString>

namespace Ui { class Tfrmvoyage; }
class ClientDataSet;
class DataGrid;
class DataSource;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBText;
class QAction;
class QLabel;
class QPushButton;
class QTabWidget;

class Tfrmvoyage : public TForm, public ManifestContext, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmvoyage(QWidget* parent = nullptr);
    ~Tfrmvoyage() override;
    Ui::Tfrmvoyage* ui;

    ClientDataSet* Query1 = nullptr;   // current manifest header (tbl_kesto_voyage_m)
    ClientDataSet* Query2 = nullptr;   // its RWO lines (tbl_kesto_voyage_rwo)
    ClientDataSet* Query3 = nullptr;   // size lines of one line (tbl_kesto_voyage_d)
    ClientDataSet* Query4 = nullptr;   // the notice's RWO lines (tbl_kesto_rwo)
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource2 = nullptr;
    DataSource* DataSource3 = nullptr;
    DataSource* DataSource4 = nullptr;

    DBText* DBText1 = nullptr;
    DBText* DBText2 = nullptr;
    DBEdit* DBEdit1 = nullptr;
    DBComboBox* DBComboBox1 = nullptr;
    DBDateEdit* DBDTEdit1 = nullptr;
    DBEdit* DBTimeEdit1 = nullptr;
    DBEdit* DBEdit3 = nullptr;
    DBDateEdit* DBDTEdit2 = nullptr;
    DBEdit* DBTimeEdit2 = nullptr;
    DBMemo* DBMemo1 = nullptr;
    DBDateEdit* DBDTEdit3 = nullptr;
    DBEdit* DBEditEh1 = nullptr;
    DBDateEdit* DBDTEdit5 = nullptr;
    QLabel* Label9 = nullptr;    // mode: View, Edit, Confirm
    QLabel* Label10 = nullptr;   // change mark: VIEW, EDIT
    QTabWidget* PageControl1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    DataGrid* DBGridEh2 = nullptr;
    DataGrid* DBGridEh3 = nullptr;

    // Manifest seq1 of notice seq; the notice's status and plant come from the
    // notice context the form was handed.
    void openManifest(int seq, int seq1, bool withNoticeLines = true);
    int noticeSeq() const;
    int manifestNo() const;

    void BitBtn1Click();        // Prior Manifest
    void BitBtn3Click();        // Zoda Manifest
    void BitBtn6Click();        // Save
    void BitBtn4Click();        // Vendor Booking
    void BitBtn2Click();        // Confirm
    void BitBtn5Click();        // Notepad
    void BitBtn7Click();        // Inspection Booking
    void BitBtn8Click();        // Air Request Form
    void BitBtn9Click();        // Complete (last shipment)
    void SpeedButton1Click();   // >
    void SpeedButton2Click();   // <
    void FirstPage1Click();
    void Refresh1Click();
    void RemoveRWO1Click();
    void SaveVersionHistory1Click();
    void ExportRWO1Click();
    void RemoveBlankManifest1Click();
    void DBGridEh2DblClick();
    void PageControl1Change();

    void savever();

    // What the forms it opens read and drive (ManifestContext).
    TForm* manifestForm() override { return this; }
    ManifestRef currentManifest() const override { return {noticeSeq(), manifestNo()}; }
    Field* manifestField(const QString& name) const override;
    DataSource* manifestSource() override { return DataSource1; }
    void postManifest() override;
    NoticeContext* noticeContext() const override { return notice(); }

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void setupPages();
    void wireCommands();
    void layoutSizeGrid();
    void loadSizePage();
    void Query1AfterPost();
    void Query3AfterPost();
    void showpage();
    void postHeader();
    bool editMode() const;
    QString noticeStatus() const;
    QString noticePlant() const;

    bool headerSaved_ = true;
};

extern FormVar<Tfrmvoyage> frmvoyage;

class WriteDescription;
namespace voyageform {
// tbl_kesto_voyage_m: the manifest header the form saves, under its row version.
const WriteDescription& headerWrite();
} // namespace voyageform
