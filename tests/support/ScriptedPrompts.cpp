/*
 * Each answer… call appends one queued Answer, and each responder override passes its prompt to
 * take, which logs it and pops the matching front entry. The override then turns the stored
 * QVariant into its return type, or into a cancel-like value when take fails. Failures go through
 * one process-wide handler shared by every instance.
 */
#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace testsupport {

using platform::PromptKind;
using platform::PromptRecord;

namespace {
// The function-local static lets setFailureHandler swap the handler for all instances. ADD_FAILURE
// is non-fatal, so the test keeps running after an unexpected prompt.
std::function<void(const QString&)>& Handler() {
    static std::function<void(const QString&)> h = [](const QString& what) {
        ADD_FAILURE() << what.toStdString();
    };
    return h;
}
// Any value not listed below falls through to the generic "prompt".
const char* KindName(PromptKind k) {
    switch (k) {
    case PromptKind::Message: return "message box";
    case PromptKind::TimedMessage: return "self-closing message";
    case PromptKind::Input: return "input box";
    case PromptKind::OpenFile: return "open-file dialog";
    case PromptKind::SaveFile: return "save-file dialog";
    case PromptKind::Folder: return "folder dialog";
    case PromptKind::Colour: return "colour dialog";
    }
    return "prompt";
}
} // namespace

void ScriptedPrompts::setFailureHandler(std::function<void(const QString&)> f) { Handler() = std::move(f); }

// SetResponder returns the responder it replaced, which the destructor reinstalls. Nested
// instances therefore unwind correctly when destroyed in reverse order.
ScriptedPrompts::ScriptedPrompts() { m_previous = platform::SetResponder(this); }
ScriptedPrompts::~ScriptedPrompts() { platform::SetResponder(m_previous); }

ScriptedPrompts& ScriptedPrompts::answerMessage(int code) {
    m_queue.push_back({PromptKind::Message, code});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectTimedMessage() {
    m_queue.push_back({PromptKind::TimedMessage, {}});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::answerInput(std::optional<QString> text) {
    // Cancel is stored as an empty value plus the cancelled flag, so answerInput("") still answers
    // with an empty string rather than cancelling.
    m_queue.push_back({PromptKind::Input, text.value_or(QString()), !text.has_value()});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::answerOpenFile(const QString& path) {
    m_queue.push_back({PromptKind::OpenFile, path});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::answerSaveFile(const QString& path) {
    m_queue.push_back({PromptKind::SaveFile, path});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::answerFolder(const QString& path) {
    m_queue.push_back({PromptKind::Folder, path});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::answerColour(std::optional<QColor> c) {
    // A missing colour queues an invalid QVariant marked cancelled.
    m_queue.push_back({PromptKind::Colour, c ? QVariant(*c) : QVariant(), !c.has_value()});
    return *this;
}

QStringList ScriptedPrompts::texts() const {
    QStringList out;
    for (const auto& p : m_prompts) out << p.text;
    return out;
}

// The prompt is recorded before any check, so unexpected prompts still show in prompts() and
// texts(). On a kind mismatch the front answer is not consumed, so the next prompt is compared
// against that same answer.
bool ScriptedPrompts::take(const PromptRecord& p, Answer& out) {
    m_prompts.push_back(p);
    if (m_queue.empty()) {
        Handler()(QStringLiteral("unexpected %1 \"%2\": %3").arg(KindName(p.kind), p.title, p.text));
        return false;
    }
    if (m_queue.front().kind != p.kind) {
        Handler()(QStringLiteral("expected a %1, got a %2 \"%3\": %4")
                      .arg(KindName(m_queue.front().kind), KindName(p.kind), p.title, p.text));
        return false;
    }
    out = m_queue.front();
    m_queue.pop_front();
    return true;
}

int ScriptedPrompts::messageBox(const PromptRecord& p, int) {
    Answer a;
    // When take fails, vbCancel is returned so the code under test takes its cancel path.
    return take(p, a) ? a.value.toInt() : platform::vbCancel;
}
void ScriptedPrompts::timedMessage(const PromptRecord& p) {
    Answer a;
    // Only checks and consumes the queue; a timed message yields no result.
    take(p, a);
}
std::optional<QString> ScriptedPrompts::inputBox(const PromptRecord& p) {
    Answer a;
    if (!take(p, a) || a.cancelled) return std::nullopt;
    return a.value.toString();
}
QString ScriptedPrompts::openFileName(const PromptRecord& p) {
    Answer a;
    return take(p, a) ? a.value.toString() : QString();
}
QString ScriptedPrompts::saveFileName(const PromptRecord& p) {
    Answer a;
    return take(p, a) ? a.value.toString() : QString();
}
QString ScriptedPrompts::folderName(const PromptRecord& p) {
    Answer a;
    return take(p, a) ? a.value.toString() : QString();
}
std::optional<QColor> ScriptedPrompts::colour(const PromptRecord& p, const QColor&) {
    Answer a;
    if (!take(p, a) || a.cancelled) return std::nullopt;
    return a.value.value<QColor>();
}

} // namespace testsupport
