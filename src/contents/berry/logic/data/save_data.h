#pragma once
// The berry inventory's save group (key "berry", data name "berry_data"):
// {"i": {"<inventory index>": {"i": index, "t": type, "v": value}}}. No opponent copy.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::berry::logic {
class berry_info_manager;
}

namespace vesk::contents::berry::logic::data {

using save_data = common_lib::save_data::save_group<berry_info_manager, "berry_data">;

}  // namespace vesk::contents::berry::logic::data
