#pragma once
// The workstation program's copy of the configuration form, shown modally on a first run: the
// [Agent] keys of the shared settings file that the start-up located, the registry through the
// workstation's procedures.
#include "ConfigurationForm.h"

#include <functional>

namespace setup {

class frmConfig : public ConfigurationForm {
    Q_OBJECT
public:
    explicit frmConfig(QWidget* owner = nullptr);
    frmConfig(SetupEnvironment env, QWidget* owner);

    // The workstation's About box; without one the setup program's box is shown.
    static void SetAboutHandler(std::function<void(QWidget* owner)> handler);

protected:
    QString ReadAgent(const QString& key) const override;
    bool WriteAgent(const QString& key, const QString& value) override;
    QString AgentFile() const override;
    void ShowAbout() override;
};

} // namespace setup
