/*
 * Keeps one process-wide answer handler in a function-local static; asking calls it when
 * installed, otherwise answers vbNo.
 */
#include "modLineTotal.h"

#include "platform/Prompts.h"

namespace {
LineTotalChangeHandler& Handler() {
    static LineTotalChangeHandler h;
    return h;
}
} // namespace

int AskLineTotalChange() {
    const LineTotalChangeHandler& h = Handler();
    return h ? h() : platform::vbNo;
}

LineTotalChangeHandler SetLineTotalChangeHandler(LineTotalChangeHandler h) {
    LineTotalChangeHandler old = std::move(Handler());
    Handler() = std::move(h);
    return old;
}
