// The server check and the data patch.
#include <fmt/format.h>

#include <algorithm>

#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/game_config.h"
#include "bootstrap/config/game_network_config.h"
#include "bootstrap/config/server_documents.h"
#include "bootstrap/content/asset_bundle_system.h"
#include "bootstrap/content/cdn_manager_system.h"
#include "bootstrap/game_framework.h"
#include "bootstrap/json_documents.h"
#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/title/title_scene.h"
#include "bootstrap/title/title_states.h"
#include "bootstrap/title/title_system.h"
#include "bootstrap/windows/title_windows.h"
#include "data/tables/common.h"
#include "data/tables/data_manager.h"
#include "framework/util/io.h"
#include "net/game_network_system.h"
#include "platform/assets/asset_bundle.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/type.h"
#include "platform/text/strings.h"
#include "platform/web/web_request.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

using Title::eEvent;

constexpr const char* kPopupWindow = "UITitlePopupWindow";
constexpr const char* kProgressWindow = "UITitleProgressWindow";
// Has two meanings here: in the version check, a client version without a document; for the bundle
// list inside the application, that no bundles were shipped.
constexpr int kNotFound = 404;
constexpr float kKilobytesPerMegabyte = 1024;
// Sent with the common and version documents, so that caches on the way ask the server again
// instead of answering with an old copy.
const HttpHeaders kFresh = {{"Cache-Control", "no-cache"}};

constexpr const char* kTips[] = {
    "Download_bgm",
    "Download_fish",
    "Download_fx",
    "Download_structure",
    "Download_atlasbuildingicon",
    "Download_atlascommonicon",
    "Download_atlasfishicon",
    "Download_atlasframe",
    "Download_atlasitemicon",
    "Download_atlasrecipeicon",
    "Download_localstring",
};

Handle<GameNetworkConfig> NetConfig() {
    return Framework::GetConfiguration<GameNetworkConfig>();
}

Handle<GameClientConfig> ClientConfig() {
    return Framework::GetConfiguration<GameClientConfig>();
}

// Waits a second at a time, as the title does for its downloads.
Routine Poll(Ref<WebRequest> request) {
    while (!request->IsDone()) co_await Seconds(1);
}

// What the data patch's notice says of a download that arrived but cannot be used.
constexpr const char* kUnusable = "The downloaded data is damaged.";

std::string ErrorOf(const Ref<WebRequest>& request, const std::string& url) {
    return fmt::format("{}\n{}", request->ErrorText(), url);
}

void Quit() {
    Engine::Quit();
}

Action<> QuitAction() {
    return {TitleScene::Get(), [] { Quit(); }};
}

std::string Lower(std::string text) {
    return Strings::ToLower(text);
}

}  // namespace

