#pragma once
// The interface colour window: one row per editable role with its swatch and a "..." picker.
// Swatches hold the edited colours; only "&Apply" and "&OK" write them to the per-user store.
#include <QDialog>

#include <array>
#include <cstdint>

#include "modColors.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

class frmCustomize : public QDialog {
    Q_OBJECT
public:
    explicit frmCustomize(QWidget* parent = nullptr);

    QTabWidget* tabStrip = nullptr;
    QWidget* picContainer = nullptr;
    std::array<QLabel*, kEditableColorRoles> lblColor{};
    std::array<QLabel*, kEditableColorRoles> picColor{};
    std::array<QPushButton*, kEditableColorRoles> cmdColor{};
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdApply = nullptr;

    int32_t swatchColor(int row) const { return m_swatch[size_t(row)]; }

private:
    void pickColor(int row);
    void showSwatch(int row);
    void showVariables();
    bool apply();

    std::array<int32_t, kEditableColorRoles> m_swatch{};
};
