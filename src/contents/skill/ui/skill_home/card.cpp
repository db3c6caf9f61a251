/*
 * Builds the hero panel of the skill home and keeps it in step with the game. construct() creates
 * the parts through the virtual init() and then subscribes; refresh() fills in the name, the
 * symbol, the equipped skills and the level-up panel. After that, events from the game manager and
 * the skill manager update just the part they concern. The two concrete cards differ in the skill
 * set they pass to the base, and card also adds a set switch.
 */
#include "contents/skill/ui/skill_home/card.h"

#include <string>

#include "common_lib/event/common_event.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/skill_home/level_up.h"
#include "contents/skill/ui/widget/equip_skill_group.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::skill_home {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::skill_ui_util;

card_abstract::card_abstract(const std::shared_ptr<platform::texture_atlas>& in_atlas, int32_t in_set_index)
    : atlas_(in_atlas), set_index_(in_set_index) {}

// Must be called after construction, on an object owned by a shared pointer: a virtual call in the
// base constructor would not reach card::init(), and add_event() needs shared_from_this(). The
// parts come first because the listeners use them without a test.
void card_abstract::construct() {
  init();
  add_event();
}

void card_abstract::init() {
  imgs_.push_back(util::img(this, atlas_, "card/bg", 0, 0, WIDTH, HEIGHT));
  imgs_.push_back(util::img(this, atlas_, "card/overlay", 10, 50, WIDTH - 20, 200));
  imgs_.push_back(util::img(this, atlas_, "card/name_bg", 60, 214, WIDTH - 120, 36));
  imgs_.push_back(util::img(this, atlas_, "card/circle", (WIDTH - 160) / 2, 56, 160, 150));
  img_symbol_ = util::img(this, atlas_, "card/symbol_dragon", 70, 216, 32, 32);
  // The heroine in front of the circle.
  hero_ = platform::make_node<::vesk::obj::hero::ui::hero>(
      ::vesk::obj::hero::logic::hero_manager::getInstance().make_default_make_data(true, set_index_));
  // Feet near the circle's lower edge.
  hero_->set_position(static_cast<float>(WIDTH / 2), 200);
  add_child(hero_);
  txt_title_ = util::txt(this, 0, 8, WIDTH, 38, 24, 0xFFFFFF, "center");
  kit::set_text(txt_title_.get(), util::text("HERO_CARD"));
  txt_name_ = util::txt(this, 60, 214, WIDTH - 120, 36, 19, 0xFFE08A, "center");
  equip_group_ = platform::make_node<widget::equip_skill_group>(atlas_, set_index_);
  equip_group_->build();
  // Centres the row by counting four slots, each with its gap of 4.
  equip_group_->set_x(static_cast<float>((WIDTH - 4 * (widget::equip_skill::WIDTH + 4)) / 2));
  equip_group_->set_y(262);
  add_child(equip_group_);
  level_up_ = platform::make_node<level_up>(atlas_);
  level_up_->build();
  level_up_->set_x(static_cast<float>((WIDTH - level_up::WIDTH) / 2));
  level_up_->set_y(static_cast<float>(HEIGHT - level_up::HEIGHT - 10));
  add_child(level_up_);
}

bool card_abstract::refresh() {
  auto& hero = ::vesk::obj::hero::logic::hero_manager::getInstance();
  if (!hero.get_data() || !::vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()) return false;
  // A mission value above 0 selects the second job title and a fully opaque symbol; at 0 the first
  // title is used and the symbol is half transparent.
  const bool is_hunter = ::vesk::logic::services::missions().get_value(MISSION_FIRE_DRAGON_HUNT) > 0;
  kit::set_text(txt_name_.get(), ::vesk::obj::pet::logic::pet_manager::getInstance().str_full_name(
                                     util::text(is_hunter ? "HERO_JOB2" : "HERO_JOB1"), hero.get_name()));
  if (img_symbol_) img_symbol_->set_alpha(is_hunter ? 1.0F : 0.5F);
  equip_group_->refresh();
  // Passes -1 where the event handlers pass the index of a skill.
  level_up_->refresh(-1);
  return true;
}

