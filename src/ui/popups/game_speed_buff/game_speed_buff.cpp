/*
 * Builds three cards from one routine and lets each run its own demo: a timer calls step, which
 * starts one attack and arms the timer again. The x2 click grants its buff at once, the advert
 * click only requests an advert, and the star-stone click leads through a confirmation to
 * purchase, which pays, grants, syncs and closes. A running tutorial skips both confirmation and
 * payment. Timer and click callbacks hold the popup weakly and do nothing once it is disposed.
 */
#include "ui/popups/game_speed_buff/game_speed_buff.h"

#include <cmath>

#include "common_lib/popup/popup_enums.h"
#include "loading/loading_manager.h"
#include "logic/ad/ad_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/display_unit.h"
#include "logic/services/hero_service.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::game_speed_buff {

using kit = ui::util::gpu::util;
using common_lib::popup::popup_enums;
using logic::lang::lang_enum;
using logic::lang::lang_manager;
using ui::popup::gpu::popup_manager;

namespace {
// Asked anew at each use, since the tutorial may start or end while the popup exists: the price
// label reads it when built, the click and the purchase when they run.
bool tutorial_running() { return logic::services::tutorial().is_playing(game_speed_buff::TUTORIAL_SPEED_BUFF); }
}  // namespace

game_speed_buff::game_speed_buff(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true, 0.0) {}

// Defined here because the cards hold unique_ptrs to types the header only declares; destroying
// them needs the full types included above.
game_speed_buff::~game_speed_buff() = default;

void game_speed_buff::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("game_speed_buff", "popups/game_speed_buff/");
}

void game_speed_buff::init_contents() {
  init_group();
  img_bg_ = popups_util::init_bg(group_.get(), atlas_, 975, 420);
  // The index is the card's slot in cards_ and also selects its button and click handler, so the
  // order matters: show, price_text and purchase expect the star-stone card at 2. The cards stand
  // 305 px apart.
  init_card(0, 55, 1.5, 0, "x2");
  init_card(1, 360, 2.5, 15, "x3");
  init_card(2, 665, 2.5, 120, "x3");
  complete_init();
}

