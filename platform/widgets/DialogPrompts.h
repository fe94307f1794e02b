#pragma once
#include "platform/Prompts.h"

namespace platform {

// Answers prompts with real Qt dialogs. Each program installs one at start.
class DialogPrompts final : public PromptResponder {
public:
    int messageBox(const PromptRecord& p, int defaultButton) override;
    void timedMessage(const PromptRecord& p) override;
    std::optional<QString> inputBox(const PromptRecord& p) override;
    QString openFileName(const PromptRecord& p) override;
    QString saveFileName(const PromptRecord& p) override;
    QString folderName(const PromptRecord& p) override;
    std::optional<QColor> colour(const PromptRecord& p, const QColor& initial) override;
};

} // namespace platform
