// The base of whatever shows one icon with an optional count, and of the cells of recycled lists.
#pragma once

#include <string>

#include "framework/core/mono_base.h"
#include "platform/canvas/controls/recycled_list.h"

namespace Platform {
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace NN {
class StringMaker;
}  // namespace NN

namespace Game {

class GUITable;

class UIObject : public MonoBase {
public:
    // Two ids outside the icon table, for a crop field's harvest icon.
    static constexpr int kHarvestIcon = -1;
    static constexpr int kHarvestingIcon = -2;

    static void Describe(Type<UIObject>& type);

    // A count of 0 is hidden and a negative one is pink. An unknown id shows the fallback icon.
    virtual void SetIcon(int iconTID, int count);
    // An unknown id shows nothing.
    void SetIcon(int iconTID, const std::string& desc);

    Ref<Sprite> GetIcon(int iconTID) const;
    Ref<Sprite> GetButtonIcon(int iconTID) const;
    Ref<Sprite> LoadIconSprite(const std::string& resName) const;

    Handle<Image> image_Icon;
    Handle<Text> text_Count;
    Ref<GUITable> guiTable;
    // Left to the subclasses, which keep the framework's shared text builder here.
    Ref<NN::StringMaker> strMaker;

protected:
    void _OnAwake() override;

private:
    void Show(const std::string& resName, const std::string& label, bool showsLabel);
};

// A cell overrides ScrollCellContent, and rebuilds all that it shows from the record.
class UIGridItemObject : public UIObject, public ListCell {
public:
    virtual void StartUp(int position) { index = position; }

    int index = 0;
};

}  // namespace Game
