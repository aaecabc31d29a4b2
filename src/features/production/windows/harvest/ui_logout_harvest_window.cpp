/*
 * Splits the AO that came in while the player was away over the fish bots, lists the shares and
 * offers to double the amount. Show reads the amount from the house model, ShareOut turns it into
 * sorted entries, and the recycled list gives each entry to a cell's ScrollCellContent. The reward
 * button first needs an advert left on the account, then goes through a skip buff, a ticket or a
 * video, and all three end in SendDoubling. The shown amount changes only when the reply arrives
 * in OnDoubled.
 */
#include "features/production/windows/harvest/ui_logout_harvest_window.h"

#include <algorithm>
#include <cmath>
#include "bootstrap/services/log_collect_system.h"
#include "field/entities/registry/game_entity_system.h"

#include "bootstrap/services/mediation_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/util/gui.h"
#include "features/production/tables/building_table.h"
#include "features/production/tables/fish_bot_table.h"
#include "field/entities/models/environment_model.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "packets/fish_packets.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Building2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/advert_offer.h"

namespace Game {
namespace {

// One tick is 100 nanoseconds.
constexpr int64_t kTicksPerSecond = 10'000'000;
// The advert kind of a doubled reward.
constexpr auto kAdRewardAcquisition = static_cast<eADType>(6);

// A null building, which stands for a kind the player does not own, counts as not placed, so
// callers need no null check of their own.
bool IsInWorld(const Ref<BuildingLevelData>& building) {
    return building && building->eStatus == Protocol::Building2::WORLD;
}

}  // namespace

NEROVA_DESCRIBE(UIETCAOGetItem, FIELDS(storageObj, lockObj, disableCover, iconImage, aoHarvestText, levelText));
NEROVA_COMPONENT(UIETCAOGetItem);

void UIETCAOGetItem::ScrollCellContent(const Value& data) {
    const auto entry = data.TryGet<UIItemInfo>();
    if (!entry) return;
    const int level = entry->instData ? entry->instData->level : 0;
    // A kind the player lacks shows the cover and the lock, an owned bot that is not placed shows
    // the cover and the storage mark, and a placed bot shows none of the three.
    disableCover->SetActive(!IsInWorld(entry->instData));
    lockObj->SetActive(!entry->instData);
    storageObj->SetActive(entry->instData && !IsInWorld(entry->instData));
    levelText->SetText(LocalString::Get("UiCommonLevelNumber", level, ""));
    aoHarvestText->SetText(STD::Thound_Format(entry->AOHarvest));
    if (entry->etcData) iconImage->SetSprite(GUI::GetIconSprite(entry->etcData->iconID));
}

NEROVA_DESCRIBE(UILogoutHarvestWindow,
                FIELDS(loopScroll, aoGetCountText, adSkipToolTipObj, m_txtAdCount, adRewardBtn_Obj),
                METHODS(OnClickBtnRewardAD));
NEROVA_COMPONENT(UILogoutHarvestWindow);

// Needs two passes, since no share can be worked out before the weights of all placed bots are
// summed. Every bot kind gets an entry, owned or not, so the list also shows the ones without a
// share.
std::vector<UILogoutHarvestWindow::Entry> UILogoutHarvestWindow::ShareOut(int changedAO) {
    std::vector<Entry> entries;
    float totalWeight = 0;
    const auto bots = Framework::GetTable<FishBotTable>();
    for (const Ref<ETCData>& etc : Framework::GetTable<Building_Table>()->GetBotList()) {
        Entry entry{.etcData = etc, .instData = UserMap()->GetBuildingDataByTID(etc->id)};
        const auto bot = etc->etcBot ? bots->GetData(etc->etcBot->Fish_ID) : nullptr;
        if (entry.instData && bot) {
            const auto& times = bot->Logout_Havest_Times;
            const int level = entry.instData->level;
            // The level is used directly as an index, so a level outside the table weighs 0
            // instead of reading past its end.
            entry.AOHarvestTime = level >= 0 && level < std::ssize(times) ? times[level] : 0;
            // An owned bot that is not placed keeps its time in the entry but adds no weight, so
            // it takes nothing away from the placed ones.
            if (IsInWorld(entry.instData)) totalWeight += entry.AOHarvestTime;
        }
        entries.push_back(std::move(entry));
    }

    int shared = 0;
    for (Entry& entry : entries) {
        // Without a placed bot there is nothing to share by; the whole amount goes to the first entry below.
        if (!IsInWorld(entry.instData) || totalWeight <= 0) continue;
        const float product = entry.AOHarvestTime * static_cast<float>(changedAO);
        // The fraction is cut off, so something can be left over: weights 1, 1 and 1 share 100 as
        // 33 each, and shared ends at 99.
        entry.AOHarvest = static_cast<int>(std::trunc(static_cast<double>(product) / static_cast<double>(totalWeight)));
        shared += entry.AOHarvest;
    }

    // The sorts run from the weakest key to the strongest. Each one is stable and so keeps the
    // earlier order among equals: the biggest share comes first, and entries with equal shares
    // stand with owned bots before missing ones, then by id.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.etcData->id; });
    std::ranges::stable_sort(entries, std::greater{}, &Entry::isInWorld);
    std::ranges::stable_sort(entries, std::greater{}, [](const Entry& entry) { return entry.instData != nullptr; });
    std::ranges::stable_sort(entries, std::greater{}, &Entry::AOHarvest);
    // Added after sorting, so the remainder does not affect the order. It makes the shares add up
    // to exactly changedAO, as in 34, 33 and 33 for 100.
    if (!entries.empty()) entries.front().AOHarvest += changedAO - shared;
    return entries;
}

void UILogoutHarvestWindow::Show(const Values& values) {
    PopupUI::Show(values);
    adSkipToolTipObj->SetActive(AdvertOffer::HasSkipTicket());
    changedAO = UserHouse()->ChangedAO;
    aoGetCountText->SetText(STD::Thound_Format(changedAO));
    adRewardBtn_Obj->SetActive(true);
    m_txtAdCount->SetText(AdvertOffer::CountText("UiCommonADCount02"));

    loopScroll->SetItems(ShareOut(changedAO));
    loopScroll->RefillCells();
    loopScroll->ScrollToStart();
}

void UILogoutHarvestWindow::AddEventListener() {
    ListenFor<FishOfflineWithADRecvPacket>(&UILogoutHarvestWindow::OnDoubled);
}

// The order of the checks matters: a ticket is used only when no skip buff is active, and a video
// is asked for only when there is neither.
void UILogoutHarvestWindow::OnClickBtnRewardAD() {
    const Ref<AccountModel> account = UserAccount();
    if (account->adCount < 1) {
        // The account's time is in ticks and the table's charge time in seconds, hence the factor.
        // The seconds left are then split for the message, so 125 shows as 2 and 5.
        const int64_t charge =
            account->adLastUpdateTime + GameConstant(eConstantType::AD_Count_Charge_Time) * kTicksPerSecond;
        const int64_t seconds = UserDB()->environmentModel->Get_RemainSeconds(charge);
        UIBus()->Send_Event_TextNoti(nullptr, {0, 1, 0},
                                     LocalString::Get("SystemMessageAdCharging", seconds / 60, seconds % 60), 30);
        return;
    }
    if (account->HasAdSkipBuff()) {
        SendDoubling(false);
    } else if (AdvertOffer::HasSkipTicket()) {
        SendDoubling(true);
    } else {
        const auto mediation = Framework::RequireSystem<MediationSystem>();
        if (mediation->IsShowVideo()) RequestLogAdStartSendPacket::RequestLogAdStart(kAdRewardAcquisition);
        // The request goes out from the video's callback and not at the click. It passes false
        // because no ticket is used.
        mediation->ShowVideo({this, [this] {
                                  LogCollectSystem::AdSHow(LogCollectSystem::AdShowType::RewardAcquisition_Attendance);
                                  SendDoubling(false);
                              }});
    }
}

void UILogoutHarvestWindow::SendDoubling(bool isTicket) {
    // The field's registry applies the reply: the advert count, its time, the items and the AO.
    if (const auto entities = FieldEntities()) {
        entities->NetSend_AutoAcquireAO_ADReward(isTicket);
    } else {
        // With no field registry at hand the window queues the packet itself.
        QueuePacket<FishOfflineWithADSendPacket>(isTicket);
    }
}

// The button stays hidden until the next Show, so a doubled reward is not offered again in the
// same showing.
void UILogoutHarvestWindow::OnDoubled(const Ref<FishOfflineWithADRecvPacket>& reply) {
    adRewardBtn_Obj->SetActive(false);
    // Widened before the multiplication, because doubling an int above 1,073,741,823 would
    // overflow.
    aoGetCountText->SetText(STD::Format("<#faeb14>{0}</color>", STD::Thound_Format(int64_t{changedAO} * 2)));
}

}  // namespace Game
