/*
 * Supplies the building steps and the fill step that a concrete card combines: the card calls the
 * init methods with its own positions, sets pet_index_, then calls fill_face for each pet it
 * shows. Filling writes the texts, swaps the model and then places the abilities by the height the
 * skill text turned out to have. Button taps leave as events for the card's owner to act on, while
 * taps on the model arrive through the game manager and are heard only between add_event and
 * remove_event.
 */
#include "contents/pet/contents/card/obj/card_face.h"

#include <string>

#include "common_lib/event/common_event.h"
#include "contents/pet/contents/card/obj/ability/ability_group.h"
#include "contents/pet/contents/card/obj/display_model.h"
#include "contents/pet/contents/card/obj/skill_desc.h"
#include "contents/pet/contents/card/obj/star_group_include_empty.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/ring_pet_service.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/pet.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/common/card/btn_stat.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::obj::pet::logic::pet_manager;

// The layer takes its place among the children when this is called, and models are swapped inside
// it, so the model's depth follows from where the card makes this call. The point is kept for
// set_model, which needs it again for each pet.
void card_face::init_model_layer(double in_model_x, double in_model_bottom_y) {
  model_x_ = in_model_x;
  model_bottom_y_ = in_model_bottom_y;
  layer_model_ = platform::make_node<platform::display_object_container>();
  add_child(layer_model_);
}

void card_face::init_stars(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_x, double in_y) {
  stars_ = star_group_include_empty::create(in_atlas, "card/star", "card/star_empty");
  stars_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  add_child(stars_);
}

void card_face::init_title(double in_x, double in_y, double in_w, double in_h, const char* in_key) {
  txt_title_ = kit::init_text(this, in_x, in_y, in_w, in_h, 24, 0xF2DB90, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key));
}

void card_face::init_name(double in_x, double in_y, double in_w, double in_h, int in_size) {
  txt_name_ = kit::init_text(this, in_x, in_y, in_w, in_h, in_size, 0xFFFFFF, texts::font(), "center", "center");
  txt_name_->set_outline(1.5F, 0x000000);
}

void card_face::init_info(double in_x, double in_y, double in_w, double in_h, int in_size, const char* in_align) {
  txt_info_ = kit::init_text(this, in_x, in_y, in_w, in_h, in_size, 0xB8C4D0, texts::font(), in_align, "center");
}

// The abilities get only their x here; their y depends on the skill's text and is set by
// layout_texts during a fill.
void card_face::init_skill_abilities(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_x, double in_y,
                                     double in_text_width, double in_gap) {
  ability_gap_ = in_gap;
  skill_desc_ = skill_desc::create(in_atlas, "card/symbol/skill", in_text_width, 16);
  skill_desc_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  add_child(skill_desc_);
  ability_group_ = ability::ability_group::create(in_atlas, "card/symbol/star", "card/btn_ability", in_text_width, 16);
  ability_group_->set_x(static_cast<float>(in_x));
  add_child(ability_group_);
}

void card_face::init_buttons(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_close_x,
                             double in_close_y, double in_stat_x, double in_stat_y, double in_ring_pet_y) {
  // The callbacks hold the card weakly, since the card owns the buttons and listeners that hold
  // the callbacks. The card must already be owned by a shared_ptr here.
  std::weak_ptr<card_face> weak = std::static_pointer_cast<card_face>(shared_from_this());
  btn_close_ = kit::init_btn_using_texture(
      this, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](card_face& in_self, const platform::common_event&) { in_self.on_close(); }),
      in_close_x, in_close_y, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 44, 44);
  // Sends a button's own click on as the card's event, after the click sound. The callback
  // outlives this method, so it copies the in_event pointer, which must point to lasting text such
  // as the EVENT_ constants.
  const auto relay = [&](vesk::ui::common::card::btn_stat& in_btn, const char* in_event) {
    child_listeners_.push_back(
        platform::listen(in_btn, vesk::ui::common::card::btn_stat::EVENT_CLICK,
                         platform::weak_call(weak, [in_event](card_face& in_self, const platform::common_event&) {
                           texts::play_click();
                           (void)in_self.dispatch_event_with(in_event);
                         })));
  };
  btn_stat_ = vesk::ui::common::card::btn_stat::create(in_atlas, "card/btn_stat_20");
  btn_stat_->set_position(static_cast<float>(in_stat_x), static_cast<float>(in_stat_y));
  add_child(btn_stat_);
  relay(*btn_stat_, EVENT_STAT_CLICK);
  btn_ring_pet_overview_ = vesk::ui::common::card::btn_ring_pet_overview::create(in_atlas, "card/btn_stat_20");
  btn_ring_pet_overview_->set_position(static_cast<float>(in_stat_x), static_cast<float>(in_ring_pet_y));
  add_child(btn_ring_pet_overview_);
  relay(*btn_ring_pet_overview_, EVENT_RING_PET_OVERVIEW_CLICK);
  // Stays hidden until fill_face knows whether a ring pet belongs to the pet.
  btn_ring_pet_overview_->set_visible(false);
}

