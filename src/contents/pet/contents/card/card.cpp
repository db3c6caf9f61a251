/*
 * Builds the panel of one pet and routes its taps to the party, equipment and growth code. create
 * makes the node and build lays out the children and listeners once; set_info can then be called
 * again for another pet, and it stores the pet, dungeon and party indexes that later taps and
 * refreshes read. The party button leads to on_party, which can remove the pet, show an error, ask
 * for confirmation or go on to member_change. member_change sends a request and asks to close,
 * without touching the party data itself. dispose drops the game-wide listeners before it clears
 * the children they use.
 */
#include "contents/pet/contents/card/card.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/pet/contents/card/equipment/equipment_group.h"
#include "contents/pet/contents/card/obj/ability/ability_group.h"
#include "contents/pet/contents/card/obj/skill_desc.h"
#include "contents/pet/contents/growth/growth.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/card/lv/lv_abstract.h"
#include "ui/common/level_up_effect.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;
using ::vesk::obj::pet::logic::pet_enum;
using ::vesk::obj::pet::logic::pet_manager;
using ::vesk::obj::pet::logic::party_info::pet_party_info_manager;

namespace {
const std::string& word(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
// The right column runs from 350 to 350 + 425 = 775, which leaves 25 of the card's width of 800
// free.
constexpr double TEXT_WIDTH = 425;
constexpr double RIGHT_X = 350;
constexpr double LEFT_WIDTH = 340;
constexpr double BTN_W = 180;
constexpr double BTN_H = 48;
// The portrait sits in the badge column, under the three badges.
constexpr double PIC_SIZE = 48;
constexpr double BADGE_Y = 46;
constexpr double BADGE_GAP = 2;
constexpr float DIMMED = 0.5F;
constexpr float LEVEL_UP_EFFECT_Y = 200;
}  // namespace

// build calls shared_from_this, which needs a shared_ptr that already owns the card, so it runs
// after make_node and not in the constructor.
std::shared_ptr<card> card::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto c = platform::make_node<card>();
  c->build(in_atlas);
  return c;
}

