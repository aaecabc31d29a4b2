/*
 * Writes the player's amount of one currency or item beside its icon. The bar's type decides both
 * the item whose icon is drawn and the place the amount is read from: account totals for the main
 * currencies, house storage for the rest. The bus event carries no amount; it only makes the bar
 * count again. A new type therefore needs a case in ItemID, and one in Count too if the account
 * holds its total.
 */
#include "ui/widgets/counters/ui_money_bar.h"

#include "bootstrap/game_define.h"
#include "data/player/user_database.h"
#include "data/tables/item_records.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/widgets/counters/account_values.h"

namespace Game {

using Define_Items::eMoneyItemID;
using enum Define_UI::eMoneyBarType;

NEROVA_DESCRIBE(UIMoneyBar, FIELDS(flexibleItemID, m_eMoneyBarType, m_txtCount, iCon));
NEROVA_COMPONENT(UIMoneyBar);

void UIMoneyBar::_OnAwake() {
    m_cUIEventInteractiveSystem = UIBus();
    m_cUserInfo = UserDB();
}

// The bar listens on the bus of the field loaded when it is shown, and counts from the database loaded then, which need
// not be the ones it saw when it was made.
void UIMoneyBar::_OnEnable() {
    UIEvents()->Event_MoneyBarEvent.Add(this, &UIMoneyBar::OnMoneyBarEvent);
    // A bar whose template drew no icon shows its currency's, so that it is never an empty box.
    if (iCon && !iCon->GetSprite()) ShowIcon();
    // No event reaches the bar while it is disabled, so the number is brought up to date on
    // showing.
    OnMoneyBarEvent();
}

void UIMoneyBar::_OnDisable() {
    UIEvents()->Event_MoneyBarEvent.Remove(this, &UIMoneyBar::OnMoneyBarEvent);
}

void UIMoneyBar::SetFlexibleItemID(int itemID) {
    flexibleItemID = itemID;
    // The icon changes whatever the bar's type is, but the count follows flexibleItemID only for
    // the type FlexibleItem.
    iCon->SetSprite(GUI::GetIconSpriteByItemID(itemID));
    OnMoneyBarEvent();
}

void UIMoneyBar::OnMoneyBarEvent() {
    m_txtCount->SetText(STD::Thound_Format(Count()));
}

void UIMoneyBar::ShowIcon() {
    // An id of 0 means that there is no item to draw, as for the type None, and the icon is left
    // alone.
    if (ItemID() != 0) iCon->SetSprite(GUI::GetIconSpriteByItemID(ItemID()));
}

int UIMoneyBar::ItemID() const {
    switch (m_eMoneyBarType) {
        case Life:
            return ItemId::kLife;
        case AO:
            return ItemId::kAO;
        case Coral:
            return ItemId::kCoral;
        case Seaweed:
            return ItemId::kSeaweed;
        case Cash:
            return ItemId::kNerovaCash;
        case AncientCoin:
            // The coin and the scales take their ids from an enum, the currencies above from plain
            // constants; both are item ids to the callers.
            return static_cast<int>(eMoneyItemID::AncientCoin);
        case BronzeScales:
            return static_cast<int>(eMoneyItemID::BronzeScales);
        case SilverScales:
            return static_cast<int>(eMoneyItemID::SilverScales);
        case GoldScales:
            return static_cast<int>(eMoneyItemID::GoldScales);
        case FlexibleItem:
            return flexibleItemID;
        default:
            return 0;
    }
}

int64_t UIMoneyBar::Count() const {
    switch (m_eMoneyBarType) {
        // Answered before the default, which would otherwise ask the storage for item 0.
        case None:
            return 0;
        case Life:
            // AccountValue has a case for each of the five categories asked for here, so the 0
            // only satisfies the optional.
            return AccountValue(eLocalCategory::Life).value_or(0);
        case AO:
            return AccountValue(eLocalCategory::AO).value_or(0);
        case Coral:
            return AccountValue(eLocalCategory::Coral).value_or(0);
        case Seaweed:
            return AccountValue(eLocalCategory::Seaweeds).value_or(0);
        case Cash:
            return AccountValue(eLocalCategory::NerovaCash).value_or(0);
        default:
            // Coins, scales and the flexible item are counted in storage: GoldScales becomes its
            // item id in ItemID, and StoredCount looks that up.
            return StoredCount(ItemID());
    }
}

}  // namespace Game
