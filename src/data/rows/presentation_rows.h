// Effects, sounds, cut-scenes and icons.
#pragma once

#include "data/rows/enums.h"
#include "data/rows/row.h"

namespace SQLite::Data {

// clang-format off

// A visual effect.
NEROVA_ROW(Fx_Resource_Info,
    (int, ID)
    (std::string, Res_Name, TemplateIn("Effect/"))
    (ePosition, Position)
    (float, OffsetZ)
    (float, OffsetY)
    (int, Priority_Level)
    (eEffectAttachType, Attach_Type)
    (bool, Preloading)
    (int, Pooling_Count)
    (float, Duration)
    (bool, Scaleable)
    (bool, AnimControllable))

// A sound.
NEROVA_ROW(Sound_Resource_Info,
    (int, ID)
    (std::string, Res_Path)
    (std::string, Res_Name, kSound)
    (int, Priority_Level)
    (bool, Preloading)
    (int, Pooling_Count))

// A piece of music.
NEROVA_ROW(SoundBGM_Resource_Info,
    (int, ID)
    (std::string, Res_Path)
    (std::string, Res_Name, kSound))

// A cut-scene.
NEROVA_ROW(Cinematic_Resource_Info,
    (int, ID)
    (std::string, Res_Name, TemplateIn("Entity/Cinematic/"))
    (int, Next_CinematicID, RowOf("Cinematic_Resource_Info"))
    (bool, ReUsable)
    (bool, Skipable))

// An icon.
NEROVA_ROW(UI_Icon_Resource_Info,
    (int, ID)
    (std::string, Path)
    (std::string, Res_Name, kSprite))

// The icon of a button.
NEROVA_ROW(Button_Icon_Resource_Info,
    (int, ID)
    (std::string, Path)
    (std::string, Res_Name, kSprite))

// The names of the nodes of a model that things attach to.
NEROVA_ROW(PositionDefine,
    (int, PositionDefineID)
    (std::string, Top)
    (std::string, Center)
    (std::string, Bottom)
    (std::string, Hit)
    (std::string, Custom_1)
    (std::string, Custom_2)
    (std::string, Custom_3))

// clang-format on

}  // namespace SQLite::Data