void card_abstract::add_event() {
  // The flag keeps a repeated call from doubling the listeners; remove_event() clears it, so the
  // card can subscribe again.
  if (did_add_event_) return;
  did_add_event_ = true;
  // The handlers hold the card weakly, because the card itself owns the handles and a strong
  // pointer would keep it alive.
  std::weak_ptr<card_abstract> weak = std::static_pointer_cast<card_abstract>(shared_from_this());
  using ev = const platform::common_event&;
  auto& hub = ::vesk::logic::game::game_manager::getInstance();
  listeners_.push_back(platform::listen(hub, ::vesk::logic::game::game_enum::EVENT_SHOW_SKILL_DETAIL,
                                        platform::weak_call(weak, [](card_abstract& in_self, ev in_e) {
                                          // An event without an int32_t leaves the panel on the
                                          // skill it already shows.
                                          if (const auto* i = common_lib::event::event_data_as<int32_t>(in_e))
                                            in_self.level_up_->refresh(*i);
                                        })));
  auto& skills = logic::skill_manager::getInstance();
  listeners_.push_back(
      platform::listen(skills, logic::skill_manager::EVENT_EQUIP_SKILL,
                       platform::weak_call(weak, [](card_abstract& in_self, ev) { in_self.equip_group_->refresh(); })));
  listeners_.push_back(platform::listen(skills, logic::skill_manager::EVENT_REFRESH,
                                        platform::weak_call(weak, [](card_abstract& in_self, ev in_e) {
                                          // The pointer form of any_cast gives null on a mismatch
                                          // where the value form throws. The type must match
                                          // exactly, so an event without an index, or with an
                                          // int64_t, is ignored.
                                          const auto* i = std::any_cast<int32_t>(&in_e.object_);
                                          if (!i) return;
                                          in_self.level_up_->refresh(*i);
                                          // Redraws the item of this one skill instead of the
                                          // whole row, which an equip event does redraw.
                                          in_self.equip_group_->refresh_item(*i);
                                        })));
  // Only slot 3 is redrawn; the other slots stay as they are.
  listeners_.push_back(platform::listen(
      skills, logic::skill_manager::EVENT_BUY_PASSIVE_SLOT,
      platform::weak_call(weak, [](card_abstract& in_self, ev) { in_self.equip_group_->refresh_item_using_slot(3); })));
}

void card_abstract::remove_event() {
  listeners_.clear();
  did_add_event_ = false;
}

void card_abstract::dispose() {
  if (is_disposed()) return;
  // Comes first because the handlers use level_up_ and equip_group_ without a null test, and both
  // are cleared below.
  remove_event();
  for (auto& i : imgs_) i = kit::clear_img(i, false);
  imgs_.clear();
  img_symbol_ = kit::clear_img(img_symbol_, false);
  if (hero_) hero_->dispose();
  hero_.reset();
  txt_title_ = kit::clear_text(txt_title_);
  txt_name_ = kit::clear_text(txt_name_);
  equip_group_ = kit::clear_sprite(equip_group_);
  level_up_ = kit::clear_sprite(level_up_);
  set_index_ = -1;
  atlas_.reset();
  display_object_container::dispose();
}

// The -1 stands for the set in force, so set_index() returns -1 for this card and not the number
// of that set.
card::card(const std::shared_ptr<platform::texture_atlas>& in_atlas) : card_abstract(in_atlas, -1) {}

// Reached through construct(). The base parts are added first, so the set switch lies above the
// background and the hero.
void card::init() {
  card_abstract::init();
  set_change_ = platform::make_node<widget::set_change>(atlas_);
  set_change_->build();
  set_change_->set_x(14);
  set_change_->set_y(60);
  add_child(set_change_);
}

void card::dispose() {
  // Needs its own test, as the base check comes too late to guard the line below. The switch is
  // cleared while the base parts and the atlas still exist.
  if (is_disposed()) return;
  set_change_ = kit::clear_sprite(set_change_);
  card_abstract::dispose();
}

// Works on the set it is given for its whole life and has no switch; everything else comes from
// the base.
card_pvp::card_pvp(const std::shared_ptr<platform::texture_atlas>& in_atlas, int32_t in_set_index)
    : card_abstract(in_atlas, in_set_index) {}

}  // namespace vesk::contents::skill::ui::skill_home
