#pragma once

#include <stdexcept>

// The run-time errors the program can raise. Each carries the exact text the
// error box shows (the box adds the closing full stop).
class RunTimeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class IntOverflowError : public RunTimeError
{
public:
    IntOverflowError() : RunTimeError("Integer overflow") {}
};

class RangeCheckError : public RunTimeError
{
public:
    RangeCheckError() : RunTimeError("Range check error") {}
};

class InvalidCastError : public RunTimeError
{
public:
    InvalidCastError() : RunTimeError("Invalid class typecast") {}
};

class InvalidOperationError : public RunTimeError
{
public:
    using RunTimeError::RunTimeError;
};
