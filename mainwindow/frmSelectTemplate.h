#pragma once
// The new-file dialog: a file number and, when "Choose Template" is ticked, a HUD template.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class frmSelectTemplate : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectTemplate(QWidget* parent = nullptr);

    bool Ok = false;
    // The chosen template's file name without ".xml" (blanks as "_"); empty for the blank file.
    QString HudTemplate() const { return m_hudTemplate; }
    QString FileNumber() const;

    QWidget* pic0 = nullptr; // the number
    QWidget* pic1 = nullptr; // the template
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QCheckBox* chkTemplate = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void OnOK();
    void OnTemplateToggled(bool on);
    QString m_hudTemplate;
};
