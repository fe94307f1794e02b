/*
 * Implements the printer seam with Qt's printing classes and keeps a process-wide pointer to an
 * installed substitute; CurrentPrinters prefers that substitute and otherwise uses a
 * function-local system instance.
 */
#include "platform/widgets/Printers.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {
Printers* g_printers = nullptr;
}

QString Printers::defaultPrinterName() const {
    return QPrinterInfo::defaultPrinterName();
}

bool Printers::print(const std::function<void(QPrinter&)>& paint, const QString& printerName) {
    const QString name = printerName.isEmpty() ? defaultPrinterName() : printerName;
    // No named printer and no default printer: nothing is set up and paint is never called.
    if (name.isEmpty()) return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    // An unknown name leaves the printer invalid, reported as false before painting.
    if (!printer.isValid()) return false;
    // paint runs synchronously; the printer ends with this function.
    paint(printer);
    return true;
}

bool Printers::printDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

Printers& CurrentPrinters() {
    static Printers system;
    // The installed object is never owned or deleted here; the caller keeps it alive while
    // installed.
    return g_printers ? *g_printers : system;
}

Printers* SetPrinters(Printers* printers) {
    Printers* previous = g_printers;
    g_printers = printers;
    return previous;
}

} // namespace platform
