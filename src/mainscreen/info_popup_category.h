// What an id that the info popup is opened with stands for. The value is also the number of the popup's page.
#pragma once

namespace Game {

enum class InfoPopupCategory { Info_Item, Info_Fish, Info_Deco, Info_Etc, Info_Recipe, EndInfo };

}  // namespace Game
