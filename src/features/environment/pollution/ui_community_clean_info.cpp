#include "features/environment/pollution/ui_community_clean_info.h"

#include <algorithm>

#include "data/tables/game_rule_tables.h"
#include "features/environment/pollution/pollution_system.h"
#include "field/entities/models/environment_model.h"
#include "framework/util/date_time_util.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {

void UICommunityCleanInfo::Describe(Type<UICommunityCleanInfo>& type) {
    type.Field("countText", &UICommunityCleanInfo::countText)
        .Field("gauge", &UICommunityCleanInfo::gauge)
        .Field("pointText", &UICommunityCleanInfo::pointText)
        .Field("timeRoot", &UICommunityCleanInfo::timeRoot)
        .Field("timeText", &UICommunityCleanInfo::timeText);
}
NEROVA_COMPONENT(UICommunityCleanInfo);

void UICommunityCleanInfo::OnEnable() {
    maxCount = GameConstant(eConstantType::Purification_Charge_Max);
    chargeSeconds = GameConstant(eConstantType::Purification_Charge_Time);
}

void UICommunityCleanInfo::Update() {
    const auto pollution = PollutionSystem::Get();
    if (!pollution) return;
    const int count = pollution->CleanHelpCount();
    if (countText) countText->SetText(LocalString::Get("UiCommonADCount02", count, maxCount));
    if (gauge) gauge->SetFillAmount(maxCount > 0 ? std::clamp(static_cast<float>(count) / maxCount, 0.0f, 1.0f) : 0);
    if (pointText)
        pointText->SetText(LocalString::Get("UIPopupCommunityPurificationPointDesc", pollution->CleanHelpPoint()));
    const bool charging = count < maxCount;
    if (timeRoot) timeRoot->SetActive(charging);
    if (!charging || !timeText) return;
    const int64_t next = pollution->CleanHelpCountLastUpdateTick() + int64_t{chargeSeconds} * kTicksPerSecond;
    const int64_t left = std::max<int64_t>(0, next - ServerNow());
    timeText->SetText(
        LocalString::Get("UIPopupCommunityAddTimeDesc", DateTimeUtil::ConvertSecToRemainingTime2(left, 2)));
}

}  // namespace Game
