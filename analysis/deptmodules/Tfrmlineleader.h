#pragma once
// Module for Line leader: the line leader's forms one click away (line
// profile, line calendars, planning board, GAI, analysis reports), captions in
// the session's language.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmlineleader; }
class TsiLang;

class Tfrmlineleader : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlineleader(QWidget* parent = nullptr);
    ~Tfrmlineleader() override;
    Ui::Tfrmlineleader* ui;
    TsiLang* siLang1;   // English, Traditional Chinese, Thai

    // The languages of the module's caption table.
    static QStringList languages();

    void BitBtn1Click();   // Line Profile
    void BitBtn2Click();   // Default Line Work Calendar
    void BitBtn3Click();   // Current Line Work Calendar
    void BitBtn4Click();   // Planning && Scheduling
    void BitBtn5Click();   // Fty/Ws/Line GAI
    void BitBtn6Click();   // Analysis Report
};

extern FormVar<Tfrmlineleader> frmlineleader;
