#pragma once
// Alteration dialog shared by the stationed pool, the line's stationed
// workforce and the mobile pool: notes, resignation and transfer of one worker.
#include "platform/ui/forms.h"

#include <QPointer>
#include <QVariant>
#include <functional>

class ClientDataSet;
namespace Ui { class Tfrmwfprocess; }

class Tfrmwfprocess : public TForm {
    Q_OBJECT
public:
    explicit Tfrmwfprocess(QWidget* parent = nullptr);
    ~Tfrmwfprocess() override;
    Ui::Tfrmwfprocess* ui;
    ClientDataSet* Query2;   // line list

    // Opens (or reuses) the dialog for the current worker of `workers`.
    // mode "SWF1", "SWF2" or "MWF"; caption empty = keep the dialog's caption.
    static Tfrmwfprocess* openFor(const QString& mode, const QString& caption, bool transfer,
                                  ClientDataSet* workers, const QString& notesField,
                                  const QString& idField, const QString& nameField,
                                  std::function<void()> save, std::function<void()> reload = {});
    QString mode() const;
    QVariantList workerKey() const { return key_; }
public slots:
    void BitBtn1Click();   // Save
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
private:
    bool gotoWorker();
    QPointer<ClientDataSet> ds_;
    QString keyFields_;
    QVariantList key_;
    QString notesField_, statusField_;
    std::function<void()> save_, reload_;
};

extern FormVar<Tfrmwfprocess> frmwfprocess;
