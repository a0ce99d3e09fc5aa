// The model depends on nothing: its files include only each other and the C++ standard library,
// so that the formulas and the number rules can be used and tested without canvas, keys or pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(ModelLayer, IncludesOnlyItselfAndTheStandardLibrary) {
    const fs::path modelDir = fs::path(GS_SOURCE_DIR) / "src" / "model";
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(modelDir)) {
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        int lineNumber = 0;
        while (std::getline(in, line)) {
            ++lineNumber;
            if (line.rfind("#include", 0) != 0) {
                continue;
            }
            const std::string where =
                entry.path().filename().string() + ":" + std::to_string(lineNumber) + ": " + line;
            const size_t quote = line.find('"');
            if (quote != std::string::npos) {
                EXPECT_EQ(line.compare(quote + 1, 6, "model/"), 0) << where;
            } else {
                // A standard header is a bare name: <cmath>, <string_view>.
                const size_t open = line.find('<');
                const size_t close = line.find('>', open);
                ASSERT_NE(open, std::string::npos) << where;
                ASSERT_NE(close, std::string::npos) << where;
                const std::string name = line.substr(open + 1, close - open - 1);
                EXPECT_EQ(name.find_first_of("./"), std::string::npos) << where;
            }
        }
    }
    EXPECT_GE(files, 7); // circuits, number_format, units (.h and .cpp) and values.h
}

} // namespace
