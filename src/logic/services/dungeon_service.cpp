#include "logic/services/dungeon_service.h"

#include <nlohmann/json.hpp>

#include "logic/save_data/raw_save_data.h"

namespace vesk::logic::services {

// TODO: the dungeon records answer once the dungeon hub exists; until then the stand-in group.
int32_t dungeon_service::get_current_stage(int32_t in_index) {
  const nlohmann::json* dungeons = save_data::raw_save_data::info_member("dungeon", "i");
  if (!dungeons || !dungeons->is_object()) return 0;
  auto it = dungeons->find(std::to_string(in_index));
  if (it == dungeons->end() || !it->is_object()) return 0;
  auto cs = it->find("c_s");
  if (cs == it->end() || !cs->is_number()) return 0;
  const double v = cs->get<double>();
  return v >= 2147483647.0    ? int32_t{2147483647}
         : v <= -2147483648.0 ? int32_t{-2147483647 - 1}
                              : static_cast<int32_t>(v);
}

}  // namespace vesk::logic::services
