/*
 * Takes one piece of equipment apart and moves the equipment tutorial along with it. init asks for
 * the atlas, init_contents builds the parts, refresh fills them from the item at inventory_index_,
 * and on_disassemble puts the blacksmith's yield into the row. The tutorial is told when an item
 * is shown, after a disassembly and on confirm. Its state changes come back through a listener,
 * which points it at the button to tap next.
 */
#include "contents/equipment/ui/disassemble/equipment_disassemble.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "common_lib/event/common_event.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/disassemble/disassemble_head.h"
#include "contents/equipment/ui/disassemble/ingredient/ingredient_group.h"
#include "contents/equipment/ui/name_line.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/blacksmith_service.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::disassemble {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;

namespace {
constexpr double PIC_SIZE = 96;
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";

void next_tutorial_step() {
  (void)vesk::logic::services::tutorial().next_step_if_playing(equipment_disassemble::TUTORIAL_TYPE_EQUIPMENT,
                                                               equipment_disassemble::TUTORIAL_TYPE_EQUIPMENT);
}
}  // namespace

equipment_disassemble::equipment_disassemble(int in_type, bool in_is_auto_remove)
    : disassemble_popup(in_type, in_is_auto_remove) {}

equipment_disassemble::~equipment_disassemble() = default;

void equipment_disassemble::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("equipment_reinforcement", "contents/equipment_reinforcement/");
}

void equipment_disassemble::init_contents() {
  // Has to come first: build_frame and add_btns place their parts in group_.
  init_group();
  pic_ = vesk::ui::common::pic::pic_equipment_with_bg::create();
  // The title ends at 54 and the name starts at 172; a 96 high picture placed at 66 ends at 162,
  // between the two.
  build_frame(pic_, PIC_SIZE, 66, platform::make_node<ingredient::ingredient_group>(WIDTH / 2));
  // Without this texture neither button is made and both pointers stay null, a case
  // on_tutorial_state checks for.
  if (auto tex = atlas_ ? atlas_->get_texture("btn") : nullptr) add_btns(tex, true);
  complete_init();
}

bool equipment_disassemble::show(const std::any& in_arg) {
  // The index may also arrive as a double, 12.0 becoming 12. The base's show then finds no int32_t
  // in the argument and keeps the value set here.
  if (const auto* number = std::any_cast<double>(&in_arg)) inventory_index_ = static_cast<int32_t>(*number);
  return disassemble_popup::show(in_arg);
}

// The active() check keeps a second showing from subscribing twice; the listener then stays until
// dispose.
void equipment_disassemble::on_shown() {
  // Heard before the report: the step after it asks for the disassemble button at once.
  if (!tutorial_listener_.active()) {
    std::weak_ptr<equipment_disassemble> weak = self<equipment_disassemble>();
    tutorial_listener_ = platform::listen(
        vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
        platform::weak_call(weak, [](equipment_disassemble& in_self, const platform::common_event& in_event) {
          const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event);
          if (!record || !record->is_object()) return;
          // A record without a whole number under "type" is ignored.
          const auto it = record->find("type");
          if (it != record->end() && it->is_number_integer()) in_self.on_tutorial_state(it->get<int>());
        }));
  }
  next_tutorial_step();
}

void equipment_disassemble::on_tutorial_state(int in_state) {
  if (is_disposed()) return;
  const vesk::ui::util::gpu::text_button* target = nullptr;
  if (in_state == STATE_FIND_DISASSEMBLE_BTN_IN_DISASSEMBLE_POPUP)
    target = btn_disassemble_.get();
  else if (in_state == STATE_FIND_CONFIRM_BTN)
    target = btn_confirm_.get();
  else
    return;
  auto& tutorial = vesk::logic::services::tutorial();
  // The tutorial ends when the wanted button is missing, hidden or not accepted, rather than
  // staying at a step that has no button to tap. A confirm state that arrives before the
  // disassembly, for example, finds the confirm button hidden and ends it.
  if (!target || !target->visible() || !tutorial.next_step_using_obj(target->btn().get(), 0, 0, 0, 0))
    (void)tutorial.end();
}

bool equipment_disassemble::refresh() {
  const auto item = logic::info::equipment_info_manager::getInstance().get_info_using_inventory_index(inventory_index_);
  // Any false here makes the base's show hide the window. is_built is part of the test because the
  // lines below use the picture, the badge and the row unchecked.
  if (!item || !item->base_data() || !item->data() || !is_built()) return false;
  const int32_t grade = item->grade();
  pic_->set_info(item->equipment_index(), item->base_index(), grade);
  kit::set_text(txt_name_.get(), name_line(*item));
  show_item(item->reinforcement_lv(), grade);
  return true;
}

void equipment_disassemble::on_disassemble() {
  if (did_click_) return;
  texts::play_click();
  // did_click_ stays unset when this succeeds, since the confirm and close buttons test the same
  // flag and would otherwise be dead.
  const auto data = vesk::logic::services::blacksmith().disassemble(inventory_index_);
  if (!data) {
    // The item went or was locked meanwhile.
    did_click_ = true;
    hide();
    auto& tutorial = vesk::logic::services::tutorial();
    // Only the equipment tutorial is ended; another one that is playing goes on.
    if (tutorial.is_playing(TUTORIAL_TYPE_EQUIPMENT)) (void)tutorial.end();
    return;
  }
  row_->set_info_using_data(data);
  show_result();
  // Reported after show_result: the next state may ask for the confirm button, and
  // on_tutorial_state accepts it only once it is visible.
  next_tutorial_step();
}

// Closes as on_close does but also reports the step, so leaving by the close button does not
// advance the tutorial.
void equipment_disassemble::on_confirm() {
  if (did_click_) return;
  texts::play_click();
  did_click_ = true;
  hide();
  next_tutorial_step();
}

void equipment_disassemble::dispose() {
  if (is_disposed()) return;
  // Dropped first, so no tutorial state reaches the window while its parts are being cleared.
  tutorial_listener_.reset();
  pic_ = platform::dispose(pic_);
  disassemble_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_DISASSEMBLE, .make = make_window<equipment_disassemble>, .layer = 4,
                  .atlas_file = "equipment_reinforcement", .atlas_folder = "contents/equipment_reinforcement/")

}  // namespace vesk::contents::equipment::ui::disassemble
