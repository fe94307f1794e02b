/*
 * Maps each command id to an action and an optional availability test. run asks isAvailable before
 * calling the action, and ids returns the ids in ascending order.
 */
#include "platform/CommandRegistry.h"

#include <algorithm>

namespace platform {

void CommandRegistry::add(int id, Action run, Availability available) {
    // QHash::insert replaces any command already stored under id.
    m_commands.insert(id, {std::move(run), std::move(available)});
}

bool CommandRegistry::isAvailable(int id) const {
    const auto it = m_commands.constFind(id);
    if (it == m_commands.constEnd()) return false;
    return !it->available || it->available();
}

bool CommandRegistry::run(int id) const {
    if (!isAvailable(id)) return false;
    const Action action = m_commands.value(id).run; // a copy: the command may change the table
    if (action) action();
    return true;
}

QList<int> CommandRegistry::ids() const {
    QList<int> out = m_commands.keys();
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace platform
