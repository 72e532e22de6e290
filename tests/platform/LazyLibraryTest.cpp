#include "platform/LazyLibrary.h"

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

namespace {

struct CLibrary {
    decltype(&::strlen) strlen;
    decltype(&::labs) labs;
};

} // namespace

TEST(LazyLibrary, FillsTheTableWithWorkingFunctions)
{
    CLibrary c{};
    EXPECT_EQ(LazyLibrary::resolve("libc.so.6", {QX_LAZY_SYMBOL(c, strlen), QX_LAZY_SYMBOL(c, labs)}), QString());
    ASSERT_NE(c.strlen, nullptr);
    ASSERT_NE(c.labs, nullptr);
    EXPECT_EQ(c.strlen("quellix"), 7u);
    EXPECT_EQ(c.labs(-12), 12);
}

// A missing library or function leaves the whole table empty, so that no
// caller goes on with half of it, and says what is missing.
TEST(LazyLibrary, MissingLibraryOrFunctionLeavesTheTableEmptyAndNamesIt)
{
    CLibrary c{};
    const QString noLibrary =
        LazyLibrary::resolve("libquellix-absent.so.9", {QX_LAZY_SYMBOL(c, strlen), QX_LAZY_SYMBOL(c, labs)});
    EXPECT_TRUE(noLibrary.startsWith("libquellix-absent.so.9 could not be loaded: ")) << noLibrary.toStdString();
    EXPECT_EQ(c.strlen, nullptr);
    EXPECT_EQ(c.labs, nullptr);

    struct {
        decltype(&::strlen) strlen;
        void (*quellix_absent_function)();
        decltype(&::labs) labs;
    } partly{};
    const QString noFunction = LazyLibrary::resolve("libc.so.6", {QX_LAZY_SYMBOL(partly, strlen),
                                                                  QX_LAZY_SYMBOL(partly, quellix_absent_function),
                                                                  QX_LAZY_SYMBOL(partly, labs)});
    EXPECT_EQ(noFunction, "libc.so.6 has no function quellix_absent_function");
    EXPECT_EQ(partly.strlen, nullptr);
    EXPECT_EQ(partly.quellix_absent_function, nullptr);
    EXPECT_EQ(partly.labs, nullptr);
}
