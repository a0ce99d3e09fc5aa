// The layers point one way. Every `#include "…"` of every file under src/ names a file of its
// own layer or of a layer below it; no file opens the namespace of a layer it may not know (a
// forward declaration would hide such a dependency from the includes); and src/layers.cmake links
// each layer's library to exactly the layers its files may use, so that the linker needs no
// second pass over the libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

enum class Layer { Gfx, Runtime, Devices, Model, Ui, Schematics, Views, Lessons, App, Main, None };

using LayerSet = uint32_t;
constexpr LayerSet Bit(Layer layer) {
    return LayerSet{1} << static_cast<int>(layer);
}
constexpr LayerSet kAll = ~LayerSet{0};

struct LayerRule {
    Layer layer;
    const char* name;
    const char* folder;    // under src/ (the longest matching folder names a file's layer)
    const char* nameSpace; // the namespace its files open, nullptr for none
    LayerSet mayUse;       // layers its files may include besides their own
    const char* libraries; // its libraries in src/layers.cmake, blank-separated
};

// clang-format off
// layer, name, folder, namespace, the layers it may use, its libraries in src/layers.cmake
constexpr LayerSet kBelowUi      = Bit(Layer::Runtime) | Bit(Layer::Gfx) | Bit(Layer::Model);
constexpr LayerSet kBelowLessons = Bit(Layer::Schematics) | Bit(Layer::Views) | Bit(Layer::Ui) | kBelowUi;
const LayerRule kRules[] = {
    {Layer::Gfx,        "gfx",        "gfx/",              "gfx",        0,                                                     "gs_gfx"},
    {Layer::Runtime,    "runtime",    "runtime/",          "runtime",    Bit(Layer::Gfx),                                       "gs_runtime"},
    {Layer::Devices,    "devices",    "runtime/headless/", "runtime",    Bit(Layer::Runtime) | Bit(Layer::Gfx),                 "gs_device_headless"},
    {Layer::Devices,    "devices",    "runtime/sdl/",      "runtime",    Bit(Layer::Runtime) | Bit(Layer::Gfx),                 "gs_device_sdl"},
    {Layer::Devices,    "devices",    "runtime/web/",      "runtime",    Bit(Layer::Runtime) | Bit(Layer::Gfx),                 "gs_device_web"},
    {Layer::Devices,    "devices",    "runtime/fake_device", "runtime",  Bit(Layer::Runtime) | Bit(Layer::Gfx),                 "gs_device_fake"},
    {Layer::Model,      "model",      "model/",            "model",      0,                                                     "gs_model"},
    {Layer::Ui,         "ui",         "ui/",               "ui",         kBelowUi,                                              "gs_ui"},
    {Layer::Schematics, "schematics", "schematics/",       "schematics", Bit(Layer::Ui) | kBelowUi,                             "gs_schematics"},
    {Layer::Views,      "views",      "views/",            "views",      Bit(Layer::Ui) | kBelowUi,                             "gs_views"},
    {Layer::Lessons,    "lessons",    "lessons/",          "lessons",    kBelowLessons,                                         "gs_lessons"},
    {Layer::App,        "app",        "app/",              "app",        Bit(Layer::Lessons) | kBelowLessons,                   "gs_app"},
    {Layer::Main,       "main",       "main.cpp",          nullptr,      kAll,                                                  ""},
};

// clang-format on

const LayerRule* RuleOf(std::string_view path) {
    const LayerRule* best = nullptr;
    for (const LayerRule& rule : kRules) {
        const std::string_view folder = rule.folder;
        if (path.starts_with(folder) &&
            (best == nullptr || folder.size() > std::string_view(best->folder).size())) {
            best = &rule;
        }
    }
    return best;
}

Layer LayerOf(std::string_view path) {
    const LayerRule* rule = RuleOf(path);
    return rule != nullptr ? rule->layer : Layer::None;
}

const char* NameOf(Layer layer) {
    for (const LayerRule& rule : kRules) {
        if (rule.layer == layer) {
            return rule.name;
        }
    }
    return "(none)";
}

std::string Names(LayerSet set) {
    std::string names;
    for (const LayerRule& rule : kRules) {
        if ((set & Bit(rule.layer)) != 0 && names.find(rule.name) == std::string::npos) {
            names += names.empty() ? "" : ", ";
            names += rule.name;
        }
    }
    return names.empty() ? "nothing of ours" : names;
}

// Whether a file (path under src/) may use a layer.
bool MayUse(std::string_view file, Layer used) {
    const LayerRule* rule = RuleOf(file);
    if (rule == nullptr || used == Layer::None) {
        return true;
    }
    return used == rule->layer || (rule->mayUse & Bit(used)) != 0;
}

bool MayInclude(std::string_view file, std::string_view included) {
    return MayUse(file, LayerOf(included));
}