// Expects an index from 0 to 2, which is not checked. Zero minutes leaves out the duration line,
// as on the x2 card.
void game_speed_buff::init_card(int in_index, double in_x, double in_factor, int in_minutes, const char* in_pic) {
  auto& c = cards_[static_cast<std::size_t>(in_index)];
  c.sprite = platform::sprite::create();
  c.sprite->set_position(static_cast<float>(in_x), 18);
  group_->add_child(c.sprite);
  auto* s = c.sprite.get();
  const std::string font = popups_util::font();
  auto card_bg = kit::init_img(s, atlas_, "card");
  popups_util::fit_placeholder(card_bg.get(), atlas_, 270, 340);
  img_vec_.push_back(card_bg);
  // The service may return no unit, for the hero as for the monster below, so each later use tests
  // the pointer and the card works without its fighters.
  c.hero = logic::services::hero().make_display_hero();
  if (c.hero) {
    c.hero->node()->set_position(65, 230);
    c.hero->node()->set_touchable(false);
    s->add_child(c.hero->node());
  }
  c.monster = logic::services::monsters().make_display_monster(DEMO_MONSTER_INDEX);
  if (c.monster) {
    c.monster->node()->set_position(190, 220);
    c.monster->node()->set_touchable(false);
    s->add_child(c.monster->node());
  }
  auto title = kit::init_text(s, 7, 20, 163, 43, 26, 0xFFFFFF, font, "right", "center");
  kit::set_text(title.get(), popups_util::text(lang_enum::GAME_SPEED));
  txt_vec_.push_back(title);
  if (in_minutes > 0) {
    auto desc = kit::init_text(s, 2, 76, 267, 25, 16, 0x000000, font, "center", "center");
    kit::set_text(desc.get(), lang_manager::fill(popups_util::text(lang_enum::GAME_SPEED_BUFF_DESC),
                                                 {std::to_string(in_minutes), "3"}));
    txt_vec_.push_back(desc);
  }
  img_vec_.push_back(kit::init_img(s, atlas_, in_pic, 178, 7));

  std::weak_ptr<display_object> weak = weak_from_this();
  // Turns a member function into a click handler. The inner lambda copies the weak pointer and the
  // function pointer because it runs long after this method has returned.
  auto call = [weak](void (game_speed_buff::*in_fn)()) {
    return [weak, in_fn](const platform::common_event&) {
      auto self = std::static_pointer_cast<game_speed_buff>(weak.lock());
      if (self && !self->is_disposed()) ((*self).*in_fn)();
    };
  };
  // Without the atlas or this texture the card has no button at all; show, price_text and the
  // sizing below all cope with a null button.
  auto buy = atlas_ ? atlas_->get_texture("btn_buy") : nullptr;
  if (buy) {
    if (in_index == 0) {
      c.btn = kit::init_text_btn(s, buy, nullptr, true, call(&game_speed_buff::click_x2),
                                 popups_util::text(lang_enum::USE), 11, 272, 0, 15, 248, 34, 20, 0x000000);
    } else if (in_index == 1) {
      c.btn = kit::init_text_btn(s, buy, nullptr, true, call(&game_speed_buff::click_x3_ad),
                                 popups_util::text(lang_enum::AD_SHOW), 11, 272, 10, 7, 229, 34, 20, 0x000000);
      auto sub = kit::init_text(c.btn.get(), 10, 32, 229, 28, 16, 0x000000, font, "center", "center");
      kit::set_text(sub.get(), lang_manager::fill(popups_util::text(lang_enum::GAME_SPEED_BUFF_X2), {"15", "3"}));
      txt_vec_.push_back(sub);
    } else if (atlas_->get_texture("layer")) {
      // The speed and its hours stand left of the price plate, each in its own box, a
      // few pixels apart so that the two words do not run together.
      // Both at one size in boxes of one height, so that they share a line.
      constexpr double LINE_Y = 19, LINE_H = 40, LINE_SIZE = 17;
      c.btn = kit::init_text_btn(s, buy, nullptr, true, call(&game_speed_buff::click_x3),
                                 lang_manager::fill(popups_util::text(lang_enum::GAME_SPEED_BUFF_X3), {"3"}), 11, 272,
                                 0, LINE_Y, 61, LINE_H, LINE_SIZE, 0x000000);
      if (c.btn && c.btn->caption()) {
        c.btn->caption()->set_halign(platform::h_align::right);
        c.btn->caption()->set_valign(platform::v_align::center);
        c.btn->caption()->set_auto_scale(true);
      }
      auto hours = kit::init_text(c.btn.get(), 66, LINE_Y, 43, LINE_H, LINE_SIZE, 0x000000, font, "left", "center");
      hours->set_auto_scale(true);
      // 120 minutes / 60 gives 2, so the label reads two hours, in step with X3_SECONDS = 7200.
      kit::set_text(hours.get(), lang_manager::fill(popups_util::text(lang_enum::GAME_SPEED_BUFF_X3_2),
                                                    {std::to_string(static_cast<int>(std::lround(120 / 60.0)))}));
      txt_vec_.push_back(hours);
      auto plate = kit::init_img(c.btn.get(), atlas_, "layer", 109, 19);
      popups_util::fit_placeholder(plate.get(), atlas_, 130, 40);
      img_vec_.push_back(plate);
      // The currency's icon at the plate's left, the amount to its right.
      constexpr int32_t PAY_TYPE_STAR_STONE = 1;
      // The first half of the cost pair is the currency type, which picks the icon. Without the
      // goods row type 1 is used, and if that lookup yields no texture the common star-stone
      // picture takes over.
      const auto cost_info = logic::services::shop().calc_product_cost_info(X3_GOODS_INDEX);
      auto coin = logic::services::shop().get_goods_tex(cost_info ? cost_info->first : PAY_TYPE_STAR_STONE);
      if (!coin) coin = popups_util::common_texture("reward_icon/star_stone");
      if (auto icon = kit::init_img_using_texture(c.btn.get(), coin, 114, 25)) {
        icon->set_width(28);
        icon->set_height(28);
        icon->set_touchable(false);
        img_vec_.push_back(icon);
      }
      // Set once, when the button is built.
      auto price = kit::init_text(c.btn.get(), 146, 17, 85, 37, 22, 0xFFFFFF, font, "right", "center");
      const auto cost = x3_price();
      // Three cases: "0" while the tutorial makes the purchase free, the grouped amount when the
      // goods row exists, and an empty text when it does not.
      kit::set_text(price.get(), tutorial_running() ? "0"
                                 : cost             ? logic::game::UserCurrency::thousandsSeperate(*cost)
                                                    : "");
      // price_text finds the label among the button's children by this name, so the two strings
      // must stay equal.
      price->set_name("price");
      txt_vec_.push_back(price);
    }
    if (c.btn) popups_util::fit_placeholder(c.btn->btn().get(), atlas_, 248, 64);
  }

  // The demo loop at the card's speed.
  c.factor = in_factor;
  // Factor 1.5 gives 24 * 1.5 = 36 frames per second and a delay of 1000 / 1.5, about 667; factor
  // 2.5 gives 60 and 400. A factor below 1 would keep the card's default rate and delay, which
  // also avoids dividing by zero.
  if (in_factor >= 1) {
    c.unit_fps = 24 * in_factor;
    c.step_delay = 1000 / in_factor;
    set_unit_fps(c);
  }
  c.timer = std::make_unique<logic::util::timeout_obj>();
  c.timer->set_timeout(
      [weak, in_index] {
        if (auto self = std::static_pointer_cast<game_speed_buff>(weak.lock()); self && !self->is_disposed())
          self->step(in_index);
      },
      c.step_delay);
}

