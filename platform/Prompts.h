#pragma once
#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Message box codes as the program has always used them (6 yes, 7 no, ...).
enum MsgResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };

enum class PromptKind { Message, TimedMessage, Input, OpenFile, SaveFile, Folder, Colour };

// What one prompt asked; the scripted responder keeps these for tests to check.
struct PromptRecord {
    PromptKind kind = PromptKind::Message;
    QString title;
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    int seconds = 0;       // TimedMessage
    QString defaultText;   // Input, file and folder dialogs: default text or start folder
    QString filter;        // file dialogs
};

// Answers every prompt of the program. The program installs the dialog responder at start;
// tests install a scripted one. Exactly one is current at a time.
class PromptResponder {
public:
    virtual ~PromptResponder() = default;
    // defaultButton: 1-based index of the button that Enter picks.
    virtual int messageBox(const PromptRecord& p, int defaultButton) = 0;
    // A message that closes itself after p.seconds unless the user closes it first.
    virtual void timedMessage(const PromptRecord& p) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> inputBox(const PromptRecord& p) = 0;
    // Empty text when cancelled.
    virtual QString openFileName(const PromptRecord& p) = 0;
    virtual QString saveFileName(const PromptRecord& p) = 0;
    virtual QString folderName(const PromptRecord& p) = 0;
    virtual std::optional<QColor> colour(const PromptRecord& p, const QColor& initial) = 0;
};

// The current responder (never null: without an installed one, a fallback prints the prompt
// to standard error and answers with the default button / cancel, so a headless run never hangs).
PromptResponder& CurrentResponder();
// Installs r (not owned) and returns the previous one; nullptr restores the fallback.
PromptResponder* SetResponder(PromptResponder* r);

// The calls the program makes.
int MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
           const QString& title = QString(), int defaultButton = 1);
void TimedMessage(const QString& text, const QString& title, int seconds, MsgIcon icon = MsgIcon::None);
std::optional<QString> InputBox(const QString& prompt, const QString& title = QString(),
                                const QString& defaultText = QString());
QString GetOpenFileName(const QString& title, const QString& startDir, const QString& filter);
QString GetSaveFileName(const QString& title, const QString& startDir, const QString& filter);
QString BrowseForFolder(const QString& title, const QString& startDir);
std::optional<QColor> ChooseColour(const QString& title, const QColor& initial);

// The title every message of the program carries; set once by each program's start-up.
QString AppTitle();
void SetAppTitle(const QString& title);

} // namespace platform
