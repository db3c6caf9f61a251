/*
 * Shows fixed texts beside a picture and a hero, and dresses that hero when her model arrives.
 * init asks for the atlas, init_contents builds the sprites, and on_model_loaded later changes
 * only the hero. The callbacks hold the window weakly, so neither the hero nor the close button
 * keeps it alive. dispose drops the model listener before the hero it listens to.
 */
#include "contents/event/ui/event_xmas/event_xmas.h"

#include "contents/equipment/api/equipment_screens.h"
#include "contents/event/logic/event_enum.h"
#include "loading/loading_manager.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/unit/model/dress_lookup.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::event_xmas {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

event_xmas::event_xmas(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void event_xmas::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // Contents are built here only when make_atlas returns false; on true they are left for a later
  // init_contents call.
  if (!make_atlas("event_xmas", "contents/event_xmas/")) init_contents();
}

void event_xmas::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_pic_ = texts::init_fitted(g, atlas_, "pic", 20, 70, 260, 360);
  txt_title_ = kit::init_text(g, 20, 12, WIDTH - 40, 48, 30, 0xFFE08A, font, "center", "center");
  kit::set_text(txt_title_.get(), TITLE);
  txt_title_->set_outline(2, 0x7A1010);
  // The picture box spans x 20 to 280, so the text column starts at 300. Its width of 440 ends it
  // at 740, 20 short of the window's right edge.
  txt_heading_ = kit::init_text(g, 300, 80, WIDTH - 320, 36, 22, 0xFFFFFF, font, "center", "center");
  kit::set_text(txt_heading_.get(), HEADING);
  txt_period_ = kit::init_text(g, 300, 120, WIDTH - 320, 30, 18, 0xCCCCCC, font, "center", "center");
  kit::set_text(txt_period_.get(), PERIOD);
  txt_benefits_ = kit::init_text(g, 310, 162, WIDTH - 340, 150, 18, 0xFFFFFF, font, "left", "top");
  kit::set_text(txt_benefits_.get(), BENEFITS);
  txt_footnote_ = kit::init_text(g, 300, 370, WIDTH - 320, 50, 15, 0xFFB0B0, font, "center", "center");
  kit::set_text(txt_footnote_.get(), FOOTNOTE);

  // The default heroine for display; the player's own equipment changes never re-dress her.
  hero_ = platform::make_node<obj::hero::ui::hero>(
      obj::hero::logic::hero_manager::getInstance().make_default_make_data(true, -1));
  // Must stay off, or a refresh could replace the event armour put on in on_model_loaded.
  hero_->set_is_refresh_auto(false);
  hero_->set_touchable(false);
  hero_->set_position(150, 400);
  std::weak_ptr<event_xmas> weak = self<event_xmas>();
  // Registered before the hero joins the group, so a load that finishes after that point is not
  // missed.
  model_listener_ = platform::listen(
      *hero_, obj::hero::ui::hero::EVENT_UNIT_MODEL_LOADED,
      platform::weak_call(weak, [](event_xmas& in_self, const platform::common_event&) { in_self.on_model_loaded(); }));
  g->add_child(hero_);

  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](event_xmas& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 64, 10, true);
  // A button without a usable width, as when its texture is missing, gets a size of 40 by 40 so
  // that it can still be tapped.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  complete_init();
}

// Goes from the armour's equipment index to a dress index, and from that to the dress itself. The
// hero's sub equipment and texture are reset only once the dress is known, so an unknown one
// leaves her default look untouched and is_dressed_ false.
void event_xmas::on_model_loaded() {
  if (!hero_ || !hero_->model()) return;
  const int32_t dress_index =
      contents::equipment::api::screens().get_dress_index_using_equipment_index(logic::event_enum::INDEX_ARMOR_XMAS);
  const auto* dress = obj::unit::model::joined_dress_lookup().dress(dress_index);
  if (!dress) return;
  (void)hero_->clear_equipment_sub();
  (void)hero_->reset_texture();
  // Holds what set_equip reports, not merely that the model loaded.
  is_dressed_ = hero_->model()->set_equip(dress);
}

void event_xmas::on_close() { (void)::vesk::ui::common::close_once(*this, did_click_); }

void event_xmas::dispose() {
  // Makes a second dispose harmless, since the members below are released only once.
  if (is_disposed()) return;
  model_listener_.reset();
  hero_ = platform::dispose(hero_);
  img_pic_ = kit::clear_img(img_pic_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_heading_ = kit::clear_text(txt_heading_);
  txt_period_ = kit::clear_text(txt_period_);
  txt_benefits_ = kit::clear_text(txt_benefits_);
  txt_footnote_ = kit::clear_text(txt_footnote_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EVENT_XMAS, .make = make_window<event_xmas>, .atlas_file = "event_xmas",
                  .atlas_folder = "contents/event_xmas/")

}  // namespace vesk::contents::event::ui::event_xmas
