/*
 * The setup form reads and writes [Agent] keys directly in the shared settings file under the data
 * root.
 */
#include "frmMain.h"

#include "frmAbout.h"

namespace setup {

frmMain::frmMain(SetupEnvironment env, QWidget* owner) : ConfigurationForm(std::move(env), owner) {
    setObjectName(QStringLiteral("frmMain"));
}

QString frmMain::ReadAgent(const QString& key) const {
    // The path is worked out again on each call, so a changed InstallDirectory value takes effect
    // at once.
    return ReadServerINI(m_env.sharedIniPath(), QStringLiteral("Agent"), key);
}

bool frmMain::WriteAgent(const QString& key, const QString& value) {
    return WriteServerINI(m_env.sharedIniPath(), QStringLiteral("Agent"), key, value);
}

QString frmMain::AgentFile() const {
    return m_env.sharedIniPath();
}

void frmMain::ShowAbout() {
    frmAbout about(this);
    about.setWindowIcon(windowIcon());
    about.exec();
}

} // namespace setup
