#pragma once
// The agent and office settings form. The setup program shows it as frmMain; the workstation program
// shows the same form as frmConfig on a machine whose office configuration was never saved.
#include "modSetup.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;

namespace setup {

class ConfigurationForm : public QDialog {
    Q_OBJECT
public:
    ConfigurationForm(SetupEnvironment env, QWidget* owner = nullptr);

    // Runs the installation step and fills the fields. False when the installation failed: the
    // form is then not to be shown (its reason was shown already).
    bool Load();

    // Handlers, callable as a click would. A save the settings file refused is told to the user,
    // naming the file; Close then keeps the form open.
    bool cmdSave_Click();
    void cmdClose_Click();
    void cmdRefresh_Click();
    void mnuHelpAbout_Click();

    const SetupEnvironment& environment() const { return m_env; }

    QTabBar* TabStrip1 = nullptr;
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QLineEdit*, 6> Text1{}; // name, street, city, state, zip, e-mail
    std::array<QLineEdit*, 4> Text2{}; // only (3), the phone box, is used
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuView = nullptr;
    std::array<QAction*, 2> mnuView1{};
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // The phone box's mask; an untouched box holds "(___) ___-____".
    static QString PhoneMask();
    static QString EmptyPhone();
    // The check box state of an [Agent] Appr value: 0, 1 or 2 (greyed); anything else unchecked.
    static int ApprState(const QString& value);

protected:
    // [Agent] keys and the product key, through the procedures of each copy.
    virtual QString ReadAgent(const QString& key) const = 0;
    // False when the settings file refused the write.
    virtual bool WriteAgent(const QString& key, const QString& value) = 0;
    // The settings file the [Agent] keys live in.
    virtual QString AgentFile() const = 0;
    // The About box of this copy.
    virtual void ShowAbout() = 0;

    SetupEnvironment m_env;

private:
    void TabStrip1_Click(int index);
    void SetPhone(const QString& value);
};

} // namespace setup
