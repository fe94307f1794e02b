/*
 * Maps each attribute name onto its field of the bracket. Names are compared exactly, so letter
 * case matters.
 */
#include "BoundType.h"

#include "app/VbNumbers.h"

void BoundType::SetParam(const QString& pName, double pValue) {
    // Rounding half to even turns 2.5 into 2 and 3.5 into 4.
    if (pName == u"lbound")
        LowerBound = static_cast<int32_t>(RoundHalfEven(pValue, 0));
    else if (pName == u"ubound")
        UpperBound = static_cast<int32_t>(RoundHalfEven(pValue, 0));
    else if (pName == u"add")
        PerThousand = pValue;
    else if (pName == u"charge")
        Charge = pValue;
    else if (pName == u"plus")
        Plus = pValue;
}
