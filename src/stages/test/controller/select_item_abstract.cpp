/*
 * Draws one picker row and turns its button into a selection on the game hub. init builds the
 * parts on the row's layer, then refresh writes the name from the record the subclass holds. A tap
 * reads that record at the moment of the tap, so a reused row sends the index of the record it
 * holds now.
 */
#include "stages/test/controller/select_item_abstract.h"

#include <nlohmann/json.hpp>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/game_manager.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "stages/test/controller/controller_abstract.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::test::controller {

using kit = ui::util::gpu::util;

select_item_abstract::~select_item_abstract() = default;

void select_item_abstract::init() {
  auto* layer = layer_.get();
  if (auto white = common_lib::image::image_manager::getInstance().get_texture("bg_white")) {
    auto bg = platform::image::create(white);
    bg->set_width(static_cast<float>(WIDTH));
    bg->set_height(static_cast<float>(HEIGHT));
    layer->add_child(bg);
  }
  // The name takes x 0 to 80 and the button the remaining 70, which together fill the row's 150.
  txt_name_ = kit::init_text(layer, 0, 0, 80, HEIGHT, 20, 0x000000,
                             common_lib::font::font_finder::getInstance().normal_font(), "center", "center");
  // The button may outlive the row in the list's pool: the token silences it then.
  btn_select_ = kit::init_text_btn(layer, controller_abstract::btn_texture(), nullptr, true,
                                   alive_.guard([this](const platform::common_event&) { select(); }), "선택", 80, 0, 0,
                                   0, controller_abstract::BTN_WIDTH, controller_abstract::BTN_HEIGHT, 20, 0xFFFFFF);
  refresh();
}

bool select_item_abstract::refresh() {
  // Both cases leave the old text in place, so the name can lag behind the record until a refresh
  // succeeds.
  if (!has_record() || is_strong_auto_move()) return false;
  if (txt_name_) txt_name_->set_text(record_name());
  return true;
}

bool select_item_abstract::reset() {
  if (!layer_ || !txt_name_) return false;
  txt_name_->set_text("");
  return true;
}

bool select_item_abstract::select() {
  if (!has_record() || !enable_click_list()) return false;
  // For a pet at table index 3 the event carries type 1 and index 3.
  logic::game::game_manager::getInstance().dispatch_event(
      EVENT_CHARACTER_SELECT, nlohmann::json{{"type", select_type()}, {"index", record_index()}});
  return true;
}

}  // namespace vesk::stages::test::controller
