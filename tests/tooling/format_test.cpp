// The tree keeps the layout .clang-format gives it: every C++ file git tracks is as the
// formatter would write it (tables stand in "// clang-format off" blocks).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(SourceFormat, TrackedSourcesAreFormatted) {
    if (std::system("command -v clang-format >/dev/null 2>&1") != 0 ||
        !fs::exists(fs::path(GS_SOURCE_DIR) / ".git")) {
        GTEST_SKIP() << "clang-format or the git checkout is not available";
    }
    const fs::path report = fs::path(GS_BINARY).parent_path() / "format-report.txt";
    const std::string command = "cd '" + std::string(GS_SOURCE_DIR) +
                                "' && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format "
                                "--dry-run --Werror >'" +
                                report.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << gstest::ReadFile(report);
}

} // namespace
