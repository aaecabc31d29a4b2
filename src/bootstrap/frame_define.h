// The scenes that the framework loads, and the popup windows that any scene can open by number.
#pragma once

#include "base/enum_names.h"

namespace Game::Frame {

NEROVA_ENUM(eMainScene, Title_Scene, Main_Scene, ExplorationScene);

NEROVA_ENUM(ePopupWindow, UIRewardResultWindow, UITitleLoginWindow, UITitleMakeNicknameWindow,
            UIDungeonLoadingScreenWindow, UIDungeonModeSelectWindow, UIDungeonMatchMakingWindow, UICharacterInfoWindow,
            UIAttackInputWindow, UIDPadInputWindow, UIStoreWindow, UICharacterWellspringWindow, UIExpbarWindow,
            UIAutoBtnWindow, UITargetInfoWindow, UIQuestWindow, UIMiniMapWindow, UIMenuWindow, UIMenuSubWindow,
            UIEtcBtn, UICharacterInfoSubWindow, UIInteractionWindow, UIShopWindow, UITutorial_TypaA_Window);

}  // namespace Game::Frame
