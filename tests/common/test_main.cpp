// The main() of every test program: an offscreen QApplication, then GoogleTest.
#include "platform/ui/forms.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/captionstyle.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The procedures the tests call, for the prepare-all test's report.
    if (qEnvironmentVariableIsEmpty("MEROVAN_PROC_JOURNAL"))
        qputenv("MEROVAN_PROC_JOURNAL", MEROVAN_TEST_WORKDIR "/procedures-called.txt");
    // The statements they run, for its report of the named texts no test runs.
    if (qEnvironmentVariableIsEmpty("MEROVAN_SQL_JOURNAL"))
        qputenv("MEROVAN_SQL_JOURNAL", MEROVAN_TEST_WORKDIR "/statements-run.txt");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    CaptionStyle::install();
    // Opening a form that is neither registered nor awaited is a fault of the program.
    AwaitedForms::setStrict(true);
    return RUN_ALL_TESTS();
}
