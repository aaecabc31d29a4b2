/*
 * SetData compares the next area's row with what the player holds and with the main quest's
 * chapter, and reduces the result to one state that decides what the button does. An allowed click
 * sends the request, first asking for confirmation if the clean value would drop. The reply
 * updates the account, map and items at once, while money and environment totals wait in a finish
 * action for the map's opening sequence. The result window then shows the area's name and becomes
 * closable when the timeline reports its end. New recipes are shown after that window hides, or
 * directly if it is not open.
 */
#include "field/map/area/ui_area_expand_window.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/environment/pollution/ui_pollution_system_popup.h"

#include "data/account/held_totals.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/events/noti/noti_point_system.h"
#include "features/events/tables/trigger_banner_table.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/production/models/building_model.h"
#include "features/production/windows/result/reward_result.h"
#include "features/quests/models/quest_data_model.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/held_amount.h"
#include "field/map/tables/world_area_table.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/util/std.h"
#include "mainscreen/info/ui_info_popup_window.h"
#include "mainscreen/info_popup_category.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Account2.pb.h"
#include "protocol/messages/Item2.pb.h"
#include "protocol/messages/Quest.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

// Opening colour tags for a covered cost or a gain and for a shortage or a loss; each must be
// closed with kEnd.
constexpr const char* kGain = "<#00fcff>";
constexpr const char* kLoss = "<#ff99bc>";
constexpr const char* kEnd = "</color>";
// Items of this type are checked against the stock, the others through CheckAssets.
constexpr int kStoredItemType = 13;
constexpr int kPollutionDownWarning = 2;

Ref<World_Area_Table> Areas() {
    return Framework::GetTable<World_Area_Table>();
}

// The table keeps the id as text. std::stoi throws when the text does not begin with a number, so
// the row has to supply one.
int ParseAssetID(const std::string& text) {
    return std::stoi(text);
}

// The window reads its values by position: the category first, then the id.
Handle<UIInfoPopupWindow> ShowInfo(InfoPopupCategory category, int id) {
    return ShowWindow("UIInfoPopupWindow", {static_cast<int>(category), id}).As<UIInfoPopupWindow>();
}

// The details of an item with the count that the area takes or gives.
void ShowItemInfo(int id, int count) {
    // The cast gives null when another window or none was shown, and the count is then skipped.
    if (const auto info = ShowInfo(InfoPopupCategory::Info_Item, id)) info->SetItemCount(count);
}

}  // namespace

NEROVA_DESCRIBE(UIAreaExpandWindow,
                FIELDS(Title, m_txtLandMarkDesc, m_txtUserAir, m_txtUserClean, m_txtQuestConditionDesc,
                       m_txtQuestConditionRate, m_imgLandBg, m_arrIngredients, m_arrIngredientIcons,
                       m_arrIngredientCnts, m_arrIngredientAction, rewardObject, rewardImage, Disable_cover),
                METHODS(OnClickButton, OnClickReward_00, OnClickReward_01, OnClickReward));
NEROVA_COMPONENT(UIAreaExpandWindow);

void UIAreaExpandWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    world_area_table = Areas();
    userAccountSystem = UserAccountSys();
    m_cUserAccountInfo = UserDB()->account;
    uiEventInteractiveSystem = UIBus();
    // Both names refer to the same network system.
    netSystem = gameNetSystem = GameNetworkSystem::Get();
}

void UIAreaExpandWindow::AddEventListener() {
    ListenFor<OpenAreaRecvPacket>(&UIAreaExpandWindow::OnOpenArea);
}

void UIAreaExpandWindow::Open(const Values& values) {
    // Reset on every opening, because Hide uses it to tell a cancelled window from one that sent
    // its request.
    isOpenArea = false;
    // The landmark's entity is the second value; the window also opens without it.
    if (values.Count() >= 2 && values.Has(1)) entity = values.Get<Handle<ActorEntity>>(1);
    SetData();
}

void UIAreaExpandWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    // Closing without a request turns the landmark's HUD on again. After a request it stays off,
    // as the opening sequence follows.
    if (!isOpenArea && entity) {
        if (const auto bus = UIBus()) bus->Send_Event_OnExpandHudOn(int(entity->uid()));
    }
}

