// Small null-safe setters that the quest windows use on their optional template nodes.
#pragma once

#include <string>

#include "data/player/user_database.h"
#include "features/quests/models/quest_data_model.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/node.h"

namespace Game::QuestWindowWidgets {

inline void Toggle(const Handle<Node>& node, bool isShown) {
    if (node) node->SetActive(isShown);
}

// Switches the node that holds the component, not just the component itself.
template <class T>
void ShowOf(const Handle<T>& component, bool isShown) {
    if (component) component->GetNode()->SetActive(isShown);
}

inline void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The amount is passed on unclamped, so callers give a share from 0 to 1.
inline void Fill(const Handle<Image>& image, float amount) {
    if (image) image->SetFillAmount(amount);
}

// Has no null check, unlike the setters above: the user database must exist before this is called.
inline Ref<QuestDataModel> Quests() {
    return UserDB()->questModel;
}

}  // namespace Game::QuestWindowWidgets