bool card_face::add_event() {
  // Keeps a repeated call from replacing a listener that is already in place; the result tells an
  // override whether anything changed.
  if (is_listening_) return false;
  is_listening_ = true;
  std::weak_ptr<card_face> weak = std::static_pointer_cast<card_face>(shared_from_this());
  // The game manager reports touches on units in general, so the callback has to pick out the
  // card's own model.
  touch_unit_listener_ = platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_TOUCH_UNIT,
      platform::weak_call(weak, [](card_face& in_self, const platform::common_event& in_event) {
        using unit_ptr = std::shared_ptr<::vesk::obj::unit::unit>;
        const auto* touched = common_lib::event::event_data_as<unit_ptr>(in_event);
        // Compares object identity, with the model cast to the unit base so that both sides are
        // the same pointer type. model_ is read at the time of the tap, so a model swapped in
        // later is recognised without listening again.
        if (touched && in_self.model_ && touched->get() == static_cast<::vesk::obj::unit::unit*>(in_self.model_.get()))
          in_self.play_attack();
      }));
  return true;
}

bool card_face::remove_event() {
  if (!is_listening_) return false;
  is_listening_ = false;
  // Dropping the handle ends the listening; add_event can then start it again.
  touch_unit_listener_.reset();
  return true;
}

// The card must set pet_index_ first, as the model and the ring pet button go by it and not by
// in_data. The init methods for the stars, skill, abilities and buttons must have run too, because
// those parts are used without a null test.
void card_face::fill_face(const ::vesk::obj::pet::logic::data::pet_data& in_data,
                          const ::vesk::obj::pet::logic::info::pet_info* in_info) {
  auto& pets = pet_manager::getInstance();
  // A pet that is not owned shows the star of its data record and a card count of 0.
  const int32_t star = in_info ? in_info->star() : in_data.star();
  const int32_t count = in_info ? in_info->card_count() : 0;
  kit::set_text(txt_name_.get(), pets.str_full_name_count(in_data.job(), in_data.name(), count));
  set_model(pet_index_);
  (void)stars_->set_count(star);
  (void)skill_desc_->set_info(in_data.base_stat());
  (void)ability_group_->set_info(star, &in_data);
  kit::set_text(txt_info_.get(), pets.str_info_etc(&in_data));
  // Comes after the skill is set, because its visibility and text height decide where the
  // abilities go.
  layout_texts();
  // A negative index means that no ring pet belongs to this pet.
  btn_ring_pet_overview_->set_visible(::vesk::logic::services::ring_pets().get_index_using_pet_index(pet_index_) >= 0);
}

void card_face::layout_texts() {
  // The abilities follow the skill, or take its place for a pet without one.
  const double top = skill_desc_->y();
  // With the skill at 200, its text 40 high and a gap of 10, the abilities go to 250; with the
  // skill hidden they go to 200. The skill's y never moves, so repeated fills do not drift.
  ability_group_->set_y(
      static_cast<float>(skill_desc_->visible() ? top + skill_desc_->text_height() + ability_gap_ : top));
}

void card_face::set_model(int32_t in_pet_index) {
  // The old model is handed in and the result stored in its place, so model_ follows what the
  // layer shows and the tap test above keeps matching.
  model_ = display_model::replace(*layer_model_, model_, in_pet_index, model_x_, model_bottom_y_);
}

void card_face::play_attack() {
  // There is no model before the first fill or after dispose.
  if (model_) (void)model_->ani_attack_start();
}

// Does not hide the card itself; that is left to whoever listens for the event.
void card_face::on_close() {
  texts::play_click();
  (void)dispatch_event_with(EVENT_HIDE);
}

void card_face::dispose() {
  if (is_disposed()) return;
  // Listeners go before the parts, so no tap or button click is handled by a card that is half
  // taken down.
  remove_event();
  child_listeners_.clear();
  // The model is cleared before the layer it stands on.
  model_ = kit::clear_sprite(model_);
  layer_model_ = kit::clear_sprite(layer_model_);
  stars_ = kit::clear_sprite(stars_);
  skill_desc_ = kit::clear_sprite(skill_desc_);
  ability_group_ = kit::clear_sprite(ability_group_);
  btn_stat_ = kit::clear_sprite(btn_stat_);
  btn_ring_pet_overview_ = kit::clear_sprite(btn_ring_pet_overview_);
  for (auto* txt : {&txt_title_, &txt_name_, &txt_info_}) *txt = kit::clear_text(*txt);
  btn_close_ = kit::clear_btn(btn_close_);
  // Back to the value that means no pet.
  pet_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::card::obj
