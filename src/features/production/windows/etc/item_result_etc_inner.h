// One result of an opened item box: the large cell of the piece on show, with its gauge filling from the count before
// to the count after, or a line of the summary. A piece of an object already at its highest level turns into coins.
#pragma once

#include "features/production/tables/etc_data.h"
#include "features/shop/windows/box/etc_item_count_object.h"
#include "ui/widgets/objects/ui_object.h"

namespace Platform {
class Animator;
class Image;
class Text;
}  // namespace Platform

namespace Game {

class Item_ResultETCInner : public MonoBase {
public:
    static void Describe(Type<Item_ResultETCInner>& type);

    // A line of the summary.
    void SetData(const EtcItemCountObject& entry);
    // The large cell of the piece on show.
    void SetData(const Ref<ETCData>& data, int before, int after);
    void ChangeAncientCurrency();

    Handle<Text> etcCountText;
    Handle<Image> etcItemImage;
    Handle<Node> etcGaugeRoot;
    Handle<Image> etcGauge;
    Handle<Node> etcObject;
    Handle<Node> etcLevelupMark;
    Handle<Node> coinObject;
    Handle<Node> coinBonusMark;
    Handle<Text> coinCountText;
    Handle<Animator> animator;
    float GageSpeed = 35;
    int aquireCount = 0;
    Ref<ETCData> etcData;

private:
    void PlayState(const char* state);
    Routine ChangeLater();
    Routine FillGauge(int before, int after);

    RoutineHandle m_Change;
    RoutineHandle m_Gauge;
};

}  // namespace Game