// Areas are numbered in sequence, so with area 3 open this gives row 4. It is null once the last
// one is open, and callers must check for that.
Ref<World_Area_Data> UIAreaExpandWindow::NextArea() const {
    return Areas()->GetData(UserDB()->account->openArea + 1);
}

// Rebuilds the whole window from the account, the tables and the quest state: ingredient slots
// first, then rewards, then the state of the button. Everything shown depends on it, so it runs on
// each opening.
void UIAreaExpandWindow::SetData() {
    // Stands for no decision yet; if the method returns early, a click falls into the button's
    // default case.
    m_eCurState = eState::Max;
    if (Disable_cover) Disable_cover->SetActive(false);
    checkIngredient = true;
    // Every slot is hidden first, and only those that receive a cost are shown again.
    for (const Handle<Node>& slot : m_arrIngredients) slot->SetActive(false);

    const int openArea = UserDB()->account->openArea;
    Ref<World_Area_Data> row = Areas()->GetData(openArea + 1);
    // With the last area open there is no next row, so the window shows that area itself.
    if (!row) row = Areas()->GetData(openArea);
    if (!row) return;

    const auto items = Framework::GetTable<Items_Table>();
    // The shorter of the two lists bounds the index, since each entry needs both an id and a
    // count.
    const int itemInputs =
        static_cast<int>(std::min(row->Expand_Input_Item_IDs.size(), row->Expand_Input_Item_Counts.size()));
    const int assetSlots = static_cast<int>(row->Expand_Input_Item_IDs.size() + row->Expand_Input_Asset_ID.size());
    for (int i = 0; i < std::ssize(m_arrIngredients); ++i) {
        int itemID = 0;
        int required = 0;
        bool isCurrency = false;
        // An item entry with a count of 0 costs nothing and leaves its slot free for the currency.
        if (i < itemInputs && row->Expand_Input_Item_Counts.at(i) != 0) {
            itemID = row->Expand_Input_Item_IDs.at(i);
            required = row->Expand_Input_Item_Counts.at(i);
        } else if (i >= 1 && i < assetSlots && row->Expand_Input_Asset_Count != 0) {
            itemID = ParseAssetID(row->Expand_Input_Asset_ID);
            required = row->Expand_Input_Asset_Count;
            isCurrency = true;
        } else {
            continue;
        }
        // One shortage is enough: no later slot sets the flag back to true.
        if (HeldAmount(itemID) < required) checkIngredient = false;
        m_arrIngredients.at(i)->SetActive(true);
        const Handle<Button> button = m_arrIngredientAction.at(i);
        // SetData runs on every opening, so without the clear each one would add another handler
        // and a single click would open the details several times.
        button->onClick.Clear();
        if (isCurrency) {
            button->onClick.Add(this, &UIAreaExpandWindow::OnClickIngredient_2);
        } else {
            // The index is captured by value, because the loop variable is gone when the click
            // comes. It also selects the row's item entry, as slot i shows entry i.
            button->onClick.Add(this, [this, i] { OnClickIngredient(i); });
        }
        const Ref<Items_Data> item = items->GetData(itemID);
        if (item) m_arrIngredientIcons.at(i)->SetSprite(GUI::GetIconSprite(item->iconID));
        const auto accounts = UserAccountSys();
        // Decides the colour of the text only. Without the account system or the item's row it
        // falls back to the plain held amount; otherwise the item's type selects the check.
        const bool covered = !accounts || !item ? HeldAmount(itemID) >= required
                             : static_cast<int>(item->itemType) == kStoredItemType
                                 ? accounts->CheckStockCount(itemID, required, false)
                                 : accounts->CheckAssets(item->itemType, required, false, 0);
        // The slot shows the required count, not the held one. Needing 500 while holding 700 gives
        // the gain colour, and holding 300 gives the loss colour.
        m_arrIngredientCnts.at(i)->SetText(
            fmt::format("{0}{1}{2}", covered ? kGain : kLoss, STD::Thound_Format(required), kEnd));
    }

    const auto recipes = Framework::GetTable<FishRecipeTable>();
    for (int i = 0; i < std::ssize(rewardObject); ++i) {
        // Slots beyond the row's recipes are hidden, so the index below always lies within the
        // list.
        const bool shown = i < std::ssize(row->Expand_Reward_Recipe_IDs);
        rewardObject.at(i)->SetActive(shown);
        if (!shown) continue;
        if (const auto recipe = recipes->GetData(row->Expand_Reward_Recipe_IDs.at(i))) {
            rewardImage.at(i)->SetSprite(GUI::GetIconSprite(recipe->IconID));
        }
    }

    // The currency is checked again directly, in case no slot was left to show it. A shortage
    // found earlier skips this.
    if (checkIngredient)
        checkIngredient = CurrencyAmount(ParseAssetID(row->Expand_Input_Asset_ID)) >= row->Expand_Input_Asset_Count;

    const Ref<QuestDataModel> quests = UserDB()->questModel;
    const int chapter = quests->m_cMainQuestInfo->m_cChapterInfo->m_nID;
    const int gate = row->Expand_Check_MainQuest_ID;
    // With a gate of 5, chapter 6 has passed it and only the cost counts. Chapter 5 with all sub
    // quests done still waits for its reward, while 5 with progress 0.6, or chapter 4, counts as
    // not cleared.
    if (chapter > gate) {
        m_eCurState = checkIngredient ? eState::EnableExpandArea : eState::NotEnoughIngredient;
    } else if (chapter == gate) {
        m_eCurState = quests->GetSubQuestProgress(Protocol::QUEST_MAIN) >= 1.0f ? eState::ChapterRewardNotGet
                                                                                : eState::NonClearSubQuest;
    } else {
        m_eCurState = eState::NonClearSubQuest;
    }
    // The cover lies over the button in every state but the one that allows opening.
    if (Disable_cover) Disable_cover->SetActive(m_eCurState != eState::EnableExpandArea);
    // Comes last, because the quest rate it shows depends on m_eCurState.
    UpdateUI(row);
}

