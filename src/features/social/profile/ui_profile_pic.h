// The profile widget: a player's picture inside its frame, with the level and an experience gauge. Its button opens
// the profile card of the player shown.
#pragma once

#include <cstdint>

#include "framework/core/mono_base.h"
#include "platform/render/sprite.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace CommonLib::Protocol {
class FriendInfo;
}

namespace Game {

class ThumbNailFrameTable;
class ExpLevelTable;
class UserDatabase;

// Frame ids below 2 all draw the first frame.
int ShownFrameID(int frameID);
// The sprite of a profile picture, or none for an id without a row.
Ref<Sprite> ProfilePictureSprite(int profileID);
Ref<Sprite> ProfileFrameSprite(int frameID);

class UIProfilePic : public MonoBase {
public:
    static void Describe(Type<UIProfilePic>& type);

    void SetData(uint64_t gameUID, const Ref<Sprite>& picture, int frameID, int level, int exp);
    void OnClickBtnItem();

    Handle<Image> profileImage;
    Handle<Image> frameImage;
    Handle<Image> expGauge;
    Handle<Text> levelText;
    Handle<Text> levelText_U;

private:
    Ref<ThumbNailFrameTable> thumbNailFrameTable;
    Ref<ExpLevelTable> expTable;
    Ref<UserDatabase> userDB;
    uint64_t gameUID = 0;
};

// A listed player, without experience. A player whose picture has no row leaves the widget as it was.
void ShowPlayerPicture(const Handle<UIProfilePic>& pic, const CommonLib::Protocol::FriendInfo& info);

}  // namespace Game
