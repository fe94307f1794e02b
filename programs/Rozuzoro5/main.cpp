#include "Rozuzoro5App.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return RunRozuzoro5(app);
}
