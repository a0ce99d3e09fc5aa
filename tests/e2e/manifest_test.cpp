// The screen manifest: every screen of a fixed corpus of key scripts (tools/manifest.sh), with a
// shot before every key, hashes as committed in tests/screen_manifest.txt. A change that must
// keep every screen keeps this test green; one that changes screens rewrites the manifest with
// GS_UPDATE_GOLDEN=1, as it does the golden screens.
#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e/program_runner.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(ScreenManifest, EveryScreenOfTheCorpusIsAsCommitted) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "rendered in the plain build only (the sanitizers make the corpus slow)";
#else
    const fs::path dir = gstest::FreshRunDir("ScreenManifest");
    const char* update = std::getenv("GS_UPDATE_GOLDEN");
    const bool write = update != nullptr && std::string(update) == "1";
    const std::string command =
        "GS_BINARY=" + gstest::Quoted(GS_BINARY) +
        " GS_MANIFEST_WORK=" + gstest::Quoted((dir / "corpus").string()) + " timeout -k 5 110 " +
        gstest::Quoted(fs::path(GS_SOURCE_DIR) / "tools/manifest.sh") +
        (write ? " write " : " check ") +
        gstest::Quoted(fs::path(GS_SOURCE_DIR) / "tests/screen_manifest.txt") + " >" +
        gstest::Quoted((dir / "report.txt").string()) + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << gstest::ReadFile(dir / "report.txt");
#endif
}

} // namespace
