#pragma once
// The question whether a reserve line's total is recalculated after its monthly amount or
// number of months changed. The file document asks it here; the program installs the window
// that answers it, tests install their own answer.
#include <functional>

using LineTotalChangeHandler = std::function<int()>;

// The answer with the message-box codes: only 6 (vbYes) means recalculate; 7, or the window's
// previous answer when it was closed without one, keeps the total. Without a handler: 7.
int AskLineTotalChange();

// Installs h (an empty one removes it) and returns the previous handler.
LineTotalChangeHandler SetLineTotalChangeHandler(LineTotalChangeHandler h);
