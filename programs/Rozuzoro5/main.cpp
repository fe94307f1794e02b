#include <QApplication>

#include "platform/Prompts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rozuzoro5"));
    platform::SetAppTitle(QStringLiteral("Rozuzoro"));
    return 0;
}
