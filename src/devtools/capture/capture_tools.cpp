#include "devtools/capture/capture_tools.h"

#include <filesystem>

#include "bootstrap/game_framework.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "framework/util/io.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/texture.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "platform/text/date_time.h"
#include "ui/text/local_string.h"
#include "ui/window/system/log_popup.h"

namespace Game {

NEROVA_COMPONENT(LogCaptureSystem);

void LogCaptureSystem::Initialize() {
    SystemMonoBase::Initialize();
    Log::MessageReceived().Remove(this, &LogCaptureSystem::CaptureLogThread);
    Log::MessageReceived().Add(this, &LogCaptureSystem::CaptureLogThread);
}

void LogCaptureSystem::_OnDestroy() {
    MonoBase::_OnDestroy();
    Log::MessageReceived().Remove(this, &LogCaptureSystem::CaptureLogThread);
}

void LogCaptureSystem::CaptureLogThread(std::string condition, std::string stackTrace, Log::MessageType type) {
    if (type != Log::MessageType::Exception) return;
    Framework::GetSystem<LogPopup>()->Open(condition + "---\n---" + stackTrace);
    Time::SetTimeScale(0);
}

void LogCaptureSystem::Startup(const std::string& name) {
    GO::MakeSceneNode(name, GameFramework::Get()->GetNode(), false);
}

NEROVA_DESCRIBE(CaptureScreen, FIELDS(camera), METHODS(ClickScreenShot));
NEROVA_COMPONENT(CaptureScreen);

void CaptureScreen::_OnAwake() {
    resWidth = Screen::Width();
    resHeight = Screen::Height();
    path = Paths::PersistentData().string() + "/ScreenShot/";
}

void CaptureScreen::ClickScreenShot() {
    std::filesystem::create_directories(path);
    const std::string file = path + DateTime::Now().ToString("yyyy-MM-dd_HH-mm-ss") + ".png";
    // The picture is drawn apart from the screen, so the camera goes on drawing there afterwards.
    const Bitmap picture = Display::Capture(camera.Get());
    // The display draws a camera at the screen's size only: a picture of another size cannot be taken, and the tool
    // says so rather than save one of a size that was not asked for.
    if (picture.width != resWidth || picture.height != resHeight) {
        throw std::runtime_error("the screen has changed size since the scene started");
    }
    if (!picture.SavePng(file)) throw std::runtime_error("cannot write " + file);
}

NEROVA_DESCRIBE(DevSceneStartup, FIELDS(systems, texts));
NEROVA_COMPONENT(DevSceneStartup);

void DevSceneStartup::OnCreate() {
    if (!Framework::Get()) {
        const auto framework = GO::MakeSceneNode<GameFramework>("Framework", true);
        framework->firstSceneName.clear();
        framework->OnClickConnectToSelectServer();
    }
    for (const Handle<SystemMonoBase>& system : systems) system->Initialize();
}

void DevSceneStartup::OnStart() {
    if (texts) LoadPackedTexts();
}

// The game's texts as the patch would have brought them, from the copy packed with the program.
void DevSceneStartup::LoadPackedTexts() {
    const std::string folder = Paths::PersistentData().string() + "/LocalString/";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Pack())) {
        if (entry.path().filename() == "LocalString.zip") IO::UnZipFiles(entry.path(), folder, "", false, true);
    }
    if (!LocalString::LoadDownloadString(folder + "LocalString.csv")) Log::Fault("The packed texts cannot be read");
}

}  // namespace Game
