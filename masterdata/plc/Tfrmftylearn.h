#pragma once
// Start phase of PLC for new styles (tblplant_learn) and its report.
#include "platform/ui/forms.h"

#include <memory>

class ClientDataSet;
class DataSource;
class Field;
class TsiLang;
namespace Ui { class Tfrmftylearn; }

class Tfrmftylearn : public TForm {
    Q_OBJECT
public:
    explicit Tfrmftylearn(QWidget* parent = nullptr);
    ~Tfrmftylearn() override;

    Ui::Tfrmftylearn* ui;
    ClientDataSet* Query1;    // rows of one factory
    ClientDataSet* Query2;    // look-ups, delete
    ClientDataSet* Query3;    // pick list, insert
    DataSource* DataSource1;
    TsiLang* siLang1;

    // Captions of the report kept between prints (title002 and group label).
    QString title002 = QStringLiteral("(GD)");
    // The last report's PDF when printing to a file (tests, batch).
    QString lastReportFile;

public slots:
    void ComboBox1Change();
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Standard
    void BitBtn6Click();   // Preview
    void BitBtn7Click();   // Exit
    void BitBtn8Click();   // Opt Difficulty
    void BitBtn5Click();   // Select Phase (hidden)
    void SpeedButton1Click();   // Current Version (hidden)
    void SpeedButton2Click();   // New Plan (hidden)

public:
    void Query1AfterOpen();
    void Query1NewRecord();
    void Query1TPLANTChange();
    void Query1PTYPChange();
    void Query1LR1Change();
    void Query1AfterPost();
    // The hidden handlers bound to no event: copy a standard by group.
    void Query1RGRPChange();
    void Query1EGRPChange();

    // Report rows: the phase labels of one row (one line of the print).
    struct PhaseCells { QString lr[10]; QString le[10]; };
    static PhaseCells phaseCells(const QVariant& flr, const QVariant& tlr, const QVariant& tr,
                                 const QVariant lr[10], const QVariant le[10]);
    static QString groupCaption(const QVariant& sr);
    // Prints the grid's rows; to the preview, or to a PDF when `pdfFile` is set.
    void printReport(const QString& pdfFile = QString());

protected:
    void FormClose(CloseAction& action) override;
    void FormShow() override;

private:
    void buildGrid();
    bool chinese_ = false;
    bool wasInsert_ = false;
    bool inNewRecord_ = false;
};

extern FormVar<Tfrmftylearn> frmftylearn;
