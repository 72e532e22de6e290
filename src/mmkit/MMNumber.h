#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>
#include <type_traits>

// Numbers read from outside (JSON replies, the settings file, property lists)
// arrive as doubles. Casting one that is NaN or beyond the target type's range
// to an integer is undefined, so every such reading goes through here.
namespace MMNumber {

// The whole part of value (a fraction is cut toward zero, as C's conversion
// does), held to T's range: a larger magnitude gives the nearest end of the
// range, NaN gives 0.
template <class T = qint64> T clampedInteger(double value)
{
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (std::isnan(value))
        return T(0);
    // The ends of the range as doubles: the lower one is exact, the upper one
    // rounds up to the next power of two, so a value equal to it is already
    // out of range.
    if (value <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (value >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(value);
}

} // namespace MMNumber
