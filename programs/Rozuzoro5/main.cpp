#include "Rozuzoro5App.h"
#include "documents/RegisterDocuments.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The windows of higher folders that lower ones open by name.
    documents::RegisterDocumentWindows();
    return RunRozuzoro5(app);
}