namespace TitleNotice {

Handle<UITitlePopupWindow> Window() {
    const auto scene = TitleScene::Get();
    return scene ? scene->GetPopupWindow<UITitlePopupWindow>(kPopupWindow) : nullptr;
}

namespace {

void Open() {
    if (const auto scene = TitleScene::Get()) scene->OpenPopupWindow(kPopupWindow);
}

}  // namespace

// The popup's button texts and actions stay empty and SetExitGame adds the quit button, so the
// notice offers no way back into the login.
void ShowError(const std::string& description) {
    const auto window = Window();
    if (!window) return;
    window->SetPopupData(LocalString::Get("SytemPopupNoticeTitle"), "", "", description, "", "", {}, {});
    window->SetExitGame(LocalString::Get("SytemButtonEndGame"), QuitAction());
    Open();
}

// Left quits and right opens the store page of the player's country. Check stores commonData
// before either of its calls here, and the action looks it up anew when pressed, so it uses the
// document that the config holds then.
void ShowUpdate() {
    const auto window = Window();
    if (!window) return;
    window->SetPopupData(
        LocalString::Get("SytemPopupNoticeTitle"), "", "", LocalString::Get("SytemPopupNoticeDesc"),
        LocalString::Get("SytemButtonEndGame"), LocalString::Get("SytemButtonMoveToMarket"), QuitAction(),
        {window, [] {
             const auto common = ClientConfig()->commonData;
             if (common) {
                 Device::OpenAddress(common->GetMarketURL(Lower(SocialHandler::Instance()->GetCountryCode())));
             }
         }});
    if (window->lButton) window->lButton->SetActive(true);
    if (window->rButton) window->rButton->SetActive(true);
    Open();
}

void ShowMaintenance(const ServerVersionData& document) {
    const auto window = Window();
    if (!window) return;
    const std::string language = Lower(SocialHandler::Instance()->GetLanguageCode());
    const auto& messages = document.maintenanceMessage;
    const auto found = messages.find(language);
    // Tries the player's language, then English, then an empty text: with messages for ko and en,
    // a language code of FR is looked up as fr and gets the English one. The document's keys must
    // be lower case to be found.
    const std::string message =
        found != messages.end() ? found->second : (messages.contains("en") ? messages.at("en") : std::string());
    window->SetPopupData(LocalString::Get("SytemPopupMaintenanceTitle"), "", "", message, "", "", {}, {});
    window->SetExitGame(LocalString::Get("SytemButtonEndGame"), QuitAction());
    Open();
}

}  // namespace TitleNotice

NEROVA_COMPONENT(TitleState_ServerCheck);

void TitleState_ServerCheck::_OnEnter() {
    TitleFSMState::_OnEnter();
    StartRoutine(Check());
}

// Runs the checks in a fixed order: common document, version document, then maintenance or forced
// update. Each refusal shows a notice and ends the routine without an event, so the title stays in
// this state; only the way to the end sends ServerCheck_Sucess.
Routine TitleState_ServerCheck::Check() {
    m_NetworkConfig = NetConfig();
    m_ClientConfig = ClientConfig();
    const std::string commonUrl = m_NetworkConfig->GetServerCommonUrl();
    const auto common = m_Request = WebRequest::Get(commonUrl, kFresh);
    while (!common->IsDone()) co_await Seconds(m_WaitSecond);
    const auto commonData = common->HasFailed() ? nullptr : FromJson<CommonData>(common->Body());
    // A document that cannot be fetched or read would leave the player on the title with nothing to press, for ever;
    // the notice says what failed and offers only quitting. So does one without the store address that every
    // country falls back to.
    if (!commonData || !commonData->AOSMarketURL.contains("us")) {
        // A document that arrived but is unusable has no transport error to show, so the notice
        // then carries the address alone.
        TitleNotice::ShowError(common->HasFailed() ? ErrorOf(common, commonUrl) : commonUrl);
        co_return;
    }
    m_ClientConfig->commonData = commonData;

    const std::string versionUrl = m_NetworkConfig->GetServerVersionUrl(m_ClientConfig->ClientVersion());
    const auto version = m_Request = WebRequest::Get(versionUrl, kFresh);
    while (!version->IsDone()) co_await Seconds(m_WaitSecond);
    if (version->HasFailed()) {
        // The address is built from the client's version, so a missing document means that the
        // server does not serve this client, and the player is sent to the store. Other failures
        // say nothing about the version.
        if (version->ResponseCode() == kNotFound) {
            TitleNotice::ShowUpdate();
        } else {
            // As with the common document: no endless wait without a word.
            TitleNotice::ShowError(ErrorOf(version, versionUrl));
        }
        co_return;
    }
    m_ServerVersionData = FromJson<ServerVersionData>(version->Body());
    // Without the data address there is nothing to patch from.
    if (!m_ServerVersionData || m_ServerVersionData->clientDataUrl.empty()) {
        TitleNotice::ShowError(versionUrl);
        co_return;
    }
    // The data patch appends file names directly to this address; without the closing slash the
    // last folder and the file name would run together. It is added before the document is handed
    // to GameFramework, where the later states read it.
    if (!m_ServerVersionData->clientDataUrl.ends_with('/')) m_ServerVersionData->clientDataUrl += '/';
    GameFramework::Get()->SetServerVersionData(m_ServerVersionData);

    // During maintenance the whitelist address decides, and a player it lets in is not asked to
    // update, as that is tested only outside maintenance.
    if (m_ServerVersionData->IsUnderMaintenance(DateTime::UtcNow())) {
        // A failed question counts as a refusal.
        const auto allowed = m_Request = WebRequest::Get(m_ServerVersionData->whitelistIP);
        while (!allowed->IsDone()) co_await Seconds(m_WaitSecond);
        // The answer must be exactly the word true, in any case: True passes, while the same word
        // with a line break after it does not.
        if (allowed->HasFailed() || Lower(allowed->Body()) != "true") {
            TitleNotice::ShowMaintenance(*m_ServerVersionData);
            co_return;
        }
    } else if (m_ServerVersionData->DemandsUpdate()) {
        TitleNotice::ShowUpdate();
        co_return;
    }

    // The network config takes the version data before the network system is told to set itself
    // up, and the event comes last, so that the next state finds both done.
    Framework::GetSystem<CDNManagerSystem>()->DownloadMeta();
    m_NetworkConfig->SetConfigData(m_ServerVersionData);
    GameNetworkSystem::Get()->SetNetWorkConfig();
    SendEvent(eEvent::ServerCheck_Sucess);
}

