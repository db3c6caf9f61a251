/*
 * Draws a boss's hp as a bar that runs through three stages, each with its own pair of textures.
 * create() lays out the end pieces, background, bar, hp text and portrait once; set_info() then
 * adopts a unit, picks text, portrait or neither by its type, places the gauge and hands the
 * current hp to set_gauge(). From then on set_gauge() takes the hp changes and refuses ids other
 * than the adopted one. Neither of the two makes a hidden gauge visible: that takes show(), while
 * hp below 1 hides it.
 */
#include "stages/ingame_abstract/game_ui/boss_gauge.h"

#include "common_lib/font/bitmap_font_gpu.h"
#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "logic/game/UserCurrency.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "platform/display/fill_bar.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "stages/ingame_abstract/game_ui/boss_info.h"
#include "stages/ingame_abstract/game_ui/ingame_texture.h"
#include "ui/tween/tween_text.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
constexpr int UNIT_TYPE_MONSTER = 2;
constexpr int UNIT_TYPE_BIG_BOSS = 4;
// Resizes the image along with the texture, since the textures need not be equally large. A null
// texture hides the image, and the next existing one brings it back.
void show_texture(platform::image& io_img, const std::shared_ptr<platform::texture>& in_tex) {
  if (!in_tex) {
    io_img.set_visible(false);
    return;
  }
  io_img.set_texture(in_tex);
  io_img.set_width(in_tex->width());
  io_img.set_height(in_tex->height());
  io_img.set_visible(true);
}
}  // namespace

std::shared_ptr<boss_gauge> boss_gauge::create() {
  auto gauge = platform::make_node<boss_gauge>();
  gauge->build();
  return gauge;
}

// Without the atlas nothing is created: gauge_ stays null, so set_gauge() refuses, and set_info()
// has to test txt_hp_ and boss_info_ before using them.
void boss_gauge::build() {
  if (!common_lib::image::image_manager::getInstance().get_atlas(
          common_lib::image::image_manager::TEXTURE_ATLAS_INGAME))
    return;
  // The order runs from low hp to high: step s takes entry s as background and entry s + 1 as bar,
  // so three steps need four textures. A name that isn't found is left out and the later ones move
  // down one index.
  for (const char* name : {"boss_gauge/gauge1", "boss_gauge/gauge2", "boss_gauge/gauge3", "boss_gauge/gauge4"})
    if (auto tex = ingame_texture(name)) tex_vec_.push_back(tex);
  float x = 0;
  if (auto tex = ingame_texture("boss_gauge/deco_left")) {
    img_deco_left_ = platform::image::create(tex);
    add_child(img_deco_left_);
    x = img_deco_left_->width();
  }
  // Background and bar share the same x, and the background is added first so that the bar lies
  // over it. At the starting step 2 they take entries 2 and 3.
  if (auto tex = tex_at(static_cast<std::size_t>(step_))) {
    img_gauge_bg_ = platform::image::create(tex);
    img_gauge_bg_->set_x(x);
    add_child(img_gauge_bg_);
  }
  if (auto tex = tex_at(static_cast<std::size_t>(step_) + 1)) {
    gauge_ = platform::fill_bar::create(tex);
    gauge_->set_x(x);
    add_child(gauge_);
    x += gauge_->width();
  }
  if (auto tex = ingame_texture("boss_gauge/deco_right")) {
    img_deco_right_ = platform::image::create(tex);
    img_deco_right_->set_x(x);
    add_child(img_deco_right_);
    x += img_deco_right_->width();
  }
  bar_width_ = x;
  txt_hp_ = ui::tween::tween_text::create(HP_COUNT_SECONDS, x, 24, 16, 0xFFFFFF,
                                          common_lib::font::bitmap_font_gpu::texture_font_noto_bold_stroke_3, "right");
  txt_hp_->set_add_front_str("HP");
  txt_hp_->reset(0);
  txt_hp_->set_touchable(false);
  add_child(txt_hp_);
  boss_info_ = boss_info::create();
  boss_info_->set_x(-90);
  boss_info_->set_y(-10);
  boss_info_->hide();
  add_child(boss_info_);
}

std::shared_ptr<platform::texture> boss_gauge::tex_at(std::size_t in_index) const {
  return in_index < tex_vec_.size() ? tex_vec_[in_index] : nullptr;
}

