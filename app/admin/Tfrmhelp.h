#pragma once
// "Manual": shows pshelp.doc from the executable's folder. With LibreOffice
// (setting programs/soffice, default soffice on the PATH) the document is
// converted to PDF and its pages are shown here; without it the document is
// opened with the desktop's program for it.
#include "platform/ui/forms.h"

class QLabel;
namespace Ui { class Tfrmhelp; }

class Tfrmhelp : public TForm {
    Q_OBJECT
public:
    explicit Tfrmhelp(QWidget* parent = nullptr);
    ~Tfrmhelp() override;

    Ui::Tfrmhelp* ui;

    // How the last document was shown.
    enum class Shown { Nothing, Missing, Pdf, Desktop };
    Shown shown() const { return shown_; }
    int pageCount() const { return pages_.size(); }
    QString manualPath() const;

    // Navigates to a document: .doc through LibreOffice or the desktop, .pdf directly.
    void Navigate(const QString& path);
    bool showPdf(const QString& pdfPath);

protected:
    void FormShow() override;

private:
    void clearPages();
    QString convertToPdf(const QString& docPath);
    QList<QLabel*> pages_;
    Shown shown_ = Shown::Nothing;
};

extern FormVar<Tfrmhelp> frmhelp;
