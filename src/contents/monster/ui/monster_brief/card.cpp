/*
 * Draws a monster's card: its model, level, name, skill and stats. create builds the fixed parts
 * once, and set_info then fills them for a monster and level, remaking the model only when the
 * monster changes. The two buttons do nothing to the card themselves; they send EVENT_HIDE and
 * EVENT_STAT_CLICK to whoever listens.
 */
#include "contents/monster/ui/monster_brief/card.h"

#include <algorithm>

#include "contents/monster/ui/monster_brief/stat_group.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/skill_service.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/data/monster_make_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/monster_factory.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::monster::ui::monster_brief {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

std::shared_ptr<card> card::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto c = platform::make_node<card>();
  // build runs after make_node and not in the constructor, because it calls shared_from_this,
  // which needs a shared owner to exist already.
  c->build(in_atlas);
  return c;
}

void card::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "card/bg");
  img_overlay_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "card/overlay");
  txt_title_ = kit::init_text(this, 20, 12, WIDTH - 40, 40, 24, 0xF2DB90, font, "center", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::MONSTER_CARD));
  img_circle_ = texts::init_fitted(this, in_atlas, "card/circle", 60, MODEL_BOTTOM_Y - 60, WIDTH - 120, 80);
  // The model gets a layer of its own between the circle and the texts. A model made later goes
  // into this layer, so it cannot cover the level or name.
  layer_model_ = platform::make_node<platform::display_object_container>();
  add_child(layer_model_);
  img_lv_bg_ = texts::init_fitted(this, in_atlas, "card/lv_bg", 20, 60, 90, 56);
  txt_lv_title_ = kit::init_text(this, 20, 62, 90, 22, 14, 0xB1A280, font, "center", "center");
  kit::set_text(txt_lv_title_.get(), texts::text(lang_enum::LEVEL));
  txt_lv_ = kit::init_text(this, 20, 82, 90, 30, 22, 0xFFFFFF, font, "center", "center");
  img_name_bg_ = texts::init_fitted(this, in_atlas, "card/name_bg", 40, MODEL_BOTTOM_Y + 10, WIDTH - 80, 40);
  txt_name_ = kit::init_text(this, 40, MODEL_BOTTOM_Y + 10, WIDTH - 80, 40, 22, 0xFFFFFF, font, "center", "center");
  img_skill_ = texts::init_fitted(this, in_atlas, "card/symbol/skill", 24, MODEL_BOTTOM_Y + 60, 28, 28);
  txt_skill_name_ = kit::init_text(this, 58, MODEL_BOTTOM_Y + 58, WIDTH - 80, 30, 18, 0xFF66FF, font, "left", "center");
  txt_skill_desc_ = kit::init_text(this, 24, MODEL_BOTTOM_Y + 90, WIDTH - 48, 40, 16, 0xFFFFFF, font);
  stat_group_ = stat_group::create();
  stat_group_->set_position(30, static_cast<float>(MODEL_BOTTOM_Y + 132));
  add_child(stat_group_);
  // The card holds its buttons, so a handler that held the card strongly would form a cycle and
  // keep both alive.
  std::weak_ptr<card> weak = std::static_pointer_cast<card>(shared_from_this());
  btn_close_ = kit::init_btn_using_texture(this, texts::common_texture("btn/btn_close6_24"), nullptr,
                                           platform::weak_call(weak,
                                                               [](card& in_self, const platform::common_event&) {
                                                                 texts::play_click();
                                                                 (void)in_self.dispatch_event_with(EVENT_HIDE);
                                                               }),
                                           WIDTH - 60, 14, true);
  btn_stat_ = kit::init_btn(this, in_atlas, "card/btn_stat_20", "",
                            platform::weak_call(weak,
                                                [](card& in_self, const platform::common_event&) {
                                                  texts::play_click();
                                                  (void)in_self.dispatch_event_with(EVENT_STAT_CLICK);
                                                }),
                            WIDTH - 80, 100, true);
  // A button that came out without a width would leave nothing to tap, so it gets 40 x 40.
  for (const auto& b : {btn_close_, btn_stat_})
    if (b && b->width() < 1) {
      b->set_width(40);
      b->set_height(40);
    }
  texts::fit_placeholder(btn_stat_.get(), in_atlas, 56, 56);
  // The skill parts stay hidden until set_skill finds a monster that has a skill.
  kit::set_visible(txt_skill_name_.get(), false);
  kit::set_visible(txt_skill_desc_.get(), false);
  kit::set_visible(img_skill_.get(), false);
}