// Shows what the area would change against the current one. The caller's row is used if given,
// otherwise the next area's.
void UIAreaExpandWindow::UpdateUI(Ref<World_Area_Data> row) {
    if (!row) row = NextArea();
    if (!row) return;
    const Ref<World_Area_Data> current = Areas()->GetData(UserDB()->account->openArea);
    // Without a current row the difference is taken from zero.
    const int currentAir = current ? current->Environment_Air : 0;
    const int currentClean = current ? current->Environment_Clean : 0;
    const int air = row->Environment_Air - currentAir;
    // The pollution that the new area brings is taken off its gain: a next value of 50, a current
    // one of 40 and 15 of pollution give -5, shown as a loss.
    const int clean = row->Environment_Clean - currentClean -
                      Framework::GetTable<World_Pollutant_NodeTable>()->GetSumOneshotAreaTypePollution(row->ID);
    // The sign is written separately, hence the absolute value. A difference of 0 counts as a gain
    // and shows a plus.
    m_txtUserAir->SetText(
        fmt::format("{0}{1}{2}{3}", air < 0 ? kLoss : kGain, air < 0 ? "-" : " +", std::abs(air), kEnd));
    m_txtUserClean->SetText(
        fmt::format("{0}{1}{2}{3}", clean >= 0 ? kGain : kLoss, clean >= 0 ? "+" : "-", std::abs(clean), kEnd));
    // The text names the chapter before the gate, so a gate of 5 shows 4.
    m_txtQuestConditionDesc->SetText(LocalString::Get("UiPopupWorldDesc01", row->Expand_Check_MainQuest_ID - 1));
    // An area without a chapter to finish has no condition to show.
    if (const Handle<Node> line = m_txtQuestConditionDesc->GetNode()->Parent())
        line->SetActive(row->Expand_Check_MainQuest_ID > 0);
    // Any state but an uncleared quest shows 100, including a chapter whose reward is still to be
    // taken.
    float rate = 100;
    if (m_eCurState == eState::NonClearSubQuest) {
        rate = UserDB()->questModel->GetSubQuestProgress(Protocol::QUEST_MAIN) * 100;
    }
    // Rounds to the nearest whole number; in the default rounding mode a tie goes to the even one,
    // so 62.5 shows as 62.
    m_txtQuestConditionRate->SetText(LocalString::Get("UiPopupQuestRate_01", static_cast<int>(std::nearbyint(rate))));
    Title->SetText(LocalString::Get(row->Area_Name + "_Title"));
    m_txtLandMarkDesc->SetText(
        row->Expand_Area_Landmark_Desc.empty() ? std::string() : LocalString::Get(row->Expand_Area_Landmark_Desc));
    if (m_imgLandBg) m_imgLandBg->SetSprite(GUI::GetIconSprite(row->Expand_Area_Landmark_Image));
}

