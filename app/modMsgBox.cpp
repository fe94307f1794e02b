/*
 * Shows the self-closing notice and publishes its title in gstrTimedMsgBoxTitle only while the
 * notice is on screen. Builds the application error box from the exception currently being
 * handled.
 */
#include "modMsgBox.h"

#include <climits>
#include <exception>

int MsgBoxTimed(int seconds, const QString& prompt, const QString& title, platform::MsgIcon icon) {
    // The seconds become milliseconds on the box's timer; keep them countable.
    if (seconds < 0) seconds = 0;
    // For example, 3,000,000 seconds exceeds INT_MAX / 1000 (2,147,483) and is cut to that.
    if (seconds > INT_MAX / 1000) seconds = INT_MAX / 1000;
    gstrTimedMsgBoxTitle = title;
    platform::TimedMessage(prompt, title, seconds, icon);
    gstrTimedMsgBoxTitle.clear();
    return platform::vbOK;
}

namespace {

// Rethrows the handled exception to read its text. Outside a handler, or for a type that is
// neither std::exception nor QString, it gives "Unknown error".
QString CurrentErrorDescription() {
    const std::exception_ptr e = std::current_exception();
    if (!e) return QStringLiteral("Unknown error");
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (const QString& s) {
        return s;
    } catch (...) {
    }
    return QStringLiteral("Unknown error");
}

} // namespace

void ShowAppErrorText(const QString& description, const QString& label, const QString& title) {
    QString text = description;
    if (!label.isEmpty()) text += QLatin1Char('\n') + label;
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::None,
                     title.isEmpty() ? QStringLiteral("Application Error") : title);
}

void ShowAppError(const QString& label, const QString& title) {
    ShowAppErrorText(CurrentErrorDescription(), label, title);
}