void card::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_bg_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "card/bg");
  // Layer and overlay are 446 - 10 = 436 high, so they stop ten above the growth panel; the
  // overlay is only as wide as the left column.
  img_layer_ = texts::init_bg(this, in_atlas, WIDTH, GROWTH_Y - 10, "card/layer");
  img_overlay_ = texts::init_bg(this, in_atlas, LEFT_WIDTH, GROWTH_Y - 10, "card/overlay");
  img_name_bg_ = texts::init_fitted(this, in_atlas, "card/name_bg", 20, MODEL_BOTTOM_Y + 48, LEFT_WIDTH - 40, 38);
  img_circle_ = texts::init_fitted(this, in_atlas, "card/circle", 100, MODEL_BOTTOM_Y - 30, 180, 50);
  init_model_layer(LEFT_WIDTH / 2, MODEL_BOTTOM_Y);
  // The card stores these listeners itself, so a handler holding a shared_ptr to the card would
  // form a cycle and keep it alive. The handlers get a weak pointer instead.
  std::weak_ptr<card> weak = std::static_pointer_cast<card>(shared_from_this());
  pic_ = ::vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(PIC_SIZE);
  pic_->set_pic_height(PIC_SIZE);
  // The picture's top is at 250 - 48 = 202. The badges start at 46, so three of them and their
  // gaps have 156 to fit in; taller badges would run into the picture.
  pic_->set_position(20, static_cast<float>(MODEL_BOTTOM_Y - PIC_SIZE));
  add_child(pic_);
  pic_->set_touchable(true);
  child_listeners_.push_back(
      platform::listen(*pic_, platform::display_events::TOUCH,
                       platform::weak_call(weak, [](card& in_self, const platform::common_event& in_event) {
                         if (in_self.pic_ && kit::is_touch_end(in_event, in_self.pic_.get())) in_self.play_attack();
                       })));
  init_stars(in_atlas, 60, MODEL_BOTTOM_Y + 6);
  init_title(20, 10, WIDTH - 40, 36, "PET_CARD");
  init_name(20, MODEL_BOTTOM_Y + 48, LEFT_WIDTH - 40, 38, 20);
  init_info(20, MODEL_BOTTOM_Y + 88, LEFT_WIDTH - 40, 24, 15, "right");
  lv_ = vesk::ui::common::card::lv::lv_normal::create(in_atlas, "card/lv_bg");
  lv_reinforcement_ = vesk::ui::common::card::lv::lv_reinforcement::create(in_atlas, "card/lv_bg");
  lv_transcedence_ = vesk::ui::common::card::lv::lv_transcedence::create(in_atlas, "card/lv_bg");
  double badge_y = BADGE_Y;
  // The list holds copies of the three pointers, which is enough here because the copies share the
  // badge objects. Each badge starts below the one before by its height plus the gap of 2.
  for (const auto& badge : {lv_, lv_reinforcement_, lv_transcedence_}) {
    badge->set_position(20, static_cast<float>(badge_y));
    add_child(badge);
    badge_y += vesk::ui::common::card::lv::lv_abstract::HEIGHT + BADGE_GAP;
  }
  init_skill_abilities(in_atlas, RIGHT_X, 50, TEXT_WIDTH, 10);
  equipment_group_ = equipment::equipment_group::create(nullptr, true);
  equipment_group_->set_position(static_cast<float>(RIGHT_X), static_cast<float>(GROWTH_Y - 98));
  add_child(equipment_group_);
  // An empty slot of an owned pet opens the store of what it takes: the rings or the ring
  // pets of the growth panel, from which the player equips one.
  for (const char* empty :
       {equipment::equipment_group::EVENT_EMPTY_RING, equipment::equipment_group::EVENT_EMPTY_RING_PET})
    child_listeners_.push_back(platform::listen(
        *equipment_group_, empty, platform::weak_call(weak, [empty](card& in_self, const platform::common_event&) {
          // set_info shows the growth panel only for an owned pet, so this test makes the empty
          // slots of a pet not owned ignore the tap, without a click sound.
          if (!in_self.growth_ || !in_self.growth_->visible()) return;
          texts::play_click();
          // empty is a char pointer, so it becomes a string to compare the characters; comparing
          // the pointers would depend on where the literals are stored.
          if (std::string(empty) == equipment::equipment_group::EVENT_EMPTY_RING)
            in_self.show_inventory();
          else
            in_self.show_inventory_ring();
        })));
  growth_ = growth::growth::create(in_atlas);
  growth_->set_position(50, static_cast<float>(GROWTH_Y));
  add_child(growth_);
  // Stays hidden until set_info receives an owned record.
  growth_->set_visible(false);

  // Turns a card method without arguments into an event handler that holds the card weakly.
  const auto on = [weak](void (card::*in_fn)()) {
    return platform::weak_call(weak, [in_fn](card& in_self, const platform::common_event&) { (in_self.*in_fn)(); });
  };
  init_buttons(in_atlas, WIDTH - 60, 10, LEFT_WIDTH - 70, 50, 130);

  // Party editing from the card belongs to the party screens behind it.
  auto& popups = ::vesk::ui::popup::gpu::popup_manager::getInstance();
  // The popups are looked at once, during build. Opening one of them later does not add the
  // button, so code that uses btn_party_ has to expect null.
  const bool over_party = popups.is_show(common_lib::popup::popup_enums::POPUP_PET_MANAGE) ||
                          popups.is_show(common_lib::popup::popup_enums::POPUP_PET_MANAGE_DUNGEON);
  if (auto tex = in_atlas ? in_atlas->get_texture("card/btn_party") : nullptr; tex && over_party) {
    // x = (340 - 180) / 2 = 80 centres the button in the left column. y = 250 + 122 = 372, and
    // with a height of 48 it ends at 420, above the overlay's lower edge at 436.
    btn_party_ = kit::init_text_btn(this, tex, nullptr, true, on(&card::on_party), word("PARTY_ADD"),
                                    (LEFT_WIDTH - BTN_W) / 2, MODEL_BOTTOM_Y + 122, 0, 0, BTN_W, BTN_H, 18, 0xFFFFFF);
    texts::fit_placeholder(btn_party_->btn().get(), in_atlas, BTN_W, BTN_H);
    // The caption stands in the middle of the button's height.
    btn_party_->set_text_valign("center");
    btn_party_->set_visible(false);
  }
  level_up_effect_ = ::vesk::ui::common::level_up_effect::create();
  level_up_effect_->set_position(static_cast<float>(WIDTH / 2), LEVEL_UP_EFFECT_Y);
  add_child(level_up_effect_);
  // Comes last because the handlers use the skill, ability and effect children, and the dimming
  // handler does so without a null test.
  add_event();
}