bool boss_gauge::set_info(const std::shared_ptr<obj::unit::unit>& in_unit) {
  const auto* data = in_unit ? in_unit->data() : nullptr;
  if (!data) return false;
  max_hp_ = data->max_hp();
  unit_id_ = in_unit->id();
  const int type = in_unit->unit_type();
  auto& monsters = obj::monster::logic::util::monster_manager::getInstance();
  // The index is looked up as a monster index only for units of the monster type. Big bosses end
  // up with neither text nor portrait.
  use_hp_text_ = type == UNIT_TYPE_MONSTER && monsters.is_expedition_monster(in_unit->index());
  if (txt_hp_) {
    if (use_hp_text_) {
      txt_hp_->set_add_rear_str("/" + logic::game::UserCurrency::thousandsSeperate(max_hp_));
      txt_hp_->set_visible(true);
    } else {
      txt_hp_->reset(0);
      txt_hp_->set_visible(false);
    }
  }
  // Big bosses and expedition monsters: centred; other bosses toward the right end.
  // Big bosses and expedition monsters: the bar centred (the portrait, hidden for them,
  // hangs off its left end); other bosses toward the right end, portrait included.
  const double screen = logic::enums::WIDTH;
  set_x(static_cast<float>(type == UNIT_TYPE_BIG_BOSS || use_hp_text_
                               ? (screen - bar_width_) / 2
                               : screen - get_bounds(this).width - RIGHT_MARGIN));
  set_y(static_cast<float>(TOP_Y));
  const bool with_portrait = type == UNIT_TYPE_MONSTER && !use_hp_text_;
  if (boss_info_) {
    if (with_portrait) {
      boss_info_->set_info(in_unit->index(), in_unit->lv());
      boss_info_->show();
    } else {
      boss_info_->hide();
    }
  }
  set_touchable(with_portrait);
  // Has to come after the fields are stored: set_gauge() compares the id with unit_id_, divides by
  // max_hp_ and reads use_hp_text_. If hp is already below 1 the gauge hides, yet the boss counts
  // as taken and the result is true.
  set_gauge(unit_id_, data->hp());
  return true;
}

bool boss_gauge::set_gauge(int in_id, double in_hp) {
  if (!gauge_ || max_hp_ < 1 || in_id != unit_id_) return false;
  if (in_hp < 1) {
    hide();
    return true;
  }
  const double ratio = in_hp / max_hp_;
  // Preset to the top step, which catches a ratio of 1 that lies below no border. With 500 of 1000
  // hp the ratio 0.5 is not below 1/3 but is below 2/3, so the step is 1.
  int step = static_cast<int>(MAX_STEP);
  double border = 0;
  for (int s = 0; s <= static_cast<int>(MAX_STEP); ++s) {
    border += STEP_BORDER_VALUE;
    if (ratio < border) {
      step = s;
      break;
    }
  }
  if (step != step_) {
    // Stored first because set_step_textures() reads step_.
    step_ = step;
    set_step_textures();
  }
  // Stretches the current third over the whole bar: ratio 0.5 in step 1 gives (0.5 - 1/3) x 3 =
  // 0.5, and full hp in step 2 gives (1 - 2/3) x 3 = 1.
  gauge_->set_ratio(static_cast<float>((ratio - step_ * STEP_BORDER_VALUE) * (MAX_STEP + 1)));
  if (use_hp_text_ && txt_hp_) txt_hp_->set_value(in_hp);
  return true;
}

void boss_gauge::set_step_textures() {
  if (gauge_) show_texture(*gauge_, tex_at(static_cast<std::size_t>(step_) + 1));
  if (img_gauge_bg_) show_texture(*img_gauge_bg_, tex_at(static_cast<std::size_t>(step_)));
}

bool boss_gauge::show() {
  set_visible(true);
  return true;
}

bool boss_gauge::hide() {
  set_visible(false);
  return true;
}

void boss_gauge::set_visible_ui(bool in_visible) {
  if (!in_visible) hide();
}

// Afterwards set_gauge() refuses every call, as gauge_ is null and max_hp_ is 0.
void boss_gauge::dispose() {
  img_gauge_bg_.reset();
  gauge_.reset();
  img_deco_left_.reset();
  img_deco_right_.reset();
  txt_hp_ = platform::dispose(txt_hp_);
  boss_info_ = platform::dispose(boss_info_);
  tex_vec_.clear();
  step_ = -1;
  unit_id_ = -1;
  max_hp_ = 0;
  use_hp_text_ = false;
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
