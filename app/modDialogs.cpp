/*
 * Keeps a name-to-opener registry for windows that other windows open by name. Register adds or
 * replaces an opener, or removes it when the opener is empty. Open looks the name up, calls the
 * opener with the hand-over and marks the result opened; without an opener it tells the user the
 * function is missing.
 */
#include "modDialogs.h"

#include "platform/Prompts.h"

#include <QHash>

namespace {
QHash<QString, DialogOpener>& Openers() {
    // As a function-local static, the registry is created on first use, so registrations made
    // during static start-up still find it.
    static QHash<QString, DialogOpener> openers;
    return openers;
}
} // namespace

namespace modDialogs {

void Register(const QString& name, DialogOpener opener) {
    if (opener)
        Openers().insert(name, std::move(opener));
    else
        Openers().remove(name);
}

bool IsAvailable(const QString& name) {
    return Openers().contains(name);
}

DialogResult Open(const QString& name, DialogHandOver& handOver, const QString& caption) {
    const auto it = Openers().constFind(name);
    if (it == Openers().constEnd()) {
        NotAvailableYet(caption.isEmpty() ? name : caption);
        return {};
    }
    // A copy: the window may register or remove openers while it is open.
    const DialogOpener opener = it.value();
    DialogResult result = opener(handOver);
    result.opened = true;
    return result;
}

DialogResult Open(const QString& name, const QString& caption) {
    DialogHandOver handOver;
    return Open(name, handOver, caption);
}

void Clear() {
    Openers().clear();
}

void NotAvailableYet(const QString& what) {
    platform::MsgBox(QStringLiteral("%1: this function is not available yet.").arg(what),
                     platform::MsgButtons::OK, platform::MsgIcon::Information, platform::AppTitle());
}

} // namespace modDialogs
