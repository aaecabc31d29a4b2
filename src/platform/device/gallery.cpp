#include "platform/device/gallery.h"

#include "platform/core/paths.h"
#include "platform/device/service_support.h"
#include "platform/render/display.h"
#include "platform/text/date_time.h"

namespace Platform::Gallery {
namespace {

std::filesystem::path NewFile(const std::string& folderName, const std::string& caption) {
    const std::filesystem::path folder = Paths::PersistentData() / folderName;
    std::error_code reportedByTheWrite;
    create_directories(folder, reportedByTheWrite);
    const std::string name = caption + DateTime::Now().ToString("-yyyyMMdd-HHmmss");
    std::filesystem::path file = folder / (name + ".png");
    for (int copy = 2; exists(file); ++copy) file = folder / fmt::format("{}-{}.png", name, copy);
    return file;
}

void Report(bool isSaved, Action<bool> done) {
    ServiceSupport::AnswerLater({kUnowned, [isSaved, done] { done(isSaved); }});
}

}  // namespace

void SaveScreenshot(Action<bool> done) {
    Report(Display::Capture().SavePng(NewFile("Gallery", "Screenshot")), done);
}

void ShareScreenshot(const std::string& caption, Action<bool> done) {
    Report(Display::Capture().SavePng(NewFile("Shared", caption)), done);
}

void ShareFile(const std::filesystem::path& picture, const std::string& caption, Action<bool> done) {
    std::error_code error;
    Report(copy_file(picture, NewFile("Shared", caption), error), done);
}

}  // namespace Platform::Gallery