Layer LayerOfNamespace(std::string_view name) {
    // The devices open the runtime's namespace; that names the runtime layer.
    for (const LayerRule& rule : kRules) {
        if (rule.nameSpace != nullptr && name == rule.nameSpace && rule.layer != Layer::Devices) {
            return rule.layer;
        }
    }
    return Layer::None;
}

// What a source line includes or opens, as the file's own layer sees it.
struct Reference {
    int line;
    std::string text;   // the line as written
    std::string target; // the included path under src/, or the namespace
    bool isNamespace;
};

// The text after a word at the start of a line (blanks before and after it skipped), or nullopt
// when the line does not start with it. (No std::regex: GCC 12 warns inside it when sanitizing.)
std::optional<std::string_view> After(std::string_view line, std::string_view word) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line.substr(start, word.size()) != word) {
        return std::nullopt;
    }
    line.remove_prefix(start + word.size());
    const size_t rest = line.find_first_not_of(" \t");
    return rest == std::string_view::npos ? std::string_view() : line.substr(rest);
}

// The quoted name of an #include "…" line ("" for none).
std::string QuotedInclude(std::string_view line) {
    const std::optional<std::string_view> directive = After(line, "#");
    if (!directive) {
        return "";
    }
    const std::optional<std::string_view> name = After(*directive, "include");
    if (!name || !name->starts_with('"')) {
        return "";
    }
    const size_t close = name->find('"', 1);
    return close == std::string_view::npos ? "" : std::string(name->substr(1, close - 1));
}

// The (first component of the) namespace a line opens ("" for none, also for an anonymous one).
std::string OpenedNamespace(std::string_view line) {
    const std::optional<std::string_view> rest = After(line, "namespace ");
    if (!rest) {
        return "";
    }
    size_t end = 0;
    while (end < rest->size() &&
           (std::isalnum(static_cast<unsigned char>((*rest)[end])) != 0 || (*rest)[end] == '_')) {
        ++end;
    }
    return std::string(rest->substr(0, end));
}

// An include is looked up beside the including file first, then from src/ (the include root);
// a path outside src/ (a generated font, a system header in quotes) is none of the layers'.
std::string IncludedPath(const fs::path& src, const fs::path& file, const std::string& name) {
    fs::path resolved = (file.parent_path() / name).lexically_normal();
    if (!fs::exists(resolved)) {
        resolved = (src / name).lexically_normal();
    }
    const fs::path relative = resolved.lexically_relative(src);
    if (relative.empty() || *relative.begin() == "..") {
        return "";
    }
    return relative.generic_string();
}

std::vector<Reference> ReferencesOf(const fs::path& src, const fs::path& file) {
    std::vector<Reference> references;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (const std::string name = QuotedInclude(text); !name.empty()) {
            references.push_back({line, text, IncludedPath(src, file, name), false});
        } else if (const std::string name = OpenedNamespace(text); !name.empty()) {
            references.push_back({line, text, name, true});
        }
    }
    return references;
}

std::vector<fs::path> SourcesUnder(const fs::path& src) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// clang-format off
// The rule on its own: including file, included file, whether that is allowed.
struct IncludeCase {
    const char* file;
    const char* included;
    bool allowed;
};
const IncludeCase kIncludeCases[] = {
    {"gfx/draw.cpp",                   "gfx/canvas.h",                 true},
    {"gfx/cells.cpp",                  "model/units.h",                false},
    {"gfx/kit.cpp",                    "runtime/keys.h",               false},
    {"runtime/keys.cpp",               "gfx/canvas.h",                 true},
    {"runtime/keys.cpp",               "ui/state.h",                   false},
    {"runtime/keys.cpp",               "runtime/sdl/sdl_device.h",     false},
    {"runtime/sdl/sdl_device.cpp",     "runtime/device.h",             true},
    {"runtime/sdl/sdl_device.cpp",     "runtime/sdl/sdl_device.h",     true},
    {"runtime/web/web_device.cpp",     "runtime/headless/headless_device.h", true},
    {"runtime/fake_device.cpp",        "ui/state.h",                   false},
    {"runtime/headless/headless_device.cpp", "ui/state.h",             false},
    {"model/units.cpp",                "model/values.h",               true},
    {"model/units.cpp",                "gfx/cells.h",                  false},
    {"ui/layout.h",                    "model/values.h",               true},
    {"ui/layout.h",                    "runtime/keys.h",               true},
    {"ui/flow.cpp",                    "app/menu.h",                   false},
    {"ui/state.h",                     "runtime/headless/headless_device.h", false},
    {"schematics/runner.cpp",          "ui/state.h",                   true},
    {"schematics/runner.cpp",          "views/views.h",                false},
    {"views/oscillogram.cpp",          "schematics/schematics.h",      false},
    {"views/oscillogram.cpp",          "lessons/sheet.h",              false},
    {"views/oscillogram.cpp",          "app/menu.h",                   false},
    {"lessons/lesson4.cpp",            "views/views.h",                true},
    {"lessons/lesson1.cpp",            "schematics/schematics.h",      true},
    {"lessons/sheet.cpp",              "app/lesson_frame.h",           false},
    {"app/menu.cpp",                   "lessons/sheet.h",              true},
    {"app/menu.cpp",                   "runtime/sdl/sdl_device.h",     false},
    {"app/menu.cpp",                   "runtime/headless/headless_device.h", false},
    {"app/handout.cpp",                "runtime/headless/headless_device.h", false},
    {"app/handout_screens.cpp",        "runtime/typing_device.h",      true},
    {"app/handout.cpp",                "runtime/sdl/sdl_device.h",     false},
    {"main.cpp",                       "runtime/sdl/sdl_device.h",     true},
    {"main.cpp",                       "app/startup.h",                true},
};
// clang-format on

