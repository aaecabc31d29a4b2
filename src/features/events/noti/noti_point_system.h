// The one registry of the main screen's attention marks: red dots say that something can be collected or done, new
// marks that something new arrived. Some are recomputed here after every reply, the others are set and cleared by the
// windows that own their features. Nothing is stored or sent.
#pragma once

#include <vector>

#include "framework/core/event.h"
#include "framework/core/map_container.h"
#include "framework/core/system_mono_base.h"
#include "net/net_packet.h"
#include "ui/define_ui.h"

namespace Game {

class EventTable;
class FishRecipeTable;
class Items_Table;
class UserAccountSystem;
class UserDatabase;

struct NotiPointInfo {
    bool m_isOnlyOnceNoti = false;  // shown once a run at most
    bool m_isOnNoti = false;
    bool m_isAlreadyNotiOnPast = false;  // switched off at least once since the registry was made
};

class NotiPointSystem : public GameSystemMonoBase {
public:
    using eNotiRedPoint = Define_UI::eNotiRedPoint;
    using eNotiNewPoint = Define_UI::eNotiNewPoint;

    struct Event : EventElement {
        void Send_NotiRedPoint() {
            if (Event_NotiRedPoint) Event_NotiRedPoint();
        }
        void Send_NotiNewPoint() {
            if (Event_NotiNewPoint) Event_NotiNewPoint();
        }
        void Send_NotiRecipeNewPoint() {
            if (Event_NotiRecipeNewPoint) Event_NotiRecipeNewPoint();
        }
        void Send_NotiFishNewPoint() {
            if (Event_NotiFishNewPoint) Event_NotiFishNewPoint();
        }

        Handle_Default Event_NotiRedPoint;
        Handle_Default Event_NotiNewPoint;
        Handle_Default Event_NotiRecipeNewPoint;
        Handle_Default Event_NotiFishNewPoint;
    };

    static Handle<NotiPointSystem> Get();

    void Initialize() override;

    void SetNotiRedPoint(eNotiRedPoint point, bool isOn);
    void SetNotiNewPoint(eNotiNewPoint point, bool isOn);
    void SetNotiNewPointSkinThemes(int skinID);
    void SetNotiNewPointEtcs(int itemID);

    bool IsOnNotiRedPoint(eNotiRedPoint point) const;
    bool IsOnNotiNewPoint(eNotiNewPoint point) const;
    bool IsOnNotiNewPointRecipe(int recipeID) const;
    bool IsOnNotiNewPointFish(int fishTID) const;
    bool IsOnNotiNewPointSkinThemes() const { return !m_lstNewSkinThemes.empty(); }
    bool IsOnNotiNewPointSkinThemes(int skinID) const;
    bool IsOnNotiNewPointEtc(int itemID) const;
    bool IsOnNotiRedPointRecipe(int recipeID) const;
    bool IsOnNotiRedPointEventRecipe() const;
    bool isAttendaceRedPoint() const;
    bool isMailRedPoint() const;
    bool isSideMenuRedPoint() const;

    // After every handled reply; the login replies recheck nothing.
    void CheckNotiPoint(const Ref<NN::NetRecvPacket>& packet = {});
    void CheckEventPassData();
    void CheckFamilyReward();

    const Ref<Event>& NotiPointSystemEvent() const { return m_cNotiPointSystemEvent; }

    MapContainer<eNotiRedPoint, Ref<NotiPointInfo>> m_dicNotiRedPointInfos;
    MapContainer<eNotiNewPoint, Ref<NotiPointInfo>> m_dicNotiNewPointInfos;
    std::vector<int> m_lstNewSkinThemes;
    std::vector<int> m_isNewEtcItems;
    Ref<UserDatabase> m_cUserInfo;
    Handle<UserAccountSystem> m_cUserAccountSystem;
    Ref<Items_Table> m_cItemTable;
    Ref<FishRecipeTable> m_cFishRecipeTable;
    Ref<EventTable> m_cEventTable;
    Ref<Event> m_cNotiPointSystemEvent;

protected:
    void _OnAwake() override;

private:
    void CheckEnableFishSummon();
    void CheckEnableExpeditionComplete();
    void CheckRewardableMainQuest();
    void CheckRewardableDailyQuest();
    void CheckRewardableAchievement();
    // Every input of the recipe is held.
    bool HasRecipeInputs(int recipeID) const;
    // The recipe may make one more fish, and its inputs are held.
    bool CanMakeRecipe(int recipeID) const;
};

}  // namespace Game
