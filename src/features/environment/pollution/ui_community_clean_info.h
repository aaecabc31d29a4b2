// The clean helps that the player has for friends' fields, with their points and the wait for the next one.
#pragma once

#include "framework/core/mono_base.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class UICommunityCleanInfo : public Component {
public:
    static void Describe(Type<UICommunityCleanInfo>& type);

    Handle<Text> countText;
    Handle<Image> gauge;
    Handle<Text> pointText;
    Handle<Node> timeRoot;
    Handle<Text> timeText;

private:
    void OnEnable() override;
    void Update() override;

    int maxCount = 0;
    int chargeSeconds = 0;
};

}  // namespace Game
