// The setup program: completes the installation on every start, then shows the configuration form,
// or with "\b" / "\B" backs up the data without any window (for a scheduled job).
#include <QApplication>
#include <QCoreApplication>

#include <memory>

#include "modMain.h"
#include "platform/Prompts.h"
#include "platform/widgets/DialogPrompts.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const setup::SetupCommand command = setup::ParseSetupCommandLine(setup::CommandLineText(arguments));
    platform::SetAppTitle(QString::fromLatin1(setup::kServerTitle));

    if (command == setup::SetupCommand::Backup) {
        // No display needed, and every message goes to standard error instead of waiting for a click.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("RozuzoroServerV"));
        platform::SetResponder(nullptr);
        return setup::RunSilentBackup(setup::SetupEnvironment::ForProgram(setup::SetupCopy::Server));
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RozuzoroServerV"));
    platform::DialogPrompts dialogs;
    platform::SetResponder(&dialogs);
    int status = 1;
    if (setup::StartConfigurationForm(setup::SetupEnvironment::ForProgram(setup::SetupCopy::Server)))
        status = QApplication::exec();
    setup::UnloadConfigurationForm();
    platform::SetResponder(nullptr);
    return status;
}
