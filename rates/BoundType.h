#pragma once
// One bracket of a rate table while a premium is computed; owned by that computation.
#include <QString>

#include <cstdint>

struct BoundType {
    int32_t LowerBound = 0; // "lbound", dollars of insurance
    int32_t UpperBound = 0; // "ubound"
    double PerThousand = 0; // "add": dollars per 1,000 within the bracket
    double Charge = 0;      // "charge": a flat charge for the bracket
    double Plus = 0;        // "plus": added after the bracket is counted

    // Stores one attribute of a bound element; the bounds are rounded half to even. Other names
    // change nothing. The caller checks that a bound fits 32 bits before it asks.
    void SetParam(const QString& pName, double pValue);
};
