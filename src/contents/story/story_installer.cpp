/*
 * Connects the story package to the boot loader, the save manager and the service registry.
 * install() ties the package's save group and its reset to the layers below; install_providers()
 * publishes an adapter that lets callers reach stories through the story_service interface. Calls
 * then pass from that adapter to two singletons, one for the story list and one for what
 * push_data() records. Both functions are handed to the start-up macros at the end.
 */
#include "contents/story/story_installer.h"

#include <memory>
#include <optional>

#include "common_lib/popup/popup_enums.h"
#include "contents/story/logic/data/save_data.h"
#include "contents/story/logic/story_data.h"
#include "contents/story/logic/story_data_manager.h"
#include "contents/story/logic/story_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/services/story_service.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::story {

namespace {

// Holds no state: each method looks up its singleton again, so the adapter can be created before
// either singleton is first used.
struct stories : ::vesk::logic::services::story_service {
  static logic::story_manager& list() { return logic::story_manager::getInstance(); }
  int reserved_show_index() override { return list().reserved_show_index(); }
  void set_reserved_show_index(int in_index) override { list().set_reserved_show_index(in_index); }
  int get_stage_id(int in_index) override { return list().get_stage_id(in_index); }
  // Repackages the list's row as the service's own record type, and turns the list's null for an
  // unknown index into nullopt.
  std::optional<::vesk::logic::services::story_record> get_data(int in_index) override {
    const auto* row = list().get_data(in_index);
    if (!row) return std::nullopt;
    return ::vesk::logic::services::story_record{row->index(), row->full_img_path(), row->img_count(), row->stage_id(),
                                                 row->show_stage_lv()};
  }
  bool is_exist(int in_index) override { return logic::story_data_manager::getInstance().is_exist(in_index); }
  bool push_data(int in_index, bool in_need_save) override {
    return logic::story_data_manager::getInstance().push_data(in_index, in_need_save);
  }
  bool check_start(int32_t in_stage, bool in_check_tutorial) override {
    // The story stage ends only when the comic window says the story is over; while
    // that window is not built the stage would wait under it for ever, so no story is
    // started from a stage clear.
    if (!::vesk::ui::popup::gpu::popup_factory::getInstance().is_built(
            ::vesk::common_lib::popup::popup_enums::POPUP_STORY))
      return false;
    return list().check_start(in_stage, in_check_tutorial);
  }
};

}  // namespace

// The name "story" is used for both the save group and the reset step; the lambda fetches the data
// manager when the reset runs, not at installation.
void story_installer::install() {
  (void)::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind(
      "story", logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "story", [] { (void)logic::story_data_manager::getInstance().reset(); });
}

void story_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::story_service>(std::make_shared<stories>());
}

VESK_START_UP(providers, story, &story_installer::install_providers)
VESK_START_UP(features, story, &story_installer::install)

}  // namespace vesk::contents::story
