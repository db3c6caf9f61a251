/*
 * Ties a number on a menu's face to one event of one sender. The subclass names the event in the
 * constructor and the sender in source(); add_event connects the two, and each such event runs
 * on_source_event, where the subclass can evaluate its value and call set_counter.
 */
#include "stages/world/game_ui/menu/menu_counter_abstract.h"

#include "common_lib/font/font_finder.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::world::game_ui::menu {

using kit = ui::util::gpu::util;

menu_counter_abstract::menu_counter_abstract(unsigned in_type, std::string in_event_name)
    : menu_abstract(in_type), event_name_(std::move(in_event_name)) {}

void menu_counter_abstract::init_text(uint32_t /*in_text_key*/) {
  // Drops an earlier field first, so a second call replaces the number instead of stacking another
  // over it.
  txt_ = kit::clear_text(txt_);
  // The field keeps 2 units free at either side and takes 45% of the height: a 50 by 50 face gives
  // 46 by 22.5.
  txt_ = kit::init_text(this, 2, 2, face_width() - 4, face_height() * 0.45, 16, 0xFFFFFF,
                        common_lib::font::font_finder::getInstance().noto_medium_stroke(), "right", "center");
  txt_->set_outline(2, 0x000000);
  txt_->set_auto_scale(true);
}

void menu_counter_abstract::set_counter(const std::string& in_text) { kit::set_text(txt_.get(), in_text); }

const std::string& menu_counter_abstract::counter_text() const {
  // Static because a reference is returned, which must stay valid while there is no field yet.
  static const std::string empty;
  return txt_ ? txt_->text() : empty;
}

bool menu_counter_abstract::add_event() {
  if (!menu_abstract::add_event()) return false;
  std::weak_ptr<menu_counter_abstract> weak = std::static_pointer_cast<menu_counter_abstract>(shared_from_this());
  // source() is virtual, so this relies on make calling add_event after construction, when the
  // subclass's override is in place.
  listener_ = platform::listen(
      source(), event_name_,
      platform::weak_call(
          weak, [](menu_counter_abstract& in_self, const platform::common_event&) { in_self.on_source_event(); }));
  return true;
}

bool menu_counter_abstract::remove_event() {
  if (!menu_abstract::remove_event()) return false;
  listener_.reset();
  return true;
}

void menu_counter_abstract::hide() { set_visible(false); }

void menu_counter_abstract::dispatch_icon_pos_refresh() {
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_ICON_POS_REFRESH, {},
                                                          ONE_FRAME_MS);
}

void menu_counter_abstract::dispose() {
  if (is_disposed()) return;
  remove_event();
  menu_abstract::dispose();
}

}  // namespace vesk::stages::world::game_ui::menu
