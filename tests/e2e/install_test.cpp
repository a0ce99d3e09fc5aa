// Installation: `cmake --install` into a fresh prefix puts the program, the desktop entry, the
// icon and the README where the desktop and the documentation look for them, and the desktop
// entry passes desktop-file-validate.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// The value of KEY= in the [Desktop Entry] group, "" when it is missing.
std::string EntryValue(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(key + "=", 0) == 0) {
            return line.substr(key.size() + 1);
        }
    }
    return "";
}

// Runs `cmake --install BUILD --prefix DIR/prefix`; true when it succeeded.
bool InstallInto(const fs::path& dir) {
    const std::string command = gstest::Quoted(GS_CMAKE_COMMAND) + " --install " +
                                gstest::Quoted(GS_BUILD_DIR) + " --prefix " +
                                gstest::Quoted((dir / "prefix").string()) + " >" +
                                gstest::Quoted((dir / "install.txt").string()) + " 2>&1";
    return std::system(command.c_str()) == 0;
}

TEST(Install, PutsProgramDesktopEntryIconAndReadmeUnderThePrefix) {
    const fs::path dir = gstest::FreshRunDir("Install");
    const fs::path prefix = dir / "prefix";
    ASSERT_TRUE(InstallInto(dir)) << gstest::ReadFile(dir / "install.txt");

    const fs::path source = GS_SOURCE_DIR;
    // clang-format off
    // installed file (below share/ unless bin/), the file it is a copy of
    const std::vector<std::pair<std::string, fs::path>> copies = {
        {"bin/grundschaltungen",                            GS_BINARY},
        {"applications/grundschaltungen.desktop",           source / "dist/grundschaltungen.desktop"},
        {"icons/hicolor/scalable/apps/grundschaltungen.svg", source / "dist/grundschaltungen.svg"},
        {"doc/grundschaltungen/README.md",                  source / "README.md"},
        {"doc/grundschaltungen/docs/gallery/index.md",      source / "docs/gallery/index.md"},
    };
    // clang-format on
    for (const auto& [name, original] : copies) {
        SCOPED_TRACE(name);
        const fs::path installed =
            name.starts_with("bin/") ? prefix / name : prefix / "share" / name;
        ASSERT_TRUE(fs::is_regular_file(installed));
        EXPECT_EQ(gstest::ReadFile(installed), gstest::ReadFile(original));
    }
    struct stat info {};
    ASSERT_EQ(stat((prefix / "bin/grundschaltungen").c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IXUSR, 0u);

    // The pictures the README shows come along, so that the installed README shows them too.
    const std::string readme = gstest::ReadFile(source / "README.md");
    for (size_t at = readme.find("](docs/"); at != std::string::npos;
         at = readme.find("](docs/", at + 1)) {
        const std::string link = readme.substr(at + 2, readme.find(')', at) - at - 2);
        if (link.ends_with(".png")) {
            EXPECT_TRUE(fs::is_regular_file(prefix / "share/doc/grundschaltungen" / link)) << link;
        }
    }

    // The installed program runs and the entry names it and its icon.
    const gstest::ProgramRun built = gstest::RunProgram({"--version"}, dir, 30);
    ASSERT_EQ(built.exitCode, 0);
    const std::string installed = gstest::Quoted((prefix / "bin/grundschaltungen").string()) +
                                  " --version >" + gstest::Quoted((dir / "installed.txt").string());
    EXPECT_EQ(std::system(installed.c_str()), 0);
    EXPECT_EQ(gstest::ReadFile(dir / "installed.txt"), built.out);
    const std::string entry =
        gstest::ReadFile(prefix / "share/applications/grundschaltungen.desktop");
    EXPECT_EQ(EntryValue(entry, "Exec"), "grundschaltungen");
    EXPECT_EQ(EntryValue(entry, "Icon"), "grundschaltungen");
    EXPECT_EQ(EntryValue(entry, "Name"), "Transistor-Grundschaltungen");
    EXPECT_NE(EntryValue(entry, "Comment").find("Verstärkerschaltungen"), std::string::npos);
    EXPECT_EQ(EntryValue(entry, "Categories").rfind("Education;", 0), 0u);
}

TEST(Install, InstalledDesktopEntryValidates) {
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "desktop-file-validate is not installed (./test.sh installs it)";
    }
    const fs::path dir = gstest::FreshRunDir("InstallValidate");
    ASSERT_TRUE(InstallInto(dir)) << gstest::ReadFile(dir / "install.txt");
    const fs::path entry = dir / "prefix/share/applications/grundschaltungen.desktop";
    const std::string command = "desktop-file-validate " + gstest::Quoted(entry.string()) + " >" +
                                gstest::Quoted((dir / "validate.txt").string()) + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << gstest::ReadFile(dir / "validate.txt");
    // Not even a hint or a warning.
    EXPECT_EQ(gstest::ReadFile(dir / "validate.txt"), "");
}

} // namespace
