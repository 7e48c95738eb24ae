/*
 * Puts the caption style on the application at start and catches what escapes any event's
 * delivery, so that an exception does not unwind through Qt; such an event counts as unhandled.
 */
#include "platform/ui/application.h"

#include "platform/ui/captionstyle.h"
#include "platform/ui/messages.h"

MerovanApplication::MerovanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    CaptionStyle::install();
}

bool MerovanApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const ClientDataSet::Abort&) {
    } catch (const DataError& e) {
        ShowError(e.text);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
    return false;
}
