#include "obj/unit/stat/stat_data.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vesk::obj::unit::stat {

nlohmann::json stat_data::save() const { return {{"i", index_}, {"v", value_}}; }

bool stat_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  index_ = 0;
  value_ = 0;
  if (auto it = in_record.find("i"); it != in_record.end() && it->is_number()) {
    const double v = it->get<double>();
    if (std::isfinite(v)) index_ = static_cast<int32_t>(std::trunc(v));
  }
  if (auto it = in_record.find("v"); it != in_record.end() && it->is_number()) value_ = it->get<double>();
  return true;
}

}  // namespace vesk::obj::unit::stat
