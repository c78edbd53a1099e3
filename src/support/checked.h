#pragma once

#include "support/errors.h"

#include <QObject>

#include <concepts>
#include <limits>

// Integer arithmetic on slider values is checked: a result that does not fit
// raises instead of wrapping.
inline int checkedSub(int minuend, int subtrahend)
{
    int result = 0;
    if (__builtin_sub_overflow(minuend, subtrahend, &result))
        throw IntOverflowError();
    return result;
}

// Stores a value into a narrower integer, raising when it does not fit.
template <std::integral Narrow> Narrow rangeChecked(int value)
{
    if (value < std::numeric_limits<Narrow>::min() || value > std::numeric_limits<Narrow>::max())
        throw RangeCheckError();
    return static_cast<Narrow>(value);
}

// Checked class conversion: the object must be a Target (or derived from it).
// A null reference cannot be used as one either, so it fails the same way.
template <typename Target> Target *checkedCast(QObject *object)
{
    auto *target = qobject_cast<Target *>(object);
    if (!target)
        throw InvalidCastError();
    return target;
}
