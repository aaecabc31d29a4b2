/*
 * Reads a camera view out of one wide row of the watch mode by composing the column names from the
 * orientation and the preset number. A name that matches no column throws instead of giving a zero
 * view.
 */
#include "field/map/tables/watch_mode_table.h"

#include <stdexcept>
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"

#include "data/rows/table_description.h"
#include "platform/text/format.h"

namespace Game {

WatchModeDatas::Preset WatchModeDatas::GetPreset(int index, bool isPortrait) const {
    SQLite::Data::WatchModeData row = tableData;
    const char* orientation = isPortrait ? strPort : strLand;
    const auto cell = [&](const char* pattern) {
        // For portrait and index 2, the first pattern gives PortCam_PosX_2.
        const std::string name = Format(pattern, orientation, index);
        const auto* column = row.Description().FindColumn(name);
        if (!column) throw std::out_of_range("The watch mode has no " + name);
        // The cast holds only while these columns are float members of the row.
        return *static_cast<const float*>(column->field(&row));
    };
    return {.position = Vector3(cell("{0}Cam_PosX_{1}"), cell("{0}Cam_PosY_{1}"), cell("{0}Cam_PosZ_{1}")),
            .rotation = Vector3(cell("{0}Cam_RotX_{1}"), cell("{0}Cam_RotY_{1}"), cell("{0}Cam_RotZ_{1}")),
            .distance = cell("{0}Cam_Zoom_{1}")};
}

// Without a field camera the answer is false, so the landscape views are taken.
bool WatchModeDatas::IsPortrait() {
    const Handle<CustomCamera> camera = FieldCamera();
    return camera && camera->IsPotrait;
}

}  // namespace Game
