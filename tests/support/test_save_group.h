#pragma once
// A save group for rows of the save registry that no installed feature binds (programs
// that install no feature, such as benchmarks): it keeps its info object, and for a row
// that takes a PvP copy the opponent's object, exactly as loaded or downloaded. One per
// data name, made on first use; it lives for the process. Header-only, so that the fuzz
// and benchmark programs, which do not link the test support library, use it too.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "common_lib/save_data/save_data_abstract.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "platform/core/json_util.h"

namespace vesk::test {

class test_save_group : public common_lib::save_data::save_data_abstract {
 public:
  test_save_group(std::string in_data_name, bool in_has_enemy)
      : save_data_abstract(std::move(in_data_name)), has_enemy_(in_has_enemy) {}

  // The group of in_data_name.
  static test_save_group& of(const std::string& in_data_name, bool in_has_enemy) {
    static std::map<std::string, std::unique_ptr<test_save_group>> groups;
    auto& slot = groups[in_data_name];
    if (!slot) slot = std::make_unique<test_save_group>(in_data_name, in_has_enemy);
    return *slot;
  }

  // Binds a group to every registry row that has none; answers how many it bound.
  static int bind_unbound_rows() {
    auto& registry = logic::save_data::info::save_obj_info_manager::getInstance();
    int bound = 0;
    for (const auto& item : registry.items())
      if (!item.instance() && registry.bind(item.key(), of(item.data_name(), item.has_enemy()))) ++bound;
    return bound;
  }

  bool set_info(const nlohmann::json& in_obj) override {
    // An info object is always a JSON object; anything else is not this group's record.
    if (!in_obj.is_object()) return false;
    info_ = in_obj;
    return true;
  }
  nlohmann::json make_info_obj() const override { return info_; }
  std::string make_info_text() const override { return platform::dump_json(info_); }
  bool set_info_enemy(const nlohmann::json& in_obj) override {
    if (!has_enemy_ || !in_obj.is_object()) return false;
    enemy_ = in_obj;
    return true;
  }
  bool reset_info_enemy() override {
    if (!has_enemy_) return false;
    enemy_ = nullptr;
    return true;
  }
  void clear_info() override { info_ = nullptr; }

  // The object as held (null before any load), and the opponent's.
  const nlohmann::json& info() const { return info_; }
  const nlohmann::json& enemy_info() const { return enemy_; }
  // Replaces the held object (saving is the caller's).
  void hold(nlohmann::json in_obj) { info_ = std::move(in_obj); }
  // Back to nothing loaded.
  void clear() {
    info_ = nullptr;
    enemy_ = nullptr;
    clear_unreadable();
  }

 private:
  bool has_enemy_;
  nlohmann::json info_;
  nlohmann::json enemy_;
};

}  // namespace vesk::test
