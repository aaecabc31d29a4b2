/*
 * Turns a failed exchange into a popup and, once that closes, into a decision about the game or
 * the request. Exceptions and client errors both become an ErrorNotice, a message with a solution,
 * for ShowErrorPopup. The head stays in the queue while the popup is open, so no later request
 * starts before ApplySolution has run.
 */
#include "data/tables/network_result_table.h"
#include "framework/core/framework.h"
#include "framework/core/hooks.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "net/gateway/response.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "ui/window/system_popup_manager.h"

namespace Game {

void GameNetworkSystem::OnNetCallback(const std::exception& exception) {
    // The exception's own text goes only to the log; the popup shows a general message, and
    // closing it quits.
    Log::Error(std::string("A request failed: ") + exception.what());
    ShowErrorPopup({Hooks::LocalText("EXCEPTION"), eNetworkSolutions::ShutDown});
}

void GameNetworkSystem::OnClientErrorCallback(const NetworkLayer::Response& response) {
    // A result code takes precedence, as the table can give it a milder solution. Without one, the
    // state's name serves as the text key, its number is formatted into the text, and the game
    // quits.
    if (response.HasResultCode()) return ShowErrorPopup(_NoticeOf(static_cast<eNetworkResult>(response.ResultCode())));
    const std::string text = Hooks::LocalText(EnumName(response.eState));
    ShowErrorPopup({STD::Format(text, ToInt(response.eState)), eNetworkSolutions::ShutDown});
}

void GameNetworkSystem::OnErrorStateCallback(NetworkLayer::Response::ResponseState /*state*/) {
    // A record made on the spot has no text key, so the popup's text is whatever an empty key reads as.
    ShowErrorPopup({Hooks::LocalText(""), eNetworkSolutions::ShutDown});
}

GameNetworkSystem::ErrorNotice GameNetworkSystem::_NoticeOf(eNetworkResult result) const {
    const auto table = Framework::RequireTable<Net_NetworkResult_Table>();
    if (const auto row = table->GetStringKeyByNamecode(ResultName(result))) {
        return {STD::Format(Hooks::LocalText(row->localStringKey), ToInt(result)), row->Solution_Type};
    }
    // A result with no row in the table shows its bare name and ends the game.
    return {ResultName(result), eNetworkSolutions::ShutDown};
}

void GameNetworkSystem::ShowErrorPopup(const ErrorNotice& notice) {
    const auto head = GetCurrentSendPacket();
    // Needed for Pass above all, which removes the packet without going through FinishRequest.
    if (head) _HideIndicator(*head);
    const Action<> onClosed(this, [this, solution = notice.solution, head] { ApplySolution(solution, head); });
    // Stays false when opening throws as well as when it is refused. The solution is then applied
    // at once, since no closing popup would ever release the head.
    bool isOpen = false;
    Guarded("The network error popup", [&] { isOpen = _OpenErrorPopup(notice.message, onClosed); });
    if (isOpen) return;
    Log::Error(notice.message);
    onClosed();
}

bool GameNetworkSystem::_OpenErrorPopup(const std::string& message, Action<> onClosed) {
    if (!SystemPopupManager::Inst()) return false;
    ShowMessage(message)->SetHidePopupAction({this, [onClosed] { onClosed(); }});
    return true;
}

void GameNetworkSystem::ApplySolution(eNetworkSolutions solution, const Ref<GameNetSendPacket>& request) {
    if (solution == eNetworkSolutions::Restart) return Framework::Get()->Rebooting(true);
    if (solution == eNetworkSolutions::ShutDown) return Engine::Quit();

    // A reset may have emptied the queue while the popup was open.
    if (!request || request != GetCurrentSendPacket()) return;
    // Pass drops the request on the spot, while the other branch marks it failed and leaves its
    // removal to the next Update. Either way a request without a successful reply runs its
    // failureAction.
    if (solution == eNetworkSolutions::Pass) {
        removePacketQueue();
    } else {
        request->Fail();
    }
}

}  // namespace Game
