#pragma once
// The application object: an exception that escapes an event handler ends that
// handler and shows the standard error box (ClientDataSet::Abort silently),
// as the old application did. Handlers should still use guarded(); this is the
// net under the ones that do not.
#include <QApplication>

class MerovanApplication : public QApplication {
    Q_OBJECT
public:
    MerovanApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
