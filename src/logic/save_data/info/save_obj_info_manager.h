#pragma once
// The registry of the save groups in their fixed order: the order of the boot load, of
// the upload document and of every walk over all groups (download, PvP reset). It keeps the
// rows (key, local record name, opponent flag); a row holds no group until its owning
// feature binds its own from its installer, and every walk skips a row without one. A bind
// that finds no row of its key, or a row of another record name, is an error: the group's
// records would be stored on the device and never loaded, uploaded nor downloaded.
// Process-wide singleton.
#include <cstddef>
#include <string>
#include <vector>

#include "logic/save_data/info/save_obj_info.h"

namespace vesk::logic::save_data::info {

class save_obj_info_manager {
 public:
  static constexpr const char* KEY_USER = "user";
  static constexpr const char* KEY_PET = "pet_v2";
  static constexpr const char* KEY_DUNGEON = "dungeon";
  static constexpr const char* KEY_PVP_SHOP = "pvp_shop";

  static save_obj_info_manager& getInstance();

  const std::vector<save_obj_info>& items() const { return items_; }
  // Puts the feature's own group in the row of in_key (a process-lifetime singleton). A key
  // no row holds, or a group whose record name is not the row's, is refused: false, nothing
  // changes, and the refusal is traced as an error and kept in refused_binds().
  bool bind(const std::string& in_key, common_lib::save_data::save_data_abstract& in_group);
  // "key record-name" of each bind refused since the last forget_refused_binds(), once each,
  // in order.
  const std::vector<std::string>& refused_binds() const { return refused_; }
  // Before the installers bind again (the process reset of the tests).
  void forget_refused_binds() { refused_.clear(); }
  // Null for empty text or no match.
  const save_obj_info* get_item(const std::string& in_key) const;
  // Null past the end.
  const save_obj_info* get_item_using_index(std::size_t in_index) const;
  // Keys of the rows no group is bound to, in registry order, each traced as an error.
  // Once the installers have run, such a row is a fault of the build: its records would
  // be neither loaded, saved, uploaded nor downloaded.
  std::vector<std::string> report_unbound() const;

  // Keys of the groups whose stored record could not be read, in registry order.
  std::vector<std::string> unreadable_keys() const;
  // Every group forgets its unreadable state (all saved data reset on purpose).
  void clear_unreadable_all();

 private:
  save_obj_info_manager();
  std::vector<save_obj_info> items_;
  std::vector<std::string> refused_;
};

}  // namespace vesk::logic::save_data::info
