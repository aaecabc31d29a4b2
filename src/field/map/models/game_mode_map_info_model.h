// The places of a field's groups by slot: where the school zones of a game mode start, and how they face.
#pragma once

#include <vector>

#include "base/enum_names.h"
#include "framework/core/data_model.h"
#include "platform/core/math.h"

namespace Game {

class DEZGameModeMapInfoModel : public Object, public IDataModel {
public:
    NEROVA_NESTED_ENUM(eGroupType, Group, Etc, MaxCount);
    NEROVA_NESTED_ENUM(eEtcType, OneTeamCenter, TwoTeamCenter, MaxCount);

    struct PositionGroup {
        std::vector<Vector3> positionList;
        std::vector<float> rotationList;
    };

    void Initialize() override {}
    void Reset() override {}

    // Grows the group list and the group's slots as far as needed.
    void SetStartPos(int group, int slot, const Vector3& position, float rotation);
    void SetEtcPos(eEtcType kind, const Vector3& position);
    // The group must exist; a slot beyond its list reads as zero.
    Vector3 GetGroupPos(int group, int slot) const;
    float GetGroupRotation(int group, int slot) const;

    std::vector<PositionGroup> positionGroups;
};

}  // namespace Game
