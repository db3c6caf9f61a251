#pragma once
// The artifacts the player owns, by artifact index in the order they were stored, saved
// in the "artifact" group, and a read-only copy of the PvP opponent's artifacts made at
// the first opponent load. Process-wide, made on first use; emptied by the reset of all
// saved data.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "contents/artifact/logic/info/artifact_info.h"

namespace vesk::contents::artifact::logic::info {

// Records by artifact index plus their insertion order; storing under a key already
// present replaces the record in its place.
struct artifact_store {
  std::map<int32_t, std::shared_ptr<artifact_info>> items;
  std::vector<int32_t> index_vec;
  void put(std::shared_ptr<artifact_info> in_item);
  void clear() {
    items.clear();
    index_vec.clear();
  }
};

class artifact_info_manager {
 public:
  static artifact_info_manager& getInstance();

  bool add_item(int32_t in_index, bool in_need_save = true, bool in_need_refresh_global_buff = true);
  std::shared_ptr<artifact_info> get_item(int32_t in_index) const;
  int32_t get_level(int32_t in_index) const;
  // One level up, saved; neither the maximum level nor a price is checked here.
  bool reinforcement(int32_t in_index);
  bool remove(int32_t in_index);
  bool reset();
  bool refresh_stat(bool in_force);
  bool save();

  nlohmann::ordered_json save_info() const;
  bool load_info(const nlohmann::ordered_json* in_obj);
  bool load_info(const nlohmann::json* in_obj);
  bool load_info_enemy(const nlohmann::json* in_obj);
  bool reset_enemy();

  const std::vector<int32_t>& index_vec() const { return items_.index_vec; }
  int32_t size() const { return static_cast<int32_t>(items_.items.size()); }
  int32_t total_lv() const;
  // Null before the first opponent load.
  const artifact_store* data_enemy() const { return enemy_ ? enemy_.get() : nullptr; }

  void clear();

 private:
  artifact_info_manager() = default;

  artifact_store items_;
  std::unique_ptr<artifact_store> enemy_;
};

}  // namespace vesk::contents::artifact::logic::info
