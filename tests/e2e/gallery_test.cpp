// The gallery command: tools/gallery.sh renders every page of every lesson the program has and
// the other screens into a folder in under a minute, lists them all in index.md (linking those
// the repository has), and the pictures the README shows are the ones it renders.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

#include "app/lesson_frame.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Every "(name.png)" link target in a Markdown text below the given prefix.
std::vector<std::string> PngLinks(const std::string& text, const std::string& prefix) {
    std::vector<std::string> links;
    const std::string open = "](" + prefix;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const size_t start = at + open.size();
        const std::string link = text.substr(start, text.find(')', start) - start);
        if (link.ends_with(".png")) {
            links.push_back(link);
        }
    }
    return links;
}

// Every picture index.md names without a link: "`name.png`".
std::vector<std::string> PngNames(const std::string& text) {
    std::vector<std::string> names;
    for (size_t at = text.find('`'); at != std::string::npos; at = text.find('`', at + 1)) {
        const size_t end = text.find('`', at + 1);
        if (end == std::string::npos) {
            break;
        }
        const std::string name = text.substr(at + 1, end - at - 1);
        if (name.ends_with(".png")) {
            names.push_back(name);
        }
        at = end;
    }
    return names;
}

std::string FirstDifference(const gstest::Image& actual, const gstest::Image& expected) {
    if (actual.width != expected.width || actual.height != expected.height) {
        return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height);
    }
    for (size_t i = 0; i < actual.rgb.size(); ++i) {
        if (actual.rgb[i] != expected.rgb[i]) {
            return "pixel (" + std::to_string(i / 3 % actual.width) + ", " +
                   std::to_string(i / 3 / actual.width) + ")";
        }
    }
    return "";
}

TEST(Gallery, RendersEveryPageQuicklyAndTheReadmeShowsItsPictures) {
    const fs::path dir = gstest::FreshRunDir("Gallery");
    const fs::path out = dir / "gallery";
    const std::string command = "GS_BINARY=" + gstest::Quoted(GS_BINARY) + " timeout -k 5 110 " +
                                gstest::Quoted(fs::path(GS_SOURCE_DIR) / "tools/gallery.sh") + " " +
                                gstest::Quoted(out.string()) + " >" +
                                gstest::Quoted((dir / "stdout.txt").string()) + " 2>&1";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(std::system(command.c_str()), 0) << gstest::ReadFile(dir / "stdout.txt");
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
#if !defined(__SANITIZE_ADDRESS__)
    // Only the plain build is timed; the sanitizers slow every run down several times.
    EXPECT_LT(seconds.count(), 60.0);
#endif
    const std::string report = gstest::ReadFile(dir / "stdout.txt");

    // Every picture is a whole screen, listed in the index, and no two are the same.
    const std::string index = gstest::ReadFile(out / "index.md");
    const std::vector<std::string> linked = PngLinks(index, "");
    std::vector<std::string> listed = PngNames(index);
    listed.insert(listed.end(), linked.begin(), linked.end());
    const std::set<std::string> listedSet(listed.begin(), listed.end());
    EXPECT_EQ(listedSet.size(), listed.size());
    std::map<std::string, std::string> seen; // file contents, name
    int rendered = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(out)) {
        const std::string name = file.path().filename().string();
        if (name == "index.md") {
            continue;
        }
        SCOPED_TRACE(name);
        ++rendered;
        EXPECT_TRUE(listedSet.count(name)) << "not in index.md";
        const gstest::Image image = gstest::ReadPng(file.path());
        EXPECT_EQ(image.width, 640);
        EXPECT_EQ(image.height, 480);
        // A lesson's sample page and its hints page may be the same picture: after the sample
        // the hint panel already shows the hints of the circuit. Any other pair means a page did
        // not open.
        const auto [other, fresh] = seen.emplace(gstest::ReadFile(file.path()), name);
        if (!fresh) {
            const auto lessonOf = [](const std::string& picture) {
                return picture.substr(0, picture.find('-'));
            };
            const std::set<std::string> pair = {name.substr(name.find('-') + 1),
                                                other->second.substr(other->second.find('-') + 1)};
            const bool sampleAndHints = lessonOf(name) == lessonOf(other->second) &&
                                        pair == std::set<std::string>{"sample.png", "hints.png"};
            EXPECT_TRUE(sampleAndHints) << "same picture as " << other->second;
        }
    }

    // Every lesson the program has: its six pages; every other lesson is reported as missing.
    const std::vector<std::string> pages = {"explanation",        "sample", "oscillogram",
                                            "frequency-response", "hints",  "formulas"};
    std::set<std::string> present;
    for (const app::Lesson& lesson : app::Lessons()) {
        present.insert(lesson.id);
    }
    for (const std::string id : {"1", "2", "3", "4", "5v", "5s", "6v", "6s"}) {
        SCOPED_TRACE("lesson " + id);
        const bool missing = report.find("Lektion " + id + " fehlt") != std::string::npos;
        EXPECT_EQ(missing, present.count(id) == 0) << report;
        for (const std::string& page : pages) {
            const std::string name = "lesson" + id + "-" + page + ".png";
            EXPECT_TRUE(listedSet.count(name)) << name;
            EXPECT_EQ(fs::exists(out / name), !missing) << name;
        }
    }
    for (const char* other :
         {"menu-white-background", "menu-full-colours", "menu-black-on-white",
          "menu-white-on-black", "menu-black-background", "colour-menu", "notes", "print-advice",
          "overview-rv", "overview-divider", "stabilisation-1", "stabilisation-2",
          "exercise-progress", "exercise-score"}) {
        EXPECT_TRUE(fs::exists(out / (std::string(other) + ".png"))) << other;
    }
    EXPECT_EQ(rendered, static_cast<int>(present.size() * pages.size() + 14));

    // The committed index and README pictures are what the command renders now (after a page
    // changes: run tools/gallery.sh and commit what it rewrites).
    const fs::path committed = fs::path(GS_SOURCE_DIR) / "docs/gallery";
    EXPECT_EQ(gstest::ReadFile(committed / "index.md"), index);
    // A link of the index leads to a picture the repository has, and it is the rendered one.
    for (const std::string& name : linked) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(committed / name));
        EXPECT_EQ(FirstDifference(gstest::ReadPng(committed / name), gstest::ReadPng(out / name)),
                  "");
    }
    const std::vector<std::string> shown =
        PngLinks(gstest::ReadFile(fs::path(GS_SOURCE_DIR) / "README.md"), "docs/gallery/");
    EXPECT_GE(shown.size(), 6u);
    for (const std::string& name : shown) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(listedSet.count(name));
        EXPECT_EQ(FirstDifference(gstest::ReadPng(committed / name), gstest::ReadPng(out / name)),
                  "");
    }
}

} // namespace
