// Every registered form on a 1024x768 screen, opened through its registration
// as a user's menu opens it (MDI children inside the main window): its frame
// within the screen, its command buttons in view, its title whole. The forms
// that cannot open without their opener's set-up are listed with the reason.
#include "tests/common/formfit.h"
#include "tests/main/mainwindow_fixture.h"

#include "platform/ui/screenshot.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <iostream>

namespace fitall_tests {

// Opens the registered forms one at a time, measures each and sorts it into fitting, misfit or
// unopened. Only misfits fail the test; forms that cannot open are just listed in the printed
// table.
TEST_F(MainWindowTest, EveryRegisteredFormFits1024x768)
{
    openWindow();
    w->resize(formfit::kScreen);
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(w->signedOn());
    flush();
    const QString shots = QDir(UiTestUtil::screenshotDir()).filePath(QStringLiteral("fit1024"));
    QDir().mkpath(shots);

    QStringList table, misfits, unopened;
    int fitting = 0;
    for (const QString& id : FormRegistry::ids()) {
        // Closing the previous form and clearing the messages keeps results apart, so the texts
        // quoted below as a reason come from this form's opening.
        FormHost::closeAllForms();
        flush();
        MessageService::clear();
        QApplication::setActiveWindow(w);
        TForm* f = nullptr;
        QString why;
        try {
            f = FormRegistry::open(id);
            flush();
        } catch (const std::exception& e) {
            why = QStringLiteral("throws: ") + QString::fromUtf8(e.what());
        }
        // Asked again after the flush, since a form may have closed during it and the pointer from
        // open() would then be stale.
        f = FormRegistry::current(id);
        if (why.isEmpty() && !f)
            why = QStringLiteral("not opened: ") + MessageService::texts().join(QStringLiteral(" | "));
        else if (why.isEmpty() && !f->isVisible())
            why = QStringLiteral("never shown by its registration (its opener drives it)");
        if (!why.isEmpty()) {
            unopened << id;
            // The width -28 pads the id on the right to 28 characters, which lines up the columns;
            // long reasons are cut at 160.
            table << QStringLiteral("%1 | cannot open | %2").arg(id, -28).arg(why.left(160));
            continue;
        }
        QWidget* shot = nullptr;
        const QStringList problems = formfit::fitProblems(f, &shot);
        if (shot)
            SaveScreenshot(shot, id + QStringLiteral("_1024x768"), shots);
        if (problems.isEmpty()) {
            ++fitting;
            table << QStringLiteral("%1 | fits").arg(id, -28);
        } else {
            misfits << id;
            table << QStringLiteral("%1 | does not fit | %2").arg(id, -28).arg(problems.join(QStringLiteral("; ")));
        }
        // EXPECT rather than ASSERT, so one misfit does not keep the remaining forms from being
        // measured.
        EXPECT_TRUE(problems.isEmpty()) << id.toStdString() << ": " << problems.join(QStringLiteral("; ")).toStdString();
    }
    FormHost::closeAllForms();
    flush();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    std::cout << "[ every registered form at 1024x768 (screen " << screen.width() << "x" << screen.height()
              << "): form | result | why ]\n";
    for (const QString& row : table)
        std::cout << "  " << row.toStdString() << "\n";
    // Each id lands in just one of the three groups, so they add up to the total: 40 registered
    // could be 35 fitting, 2 misfits and 3 unopened.
    std::cout << "  registered " << FormRegistry::ids().size() << ", fit " << fitting << ", do not fit "
              << misfits.size() << ", cannot open " << unopened.size() << "\n";
}

} // namespace fitall_tests
