#pragma once
#include "platform/Prompts.h"

#include <QList>
#include <QVariant>

#include <deque>
#include <functional>

namespace testsupport {

// Answers prompts from a queue and records every prompt. A prompt with no queued answer, or
// of another kind than the answer queued for it, fails the running test. Installs itself on
// construction and restores the previous responder on destruction.
class ScriptedPrompts final : public platform::PromptResponder {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // Queue answers, consumed in order.
    ScriptedPrompts& answerMessage(int code);                 // vbYes, vbOK, ...
    ScriptedPrompts& expectTimedMessage();                    // a self-closing notice
    ScriptedPrompts& answerInput(std::optional<QString> text); // nullopt = Cancel
    ScriptedPrompts& answerOpenFile(const QString& path);     // empty = Cancel
    ScriptedPrompts& answerSaveFile(const QString& path);
    ScriptedPrompts& answerFolder(const QString& path);
    ScriptedPrompts& answerColour(std::optional<QColor> c);

    const QList<platform::PromptRecord>& prompts() const { return m_prompts; }
    // Texts of the recorded prompts, for compact assertions.
    QStringList texts() const;
    bool allAnswered() const { return m_queue.empty(); }

    // Called on an unexpected prompt; defaults to a GoogleTest failure. Qt Test programs
    // set it to QTest's failure.
    static void setFailureHandler(std::function<void(const QString&)> f);

    int messageBox(const platform::PromptRecord& p, int defaultButton) override;
    void timedMessage(const platform::PromptRecord& p) override;
    std::optional<QString> inputBox(const platform::PromptRecord& p) override;
    QString openFileName(const platform::PromptRecord& p) override;
    QString saveFileName(const platform::PromptRecord& p) override;
    QString folderName(const platform::PromptRecord& p) override;
    std::optional<QColor> colour(const platform::PromptRecord& p, const QColor& initial) override;

private:
    struct Answer {
        platform::PromptKind kind;
        QVariant value;
        bool cancelled = false;
    };
    bool take(const platform::PromptRecord& p, Answer& out);

    std::deque<Answer> m_queue;
    QList<platform::PromptRecord> m_prompts;
    platform::PromptResponder* m_previous = nullptr;
};

} // namespace testsupport
