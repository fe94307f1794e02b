#pragma once
// The two shared message facilities: the self-closing notice and the application error box.
#include <QString>

#include "platform/Prompts.h"

// Title of the self-closing notice on screen now; empty when none is open.
inline QString gstrTimedMsgBoxTitle;

// A notice with an OK button that closes itself after seconds, as if the user pressed Enter.
// Returns the button that closed it (vbOK). seconds below 0 count as 0; a time too long to
// count in milliseconds is cut to the longest one.
int MsgBoxTimed(int seconds, const QString& prompt, const QString& title,
                platform::MsgIcon icon = platform::MsgIcon::None);

// The error box of an error handler: call it inside a catch block. The text is the caught
// exception's description, then on its own line label (when not empty); the title is
// "Application Error" unless one is given.
void ShowAppError(const QString& label = QString(), const QString& title = QString());
// The same for an error that is not an exception (a parse error, a failed write).
void ShowAppErrorText(const QString& description, const QString& label = QString(),
                      const QString& title = QString());