NEROVA_COMPONENT(TitleState_DataPatch);

// Takes kilobytes and never shows less than 1 MB: 512 gives 1, 2560 gives 2 because the fraction
// is cut off, and 1536000 is 1500 MB and so shows as 1.46 in the gigabyte text.
std::string TitleState_DataPatch::SizeText(float kilobytes) {
    const float megabytes = std::max(kilobytes / kKilobytesPerMegabyte, 1.0f);
    if (megabytes >= kKilobytesPerMegabyte) {
        const float gigabytes = std::max(megabytes / kKilobytesPerMegabyte, 1.0f);
        return LocalString::Get("UILoginDataDownloadVolumeG", fmt::format("{:.2f}", gigabytes));
    }
    return LocalString::Get("UILoginDataDownloadVolumeM", static_cast<int>(megabytes));
}

// Needs a living title scene. The counters and the failure flag start afresh on every entry, and
// the progress window is fetched and opened before Patch starts, since Patch counts on it.
void TitleState_DataPatch::_OnEnter() {
    TitleFSMState::_OnEnter();
    currentSizeSum = currentSize = 0;
    totalCount = currentCount = 0;
    m_HasFailed = false;
    const auto scene = TitleScene::Get();
    progressWindow = scene->GetPopupWindow<UITitleProgressWindow>(kProgressWindow);
    progressWindow->descList.clear();
    for (const char* tip : kTips) progressWindow->descList.push_back(LocalString::Get(tip));
    progressWindow->minTimer = 1;
    progressWindow->maxTimer = 3;
    progressWindow->isAutoTimer = true;
    scene->OpenPopupWindow(kProgressWindow);
    LogCollectSystem::EnterLog(LogCollectSystem::EnterLogType::LoadingStart);
    StartRoutine(Patch());
}

// Amounts run from 0 to 1 in sixths: database archive unpacked 1/6, first bundles 1/3, downloads
// 1/2, cached bundles 2/3, texts 5/6, database ready 1.
void TitleState_DataPatch::SetProgress(float amount) {
    if (progressWindow) progressWindow->SetValue(amount);
}

void TitleState_DataPatch::Fail(const std::string& error, const std::string& url) {
    // LoadBundle hands no result back, so this flag is how Patch learns that it must stop.
    m_HasFailed = true;
    // The player is told what went wrong; the address is of use only to whoever reads the log.
    Log::Error(fmt::format("The data patch stopped at {}: {}", url, error));
    if (progressWindow) progressWindow->IsPause = true;
    TitleNotice::ShowError(error);
}

