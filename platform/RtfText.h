#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>

namespace platform {

// True when the bytes begin like an RTF document ("{\rtf", blanks before it allowed).
bool IsRtf(const QByteArray& bytes);

// The plain text of an RTF document as a word processor shows it: font, colour and style
// tables, document information, pictures and other non-text destinations left out; \par,
// \line, \row and \page as "\n", \tab and \cell as "\t"; \'hh read in Windows-1252, \uN as
// the character N with its fallback characters skipped; \{ \} \\ as themselves.
// Never fails: what it cannot read it leaves out.
QString RtfToPlainText(const QByteArray& rtf);

// Windows-1252 decoding of one byte, and encoding of one character (0 when it has none).
QChar Cp1252ToChar(unsigned char b);
unsigned char CharToCp1252(QChar c);

} // namespace platform
