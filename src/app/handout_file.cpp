// The handout as a file: its PDF bytes (the screens laid out by handout_pdf.cpp), a class set's
// PDF bytes, HANDOUT_NN.PDF in the export folder, and Alt+H's handout of the lesson that runs.
// Not in the browser build, whose page prints the handout's pages itself.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/handout.h"
#include "app/handout_pdf.h"
#include "runtime/grab.h"

namespace app {

namespace {

constexpr runtime::NumberedFiles kHandoutFiles = {
    HandoutFileName,
    kHandoutNoticeFolder,
    kHandoutNoticeFull,
    "Arbeitsblatt",
};

} // namespace

std::string MakeHandout(const HandoutValues& values) {
    const HandoutScreens screens = RenderHandoutScreens(values);
    return RenderPdf(HandoutDocument(values, screens));
}

std::string MakeClassSet(const ClassSet& set) {
    const std::vector<ClassSetTask> tasks = RenderClassSet(set);
    return RenderPdf(ClassSetDocument(set, tasks));
}

void WriteHandoutFile(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        throw std::runtime_error("Arbeitsblatt nicht gespeichert: " + path.string() +
                                 " kann nicht geschrieben werden.");
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw std::runtime_error("Arbeitsblatt nicht gespeichert: " + path.string() +
                                 " kann nicht geschrieben werden.");
    }
}

std::string HandoutFileName(int number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return "HANDOUT_" + digits + ".PDF";
}

runtime::GrabResult SaveHandout(const std::filesystem::path& folder, const std::string& bytes) {
    return runtime::SaveNumbered(folder, kHandoutFiles, [&bytes](std::FILE* file) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
}

std::optional<std::string> HandoutOfRunningLesson(std::string& notice) {
    const std::optional<HandoutValues> values = RunningLessonValues(notice);
    if (!values) {
        return std::nullopt;
    }
    // The runs have a session and a program state of their own: the running program's are
    // not touched.
    try {
        return MakeHandout(*values);
    } catch (const HandoutValueError&) {
        notice = kHandoutNoticeNoSheet;
    } catch (const std::runtime_error&) {
        notice = kHandoutNoticeFailed; // cairo could not make the document
    }
    return std::nullopt;
}

runtime::GrabResult SaveHandoutOfRunningLesson(const std::filesystem::path& folder) {
    std::string notice;
    const std::optional<std::string> pdf = HandoutOfRunningLesson(notice);
    if (!pdf) {
        return runtime::Refused(notice);
    }
    return SaveHandout(folder, *pdf);
}

} // namespace app