bool card::add_event() {
  // When the base reports false nothing is added here either, so listeners_ follows the base's
  // registration state.
  if (!card_face::add_event()) return false;
  std::weak_ptr<card> weak = std::static_pointer_cast<card>(shared_from_this());
  auto& game = ::vesk::logic::game::game_manager::getInstance();
  using ::vesk::logic::game::game_enum;
  listeners_.push_back(
      platform::listen(game, game_enum::EVENT_EQUIPMENT_DETAIL_VISIBLE,
                       platform::weak_call(weak, [](card& in_self, const platform::common_event& in_e) {
                         const auto* shown = common_lib::event::event_data_as<bool>(in_e);
                         // Without a bool in the event the alpha stays as it is. With true both
                         // texts drop to 0.5 while the equipment detail is open, and false brings
                         // them back to 1.
                         if (!shown) return;
                         const float alpha = *shown ? DIMMED : 1.0F;
                         in_self.skill_desc_->set_alpha(alpha);
                         in_self.ability_group_->set_alpha(alpha);
                       })));
  listeners_.push_back(platform::listen(game, game_enum::EVENT_MAKE_LEVEL_UP_EFFECT,
                                        platform::weak_call(weak, [](card& in_self, const platform::common_event&) {
                                          if (in_self.level_up_effect_) in_self.level_up_effect_->show();
                                        })));
  return true;
}

bool card::remove_event() {
  if (!card_face::remove_event()) return false;
  listeners_.clear();
  return true;
}

// The width and height come from the background image while there is one and fall back to the
// layout constants otherwise.
double card::card_width() const { return img_bg_ ? img_bg_->width() : WIDTH; }
double card::card_height() const { return img_bg_ ? img_bg_->height() : HEIGHT; }

bool card::set_info(int32_t in_dungeon_index, int32_t in_party_index,
                    const ::vesk::obj::pet::logic::data::pet_data* in_data,
                    ::vesk::obj::pet::logic::info::pet_info* in_info) {
  if (!in_data) return false;
  auto& pets = pet_manager::getInstance();
  // These three indexes are what on_party, equipment_equip and member_change work with later. They
  // are written after the null test, so a failed call leaves the card on its previous pet.
  dungeon_index_ = in_dungeon_index;
  party_index_ = in_party_index;
  pet_index_ = in_data->index();
  const bool is_party = pets.check_is_party(pet_index_, dungeon_index_, party_index_);
  // A pet not owned is shown as a fresh one: level 1, with 0 for the other two badges.
  lv_->set_value(in_info ? in_info->level() : 1);
  lv_reinforcement_->set_value(in_info ? in_info->reinforcement_lv() : 0);
  lv_transcedence_->set_value(in_info ? in_info->transcedence_lv() : 0);
  // The growth panel is filled only for an owned pet and hidden otherwise, so what it held for the
  // previous pet does not show.
  if (in_info) (void)growth_->set_info(in_data, is_party, dungeon_index_);
  growth_->set_visible(in_info != nullptr);
  fill_face(*in_data, in_info);
  (void)pic_->set_pic_using_texture(pets.get_pic_tex(pet_index_));
  (void)equipment_group_->refresh(pet_index_, dungeon_index_);
  if (btn_party_) {
    // The caption uses the same is_party that the growth panel received. The button is hidden for
    // a pet not owned.
    btn_party_->set_text(word(is_party ? "PARTY_REMOVE" : "PARTY_ADD"));
    btn_party_->set_visible(in_info != nullptr);
  }
  return true;
}

void card::init_etc() { growth_->init_etc(); }
void card::reset_tab() { growth_->reset_tab(); }

// Reads the slots again for the stored pet and dungeon, then the growth part now open, so both
// show the same loadout after an equip change.
void card::equipment_equip() {
  (void)equipment_group_->refresh(pet_index_, dungeon_index_);
  (void)growth_->refresh_current_part();
}

// The slots and the two growth inventories each keep their own selection, so all three are cleared
// together.
void card::unselect_equip() {
  (void)equipment_group_->unselect();
  (void)growth_->unselect_inven();
  (void)growth_->unselect_inven_ring();
}

void card::show_inventory() { (void)growth_->show_inventory(); }
void card::show_inventory_ring() { (void)growth_->show_inventory_ring(); }
::vesk::ui::common::tab::tab_btn_interface* card::get_tab_item(int in_type) const {
  return growth_->get_tab_item(in_type);
}
void card::reset_list_rect() { growth_->reset_list_rect(); }

// Offers a single confirm button with no callback: the popup informs and the party stays as it
// was.
void card::show_expedition_error() {
  using ::vesk::ui::popup::gpu::common_popup_btn_data;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      "", word("PARTY_CHANGE_ERROR_EXPEDITION"),
      {common_popup_btn_data{common_popup_btn_data::INDEX_CONFIRM, nullptr, ""}});
}

