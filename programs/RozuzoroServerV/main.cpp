#include <QApplication>

#include "platform/Prompts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RozuzoroServerV"));
    platform::SetAppTitle(QStringLiteral("Rozuzoro Server"));
    return 0;
}