void UIAreaExpandWindow::OnClickIngredient(int index) {
    const Ref<World_Area_Data> row = NextArea();
    // The at calls throw for an index outside the lists, so only slots that SetData filled with an
    // item may lead here.
    if (row) ShowItemInfo(row->Expand_Input_Item_IDs.at(index), row->Expand_Input_Item_Counts.at(index));
}

void UIAreaExpandWindow::OnClickIngredient_2() {
    const Ref<World_Area_Data> row = NextArea();
    // The currency has one entry per row, so no index is needed.
    if (row) ShowItemInfo(ParseAssetID(row->Expand_Input_Asset_ID), row->Expand_Input_Asset_Count);
}

void UIAreaExpandWindow::ShowRewardInfo(int index) {
    const Ref<World_Area_Data> row = NextArea();
    // Both lists are checked, as the count is read with the same index as the id.
    if (row && index < std::ssize(row->Expand_Reward_IDs) && index < std::ssize(row->Expand_Reward_Counts)) {
        ShowItemInfo(row->Expand_Reward_IDs.at(index), row->Expand_Reward_Counts.at(index));
    }
}

void UIAreaExpandWindow::OnClickReward(int index) {
    const Ref<World_Area_Data> row = NextArea();
    // Recipes have their own list in the row and their own category, and carry no count.
    if (row && index < std::ssize(row->Expand_Reward_Recipe_IDs)) {
        ShowInfo(InfoPopupCategory::Info_Recipe, row->Expand_Reward_Recipe_IDs.at(index));
    }
}

// Acts on the state found by the last SetData and does not check the costs again. Only
// EnableExpandArea can lead to a request; the other cases explain what is lacking.
void UIAreaExpandWindow::OnClickButton() {
    switch (m_eCurState) {
        case eState::NonClearSubQuest:
            if (const auto bus = UIBus()) {
                bus->Send_Event_TextNoti(nullptr, Vector3(0, 10, 0), LocalString::Get("AlertPopupZoneOpenError01"), 50);
            }
            return;
        case eState::ChapterRewardNotGet:
            if (const auto popups = SystemPopupManager::Inst()) {
                popups->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, {},
                                          LocalString::Get("AlertPopupZoneOpenError02"));
            }
            return;
        case eState::EnableExpandArea: {
            const Ref<World_Area_Data> next = NextArea();
            const Ref<World_Area_Data> current = Areas()->GetData(UserDB()->account->openArea);
            // No question is asked unless the next area's clean value is lower than the current
            // one: going from 40 to 50 opens at once, from 50 to 40 asks first.
            if (!next || !current || next->Environment_Clean >= current->Environment_Clean) {
                RequestOpenArea();
                return;
            }
            // 0 stands for a window opened without a landmark.
            const int uid = entity ? static_cast<int>(entity->uid()) : 0;
            if (const auto manager = SystemPopupManager::Inst()) {
                if (const auto popup = manager->ShowPopup("UIPollutionPopup", {uid, kPollutionDownWarning})
                                           .As<UIPollutionSystemPopup>()) {
                    // The request now waits for the popup's OK, so the method must return here
                    // without sending it.
                    popup->SetOnClickOKAction({this, &UIAreaExpandWindow::RequestOpenArea});
                    return;
                }
            }
            // Reached when the warning could not be shown; the player's click then counts as
            // consent.
            RequestOpenArea();
            return;
        }
        // Covers missing ingredients and also the undecided Max state.
        default:
            if (const auto bus = UIBus()) {
                bus->Send_Event_TextNoti(nullptr, Vector3(0, 10, 0), LocalString::Get("AlertPopupNotEnoughItem"), 50);
            }
            return;
    }
}

