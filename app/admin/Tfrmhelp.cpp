/*
 * Shows the manual as page pictures inside the form, made by outside programs. FormShow hands the
 * path to Navigate, which tries showPdf at once for a .pdf, then convertToPdf followed by showPdf,
 * and last the desktop's own program. The helpers report failure by an empty string or false, so a
 * missing tool leads to the next way and not to an error. pages_ holds the labels on view.
 */
#include "app/admin/Tfrmhelp.h"
#include "ui_Tfrmhelp.h"

#include "platform/data/sitesettings.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

FormVar<Tfrmhelp> frmhelp;

namespace tfrmhelp_detail {

// The configured path wins and is returned as it stands; an empty result means that neither the
// setting nor the PATH names the program.
QString toolPath(const QString& key, const QString& program)
{
    const QString configured = SiteSettings::instance().text(key);
    if (!configured.isEmpty())
        return configured;
    return QStandardPaths::findExecutable(program);
}

} // namespace tfrmhelp_detail

Tfrmhelp::Tfrmhelp(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmhelp)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmhelp"));
    setWindowState(Qt::WindowMaximized);   // a plain window opened maximised
    connect(ui->btnClose, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmhelp::~Tfrmhelp()
{
    delete ui;
}

QString Tfrmhelp::manualPath() const
{
    return QDir(SiteSettings::instance().exeDir()).filePath(QStringLiteral("pshelp.doc"));
}

void Tfrmhelp::FormShow()
{
    Navigate(manualPath());
}

void Tfrmhelp::clearPages()
{
    qDeleteAll(pages_);
    pages_.clear();
}

void Tfrmhelp::Navigate(const QString& path)
{
    clearPages();
    // showPdf hides Status when it succeeds, so it has to come back before a message can be seen.
    ui->Status->show();
    if (!QFileInfo::exists(path)) {
        // The viewer's own "not found" page; no message box.
        shown_ = Shown::Missing;
        // The file's name, not the folder it was looked for in.
        ui->Status->setText(QStringLiteral("The manual %1 cannot be found beside the program.")
                                .arg(QFileInfo(path).fileName()));
        return;
    }
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && showPdf(path))
        return;
    const QString pdf = convertToPdf(path);
    if (!pdf.isEmpty() && showPdf(pdf))
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    shown_ = Shown::Desktop;
    ui->Status->setText(QStringLiteral("%1 was opened with the desktop's document program.")
                            .arg(QDir::toNativeSeparators(path)));
}

QString Tfrmhelp::convertToPdf(const QString& docPath)
{
    const QString soffice = tfrmhelp_detail::toolPath(QStringLiteral("programs/soffice"), QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return QString();
    const QString outDir = QDir(SiteSettings::instance().tempDir()).filePath(QStringLiteral("manual"));
    QDir().mkpath(outDir);
    const QFileInfo doc(docPath);
    const QString pdf = QDir(outDir).filePath(doc.completeBaseName() + QStringLiteral(".pdf"));
    const QFileInfo done(pdf);
    // A PDF at least as new as the document is reused, which saves starting soffice on later
    // visits; a manual edited since then is converted again.
    if (done.exists() && done.lastModified() >= doc.lastModified())
        return pdf;
    QProcess p;
    p.setWorkingDirectory(outDir);
    p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                      QStringLiteral("--outdir"), outDir, docPath});
    // Blocks for up to 180000 ms, three minutes. A program that fails to start also ends here, and
    // besides a zero exit code the PDF itself must exist.
    if (!p.waitForFinished(180000) || p.exitCode() != 0 || !QFileInfo::exists(pdf))
        return QString();
    return pdf;
}

bool Tfrmhelp::showPdf(const QString& pdfPath)
{
    const QString pdftoppm = tfrmhelp_detail::toolPath(QStringLiteral("programs/pdftoppm"), QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return false;
    const QString outDir = QDir(SiteSettings::instance().tempDir()).filePath(QStringLiteral("manual/pages"));
    // Old pictures go first: after a 12-page document, a 3-page one could otherwise be followed by
    // leftovers of the old one.
    QDir(outDir).removeRecursively();
    QDir().mkpath(outDir);
    QProcess p;
    p.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), pdfPath,
                       QDir(outDir).filePath(QStringLiteral("page"))});
    if (!p.waitForFinished(180000) || p.exitCode() != 0)
        return false;
    QStringList files = QDir(outDir).entryList({QStringLiteral("page-*.png")}, QDir::Files);
    // page-1, page-2 ... page-10: order by the page number.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        // Cuts off the 5 characters of "page-" and the 4 of ".png": page-10.png has 11, so mid(5,
        // 2) gives 10, which sorts after 2 where plain text order would not.
        auto num = [](const QString& f) { return f.mid(5, f.size() - 9).toInt(); };
        return num(a) < num(b);
    });
    if (files.isEmpty())
        return false;
    // The old labels stay until new pictures are known to exist, so a direct call that fails
    // leaves the view as it was.
    clearPages();
    ui->Status->hide();
    for (const QString& f : files) {
        auto* page = new QLabel(ui->Pages);
        page->setObjectName(QStringLiteral("Page%1").arg(pages_.size() + 1));
        page->setPixmap(QPixmap(QDir(outDir).filePath(f)));
        page->setAlignment(Qt::AlignHCenter);
        ui->PagesLayout->addWidget(page);
        pages_.append(page);
    }
    shown_ = Shown::Pdf;
    return true;
}
