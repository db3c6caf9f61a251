#pragma once
// What other features' windows need of the dungeon records to offer a dungeon of their
// own (the arena's window): whether the player may enter it, and the dungeon's pet party
// with its change button, which the holding window joins. Provided by the dungeon feature's installer; the null
// stand-in lets nobody in and makes no party.
#include <cstdint>
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "logic/services/service_slot.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::contents::dungeon::api {

// A dungeon's pet party as the dungeon windows show it; it follows party changes itself. A tap
// on its change button or its slots runs the holding window's join named by set_join, which
// opens OPENS given the dungeon's index (an int32_t) after the may_change step; a panel no
// window joins opens nothing.
class party_panel : public platform::display_object_container {
 public:
  static constexpr unsigned OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_MANAGE_DUNGEON;
  // Shows the record's party again (copying the main party into a record never set).
  virtual bool refresh() = 0;
  virtual int32_t dungeon_index() const = 0;
  // The change button as it stands (null without one).
  virtual std::shared_ptr<platform::display_object> change_button() const = 0;
  virtual void set_join(std::string in_name) = 0;
  // The join's step: false, with the refusal shown, while the dungeon's expedition runs.
  virtual bool may_change() const = 0;
};

class party_screens {
 public:
  virtual ~party_screens() = default;
  // dungeon_manager.is_enable_enter: always in test builds, else when the best main
  // stage ever reached is above the dungeon's entry level.
  virtual bool is_enable_enter(int32_t in_dungeon_index) = 0;
  // The party of a dungeon with its change button (texture of the atlas; no button
  // without one); null without the dungeon screens.
  virtual std::shared_ptr<party_panel> make_party_overview(int32_t in_dungeon_index,
                                                           const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                           const std::string& in_btn_texture) = 0;
};

class null_party_screens : public party_screens {
 public:
  bool is_enable_enter(int32_t) override { return false; }
  std::shared_ptr<party_panel> make_party_overview(int32_t, const std::shared_ptr<platform::texture_atlas>&,
                                                   const std::string&) override {
    return nullptr;
  }
};

}  // namespace vesk::contents::dungeon::api

VESK_FEATURE_SLOT(vesk::contents::dungeon::api, party_screens, parties, "contents/dungeon/dungeon_installer.h")