void game_speed_buff::set_unit_fps(card& in_card) {
  if (in_card.hero) (void)in_card.hero->set_fps(in_card.unit_fps);
  if (in_card.monster) (void)in_card.monster->set_fps(in_card.unit_fps);
}

void game_speed_buff::step(int in_index) {
  auto& c = cards_[static_cast<std::size_t>(in_index)];
  ++c.steps;
  if (c.steps % 2 == 1) {
    // The models may have loaded since the last step: they take the rate again.
    set_unit_fps(c);
    if (c.hero) (void)c.hero->ani_attack_start();
  } else if (c.monster) {
    (void)c.monster->ani_attack_start();
  }
  std::weak_ptr<display_object> weak = weak_from_this();
  // Each step arms the next one, so the loop runs until dispose clears the timer or the callback
  // finds the popup gone.
  c.timer->set_timeout(
      [weak, in_index] {
        if (auto self = std::static_pointer_cast<game_speed_buff>(weak.lock()); self && !self->is_disposed())
          self->step(in_index);
      },
      c.step_delay);
}

// Ignores the offsets and keeps the cards at a fixed place. Returns false while the group does not
// exist yet.
bool game_speed_buff::refresh_pos(double, double) {
  if (!group_) return false;
  group_->set_position(86, 175);
  refresh_tween_pos();
  return true;
}

// Takes the second half of the cost pair, the amount. An empty result means there is no goods row,
// which purchase treats differently from a price of zero: it refuses to buy.
std::optional<double> game_speed_buff::x3_price() {
  const auto cost = logic::services::shop().calc_product_cost_info(X3_GOODS_INDEX);
  if (!cost) return std::nullopt;
  return cost->second;
}

std::string game_speed_buff::price_text() const {
  const auto& b = cards_[2].btn;
  if (!b) return "";
  for (int i = 0; i < b->num_children(); ++i) {
    auto child = b->get_child_at(i);
    // The cast is unchecked and relies on the text field being the only child named "price".
    if (child && child->name() == "price") return std::static_pointer_cast<platform::text_field>(child)->text();
  }
  return "";
}

bool game_speed_buff::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // The speed-buff tutorial points at the star-stone offer without asking; without the
  // button there is nothing to point at and the tutorial ends.
  if (tutorial_running()) {
    auto& tuto = logic::services::tutorial();
    if (auto rect = kit::get_rect(cards_[2].btn.get()))
      tuto.next_step(0, *rect);
    else
      tuto.end();
  }
  return true;
}

