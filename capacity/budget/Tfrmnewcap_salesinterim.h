#pragma once
// The latest amendment of the budget: read-only until "Edit" or "New
// Revision", a new amendment on request, and its note.
#include "capacity/budget/salesbudgetview.h"

namespace Ui {
class Tfrmnewcap_salesinterim;
}

class Tfrmnewcap_salesinterim : public SalesBudgetView {
    Q_OBJECT
public:
    explicit Tfrmnewcap_salesinterim(QWidget* parent = nullptr);
    ~Tfrmnewcap_salesinterim() override;
    Ui::Tfrmnewcap_salesinterim* ui;

public slots:
    void BitBtn2Click();        // New Revision
    void BitBtn3Click();        // Edit
    void BitBtn4Click();        // Save
    void BitBtn5Click();        // Notepad

protected:
    bool readsThai() const override { return false; }
    QString bi() const override { return QStringLiteral("I"); }
    void generate() override;
    void afterGenerate() override;
    QVariant amendment() const override;
    void afterOpen() override;

private:
    void readLatest();
};

extern FormVar<Tfrmnewcap_salesinterim> frmnewcap_salesinterim;
