#include "field/map/tables/watch_mode_table.h"

#include <stdexcept>
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"

#include "data/rows/table_description.h"
#include "platform/text/format.h"

namespace Game {

WatchModeDatas::Preset WatchModeDatas::GetPreset(int index, bool isPortrait) const {
    SQLite::Data::WatchModeData row = tableData;
    const auto cell = [&](const char* value) {
        const std::string name = Format("{0}Cam_{1}_{2}", isPortrait ? "Port" : "Land", value, index);
        const auto* column = row.Description().FindColumn(name);
        if (!column) throw std::out_of_range("The watch mode has no " + name);
        return *static_cast<const float*>(column->field(&row));
    };
    return {.position = Vector3(cell("PosX"), cell("PosY"), cell("PosZ")),
            .rotation = Vector3(cell("RotX"), cell("RotY"), cell("RotZ")),
            .distance = cell("Zoom")};
}

bool WatchModeDatas::IsPortrait() {
    const Handle<CustomCamera> camera = FieldCamera();
    return camera && camera->IsPotrait;
}

}  // namespace Game
