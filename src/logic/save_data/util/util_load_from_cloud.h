#pragma once
// Loads a downloaded save document into the groups, all or nothing: every group's
// current info object is kept first, and when any group fails on its part, every group
// gets its own object back and the account id, save version and recent-offline mark
// stay as they were, so the device never holds a mix of both copies. Owned by
// save_data_manager.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vesk::logic::save_data::util {

class util_load_from_cloud {
 public:
  bool load(const std::string& in_text, bool in_force);
  // The acceptance test of an unforced download (newer tower stage, more pets or a
  // newer or missing last save time).
  static bool is_accept(const nlohmann::json& in_document);
};

}  // namespace vesk::logic::save_data::util