TEST(Layering, TheRuleAllowsOnlyIncludesDownward) {
    for (const IncludeCase& c : kIncludeCases) {
        EXPECT_EQ(MayInclude(c.file, c.included), c.allowed) << c.file << " -> " << c.included;
    }
    // A namespace opened in a file counts as using its layer.
    EXPECT_FALSE(MayUse("views/stabilisation_pages.cpp", LayerOfNamespace("schematics")));
    EXPECT_TRUE(MayUse("runtime/device.h", LayerOfNamespace("gfx")));
    EXPECT_TRUE(MayUse("runtime/sdl/sdl_device.cpp", LayerOfNamespace("runtime")));
    EXPECT_FALSE(MayUse("ui/state.h", LayerOfNamespace("app")));
}

TEST(Layering, EveryIncludeUnderSrcPointsDownward) {
    const fs::path src = fs::path(GS_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    std::ostringstream wrong;
    int includes = 0;
    for (const fs::path& path : SourcesUnder(src)) {
        const std::string file = path.lexically_relative(src).generic_string();
        for (const Reference& reference : ReferencesOf(src, path)) {
            includes += reference.isNamespace ? 0 : 1;
            const Layer used = reference.isNamespace ? LayerOfNamespace(reference.target)
                                                     : LayerOf(reference.target);
            if (reference.isNamespace ? MayUse(file, used) : MayInclude(file, reference.target)) {
                continue;
            }
            const LayerRule* rule = RuleOf(file);
            wrong << "src/" << file << ":" << reference.line << ": " << reference.text << "\n    "
                  << rule->name << " may not "
                  << (reference.isNamespace ? "open the namespace of " : "include ") << NameOf(used)
                  << " (" << rule->name << " -> " << Names(rule->mayUse) << ")\n";
        }
    }
    EXPECT_GT(includes, 300) << "the scan found too few includes under " << src;
    EXPECT_TRUE(wrong.str().empty()) << "includes that point upward or sideways:\n" << wrong.str();
}

// The layers a layer uses through the libraries it links, directly or through others.
LayerSet LinkedLayers(const std::string& cmake, const std::string& library,
                      std::set<std::string>& seen) {
    LayerSet layers = 0;
    if (!seen.insert(library).second) {
        return layers;
    }
    // The arguments of every `target_link_libraries(library ...)` (the platform parts add
    // theirs in calls of their own).
    std::string linked;
    const std::string call = "target_link_libraries(";
    for (size_t at = cmake.find(call); at != std::string::npos; at = cmake.find(call, at + 1)) {
        std::istringstream words(
            cmake.substr(at + call.size(), cmake.find(')', at) - at - call.size()));
        std::string target;
        words >> target;
        if (target == library) {
            linked += ' ';
            linked.append(std::istreambuf_iterator<char>(words), {});
        }
    }
    std::istringstream arguments(linked);
    std::string word;
    while (arguments >> word) {
        if (!word.starts_with("gs_")) {
            continue;
        }
        for (const LayerRule& rule : kRules) {
            std::istringstream libraries(rule.libraries);
            std::string own;
            while (libraries >> own) {
                if (own == word) {
                    layers |= Bit(rule.layer);
                }
            }
        }
        layers |= LinkedLayers(cmake, word, seen);
    }
    return layers;
}

TEST(Layering, TheLibrariesLinkExactlyTheLayersBelow) {
    const std::string cmake = gstest::ReadFile(fs::path(GS_SOURCE_DIR) / "src" / "layers.cmake");
    ASSERT_NE(cmake, "");
    for (const LayerRule& rule : kRules) {
        std::istringstream libraries(rule.libraries);
        std::string library;
        while (libraries >> library) {
            if (cmake.find("add_library(" + library + " ") == std::string::npos) {
                continue; // a device that this build does not have
            }
            std::set<std::string> seen;
            EXPECT_EQ(Names(LinkedLayers(cmake, library, seen)),
                      Names(rule.mayUse & ~Bit(rule.layer)))
                << library << " links other layers than " << rule.name << " may use";
        }
    }
    // Nothing points upward, so one pass over the libraries resolves every symbol.
    EXPECT_EQ(cmake.find("RESCAN"), std::string::npos);
}

} // namespace
