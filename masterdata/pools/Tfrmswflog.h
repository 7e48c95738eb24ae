/*
 * Declares a common base for the two worker log windows and the two thin classes that add only
 * their layout. openLog is the entry point: it gets the window, loads the worker into it and shows
 * it. The datasets are public, while the right, the kind and the widget pointers stay with the
 * family.
 */
#pragma once
// The two worker log windows: "Operation / Machine" (tblswf_log2) and
// "Transfer / Leave" (tblswf_log1). One family, told once.
#include "platform/ui/forms.h"

#include <QPointer>

class ClientDataSet;
class DataSource;
class DataGrid;
class QLabel;
class QPushButton;
namespace Ui { class Tfrmswfmc; class Tfrmswfleave; }

class Tfrmswflog : public TForm {
    Q_OBJECT
public:
    // Chosen once at construction; columns are built from it, so a window cannot switch kind
    // later.
    enum Kind { Operation, Leave };
    explicit Tfrmswflog(QWidget* parent, Kind kind);
    Kind kind() const { return kind_; }
    ClientDataSet* Query1;
    ClientDataSet* Query2;
    ClientDataSet* Query3;
    DataSource* DataSource1;
    QString printToFile;
    QString lastReportFile;

    // Opens (or reuses) a log window for the current worker of `worker`; the
    // window keeps that worker.
    template <class T>
    static T* openLog(FormVar<T>& var, Kind, ClientDataSet* worker, bool canWrite)
    {
        T* f = CreateForm(var, FormOwner::None);
        // load comes before Show, so the window never appears with the rows of the worker it held
        // before.
        f->load(worker, canWrite);
        f->Show();
        return f;
    }
    void load(ClientDataSet* worker, bool canWrite);
    // Returns empty text as long as init has not found the label.
    QString workerId() const;
    QString workerName() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
public:
    void Query1NewRecord();
    void Query1AfterPost();
    void printReport(const QString& pdfFile);
protected:
    // To be called once by the derived constructor, after setupUi; load depends on the pointers it
    // sets.
    void init();
    void FormClose(CloseAction& action) override;
    Kind kind_;
    QLabel* idText_ = nullptr;
    QLabel* nameText_ = nullptr;
    DataGrid* grid_ = nullptr;
    bool canWrite_ = false;
    // Set in BeforePost and read in AfterPost of the same post.
    bool wasInsert_ = false;
};

class Tfrmswfmc : public Tfrmswflog {
    Q_OBJECT
public:
    explicit Tfrmswfmc(QWidget* parent = nullptr);
    ~Tfrmswfmc() override;
    Ui::Tfrmswfmc* ui;
};

class Tfrmswfleave : public Tfrmswflog {
    Q_OBJECT
public:
    explicit Tfrmswfleave(QWidget* parent = nullptr);
    ~Tfrmswfleave() override;
    Ui::Tfrmswfleave* ui;
};

extern FormVar<Tfrmswfmc> frmswfmc;
extern FormVar<Tfrmswfleave> frmswfleave;
