#pragma once

#include <QObject>

#include <concepts>
#include <limits>
#include <stdexcept>

// The run-time checks of the window's code and the errors they raise. Each
// error carries the exact text the error box shows (the box adds the closing
// full stop).
class RunTimeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class IntOverflowError : public RunTimeError
{
public:
    IntOverflowError();
};

class RangeCheckError : public RunTimeError
{
public:
    RangeCheckError();
};

class InvalidCastError : public RunTimeError
{
public:
    InvalidCastError();
};

class InvalidOperationError : public RunTimeError
{
public:
    using RunTimeError::RunTimeError;
};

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