// Free, so there is no confirmation. The buff is stored before the event goes out, so listeners
// that read the saved data find the new speed. 999999999 seconds is more than 31 years, in effect
// no time limit.
void game_speed_buff::click_x2() {
  popups_util::play_click();
  logic::game::save_data::getInstance().game_speed_buff(1, X2_SECONDS);
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_GAME_SPEED_BUFF);
  popup_manager::getInstance().hide(popup_enums::POPUP_GAME_SPEED_BUFF);
}

// Grants nothing and does not close the popup itself; it only asks the advert manager to show an
// advert.
void game_speed_buff::click_x3_ad() {
  popups_util::play_click();
  logic::ad::ad_manager::getInstance().dispatch_show_ad(4);
}

// After a completed purchase further taps are ignored. In the tutorial the purchase follows
// directly, otherwise it waits for the confirm callback, by which time this popup may be gone;
// hence the weak pointer.
void game_speed_buff::click_x3() {
  if (cards_[2].did_click) return;
  popups_util::play_click();
  if (tutorial_running()) {
    purchase();
    return;
  }
  std::weak_ptr<display_object> weak = weak_from_this();
  popup_manager::getInstance().show_common_confirm_popup(
      popups_util::text(lang_enum::CONFIRM), popups_util::text(lang_enum::SPEED_BUFF_BUY_CONFIRM),
      [weak] {
        auto self = std::static_pointer_cast<game_speed_buff>(weak.lock());
        if (self && !self->is_disposed()) self->purchase();
      },
      true);
}

// Checks did_click again because a confirmation can arrive after another one has already bought
// the buff; without this the player could pay twice.
void game_speed_buff::purchase() {
  auto& c = cards_[2];
  if (c.did_click) return;
  // Kept in a local so that payment and the tutorial report below rest on the same answer
  // throughout the purchase.
  const bool tutorial = tutorial_running();
  // Without the goods row, or with too few stones (the wallet then shows its shortage
  // popup), nothing is bought and this popup stays open.
  if (!tutorial) {
    // The price is read again here and not taken from the label, which was fixed when the button
    // was built.
    const auto cost = x3_price();
    if (!cost || !logic::user::user_data::getInstance().sub_cost(1, *cost, "speed_3x", false)) return;
  }
  // Set only once payment has succeeded, so a player short of stones can try again from the same
  // popup.
  c.did_click = true;
  logic::game::save_data::getInstance().game_speed_buff(2, X3_SECONDS);
  // Comes after both the payment and the buff, so the sync starts with the two changes already
  // made.
  logic::save_data::save_data_manager::getInstance().sync(-1, true);
  // The tutorial's last step: its report ends and records it in the same tap as the buff.
  if (tutorial) (void)logic::services::tutorial().next_step_if_playing(TUTORIAL_SPEED_BUFF, TUTORIAL_SPEED_BUFF);
  popup_manager::getInstance().hide(popup_enums::POPUP_GAME_SPEED_BUFF);
}

void game_speed_buff::dispose() {
  if (is_disposed()) return;
  for (auto& c : cards_) {
    // Timers are stopped before the fighters and button are released, so no further step is due on
    // a card being taken apart.
    if (c.timer) c.timer->clear_timeout();
    // Handles both fighters alike through pointers to their owners: the display node is disposed
    // first, while the unit that provides it still exists, and then the unit is released.
    for (auto* u : {&c.hero, &c.monster}) {
      if (*u) (void)platform::dispose((*u)->node());
      u->reset();
    }
    c.btn = kit::clear_text_btn(c.btn);
    c.sprite = kit::clear_sprite(c.sprite);
  }
  for (auto& t : txt_vec_) t = kit::clear_text(t);
  for (auto& i : img_vec_) i = kit::clear_img(i, false);
  txt_vec_.clear();
  img_vec_.clear();
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_GAME_SPEED_BUFF, .make = make_window<game_speed_buff>, .atlas_file = "game_speed_buff",
                  .atlas_folder = "popups/game_speed_buff/", .bg_alpha = 0.0)

}  // namespace vesk::ui::popups::game_speed_buff
