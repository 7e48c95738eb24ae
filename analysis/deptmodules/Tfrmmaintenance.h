#pragma once
// Module for Maintenance: the master-data forms the maintenance staff keep
// (line, customer and factory profiles, calendars, flags, glossary). A child
// window without border icons: "Exit" closes it.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmmaintenance; }

class Tfrmmaintenance : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmaintenance(QWidget* parent = nullptr);
    ~Tfrmmaintenance() override;
    Ui::Tfrmmaintenance* ui;

    void BitBtn1Click();    // Line Profile
    void BitBtn2Click();    // Check list for completed projects (hidden)
    void BitBtn3Click();    // Factory Profile (hidden)
    void BitBtn4Click();    // Workshop Profile (hidden)
    void BitBtn5Click();    // Customer Profile
    void BitBtn6Click();    // Head Office Calendar
    void BitBtn7Click();    // Factory Operation Calendar
    void BitBtn8Click();    // Default Line Work Calendar and CU%
    void BitBtn9Click();    // Current Line Work Calendar and CU%
    void BitBtn10Click();   // Flags
    void BitBtn11Click();   // Glossary
    void BitBtn12Click();   // Adjust Default Line Work Calendar and CU%

protected:
    void FormShow() override;
};

extern FormVar<Tfrmmaintenance> frmmaintenance;
