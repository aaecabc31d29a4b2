// Every row type. Prefer the header of one topic, which is cheaper to compile.
#pragma once

#include "data/rows/building_rows.h"
#include "data/rows/event_rows.h"
#include "data/rows/expedition_rows.h"
#include "data/rows/fish_rows.h"
#include "data/rows/item_rows.h"
#include "data/rows/presentation_rows.h"
#include "data/rows/production_rows.h"
#include "data/rows/quest_rows.h"
#include "data/rows/rule_rows.h"
#include "data/rows/shop_rows.h"
#include "data/rows/social_rows.h"
#include "data/rows/world_rows.h"
