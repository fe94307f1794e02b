#include "frmMain.h"

#include "frmAbout.h"

namespace setup {

frmMain::frmMain(SetupEnvironment env, QWidget* owner) : ConfigurationForm(std::move(env), owner) {
    setObjectName(QStringLiteral("frmMain"));
}

QString frmMain::ReadAgent(const QString& key) const {
    return ReadServerINI(m_env.sharedIniPath(), QStringLiteral("Agent"), key);
}

void frmMain::WriteAgent(const QString& key, const QString& value) {
    WriteServerINI(m_env.sharedIniPath(), QStringLiteral("Agent"), key, value);
}

void frmMain::ShowAbout() {
    frmAbout about(this);
    about.setWindowIcon(windowIcon());
    about.exec();
}

} // namespace setup
