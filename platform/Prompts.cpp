/*
 * Routes every prompt of the program through one replaceable PromptResponder. Each public call
 * builds a PromptRecord with Make, fills the fields its kind uses and passes it to
 * CurrentResponder(), returning the answer unchanged. Until SetResponder installs a responder, a
 * fallback writes each prompt to standard error and answers at once; the title set with
 * SetAppTitle fills any empty title.
 */
#include "platform/Prompts.h"

#include <QTextStream>

namespace platform {

namespace {

QString g_title = QStringLiteral("Rozuzoro");

class FallbackResponder final : public PromptResponder {
public:
    int messageBox(const PromptRecord& p, int defaultButton) override {
        report(p);
        // Rows follow the order of MsgButtons and columns are the 1-based button positions; 0
        // marks a position the button set does not have.
        static const int codes[][3] = {{vbOK, 0, 0},          {vbOK, vbCancel, 0},   {vbAbort, vbRetry, vbIgnore},
                                       {vbYes, vbNo, vbCancel}, {vbYes, vbNo, 0},      {vbRetry, vbCancel, 0}};
        const auto& row = codes[int(p.buttons)];
        // A default out of range, or one pointing at a missing button, falls back to the first
        // button: YesNo with defaultButton 2 answers vbNo (7), with defaultButton 3 it answers
        // vbYes (6).
        const int i = (defaultButton >= 1 && defaultButton <= 3 && row[defaultButton - 1]) ? defaultButton - 1 : 0;
        return row[i];
    }
    void timedMessage(const PromptRecord& p) override { report(p); }
    std::optional<QString> inputBox(const PromptRecord& p) override {
        report(p);
        return std::nullopt;
    }
    QString openFileName(const PromptRecord& p) override { return report(p), QString(); }
    QString saveFileName(const PromptRecord& p) override { return report(p), QString(); }
    QString folderName(const PromptRecord& p) override { return report(p), QString(); }
    std::optional<QColor> colour(const PromptRecord& p, const QColor&) override {
        report(p);
        return std::nullopt;
    }

private:
    static void report(const PromptRecord& p) {
        // The temporary stream writes its text when it is destroyed at the end of the statement.
        QTextStream(stderr) << p.title << ": " << p.text << '\n';
    }
};

FallbackResponder g_fallback;
// Not owned; null means the fallback answers.
PromptResponder* g_current = nullptr;

PromptRecord Make(PromptKind kind, const QString& text, const QString& title) {
    PromptRecord p;
    p.kind = kind;
    p.text = text;
    // The title is read at call time, so a later SetAppTitle changes only the prompts made after
    // it.
    p.title = title.isEmpty() ? g_title : title;
    return p;
}

} // namespace

PromptResponder& CurrentResponder() { return g_current ? *g_current : g_fallback; }

PromptResponder* SetResponder(PromptResponder* r) {
    PromptResponder* old = g_current;
    g_current = r;
    return old;
}

QString AppTitle() { return g_title; }
void SetAppTitle(const QString& title) { g_title = title; }

int MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, int defaultButton) {
    PromptRecord p = Make(PromptKind::Message, text, title);
    p.buttons = buttons;
    p.icon = icon;
    return CurrentResponder().messageBox(p, defaultButton);
}

void TimedMessage(const QString& text, const QString& title, int seconds, MsgIcon icon) {
    PromptRecord p = Make(PromptKind::TimedMessage, text, title);
    p.seconds = seconds;
    p.icon = icon;
    CurrentResponder().timedMessage(p);
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    PromptRecord p = Make(PromptKind::Input, prompt, title);
    p.defaultText = defaultText;
    return CurrentResponder().inputBox(p);
}

QString GetOpenFileName(const QString& title, const QString& startDir, const QString& filter) {
    PromptRecord p = Make(PromptKind::OpenFile, QString(), title);
    // File and folder dialogs carry their start folder in defaultText.
    p.defaultText = startDir;
    p.filter = filter;
    return CurrentResponder().openFileName(p);
}

QString GetSaveFileName(const QString& title, const QString& startDir, const QString& filter) {
    PromptRecord p = Make(PromptKind::SaveFile, QString(), title);
    p.defaultText = startDir;
    p.filter = filter;
    return CurrentResponder().saveFileName(p);
}

QString BrowseForFolder(const QString& title, const QString& startDir) {
    PromptRecord p = Make(PromptKind::Folder, QString(), title);
    p.defaultText = startDir;
    return CurrentResponder().folderName(p);
}

std::optional<QColor> ChooseColour(const QString& title, const QColor& initial) {
    PromptRecord p = Make(PromptKind::Colour, QString(), title);
    return CurrentResponder().colour(p, initial);
}

} // namespace platform
