#pragma once
// The short names the reward box's windows are written with: the drawing kit, the popup
// texts, the box enums and the language tables.
#include "contents/reward_box/logic/reward_box_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::reward_box::ui {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using logic::reward_box_enum;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

}  // namespace vesk::contents::reward_box::ui