// Picks the message: the transport error if the request failed, otherwise kUnusable, as for an
// archive that arrived but cannot be unpacked.
void TitleState_DataPatch::Fail(const Ref<WebRequest>& request, const std::string& url) {
    Fail(request->HasFailed() ? request->ErrorText() : kUnusable, url);
}

// Fetches the database archive, then the texts, then the bundles, and prepares the new database
// last. A stage that fails ends the routine with a notice and without an event, so the login does
// not go on with half the data.
Routine TitleState_DataPatch::Patch() {
    gameClientConfig = ClientConfig();
    gameNetworkConfig = NetConfig();
    DataManager::CloseDB();
    Framework::GetSystem<AssetBundleSystem>()->UnLoadAll();
    const auto versionManager = VersionManager::Instance();
    const auto document = GameFramework::Get()->serverVersionData;

    const std::string versionUrl = document->clientDataUrl + GameNetworkConfig::DBInfoFileName;
    const auto version = webReq = WebRequest::Get(versionUrl);
    co_await Poll(version);
    // The version names the database file, so a version that would lead out of its folder is refused like a
    // document that does not parse.
    const auto dataVersion = version->HasFailed() ? nullptr : versionManager->LoadVersionData(version->Body());
    if (!dataVersion || !dataVersion->HasSafeDataVersion()) co_return Fail(version, versionUrl);
    // Closed again because other code could run during the download, and the files should not be
    // open while their folder is cleared. Clearing waits for an accepted version, so a failed
    // version request leaves the old files in place.
    DataManager::CloseDB();
    IO::ClearFolderForce(SQLite::Common::Get_DbFileFolderPath());

    const std::string tableUrl = gameNetworkConfig->GetTableUrl(document->clientDataUrl, dataVersion->dataVersion);
    const auto table = webReq = WebRequest::Get(tableUrl);
    co_await Poll(table);
    if (table->HasFailed()) co_return Fail(table, tableUrl);
    IO::WriteAllBytes(SQLite::Common::Get_DbZipFilePath(), table->Body());
    // A body that is not a usable archive is caught here; as the request itself succeeded, Fail
    // then reports kUnusable.
    if (!IO::UnZipFiles(SQLite::Common::Get_DbZipFilePath(), SQLite::Common::Get_DbFileFolderPath(), "", true, true)) {
        co_return Fail(table, tableUrl);
    }
    SetProgress(1.0f / 6);

    const std::string stringUrl = gameNetworkConfig->GetStringServer() +
                                  std::to_string(gameClientConfig->ClientVersion()) + "/" +
                                  SQLite::Common::Get_LocalStringZipFileName();
    const auto strings = webReq = WebRequest::Get(stringUrl);
    co_await Poll(strings);
    if (strings->HasFailed()) co_return Fail(strings, stringUrl);
    std::istringstream stringArchive(strings->Body());
    if (!IO::UnZipFiles(&stringArchive, SQLite::Common::Get_LocalStringFolderPath(), "", true)) {
        co_return Fail(strings, stringUrl);
    }

    const std::string applicationFolder = "file://" + (Paths::Pack() / "AssetBundles").string() + "/";
    const auto localList = webReq = WebRequest::Get(applicationFolder + VersionManager::versionFileName);
    co_await Poll(localList);
    Ref<VersionData> local;
    if (localList->HasFailed()) {
        // A list that is not there is accepted and leaves local null, so CalcFileList has only the
        // server's list to go by. Any other failure, or a list that does not parse, stops the
        // patch.
        if (localList->ResponseCode() != kNotFound) co_return Fail(localList, applicationFolder);
    } else {
        local = versionManager->LoadVersionData(localList->Body());
        if (!local) co_return Fail(localList, applicationFolder);
    }

    const std::string bundleFolder =
        gameNetworkConfig->GetAssetBundleServer() + std::to_string(gameClientConfig->ClientVersion()) + "/";
    const auto cdnList = webReq = WebRequest::Get(bundleFolder + VersionManager::versionFileName);
    co_await Poll(cdnList);
    const auto cdn = cdnList->HasFailed() ? nullptr : versionManager->LoadVersionData(cdnList->Body());
    if (!cdn) co_return Fail(cdnList, bundleFolder);

    assetbundleFileInfo.totalDownloadSize = 0;
    assetbundleFileInfo.CalcFileList(local, cdn);
    const float needed = assetbundleFileInfo.totalDownloadSize;
    // Sizes are in kilobytes and the free space in megabytes: 204800 needs 200 MB and stops with
    // 150 free, while exactly 200 free passes. With nothing to download the free space does not
    // matter.
    if (needed > 0 && needed / kKilobytesPerMegabyte > static_cast<float>(Device::FreeMegabytes())) {
        const auto window = TitleNotice::Window();
        window->SetPopupData(LocalString::Get("SytemPopupDownloadFailTitle"), "", "",
                             LocalString::Get("SytemPopupDownloadFailDesc"), "", "", {}, {});
        window->SetExitGame(LocalString::Get("SytemButtonEndGame"), QuitAction());
        TitleScene::Get()->OpenPopupWindow(kPopupWindow);
        progressWindow->IsPause = true;
        co_return;
    }
    totalCount = static_cast<int>(assetbundleFileInfo.downloadFileList.size());

    for (const AssetBundleSaveItem& item : assetbundleFileInfo.firstLoadFileList) {
        // First-load bundles may come with the application or from the server, as IsLocal says;
        // the later lists use the server's folder only.
        co_await LoadBundle(item, (item.IsLocal ? applicationFolder : bundleFolder) + item.fileName);
        if (m_HasFailed) co_return;
    }
    SetProgress(1.0f / 3);

    if (!assetbundleFileInfo.downloadFileList.empty()) {
        AskConsent();
        // AskConsent has raised wait, and the OK button's action lowers it, so the downloads of
        // this list hold until the player agrees.
        co_await waitUntil;
        for (const AssetBundleSaveItem& item : assetbundleFileInfo.downloadFileList) {
            ++currentCount;
            desc = LocalString::Get("Download_" + item.fileName);
            progressWindow->SetInfo(fmt::format("{}/{}", currentCount, totalCount), desc);
            co_await LoadBundle(item, bundleFolder + item.fileName);
            if (m_HasFailed) co_return;
            currentSize = 0;
            currentSizeSum += static_cast<float>(item.capacity);
            // The bar moves on with the count, from the first-load bundles' third to the half.
            const float done = assetbundleFileInfo.totalDownloadSize > 0
                                   ? currentSizeSum / assetbundleFileInfo.totalDownloadSize
                                   : static_cast<float>(currentCount) / static_cast<float>(totalCount);
            // With 30 of 120 kilobytes done the share is 0.25 and the bar stands at 1/3 + 0.25/6 =
            // 0.375. The cap keeps the bar at the half should the capacities add up to more than
            // the total.
            SetProgress(1.0f / 3 + std::min(done, 1.0f) / 6);
        }
        SetProgress(1.0f / 2);
        co_await Seconds(1);
    } else {
        SetProgress(1.0f / 2);
    }

    for (const AssetBundleSaveItem& item : assetbundleFileInfo.cachingFileList) {
        // LoadBundle looks in the cache first, so the server's address is used only when the
        // cached copy is not there.
        co_await LoadBundle(item, bundleFolder + item.fileName);
        if (m_HasFailed) co_return;
    }

    SetProgress(2.0f / 3);
    const std::string stringFile =
        SQLite::Common::Get_LocalStringFolderPath() + SQLite::Common::Get_LocalStringFileName();
    if (!LocalString::LoadDownloadString(stringFile)) co_return Fail(kUnusable, stringFile);
    SetProgress(5.0f / 6);

    const auto title = TitleSystem::Get();
    co_await title->Prepare_DB();
    // Prepare_DB reports through isDatabaseReady; the table's address goes to the log because the
    // database was unpacked from that download.
    if (!title->isDatabaseReady) co_return Fail(kUnusable, tableUrl);

    co_await Seconds(1);
    co_await Seconds(1);
    SetProgress(1);
    co_await Seconds(1);
    co_await Seconds(1);
    SendEvent(eEvent::DataPatch_Sucess);
    if (progressWindow) progressWindow->Close();
}