// The background's real width is used once there is one, so the model is fitted and centred on
// what is drawn.
double card::card_width() const { return img_bg_ ? img_bg_->width() : WIDTH; }
double card::card_height() const { return img_bg_ ? img_bg_->height() : HEIGHT; }

// Gives the scale at which a model fits both the card's width and MODEL_MAX_HEIGHT; it only
// shrinks, never enlarges. For a card 400 wide and a model 500 wide the width ratio is 0.8; if the
// height ratio is 0.5, the result is 0.5. A model without a width or height gives 1, which avoids
// dividing by zero.
double card::fit_scale(double in_card_width, double in_model_width, double in_model_height) {
  if (in_model_width <= 0 || in_model_height <= 0) return 1;
  const double a = std::max(1.0, in_card_width) / in_model_width;
  const double b = MODEL_MAX_HEIGHT / in_model_height;
  if (a >= 1 && b >= 1) return 1;
  return std::min(a, b);
}

bool card::set_info(const obj::monster::logic::data::monster_data* in_data, int in_lv) {
  // Refused input leaves the card showing what it showed before.
  if (!in_data || in_lv < 1) return false;
  kit::set_text(txt_lv_.get(), std::to_string(in_lv));
  kit::set_text(txt_name_.get(), in_data->name());
  set_model(in_data->index());
  set_skill(in_data);
  stat_group_->set_info(in_lv, in_data);
  return true;
}

void card::set_model(int in_index) {
  // A new level of the same monster keeps the model that is already there.
  if (model_ && model_->index() == in_index) return;
  if (model_) model_ = kit::clear_sprite(model_);
  auto data = obj::monster::logic::util::monster_manager::getInstance().make_default_data(in_index, true);
  // The old model is cleared by now, so a failure here leaves the layer empty; the next call with
  // the same index tries again, since model_ is null.
  if (!data) return;
  model_ = obj::monster::ui::monster_factory().make(data.get());
  if (!model_) return;
  layer_model_->add_child(model_);
  // The size is read before any scale is set, so the ratios are those of the unscaled model.
  const double scale = fit_scale(card_width(), model_->width(), model_->height());
  if (scale < 1) model_->set_scale(static_cast<float>(scale));
  // MODEL_BOTTOM_Y is also the line from which build places the circle, name, skill and stats, so
  // moving it moves them all together.
  model_->set_position(static_cast<float>(card_width() / 2), static_cast<float>(MODEL_BOTTOM_Y));
}

void card::set_skill(const obj::monster::logic::data::monster_data* in_data) {
  const auto* base = in_data->base_stat();
  // Index 0 is a real skill; a negative index or missing base stats mean none. In that case the
  // old texts stay in the hidden fields and are replaced before they show again.
  const bool has_skill = base && base->skill_index() >= 0;
  kit::set_visible(txt_skill_name_.get(), has_skill);
  kit::set_visible(txt_skill_desc_.get(), has_skill);
  kit::set_visible(img_skill_.get(), has_skill);
  if (!has_skill) return;
  kit::set_text(txt_skill_name_.get(),
                lang_manager::fill("{0} '{1}'", {texts::text(lang_enum::SKILL),
                                                 ::vesk::logic::services::skills().str_name(base->skill_index())}));
  kit::set_text(txt_skill_desc_.get(), ::vesk::logic::services::skills().str_desc(
                                           base->skill_index(), base->skill_ratio(), base->skill_probability(),
                                           base->skill_cooltime(), base->skill_duration(), base->skill_target_type()));
}

void card::dispose() {
  if (is_disposed()) return;
  // The model goes before the layer that holds it, and the base is disposed last.
  model_ = kit::clear_sprite(model_);
  layer_model_ = kit::clear_sprite(layer_model_);
  stat_group_ = kit::clear_sprite(stat_group_);
  // The loop runs over the addresses of the fields, so that each cleared result is stored in the
  // field itself and not in a copy.
  for (auto* img : {&img_bg_, &img_overlay_, &img_name_bg_, &img_circle_, &img_lv_bg_, &img_skill_})
    *img = kit::clear_img(*img, false);
  for (auto* txt : {&txt_title_, &txt_name_, &txt_lv_title_, &txt_lv_, &txt_skill_name_, &txt_skill_desc_})
    *txt = kit::clear_text(*txt);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_stat_ = kit::clear_btn(btn_stat_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::monster::ui::monster_brief
