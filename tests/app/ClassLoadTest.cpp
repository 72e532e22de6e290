// The kits' class-load steps run from the application's entry, not from
// static initialisers that the linker may drop.

#include "app/QuellixApplication.h"
#include "mmkit/MMLogFormatters.h"
#include "mmkit/MMLogWriters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Runs in a fresh process (the death test re-runs the binary), so nothing
// has touched the console writer before.
[[noreturn]] void reportConsoleFormatterAroundClassLoad()
{
    const auto writer = MMConsoleLogWriter::sharedInstance();
    const bool before = writer->logFormatter() != nullptr;
    runClassLoadSteps();
    const auto formatter = writer->logFormatter();
    const bool console = std::dynamic_pointer_cast<MMConsoleLogFormatter>(formatter) != nullptr;
    runClassLoadSteps();
    const bool kept = writer->logFormatter() == formatter;
    std::fprintf(stderr, "before=%d console=%d kept=%d\n", before, console, kept);
    std::_Exit(0);
}

} // namespace

TEST(ClassLoadTest, GivesTheConsoleWriterItsFormatOnce)
{
    EXPECT_EXIT(reportConsoleFormatterAroundClassLoad(), ::testing::ExitedWithCode(0), "before=0 console=1 kept=1");
}