// Tells add from remove by the current membership, not by the button's caption. A member is
// removed at once without a question; a pet to add may first need a confirmation, depending on its
// state. Before set_info has run, pet_index_ is negative and the tap does nothing.
void card::on_party() {
  if (pet_index_ < 0) return;
  // Tested before anything else, so during an expedition stage even a removal is refused.
  if (common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_expedition()) {
    show_expedition_error();
    return;
  }
  auto& pets = pet_manager::getInstance();
  auto& dungeons = ::vesk::logic::services::dungeons();
  // An expedition pet: its started run keeps it; otherwise it may be fetched.
  const auto expedition_or_change = [&] {
    // The lambda captures by reference, which holds because it is called only before on_party
    // returns.
    if (dungeons.is_party_expedition_already_start(pet_index_))
      show_expedition_error();
    else
      ask_existing_party();
  };
  // The normal party set (the main dungeon's) stands for the main and infinity dungeons and the lobby.
  if (dungeon_index_ < 0 || dungeon_index_ == common_lib::stage::stage_enum::ID_DUNGEON_STORY) {
    // A negative dungeon index is accepted as the normal set, but a party index is still required
    // to know which party to edit.
    if (party_index_ < 0) return;
    auto& parties = pet_party_info_manager::getInstance();
    if (parties.is_party(pet_index_, party_index_)) {
      (void)parties.party_remove(party_index_, pet_index_);
      return;
    }
    // Only the expedition state needs care in this branch; a pet in another state goes straight to
    // the change request.
    if (pets.get_state(pet_index_, false) == pet_enum::STATE_EXPEDITION)
      expedition_or_change();
    else
      member_change();
    return;
  }
  // The result can be empty as well as true or false. Empty means that membership is not known,
  // and nothing is changed then.
  const auto in_party = dungeons.is_party(dungeon_index_, pet_index_);
  if (!in_party) return;
  if (*in_party) {
    (void)dungeons.party_remove(dungeon_index_, pet_index_);
    return;
  }
  // The pet is not in this dungeon's party at this point, so STATE_PARTY leads to the question
  // about the party that already holds it.
  switch (pets.get_state_using_dungeon_index(pet_index_, dungeon_index_)) {
    case pet_enum::STATE_PARTY:
      ask_existing_party();
      break;
    case pet_enum::STATE_EXPEDITION:
      expedition_or_change();
      break;
    default:
      member_change();
      break;
  }
}

void card::ask_existing_party() {
  const int32_t holder = pet_manager::getInstance().find_party_dungeon(pet_index_);
  // With no holder there is no dungeon name to put into the question, so neither the popup nor the
  // change follows.
  if (holder < 0) return;
  const std::string where = kit::str_html_text(::vesk::logic::services::dungeons().get_name(holder), "FF0000");
  // The popup can stay open after the card is gone, so its callback must not own the card.
  std::weak_ptr<card> weak = std::static_pointer_cast<card>(shared_from_this());
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      word("CONFIRM"), lang_manager::fill(word("PARTY_EXIST"), {where}),
      [weak] {
        // Locking alone is not enough: someone else may still hold a card that has been disposed,
        // and its indexes are then -1.
        if (auto self = weak.lock(); self && !self->is_disposed()) self->member_change();
      },
      true);
}

// The request goes out before the hide event. A listener of the hide event may dispose the card,
// which sets the dungeon and party indexes to -1, so the reverse order could send those instead of
// the player's choice.
void card::member_change() {
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(
      ::vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT,
      nlohmann::json{{"dungeon_index", dungeon_index_}, {"party_index", party_index_}, {"pet_index", pet_index_}});
  (void)dispatch_event_with(EVENT_HIDE);
}

void card::dispose() {
  if (is_disposed()) return;
  // Runs first so that no game event reaches a handler while the children it uses are being
  // cleared.
  remove_event();
  pic_ = kit::clear_sprite(pic_);
  // Goes through the addresses of the members, unlike the loop in build, because the result has to
  // be written back into them.
  for (auto* badge : {&lv_, &lv_reinforcement_, &lv_transcedence_}) *badge = kit::clear_sprite(*badge);
  equipment_group_ = kit::clear_sprite(equipment_group_);
  level_up_effect_ = kit::clear_sprite(level_up_effect_);
  growth_ = kit::clear_sprite(growth_);
  for (auto* img : {&img_bg_, &img_layer_, &img_overlay_, &img_name_bg_, &img_circle_})
    *img = kit::clear_img(*img, false);
  btn_party_ = kit::clear_text_btn(btn_party_);
  dungeon_index_ = -1;
  party_index_ = -1;
  // The base comes last, after the card's own children; the guard at the top makes a repeated call
  // harmless.
  card_face::dispose();
}

}  // namespace vesk::contents::pet::contents::card