void UIAreaExpandWindow::RequestOpenArea() {
    // Set before the reply arrives, so a window closed in the meantime does not bring the
    // landmark's HUD back.
    isOpenArea = true;
    QueuePacket<OpenAreaSendPacket>(UserDB()->account->openArea + 1);
}

// Applies the server's reply. Map and account change at once, but the totals are held back so that
// the displays do not run ahead of the opening sequence.
void UIAreaExpandWindow::OnOpenArea(const Ref<OpenAreaRecvPacket>& reply) {
    const Handle<MapExpandManager> map = MapExpandManager::Get();
    const Ref<UserDatabase> user = UserDB();
    const int areaID = reply->AreaID;
    // The new area's pollutants join the clean information before the map shows them.
    if (const auto pollution = PollutionSystem::Get(); pollution && pollution->NetCleanInfo()) {
        auto& areas = *pollution->NetCleanInfo()->mutable_areanodes();
        for (const int node : reply->netResponse->pollutantnodeids()) {
            // Repeated ids are skipped: a list of 1 and 2 that receives 2 and 3 ends as 1, 2, 3.
            if (std::ranges::find(areas, node) == areas.end()) areas.Add(node);
        }
    }
    if (map) {
        map->ShowAreaUpTimeline(areaID);
        map->GenerateAreaPollutions(areaID);
    }
    if (const auto marks = NotiPointSystem::Get())
        marks->SetNotiNewPoint(Define_UI::eNotiNewPoint::UnLockDecoBuy, true);
    // From here on NextArea refers to the area after the one just opened.
    user->account->SetOpenArea(areaID);
    Framework::RequireTable<TriggerBannerTable>()->SetTriggerBannerIcon(eShowConditionType::AreaOpen, areaID);
    if (const Handle<CustomCamera> camera = FieldCamera()) camera->ChangeDefaultValue();
    for (const Protocol::Item2& item : reply->netResponse->updateditem()) {
        // The reply's stack is the new total and replaces the stored count; it is not added to it.
        user->userHouseModel->Set_Storage_Item_Count(item.itemid(), item.stack());
    }
    if (const auto bus = UIBus()) bus->Send_Event_OnExpandArea(areaID);

    // The totals wait for the opening sequence; what other replies bring meanwhile stays.
    HeldTotals totals;
    totals.Hold(reply->Life, reply->NerovaCash, reply->AO, reply->Coral, reply->Seaweed);
    totals.HoldEnvironment(Define_UI::eMenu::UpdateAreaAir, reply->AreaAir, true);
    totals.HoldEnvironment(Define_UI::eMenu::UpdateAreaClean, reply->AreaClean, true);
    const std::vector<int> recipes = reply->RecipeList;
    // The totals and recipes are captured by value, as the action runs after this method and its
    // reply are done.
    const Action<> finish{this, [this, totals, recipes] {
                              // Captured values are const inside this lambda, so the payment works
                              // on a fresh copy.
                              HeldTotals{totals}.Pay();
                              if (const auto bus = UIBus()) {
                                  // The displays are told only after the totals are paid, so that
                                  // they read the new values.
                                  bus->Send_Event_MoneyBar();
                                  bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateAreaAir);
                                  bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateAreaClean);
                                  bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateStorageData);
                                  bus->Send_UpdateUIEvent(Define_UI::eMenu::Storage);
                              }
                              const auto showRecipes = [recipes] {
                                  RewardMap rewards;
                                  for (const int recipe : recipes) {
                                      // The window shows one piece per recipe, whatever number the
                                      // player then holds.
                                      rewards.Get(eItemResult::RecipePiece)[recipe] = 1;
                                      // One more piece than held: setting the count to 1 would lose pieces that were
                                      // there.
                                      const auto house = UserDB()->userHouseModel;
                                      house->Add_Recipe(recipe, house->getRecipeCount(recipe) + 1, true);
                                  }
                                  ShowWindow("UIItemresultWindow",
                                             {MakeRef<RewardMap>(rewards), eResultOpenType::ExpandReward});
                              };
                              if (const Handle<PopupUI> result = FindWindow("UIExpandResultWindow")) {
                                  // The result window is still open, so the recipes wait for it to
                                  // hide instead of covering it.
                                  result->SetHidePopupAction({this, [showRecipes](Handle<PopupUI>) { showRecipes(); }});
                              } else {
                                  showRecipes();
                              }
                          }};
    if (map) {
        // The finish action must be in place before the next call starts the opening.
        map->SetFinishFunc(finish);
        map->OpenAreaOnHud(areaID, reply->netResponse->addedbuildinguid());
    }

    if (entity) {
        if (const Ref<BuildingModel> landmark = entity->GetModel<BuildingModel>()) {
            if (landmark->buildingData) {
                // The landmark counts as built at level 1 from now on, both on its own entity and
                // in the player's map data, so the two agree.
                landmark->buildingData->building_level = 1;
                user->user_MapDataModel->AddBuildingData(landmark->net_Uid, landmark->buildingData->id, 1, 1,
                                                         Vector3(0), 0);
            }
        }
    }
    if (const auto entities = FieldEntities()) {
        if (const auto stone = entities->FindEntityByType(eEntityType::Stone)) {
            // The stone reacts to the opening only if it is on the field and has its HUD part.
            if (const auto expression = stone->GetPart<StoneHudPart, ActorHudPart>())
                expression->PlayExpression(eStoneExpressionType::Expand);
        }
    }
    // isOpenArea is set by now, so this leaves the landmark's HUD off.
    Hide();
}

