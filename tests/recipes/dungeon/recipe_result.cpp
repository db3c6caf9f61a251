/*
 * Registers and builds a result window that names a dungeon, shows how often it was played and
 * lets the player leave. The init methods lay out empty texts and the button; show() then takes
 * the dungeon's index from its argument, and refresh() fills the texts from that index. The button
 * hides the window first and then leaves the game stage.
 */
#include "recipes/dungeon/recipe_result.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/font/font_finder.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "loading/loading_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "recipes/recipe_ids.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::test::recipes::dungeon {

using kit = ui::util::gpu::util;

// Its popup kind: a result window above the battle, not closed by the back key.
VESK_POPUP_WINDOW(POPUP_RECIPE_RESULT, .make = make_window<recipe_result>, .layer = 7,
                  .back_key = popup_back_key::never)

recipe_result::recipe_result(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void recipe_result::init() {
  loading::loading_manager::getInstance().show_circle();
  init_contents();
}

void recipe_result::init_contents() {
  init_group();
  img_bg_ = kit::init_img_using_texture(group_.get(), kit::solid_texture(520, 300, 0x2E3142), 0, 0, -1, true);
  const float w = img_bg_->width();
  const std::string font = common_lib::font::font_finder::getInstance().normal_font();
  txt_title_ = kit::init_text(group_.get(), 20, 20, w - 40, 40, 22, 0xF2DB90, font, "center", "center");
  txt_plays_ = kit::init_text(group_.get(), 20, 90, w - 40, 40, 20, 0xFFFFFF, font, "center", "center");
  // The window holds the button and the button holds this callback, so a shared pointer captured
  // here would keep the window alive in a cycle. The locked pointer keeps the window alive while
  // the callback hides it.
  std::weak_ptr<display_object> weak = weak_from_this();
  // The button is centred: on the 520 wide background its x is (520 - 173) / 2 = 173.5, and its y
  // is 300 - 60 = 240.
  btn_leave_ = kit::init_text_btn(
      group_.get(), kit::solid_texture(173, 41, 0x4A6FA5), nullptr, true,
      [weak](const platform::common_event&) {
        auto self = std::static_pointer_cast<recipe_result>(weak.lock());
        // One click is enough; a second must not leave the stage twice.
        if (!self || self->did_click_) return;
        self->did_click_ = true;
        (void)ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(self->type()));
        (void)logic::game::game_etc_manager::getInstance().exit_ingame();
      },
      logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::CONFIRM), (w - 173) / 2,
      img_bg_->height() - 60, 0, 2, 173, 37, 22, 0xFFFFFF);
  complete_init();
}

bool recipe_result::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null for another type instead of throwing. Without a json
  // argument holding the key, the index keeps its last value, -1 at first.
  if (const auto* arg = std::any_cast<nlohmann::json>(&in_arg); arg && arg->contains("dungeon_index"))
    dungeon_index_ = arg->at("dungeon_index").get<int32_t>();
  if (!popup::show(in_arg)) return false;
  add_event();
  return refresh();
}

// Fails while the title text does not exist, as before init_contents() has run.
bool recipe_result::refresh() {
  if (!txt_title_) return false;
  const auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  auto& texts = logic::lang::lang_manager::getInstance();
  kit::set_text(txt_title_.get(),
                logic::lang::lang_manager::fill(texts.get_text(logic::lang::lang_enum::DUNGEON_RESULT_TITLE2),
                                                {records.get_name(dungeon_index_)}));
  kit::set_text(txt_plays_.get(), std::to_string(records.get_play_count(dungeon_index_)));
  return true;
}

// A repeated call does nothing. The button and texts are released before the base takes down the
// window they sit in.
void recipe_result::dispose() {
  if (is_disposed()) return;
  btn_leave_ = kit::clear_text_btn(btn_leave_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_plays_ = kit::clear_text(txt_plays_);
  popup::dispose();
}

}  // namespace vesk::test::recipes::dungeon
