/*
 * Each public function picks an unused file name, writes the picture there and passes the outcome
 * to Report, which shows a notice and sends the answer later. Screenshots come from the display,
 * while ShareFile copies a file that exists already.
 */
#include "platform/device/gallery.h"

#include "platform/core/paths.h"
#include "platform/device/device_notice.h"
#include "platform/device/service_support.h"
#include "platform/render/display.h"
#include "platform/text/date_time.h"

namespace Platform::Gallery {
namespace {

std::filesystem::path NewFile(const std::string& folderName, const std::string& caption) {
    const std::filesystem::path folder = Paths::PersistentData() / folderName;
    // The error is dropped here: without the folder the write itself fails, and that failure is
    // reported.
    std::error_code reportedByTheWrite;
    create_directories(folder, reportedByTheWrite);
    const std::string name = caption + DateTime::Now().ToString("-yyyyMMdd-HHmmss");
    std::filesystem::path file = folder / (name + ".png");
    // The time in the name goes down to the second, so two pictures within one second would
    // collide. If "x.png" is taken, "x-2.png" and then "x-3.png" are tried.
    for (int copy = 2; exists(file); ++copy) file = folder / fmt::format("{}-{}.png", name, copy);
    return file;
}

// Says where the picture went, as a phone's gallery would show it.
void Report(bool isSaved, const std::filesystem::path& file, const char* savedKey, Action<bool> done) {
    DeviceNotice::Show(isSaved ? savedKey : "DevicePictureNotSaved", file.string());
    ServiceSupport::AnswerLater({kUnowned, [isSaved, done] { done(isSaved); }});
}

}  // namespace

void SaveScreenshot(Action<bool> done) {
    const std::filesystem::path file = NewFile("Gallery", "Screenshot");
    Report(Display::Capture().SavePng(file), file, "DevicePictureSaved", done);
}

void ShareScreenshot(const std::string& caption, Action<bool> done) {
    const std::filesystem::path file = NewFile("Shared", caption);
    Report(Display::Capture().SavePng(file), file, "DevicePictureShared", done);
}

void ShareFile(const std::filesystem::path& picture, const std::string& caption, Action<bool> done) {
    const std::filesystem::path file = NewFile("Shared", caption);
    std::error_code error;
    // Given an error code, copy_file returns false instead of throwing, for instance when the
    // source is missing, so the caller still gets an answer.
    Report(copy_file(picture, file, error), file, "DevicePictureShared", done);
}

}  // namespace Platform::Gallery
