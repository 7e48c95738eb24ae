#pragma once
// Mc Image: shows the picture file of the pool's current machine ("mcpool")
// or of the brand master's current model ("brand") and loads another.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmmcimg; }

class Tfrmmcimg : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmcimg(QWidget* parent = nullptr);
    ~Tfrmmcimg() override;
    Ui::Tfrmmcimg* ui;
    void setMode(const QString& mode);
    QString mode() const;
    // Shows the picture file; false (and an empty view) when it cannot be read.
    bool navigate(const QString& path);
    QString shownPath() const { return shown_; }
public slots:
    void BitBtn1Click();   // Load Image File
private:
    QString shown_;
};

extern FormVar<Tfrmmcimg> frmmcimg;
