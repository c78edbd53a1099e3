#include "support/checks.h"

#include <QtGlobal>

// The errors keep their English texts; the error box shows them in the
// user's language (see ErrorReporter).

IntOverflowError::IntOverflowError()
    : RunTimeError(QT_TRANSLATE_NOOP("RunTimeError", "Integer overflow"))
{}

RangeCheckError::RangeCheckError()
    : RunTimeError(QT_TRANSLATE_NOOP("RunTimeError", "Range check error"))
{}

InvalidCastError::InvalidCastError()
    : RunTimeError(QT_TRANSLATE_NOOP("RunTimeError", "Invalid class typecast"))
{}
