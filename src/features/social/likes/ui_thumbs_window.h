// The like windows of a visited field: its like counters by kind, and one like a day for the player to give it.
#pragma once

#include <vector>

#include "packets/friend_packets.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class ParticleSystem;
class Text;
}  // namespace Platform

namespace Game {

class CommunitySystem;
class UserDatabase;
class NRVWTimeText;

// When the player may like the same field again: 04:00 of the next day of the server clock.
int64_t NextLikeResetTick(int64_t now);

class UIThumbsWindow : public PopupUI {
public:
    static void Describe(Type<UIThumbsWindow>& type);

    void RefreshUI();
    void OnClickLike(int nIdx);

    std::vector<Handle<Text>> m_arrLikeCnt;
    std::vector<Handle<ParticleSystem>> m_goSelectEffect;
    std::vector<Handle<ParticleSystem>> m_goSelectEffect_Start;
    Handle<NRVWTimeText> timerText;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void ReqLickClick(uint32_t nUID, int eLikeType);
    void OnEventNet_Result(const Ref<LikeClickRecvPacket>& reply);
    Routine ChoiseEffectCo(int kind);

    Ref<UserDatabase> m_cUserInfo;
    Handle<CommunitySystem> m_cCommunitySystem;
    int m_nSelectLikeType = 0;
    RoutineHandle m_choiseEffecCo;
};

// The same counters with a single choice mark and no timer. Nothing in the game opens it.
class UILikeWindow : public PopupUI {
public:
    static void Describe(Type<UILikeWindow>& type);

    void RefreshUI();
    void OnClickLike(int nIdx);

    std::vector<Handle<Text>> m_arrLikeCnt;
    Handle<Node> m_goSelectEffect;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void OnEventNet_Result(const Ref<LikeClickRecvPacket>& reply);

    Ref<UserDatabase> m_cUserInfo;
    Handle<CommunitySystem> m_cCommunitySystem;
    int m_nSelectLikeType = 0;
};

}  // namespace Game
