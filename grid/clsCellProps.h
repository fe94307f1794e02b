#pragma once
// The look of the cell laid out last: continuations of a wider cell take it over.
#include <QString>

#include <cstdint>

struct clsCellProps {
    int16_t Alignment = 0;
    int32_t BackColor = 0;
    bool FontBold = false;
    int32_t ForeColor = 0;
    QString text;
};
