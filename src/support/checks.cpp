#include "support/checks.h"

IntOverflowError::IntOverflowError() : RunTimeError("Integer overflow") {}

RangeCheckError::RangeCheckError() : RunTimeError("Range check error") {}

InvalidCastError::InvalidCastError() : RunTimeError("Invalid class typecast") {}
