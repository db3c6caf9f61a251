#pragma once
// A save group whose feature records are not bound: it keeps its info object (and,
// for the groups with PvP copies, the opponent's object) exactly as it was loaded or
// downloaded, so that the player's data survives load, save, upload and download
// untouched. Every row of the save document starts as one until its owning feature binds
// its own group from its installer (save_obj_info_manager::bind); every feature of the
// game now binds its group, so outside tests that install no feature nothing stays raw.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::logic::save_data {

class raw_save_data : public common_lib::save_data::save_data_abstract {
 public:
  // The one stand-in of a data name (made on first use, lives for the process).
  static raw_save_data& get(const std::string& in_data_name, std::vector<std::string> in_top_keys, bool in_has_enemy);

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  std::string make_info_text() const override;
  bool set_info_enemy(const nlohmann::json& in_obj) override;
  bool reset_info_enemy() override;

  // Member in_member of the info object of the stand-in group registered as in_key
  // (a save key), or null when that group is no stand-in or lacks the member.
  static const nlohmann::json* info_member(const std::string& in_key, const std::string& in_member);

  // The object as held (null before any load), and the opponent's.
  const nlohmann::json& info() const { return info_; }
  const nlohmann::json& enemy_info() const { return enemy_; }
  const std::vector<std::string>& top_keys() const { return top_keys_; }
  // Replaces the held object (tests and tools; saving is the caller's).
  void set_raw(nlohmann::json in_obj) { info_ = std::move(in_obj); }
  // Back to nothing loaded.
  void clear();

  raw_save_data(std::string in_data_name, std::vector<std::string> in_top_keys, bool in_has_enemy);

 private:
  std::vector<std::string> top_keys_;
  bool has_enemy_;
  nlohmann::json info_;
  nlohmann::json enemy_;
};

}  // namespace vesk::logic::save_data