// Shows the download size and two ways on, quitting or OK. wait goes up before the popup opens, so
// that it cannot overwrite the player's answer, and the progress window stays paused until OK.
void TitleState_DataPatch::AskConsent() {
    wait = true;
    progressWindow->IsPause = true;
    const auto window = TitleNotice::Window();
    window->SetPopupData(LocalString::Get("SytemPopupDownloadTitle"), SizeText(assetbundleFileInfo.totalDownloadSize),
                         "", LocalString::Get("SytemPopupDownloadDesc"), LocalString::Get("SytemButtonEndGame"),
                         LocalString::Get("SytemButtonOk"), QuitAction(), {this, [this, window] {
                                                                               window->Close();
                                                                               wait = false;
                                                                               if (progressWindow)
                                                                                   progressWindow->IsPause = false;
                                                                           }});
    if (window->lButton) window->lButton->SetActive(true);
    if (window->rButton) window->rButton->SetActive(true);
    TitleScene::Get()->OpenPopupWindow(kPopupWindow);
}

// Takes its arguments by value so that the coroutine keeps its own copies across the waits;
// callers pass an address built on the spot. The cache is asked by name and hash, so a bundle
// whose hash changed in the list is downloaded again. Failure shows only in m_HasFailed, which the
// caller must check before the next bundle.
Routine TitleState_DataPatch::LoadBundle(AssetBundleSaveItem item, std::string url) {
    Ref<AssetBundle> bundle;
    if (BundleCache::Contains(item.fileName, item.hash)) {
        bundle = BundleCache::Load(item.fileName, item.hash);
    } else {
        currentDownload = item;
        const auto request = webReq = WebRequest::Get(url);
        co_await Poll(request);
        // Cleared before the failure check, so neither way out leaves a finished download marked
        // as current.
        currentDownload.reset();
        if (request->HasFailed()) co_return Fail(request, url);
        bundle = AssetBundle::LoadFromMemory(request->Body());
        // A download that is no bundle is not kept, so that the next start fetches it again.
        if (bundle) BundleCache::Store(item.fileName, item.hash, request->Body());
    }
    // Catches both a body that is no bundle and a cached copy that does not load.
    if (!bundle) co_return Fail(kUnusable, url);
    Framework::GetSystem<AssetBundleSystem>()->AddAssetBundle(item.fileName, bundle);
}

