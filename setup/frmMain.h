#pragma once
// The setup program's configuration form: the [Agent] keys of the shared settings file in the data
// root, the registry through the setup program's own procedures.
#include "ConfigurationForm.h"

namespace setup {

class frmMain : public ConfigurationForm {
    Q_OBJECT
public:
    explicit frmMain(SetupEnvironment env, QWidget* owner = nullptr);

protected:
    QString ReadAgent(const QString& key) const override;
    bool WriteAgent(const QString& key, const QString& value) override;
    QString AgentFile() const override;
    void ShowAbout() override;
};

} // namespace setup