// The result window.

NEROVA_DESCRIBE(UIExpandResultWindow, FIELDS(Title, Desc, topLetterBox, bottomLetterBox), METHODS(AnimatorFinished));
NEROVA_COMPONENT(UIExpandResultWindow);

void UIExpandResultWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    world_area_table = Framework::GetTable<World_Area_Table>();
    userAccountSystem = UserAccountSys();
    uiEventInteractiveSystem = UIBus();
    // Touches do not close the window until the timeline ends or Show is told otherwise.
    touchToHide = false;
}

void UIExpandResultWindow::AddEventListener() {
    Listen(&UIEvent::Event_OnExpandResult, &UIExpandResultWindow::OpenAreaEvent);
    Listen(&UIEvent::Event_OnExpandResultClose, &UIExpandResultWindow::TimelineClose);
}

void UIExpandResultWindow::Show(const Values& values) {
    PopupUI::Show(values);
    // Given a title and a text, the window serves as a plain message without letter boxes.
    // Otherwise its contents come later through OpenAreaEvent.
    if (values.Count() >= 2 && values.Has(0) && values.Has(1)) {
        Title->SetText(values.Get<std::string>(0));
        Desc->SetText(values.Get<std::string>(1));
        if (topLetterBox) topLetterBox->SetActive(false);
        if (bottomLetterBox) bottomLetterBox->SetActive(false);
        // The optional third value lets such a message be closed by touch right away.
        if (values.Has(2)) touchToHide = values.Get<bool>(2);
    }
    // Drops the manager of an earlier opening; TimelineClose supplies the current one.
    mapExpandManager = nullptr;
}

void UIExpandResultWindow::OnClickBtnClose() {
    if (touchToHide) Hide();
}

// Fills the window for the area named in the event. An unknown area leaves the window as it was.
void UIExpandResultWindow::OpenAreaEvent(const Ref<EventData>& data) {
    const auto result = data.As<UIEvent::ExpandResultEventData>();
    if (!result) return;
    const auto row = Framework::GetTable<World_Area_Table>()->GetData(result->openarea);
    if (!row) return;
    Title->SetText(LocalString::Get(row->Area_Name));
    Desc->SetText(LocalString::Get(row->Area_Desc));
    if (topLetterBox) topLetterBox->SetActive(true);
    if (bottomLetterBox) bottomLetterBox->SetActive(true);
}

void UIExpandResultWindow::TimelineClose(const Ref<EventData>& data) {
    const auto close = data.As<UIEvent::ExpandResultCloseEventData>();
    if (!close) return;
    // From this point a touch may close the window, and hiding it also runs the hide action that
    // shows the new recipes.
    touchToHide = true;
    mapExpandManager = close->mapExpandManager;
}

}  // namespace Game
