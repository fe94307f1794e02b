/*
 * The workstation form takes its [Agent] values from the workstation's current settings file,
 * named by the global gstrINIFile, and lets the workstation program replace the About box through
 * a handler shared by all instances.
 */
#include "frmConfig.h"

#include "app/modGlobals.h"
#include "app/modINIFile.h"
#include "frmAbout.h"

namespace setup {

namespace {
// One handler for the whole process, kept in a function-local static; an empty handler means the
// setup program's box.
std::function<void(QWidget*)>& AboutHandler() {
    static std::function<void(QWidget*)> handler;
    return handler;
}
} // namespace

frmConfig::frmConfig(QWidget* owner)
    : frmConfig(SetupEnvironment::ForProgram(SetupCopy::Workstation), owner) {}

frmConfig::frmConfig(SetupEnvironment env, QWidget* owner) : ConfigurationForm(std::move(env), owner) {
    setObjectName(QStringLiteral("frmConfig"));
}

void frmConfig::SetAboutHandler(std::function<void(QWidget*)> handler) {
    AboutHandler() = std::move(handler);
}

QString frmConfig::ReadAgent(const QString& key) const {
    return GetINISetting(QStringLiteral("Agent"), key);
}

bool frmConfig::WriteAgent(const QString& key, const QString& value) {
    return SaveINISetting(QStringLiteral("Agent"), key, value);
}

QString frmConfig::AgentFile() const {
    return gstrINIFile;
}

void frmConfig::ShowAbout() {
    // A set handler replaces the built-in box entirely.
    if (AboutHandler()) return AboutHandler()(this);
    frmAbout about(this);
    about.setWindowIcon(windowIcon());
    about.exec();
}

} // namespace setup