NEROVA_COMPONENT(TitleState_Patch);

void TitleState_Patch::_OnEnter() {
    TitleFSMState::_OnEnter();
    StartRoutine(Patch());
}

// Works without a window or an event: an unusable list ends it, and a bundle that fails to
// download is skipped, is not stored in the cache and so is tried again on the next run.
Routine TitleState_Patch::Patch() {
    const std::string server = NetConfig()->GetCDNServer();
    const auto list = WebRequest::Get(server + VersionManager::versionFileName);
    co_await Poll(list);
    const auto version = list->HasFailed() ? nullptr : VersionManager::Instance()->LoadVersionData(list->Body());
    if (!version) co_return;
    std::vector<AssetBundleSaveItem> missing;
    for (const AssetBundleSaveItem& item : version->assets) {
        if (!BundleCache::Contains(item.fileName, item.hash)) missing.push_back(item);
    }
    const std::filesystem::path folder = Paths::PersistentData() / "Assets";
    std::filesystem::create_directories(folder);
    for (const AssetBundleSaveItem& item : missing) {
        const auto request = WebRequest::Get(server + item.fileName);
        co_await Poll(request);
        if (request->HasFailed()) continue;
        IO::WriteAllBytes((folder / item.fileName).string(), request->Body());
        BundleCache::Store(item.fileName, item.hash, request->Body());
    }
}

}  // namespace Game
