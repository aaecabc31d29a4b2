/*
 * Shows what an item box gave, as a summary line or as the large animated cell, depending on which
 * SetData is called. The large cell starts one of two routines: FillGauge counts the pieces up,
 * while ChangeLater waits and then swaps a piece of a finished object for coins. Both routines
 * work from the etcData and aquireCount that SetData stored, so those are set before a routine
 * starts.
 */
#include "features/production/windows/etc/item_result_etc_inner.h"

#include <algorithm>

#include "data/util/gui.h"
#include "features/production/tables/building_table.h"
#include "framework/core/framework.h"
#include "platform/animation/animator.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

// A summary entry with this item id is drawn as coins and is not looked up as an ETC object.
constexpr int kAncientCoinID = 1011;
constexpr int kChangeSound = 10024;

// The filled part of the gauge, held between 0 and 1: 5 of 20 gives 0.25, 30 of 20 gives 1. A need
// of zero counts as full.
float Share(float count, int needed) {
    return needed > 0 ? std::clamp(count / static_cast<float>(needed), 0.0f, 1.0f) : 1.0f;
}

}  // namespace

NEROVA_DESCRIBE(Item_ResultETCInner,
                FIELDS(etcCountText, etcItemImage, etcGaugeRoot, etcGauge, etcObject, etcLevelupMark, coinObject,
                       coinBonusMark, coinCountText, animator, GageSpeed));
NEROVA_COMPONENT(Item_ResultETCInner);

// An animator without the state is left alone, so layouts that lack some of the animations can
// still use this class.
void Item_ResultETCInner::PlayState(const char* state) {
    if (animator && animator->HasState(state)) animator->Play(state);
}

void Item_ResultETCInner::SetData(const EtcItemCountObject& entry) {
    etcGaugeRoot->SetActive(false);
    if (etcLevelupMark) etcLevelupMark->SetActive(false);
    aquireCount = entry.AfterCnt - entry.BeforeCnt;
    const bool isCoin = entry.ItemID == kAncientCoinID;
    etcObject->SetActive(!isCoin);
    coinObject->SetActive(isCoin);
    coinBonusMark->SetActive(isCoin);
    if (isCoin) {
        // With no etcData, ChangeAncientCurrency returns at once for a coin line.
        etcData = nullptr;
        PlayState("ETCResultItemAnimShow2");
        coinCountText->SetText(LocalString::Get("UICommonInsert", aquireCount));
        return;
    }
    PlayState("ETCResultItemAnimShow1");
    etcData = Framework::GetTable<Building_Table>()->GetETCData(entry.ItemID);
    if (etcData) etcItemImage->SetSprite(NN::GUI::GetIconSprite(etcData->iconID));
    etcCountText->SetText(LocalString::Get("UICommonInsert", aquireCount));
}

void Item_ResultETCInner::SetData(const Ref<ETCData>& data, int before, int after) {
    etcData = data;
    aquireCount = after - before;
    // Routines of the previous piece are stopped first, or they would go on writing their counts
    // over the new one.
    StopRoutine(m_Change);
    StopRoutine(m_Gauge);
    PlayState("ETCResultItemAnimShow1");
    etcObject->SetActive(true);
    coinObject->SetActive(false);
    etcItemImage->SetSprite(NN::GUI::GetIconSprite(data->iconID));
    etcGaugeRoot->SetActive(true);
    const int needed = data->GetPieceCount();
    etcGauge->SetFillAmount(Share(static_cast<float>(before), needed));
    etcCountText->SetText(data->IsMaxLevel() ? LocalString::Get("UICommonMaxDesc")
                                             : LocalString::Get("UiCommonADCount02", before, needed));
    etcLevelupMark->SetActive(false);
    coinBonusMark->SetActive(false);
    if (data->IsMaxLevel()) {
        m_Change = StartRoutine(ChangeLater());
        coinCountText->SetText(LocalString::Get("UICommonInsert", aquireCount));
    } else {
        m_Gauge = StartRoutine(FillGauge(before, after));
    }
}

void Item_ResultETCInner::ChangeAncientCurrency() {
    // The method is public, so it checks for itself that the piece belongs to an object at its
    // highest level.
    if (!etcData || !etcData->IsMaxLevel()) return;
    PlaySound(kChangeSound);
    if (animator) animator->SetTrigger("Change");
    // What the change looks like: the piece gives way to its coins.
    etcObject->SetActive(false);
    coinObject->SetActive(true);
    coinCountText->SetText(std::to_string(aquireCount));
}

Routine Item_ResultETCInner::ChangeLater() {
    co_await Seconds(0.5f);
    ChangeAncientCurrency();
}

Routine Item_ResultETCInner::FillGauge(int before, int after) {
    co_await Seconds(1);
    const int needed = etcData->GetPieceCount();
    // The count rises by GageSpeed pieces a second: at 35, going from 10 to 80 takes about two
    // seconds after the opening wait. The cast shows whole pieces while the gauge moves smoothly.
    for (float value = static_cast<float>(before); value < static_cast<float>(after);
         value += Time::DeltaTime() * GageSpeed) {
        etcGauge->SetFillAmount(Share(value, needed));
        etcCountText->SetText(LocalString::Get("UiCommonADCount02", static_cast<int>(value), needed));
        co_await EndOfFrame();
    }
    // The last step seldom lands on the exact count, and the loop does not run at all when nothing
    // was gained, so the final values are written here.
    etcGauge->SetFillAmount(Share(static_cast<float>(after), needed));
    etcCountText->SetText(LocalString::Get("UiCommonADCount02", after, needed));
    // The mark follows the object's present status, not the before and after counts passed in.
    const auto status = etcData->GetStatus();
    etcLevelupMark->SetActive(status == eEtcStatus::LevelupAble || status == eEtcStatus::Obtainable);
}

}  // namespace Game
