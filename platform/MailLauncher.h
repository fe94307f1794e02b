#pragma once
// E-mail is never sent by the program: a message with subject, body, at most one attachment and
// an optional recipient is handed to the desktop's mail client, which opens its compose window.
// The hand-off runs xdg-email by absolute path with an argument list (never a shell): no text of
// a message can change what runs.
#include <QString>
#include <QStringList>

namespace platform {

struct MailMessage {
    QString subject;
    QString body;
    QString attachmentPath; // empty: no attachment
    QString recipient;      // empty: the user fills in the address
};

struct MailResult {
    bool ok = false; // handed to the mail client
    QString message; // why not, for the user
    explicit operator bool() const { return ok; }
};

class MailLauncher {
public:
    virtual ~MailLauncher() = default;
    virtual MailResult compose(const MailMessage& message) = 0;
};

// The desktop's mail hand-off: program (absolute) "--utf8 --subject S --body B [--attach F]
// [address]". Waits for the program's answer up to waitMs; a mail client that keeps the program
// running (its compose window is open) is left running and counts as handed over.
class XdgEmailLauncher : public MailLauncher {
public:
    explicit XdgEmailLauncher(QString program = MailProgram(), int waitMs = 15000);
    MailResult compose(const MailMessage& message) override;

    static QStringList Arguments(const MailMessage& message);
    // The per-user setting "Options"/"MailProgram" of the workstation program, else
    // /usr/bin/xdg-email.
    static QString MailProgram();

private:
    QString m_program;
    int m_waitMs;
};

// The launcher SendMapiMail uses (a XdgEmailLauncher unless one was installed); tests install
// their own. Returns the previous one; nullptr restores the default.
MailLauncher& CurrentMailLauncher();
MailLauncher* SetMailLauncher(MailLauncher* launcher);

// Offers the message in the mail client's compose window. A failure is shown in the
// "Application Error" box labelled "Send Mail"; leaving the compose window is not a failure.
// True when the message was handed over.
bool SendMapiMail(const QString& subject, const QString& body, const QString& attachmentPath,
                  const QString& recipient);

} // namespace platform
