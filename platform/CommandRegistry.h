#pragma once
// Commands by number: what each does and whether it can run now. The word-processor editor
// keeps its commands here; menus send the number and ask the same table whether to enable.
#include <QHash>
#include <QList>

#include <functional>

namespace platform {

class CommandRegistry {
public:
    using Action = std::function<void()>;
    using Availability = std::function<bool()>;

    // available: empty means always.
    void add(int id, Action run, Availability available = {});
    bool has(int id) const { return m_commands.contains(id); }
    // False for a number that has no command.
    bool isAvailable(int id) const;
    // Runs the command when it is available; false otherwise.
    bool run(int id) const;
    QList<int> ids() const;

private:
    struct Command {
        Action run;
        Availability available;
    };
    QHash<int, Command> m_commands;
};

} // namespace platform
