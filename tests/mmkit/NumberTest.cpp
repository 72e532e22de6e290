/*
 * These tests fix how MMNumber::clampedInteger turns a double into an integer: the fraction is cut
 * toward zero, values past the target type's range become its limit, infinities go to the matching
 * limit, and NaN becomes zero. The first table covers qint64, including the doubles on either side
 * of 2^63; the second test repeats the rules for narrower and unsigned types.
 */
#include "mmkit/MMNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Named limits keep the table's expected column readable.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

TEST(MMNumber, ClampedIntegerCutsTheFractionAndHoldsTheRange)
{
    const struct {
        double value;
        qint64 expected;
    } rows[] = {
        {0.0, 0},
        {-0.0, 0},
        {200.9, 200},
        {-3.9, -3},
        {9007199254740993.0, 9007199254740992}, // the double nearest to it
        {9223372036854774784.0, 9223372036854774784}, // the largest double below 2^63
        {9223372036854775808.0, kMax},                // 2^63 itself is out of range
        {1e19, kMax},
        {1e300, kMax},
        {std::numeric_limits<double>::infinity(), kMax},
        {-9223372036854775808.0, kMin}, // -2^63 is in range
        {-1e19, kMin},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    // Streaming row.value names the failing input in the message.
    for (const auto &row : rows)
        EXPECT_EQ(MMNumber::clampedInteger(row.value), row.expected) << row.value;
}

TEST(MMNumber, SmallerTypesClampToTheirOwnRange)
{
    EXPECT_EQ(MMNumber::clampedInteger<int>(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(MMNumber::clampedInteger<int>(-3e9), std::numeric_limits<int>::min());
    EXPECT_EQ(MMNumber::clampedInteger<int>(2147483647.5), 2147483647);
    // Cutting the fraction first gives -2147483648, exactly the int minimum.
    EXPECT_EQ(MMNumber::clampedInteger<int>(-2147483648.5), std::numeric_limits<int>::min());
    EXPECT_EQ(MMNumber::clampedInteger<quint16>(-1.0), 0);
    // -0.5 cuts to zero before any range check, so an unsigned type gives 0 rather than clamping
    // from below.
    EXPECT_EQ(MMNumber::clampedInteger<quint16>(-0.5), 0);
    EXPECT_EQ(MMNumber::clampedInteger<quint16>(65535.9), 65535);
    EXPECT_EQ(MMNumber::clampedInteger<quint16>(1e6), 65535);
    EXPECT_EQ(MMNumber::clampedInteger<quint64>(1e30), std::numeric_limits<quint64>::max());
    // NaN gives zero for unsigned types too.
    EXPECT_EQ(MMNumber::clampedInteger<quint64>(std::nan("")), 0u);
}

} // namespace
