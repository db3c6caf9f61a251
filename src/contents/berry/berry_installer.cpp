#include "contents/berry/berry_installer.h"

#include <memory>
#include <utility>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/berry/logic/berry_info_manager.h"
#include "contents/berry/logic/data/save_data.h"
#include "contents/berry/ui/berry_brief/berry_brief.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/crafting_parts.h"
#include "logic/services/start_up.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::berry {

namespace {

// The berry store of the infinity tower.
struct berries : ::vesk::logic::services::crafting_parts::part {
  static logic::berry_info_manager& store() { return logic::berry_info_manager::getInstance(); }
  bool berry_add(int in_type, double in_value) override { return store().add(in_type, in_value); }
  std::vector<::vesk::logic::services::berry_entry> berry_store() override {
    std::vector<::vesk::logic::services::berry_entry> out;
    for (int32_t index : store().index_vec())
      if (const auto item = store().get_item(index)) out.push_back({item->index, item->type, item->value});
    return out;
  }
  bool berry_take_all() override { return store().take_all(); }
  platform::event_dispatcher& berry_events() override { return store(); }
};

// The feature's share of the crafting service joins when the program starts: it is
// wiring, and a test that installs the crafting service finds it.
[[maybe_unused]] const bool shares_joined = [] {
  ::vesk::logic::services::crafting_parts::join(::vesk::logic::services::crafting_parts::resource::berry,
                                                std::make_shared<berries>());
  return true;
}();

}  // namespace

void berry_installer::install() {
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("berry",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "berry", [] { logic::berry_info_manager::getInstance().reset(); });
  ::vesk::ui::popup::gpu::popup_factory::getInstance().add_kind<ui::berry_brief::berry_brief>(
      ::vesk::common_lib::popup::popup_enums::POPUP_BERRY_BRIEF);
}

VESK_START_UP(features, berry, &berry_installer::install)

}  // namespace vesk::contents::berry
