#pragma once
// The story save group (key "story", data name "story_data"): {"i": the watched stories
// by list position, or null}. A missing or null "i" leaves the set as it is.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::story::logic {
class story_data_manager;
}

namespace vesk::contents::story::logic::data {

using save_data = common_lib::save_data::save_group<story_data_manager, "story_data">;

}  // namespace vesk::contents::story::logic::data
