/*
 * Builds the frame shared by the ring pet cards and steps its reveal. build lays down the common
 * parts and calls virtual init hooks in which a derived card adds its blocks; set_head later fills
 * the name, picture and level badge. For a reveal, hidden_for_ani hides the parts, show_ani
 * restores the name and starts a timer, the timer starts the picture's fade, and the picture's
 * completion event hands over to show_ani_stat.
 */
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_abstract.h"

#include "common_lib/font/font_finder.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic_ring_pet_with_bg.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::contents {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::ui::common::pic::pic_ring_pet_with_bg;

namespace {
constexpr double PIC_X = (ring_pet_content_abstract::WIDTH - pic_ring_pet_with_bg::WIDTH) / 2;
constexpr double PIC_Y = 114;
constexpr double LINE_X = ui::contents::card_head::LINE_X;
constexpr double LINE1_Y = 104;
}  // namespace

// Uses shared_from_this and virtual hooks, so it must run after a shared_ptr owns the finished
// object, never from a constructor. The background is added first and the other parts follow it,
// which keeps them above it.
void ring_pet_content_abstract::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_offset_y) {
  atlas_ = in_atlas;
  // Stored before the hooks run, because a derived init_stat or init_ability may read offset_y().
  // An offset of 10 puts the picture at 114 - 10 = 104 and the badge at 114 + 70 - 10 = 174.
  offset_y_ = in_offset_y;
  head_.add_bg(this, in_atlas, WIDTH, HEIGHT);
  init_text();
  head_.add_lines(this, in_atlas, LINE1_Y, LINE2_Y, width_);
  pic_ = pic_ring_pet_with_bg::create();
  pic_->set_position(static_cast<float>(PIC_X), static_cast<float>(PIC_Y - offset_y_));
  add_child(pic_);
  std::weak_ptr<ring_pet_content_abstract> weak =
      std::static_pointer_cast<ring_pet_content_abstract>(shared_from_this());
  child_listeners_.push_back(platform::listen(
      *pic_, pic_ring_pet_with_bg::EVENT_SHOW_ANI_COMPLETE,
      platform::weak_call(
          weak, [](ring_pet_content_abstract& in_self, const platform::common_event&) { in_self.show_ani_stat(); })));
  // Without the atlas or the badge texture lv_ stays null, and set_head then skips the level
  // badge.
  if (in_atlas)
    if (auto tex = in_atlas->get_texture("equipment_info/lv_bg")) {
      lv_ = common::lv_equipment_reinforcement::create(tex);
      lv_->set_position(static_cast<float>(PIC_X + 96), static_cast<float>(PIC_Y + 70 - offset_y_));
      add_child(lv_);
    }
  init_stat();
  init_ability();
  timer_ = std::make_unique<::vesk::logic::util::timeout_obj>();
}

void ring_pet_content_abstract::init_text() {
  head_.add_title(this, width_, "RING_PET");
  head_.add_name(this, LINE_X, 58, width_ - 2 * LINE_X, 36, 24, "center");
}

bool ring_pet_content_abstract::set_info(int32_t, int32_t) { return false; }

// -1 stands for "no skill" in the result; a negative pet index gives it without a lookup.
int32_t ring_pet_content_abstract::get_skill_index(int32_t in_pet_index) {
  if (in_pet_index < 0) return -1;
  const auto row = obj::pet::logic::pet_manager::getInstance().get_data(in_pet_index);
  return row && row->base_stat() ? row->base_stat()->skill_index() : -1;
}

void ring_pet_content_abstract::set_head(int32_t in_ring_pet_index, const std::string& in_name, int32_t in_grade,
                                         int32_t in_lv, bool in_is_enable_ability) {
  if (pic_) (void)pic_->set_info(in_ring_pet_index, in_grade, in_is_enable_ability);
  if (head_.txt_name) {
    const auto& eq = logic::equipment_manager::getInstance();
    kit::set_text(head_.txt_name.get(), eq.str().str_name_with_reinforcement_lv(in_name, -1, in_lv, false, -1));
    head_.txt_name->set_color(logic::ring_pet::ring_pet_manager::getInstance().get_grade_color(in_grade));
  }
  if (lv_) lv_->set_value(in_lv);
}

// Refuses before changing anything if the picture or name is absent. The results of the hooks are
// ignored, so a card that does not override them still counts as hidden.
bool ring_pet_content_abstract::hidden_for_ani() {
  if (!pic_ || !head_.txt_name) return false;
  pic_->hidden_for_ani();
  head_.hide_name();
  is_hidden_ = true;
  hidden_stat();
  hidden_ability();
  on_hidden_for_ani();
  return true;
}

// True means that the picture step was scheduled, not that the reveal has ended. The name is
// restored only after a hidden_for_ani, and the flag is cleared so that a repeated call does not
// restore it again.
bool ring_pet_content_abstract::show_ani() {
  if (!timer_ || !head_.txt_name) return false;
  if (is_hidden_) {
    head_.restore_name();
    is_hidden_ = false;
  }
  std::weak_ptr<ring_pet_content_abstract> weak =
      std::static_pointer_cast<ring_pet_content_abstract>(shared_from_this());
  timer_->set_timeout(platform::weak_call(weak, &ring_pet_content_abstract::show_pic_step), STEP_PIC_MS);
  return true;
}

void ring_pet_content_abstract::show_pic_step() {
  if (is_disposed() || !pic_) return;
  pic_->show_ani();
}

void ring_pet_content_abstract::dispose() {
  if (is_disposed()) return;
  // The timer and the listeners go before the parts they act on, so no reveal step can start while
  // the card is being taken down.
  if (timer_) timer_->clear_timeout();
  timer_.reset();
  child_listeners_.clear();
  head_.dispose();
  pic_ = kit::clear_sprite(pic_);
  lv_ = kit::clear_sprite(lv_);
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::contents
