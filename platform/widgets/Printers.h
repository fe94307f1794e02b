#pragma once
// The printers of this computer behind one seam: the default printer, printing without a dialog
// and the print dialog. Tests (and a computer without printers) install their own.
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace platform {

class Printers {
public:
    virtual ~Printers() = default;
    // Empty when the computer has no default printer.
    virtual QString defaultPrinterName() const;
    // Sets up a printer (the named one, else the default) and lets paint draw on it; false
    // when there is no such printer.
    virtual bool print(const std::function<void(QPrinter&)>& paint, const QString& printerName = QString());
    // The print dialog on printer; true when the user confirmed.
    virtual bool printDialog(QPrinter& printer, QWidget* parent);
};

// The seam in use (the system's printers unless one was installed). Returns the previous one;
// nullptr restores the system's.
Printers& CurrentPrinters();
Printers* SetPrinters(Printers* printers);

} // namespace platform
