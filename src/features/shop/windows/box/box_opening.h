// What both box replies share: the list of what a box gave, the new stored totals, and the way from the box's
// cut-scene to the opening window.
#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include "features/shop/windows/box/etc_item_count_object.h"
#include "protocol/messages/Item2.pb.h"
#include "ui/window/popup_ui.h"

namespace Game {

struct ShopBoxData;

using BoxItems = google::protobuf::RepeatedPtrField<CommonLib::Protocol::Item2>;

// The view items are what the box gave, so a second entry of an item counts on from the first. Call it before the
// stored totals change.
std::vector<EtcItemCountObject> MakeBoxCountList(const BoxItems& viewItems);

// The updated items are new totals. A first piece of an object lights the new mark.
void StoreBoxItems(const BoxItems& updatedItems);

// Plays the box's cut-scene, which opens the opening window with the list when it ends.
void PlayBoxOpening(const Ref<ShopBoxData>& box, int shopID, std::vector<EtcItemCountObject> list);

}  // namespace Game
