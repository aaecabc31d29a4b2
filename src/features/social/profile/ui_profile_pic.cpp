/*
 * Fills a player's picture widget from table rows and opens the matching profile card when it is
 * pressed. ShowPlayerPicture resolves a listed player's picture and hands it to SetData, which
 * draws it and remembers the uid. OnClickBtnItem works from that stored uid alone, so SetData has
 * to run before a press can find the player. The press tries the current account first, then the
 * community model, then the response of the running visit.
 */
#include "features/social/profile/ui_profile_pic.h"

#include <algorithm>

#include "bootstrap/account/social_handler.h"
#include "data/player/user_database.h"
#include "data/tables/exp_level_table.h"
#include "data/util/gui.h"
#include "features/social/community/community_system.h"
#include "features/social/profile/ui_friend_profile_window.h"
#include "features/social/tables/thumbnail_tables.h"
#include "framework/core/framework.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/popup_manager.h"

namespace Game {

int ShownFrameID(int frameID) {
    return frameID < 2 ? 1 : frameID;
}

Ref<Sprite> ProfilePictureSprite(int profileID) {
    const auto table = Framework::RequireTable<ThumbNailTable>();
    const auto row = table->GetData(static_cast<int16_t>(profileID));
    return row ? NN::GUI::GetIconSprite(row->tableData.Icon) : nullptr;
}

Ref<Sprite> ProfileFrameSprite(int frameID) {
    const auto table = Framework::RequireTable<ThumbNailFrameTable>();
    const auto row = table->GetData(ShownFrameID(frameID));
    return row ? NN::GUI::GetIconSprite(row->tableData.Icon) : nullptr;
}

void ShowPlayerPicture(const Handle<UIProfilePic>& pic, const CommonLib::Protocol::FriendInfo& info) {
    if (const auto picture = ProfilePictureSprite(info.profileid())) {
        pic->SetData(info.uid(), picture, info.frameid(), info.lev(), 0);
    }
}

NEROVA_DESCRIBE(UIProfilePic, FIELDS(profileImage, frameImage, expGauge, levelText, levelText_U),
                METHODS(OnClickBtnItem));
NEROVA_COMPONENT(UIProfilePic);

void UIProfilePic::SetData(uint64_t uid, const Ref<Sprite>& picture, int frameID, int level, int exp) {
    gameUID = uid;
    userDB = UserDB();
    if (!thumbNailFrameTable) thumbNailFrameTable = Framework::RequireTable<ThumbNailFrameTable>();
    if (!expTable) expTable = Framework::RequireTable<ExpLevelTable>();
    if (profileImage) profileImage->SetSprite(picture);
    // A frame without a picture keeps the one shown before.
    const auto frameRow = thumbNailFrameTable->GetData(ShownFrameID(frameID));
    const auto frame = frameRow ? NN::GUI::GetIconSprite(frameRow->tableData.Icon) : nullptr;
    if (frame && frameImage) frameImage->SetSprite(frame);
    if (levelText) levelText->SetText(std::to_string(level));
    if (levelText_U) levelText_U->SetText(std::to_string(level));
    // The gauge shows experience as a share of the level row's amount: 150 of 600 fills 0.25, and
    // 700 of 600 is held at 1. A level without a row, or with an amount of 0, leaves the gauge as
    // it was, which also keeps the division away from zero.
    const auto row = expTable->GetExpLevelData(level);
    if (expGauge && row && row->exp > 0) {
        expGauge->SetFillAmount(std::clamp(static_cast<float>(exp) / static_cast<float>(row->exp), 0.0f, 1.0f));
    }
}

void UIProfilePic::OnClickBtnItem() {
    if (gameUID == SocialHandler::CurrentGameUID()) {
        if (const auto card = ShowWindow<UIFriendProfileWindow>()) card->SetMyAccount();
        return;
    }
    const auto community = UserDB()->communityDataModel;
    if (const auto known = community ? community->FindFriendFromAllData(static_cast<uint32_t>(gameUID)) : nullptr) {
        if (const auto card = ShowWindow<UIFriendProfileWindow>()) card->SetData(known);
        return;
    }
    const auto system = CommunitySystem::Get();
    // The owner of a visited field may be missing from the community model, so the visit response
    // is the last source. It counts only away from the player's own field and only when its
    // account is the one shown; otherwise the press opens nothing.
    if (system && !system->IsMyField() && system->netFriendVisitResponse &&
        system->netFriendVisitResponse->account().gameuid() == gameUID) {
        // The account is copied into a message of its own, so the card does not depend on the
        // response being kept.
        const auto visited = MakeRef<CommonLib::Protocol::Friend>(system->netFriendVisitResponse->account());
        if (const auto card = ShowWindow<UIFriendProfileWindow>()) card->SetData(visited);
    }
}

}  // namespace Game
