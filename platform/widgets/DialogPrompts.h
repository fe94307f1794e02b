#pragma once
#include "platform/Prompts.h"

namespace platform {

// Answers prompts with real Qt dialogs. Each program installs one at start.
class DialogPrompts final : public PromptResponder {
public:
    int messageBox(const PromptRecord& p, int defaultButton) override;
    // The notice is our own box with its own timer: when the time is up the timer presses the
    // box's default button. The timer lives and dies with that box, so a box the user closed
    // early leaves nothing behind that could reach another window.
    void timedMessage(const PromptRecord& p) override;
    std::optional<QString> inputBox(const PromptRecord& p) override;
    QString openFileName(const PromptRecord& p) override;
    QString saveFileName(const PromptRecord& p) override;
    QString folderName(const PromptRecord& p) override;
    std::optional<QColor> colour(const PromptRecord& p, const QColor& initial) override;
};

} // namespace platform
