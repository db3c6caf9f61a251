/*
 * Fills one reusable panel for the crafting recipe that a make index names. set_info resolves the
 * recipe to its product record and base data, stores the index in make_index_ and repaints
 * everything; refresh_ownership then picks between buying and making. A price button's press goes
 * through confirm, which runs the action only when the player agrees. While the panel is shown, a
 * purchase comes back as EVENT_BUY and repaints just the ownership part. The panel keeps the index
 * and no recipe pointer, so later steps look the recipe up again.
 */
#include "contents/equipment/ui/equipment_manage/deck_detail/deck_detail.h"

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/deck_data/equipment_deck_data.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_manager.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/contents/ability_range/ability_range_group.h"
#include "contents/equipment/ui/contents/stat_range/stat_range_group.h"
#include "contents/equipment/ui/equipment_manage/deck_detail/btn_make.h"
#include "contents/equipment/ui/equipment_manage/deck_detail/condition.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/popup_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_manage::deck_detail {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using deck_manager = logic::equipment_deck::equipment_deck_manager;

namespace {
constexpr double PIC_X = 14;
constexpr double PIC_Y = 92;
constexpr double STAT_X = 130;
constexpr double STAT_Y = 92;
constexpr double ABILITY_Y = 232;
// The bottom strip starts at 390 - 64 = 326; the dividing line, the stock text and the price
// buttons are placed relative to it.
constexpr double BOTTOM_Y = deck_detail::HEIGHT - 64;
constexpr double SET_W = 100;
constexpr double SET_H = 34;
constexpr double DECK_ICON_SIZE = 47;

logic::equipment_manager& eq() { return logic::equipment_manager::getInstance(); }
}  // namespace

std::shared_ptr<deck_detail> deck_detail::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<deck_detail>();
  out->atlas_ = in_atlas;
  // Building is a step of its own because build calls shared_from_this, which needs the node to be
  // held by a shared pointer already.
  out->build();
  return out;
}

void deck_detail::build() {
  // Without an atlas no part exists. set_info refuses on the same condition, so it does not reach
  // the null parts.
  if (!atlas_) return;
  pic_ = ::vesk::ui::common::pic::pic_equipment_with_bg::create();
  pic_->set_position(static_cast<float>(PIC_X), static_cast<float>(PIC_Y));
  add_child(pic_);
  img_line_ = kit::init_img(this, atlas_, "equipment/line", 10, BOTTOM_Y - 8);
  texts::fit_placeholder(img_line_.get(), atlas_, WIDTH - 20, 2);
  // The icon is optional: when the texture is not there, img_icon_ stays null and the rest of the
  // layout does not move.
  if (auto icon = texts::common_texture("reward_icon/deck_small")) {
    img_icon_ = kit::init_img_using_texture(this, icon, 10, 40);
    img_icon_->set_width(static_cast<float>(DECK_ICON_SIZE));
    img_icon_->set_height(static_cast<float>(DECK_ICON_SIZE));
  }
  txt_title_ = kit::init_text(this, 10, 6, 120, 30, 20, 0xFFFFFF, texts::font(), "left", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::EQUIPMENT_DECK));
  // The subtitle follows the title's text on the same line.
  const double desc_x = 10 + (txt_title_ ? txt_title_->text_bounds().width : 60) + 10;
  txt_desc_ = kit::init_text(this, desc_x, 6, WIDTH - desc_x - 10, 30, 15, COLOR_DESC, texts::font(), "left", "center");
  kit::set_text(txt_desc_.get(), texts::text(lang_enum::EQUIPMENT_DECK_DESC));
  txt_name_ = kit::init_text(this, 10 + DECK_ICON_SIZE + 8, 44, 330, 40, 19, 0xFFFFFF, texts::font(), "left", "center");
  txt_grade_ = kit::init_text(this, 0, PIC_Y + 106, 120, 24, 14, 0xFFFFFF, texts::font(), "center", "center");
  txt_random_ = kit::init_text(this, STAT_X, ABILITY_Y - 28, 300, 24, 15, 0xFFFFFF, texts::font(), "left", "center");
  txt_ingredient_ = kit::init_text(this, STAT_X, BOTTOM_Y - 34, WIDTH - STAT_X - 10, 22, 14, 0xDDDDDD, texts::font(),
                                   "left", "center");
  stat_group_ = contents::stat_range::stat_range_group::create(24, 16, STAT_ROWS_PER_COLUMN, STAT_COLUMN_WIDTH);
  stat_group_->set_position(static_cast<float>(STAT_X), static_cast<float>(STAT_Y));
  // Two columns of 310 shrink from 620 to about 446, so the block starting at 130 ends near 576,
  // inside the panel's 600.
  stat_group_->set_scale(static_cast<float>(STAT_SCALE));
  add_child(stat_group_);
  ability_group_ = contents::ability_range::ability_range_group::create(15);
  ability_group_->set_position(static_cast<float>(STAT_X), static_cast<float>(ABILITY_Y));
  add_child(ability_group_);
  condition_ = condition::create();
  condition_->set_position(10, static_cast<float>(BOTTOM_Y));
  condition_->hide();
  add_child(condition_);

  // The panel owns the buttons and listeners that keep these callbacks, so they refer back to it
  // weakly; a shared pointer would keep the panel alive through its own children.
  std::weak_ptr<deck_detail> weak = std::static_pointer_cast<deck_detail>(shared_from_this());
  // Makes a hidden price button whose click calls the given member function. Both buttons land on
  // the same spot, x = 600 - 170 - 10 = 420 and y = 320, so at most one may be visible;
  // refresh_ownership sees to that.
  const auto make_price_btn = [&](uint32_t in_caption, void (deck_detail::*in_press)()) {
    auto btn = btn_make::create(atlas_, "deck/btn_make");
    btn->set_position(static_cast<float>(WIDTH - btn_make::WIDTH - 10), static_cast<float>(BOTTOM_Y - 6));
    btn->set_text(texts::text(in_caption));
    btn->hide();
    add_child(btn);
    child_listeners_.push_back(platform::listen(
        *btn, btn_make::EVENT_CLICK,
        platform::weak_call(
            weak, [in_press](deck_detail& in_self, const platform::common_event&) { (in_self.*in_press)(); })));
    return btn;
  };
  btn_make_ = make_price_btn(lang_enum::EQUIPMENT_MAKE_DO, &deck_detail::on_make);
  btn_buy_ = make_price_btn(lang_enum::EQUIPMENT_DECK_BUY, &deck_detail::on_buy);
  btn_set_ = kit::init_text_btn(
      this, atlas_->get_texture("equipment/btn_set"), nullptr, true,
      platform::weak_call(weak, [](deck_detail& in_self, const platform::common_event&) { in_self.on_set_effect(); }),
      texts::text(lang_enum::EQUIPMENT_SET_EFFECT), PIC_X - 4, PIC_Y + 134, 0, 0, SET_W, SET_H, 14, COLOR_SET);
  // The set button may be null, which is why later uses test it first. It stays hidden until
  // set_info meets a product of set grade.
  if (btn_set_) {
    texts::fit_placeholder(btn_set_->btn().get(), atlas_, SET_W, SET_H);
    btn_set_->set_visible(false);
    ::vesk::ui::popup::gpu::declare_join(*btn_set_, SET_JOIN);
  }
  set_visible(false);
}

bool deck_detail::set_info(int32_t in_make_index) {
  if (in_make_index < 0 || !atlas_) return false;
  // The whole chain from recipe to record to base is resolved before anything is written. A failed
  // lookup therefore leaves the previous recipe on screen with make_index_ still matching it. A
  // non-null base also implies a non-null recipe and record.
  const auto recipe = deck_manager::getInstance().get_data(in_make_index);
  const auto record = recipe ? eq().get_data(recipe->equipment_index()) : nullptr;
  const auto base = record ? eq().get_base_data(record->base_index()) : nullptr;
  if (!base) return false;
  // Has to be set before refresh_ownership below, which finds its recipe by this index.
  make_index_ = in_make_index;
  pic_->set_info(record->index(), record->base_index(), record->grade());
  const uint32_t color = logic::equipment_manager::get_grade_color(record->grade());
  kit::set_text(txt_name_.get(), eq().str_deck_name(record->index()));
  txt_name_->set_color(color);
  kit::set_text(txt_grade_.get(), eq().str().str_grade_type(record->grade(), base->type(), false));
  txt_grade_->set_color(color);
  (void)stat_group_->set_info(record.get());
  (void)ability_group_->set_info(record.get());
  refresh_ingredient();
  const int32_t low = record->add_stat_count_min();
  const int32_t high = record->add_stat_count_max();
  // A maximum below 1 means the product rolls no extra stats, so the line is hidden instead of
  // showing a zero.
  if (high < 1) {
    txt_random_->set_visible(false);
  } else {
    // A fixed count uses the text with one number, a range the one with two: 2 to 2 fills in "2",
    // while 1 to 3 fills in "1" and "3".
    kit::set_text(txt_random_.get(), low == high ? lang_manager::fill(texts::text(lang_enum::EQUIPMENT_RANDOM_DESC1),
                                                                      {std::to_string(high)})
                                                 : lang_manager::fill(texts::text(lang_enum::EQUIPMENT_RANDOM_DESC2),
                                                                      {std::to_string(low), std::to_string(high)}));
    txt_random_->set_visible(true);
  }
  if (btn_set_) btn_set_->set_visible(record->grade() == static_cast<int32_t>(logic::equipment_enum::GRADE_SET));
  refresh_ownership();
  return true;
}

// Runs at the end of set_info and again when the shown recipe is bought. It reads ownership anew
// each time and sets the visibility of both price buttons and the condition block, so it can be
// repeated at will.
void deck_detail::refresh_ownership() {
  const auto recipe = deck_manager::getInstance().get_data(make_index_);
  if (!recipe) return;
  const bool owned = logic::equipment_deck::equipment_deck_info_manager::getInstance().get_item(make_index_) != nullptr;
  if (owned) {
    (void)condition_->set_info(recipe.get());
    condition_->show();
    btn_buy_->hide();
    // A recipe carries two prices: make_pay_type and make_cost for crafting the product, pay_type
    // and cost for buying the recipe itself.
    btn_make_->set_info(recipe->make_pay_type(), recipe->make_cost());
    btn_make_->show();
  } else {
    condition_->hide();
    btn_make_->hide();
    btn_buy_->set_info(recipe->pay_type(), recipe->cost());
    btn_buy_->show();
  }
}

// Writes the held count of each ingredient type into one line. It is called from set_info alone,
// so the counts are those of the moment the recipe was set.
void deck_detail::refresh_ingredient() {
  auto& stock = ::vesk::logic::services::ingredients();
  std::string lines;
  for (int32_t type = 0; type < INGREDIENT_TYPE_COUNT; ++type) {
    const std::string name = stock.get_name(type);
    // A type without a name is left out together with its separator: if type 2 has none, the other
    // three are joined by two gaps.
    if (name.empty()) continue;
    if (!lines.empty()) lines += "   ";
    lines += name + " " + texts::thousands(stock.get_count(type));
  }
  kit::set_text(txt_ingredient_.get(), lines);
}

// Asks before acting: the message is filled with the set name of the recipe's product, and the
// action runs from the popup's callback, not from this call. Without a recipe no popup opens.
void deck_detail::confirm(uint32_t in_message_key, void (*in_action)(int32_t)) {
  if (make_index_ < 0) return;
  const auto recipe = deck_manager::getInstance().get_data(make_index_);
  if (!recipe) return;
  const std::string message =
      lang_manager::fill(texts::text(in_message_key), {eq().set_name_using_equipment_index(recipe->equipment_index())});
  // The popup can be answered after the panel is gone, so its callback must not keep the panel
  // alive.
  std::weak_ptr<deck_detail> weak = std::static_pointer_cast<deck_detail>(shared_from_this());
  (void)::vesk::logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM, "", message,
                                                     platform::weak_call(weak, [in_action](deck_detail& in_self) {
                                                       // The index read when the player confirms.
                                                       if (in_self.make_index_ >= 0) in_action(in_self.make_index_);
                                                     }));
}

// The lambda captures nothing, which lets it convert to the plain function pointer confirm takes;
// the recipe index reaches it as an argument.
void deck_detail::on_make() {
  confirm(lang_enum::EQUIPMENT_MAKE_CONFIRM,
          [](int32_t in_index) { (void)logic::blacksmith::blacksmith_manager::getInstance().make(in_index); });
}

// The swap from the buy button to the make button is not done here; it follows from the EVENT_BUY
// listener that show sets up.
void deck_detail::on_buy() {
  confirm(lang_enum::EQUIPMENT_DECK_BUY_CONFIRM,
          [](int32_t in_index) { (void)deck_manager::getInstance().buy(in_index); });
}

// Gives -1 both before a recipe is set and when the stored index no longer finds one, so callers
// need only one test.
int32_t deck_detail::product_index() const {
  const auto recipe = make_index_ >= 0 ? deck_manager::getInstance().get_data(make_index_) : nullptr;
  return recipe ? recipe->equipment_index() : -1;
}

void deck_detail::on_set_effect() {
  if (product_index() < 0 || !btn_set_ || !btn_set_->btn()) return;
  // The window's join shows SET_OPENS with the product's record.
  ::vesk::ui::popup::gpu::open_joined(*btn_set_->btn(), SET_JOIN);
}

// Makes the panel visible and starts following purchases. It repaints nothing itself; the contents
// are those of the last set_info or purchase event.
void deck_detail::show() {
  set_visible(true);
  // A repeated show keeps the listener it has; the flag is cleared again only by hide.
  if (did_add_event_) return;
  did_add_event_ = true;
  std::weak_ptr<deck_detail> weak = std::static_pointer_cast<deck_detail>(shared_from_this());
  buy_listener_ = platform::listen(deck_manager::getInstance(), deck_manager::EVENT_BUY,
                                   platform::weak_call(weak, [](deck_detail& in_self, const platform::common_event& e) {
                                     const auto* index = e.get<int32_t>();
                                     // Purchases of other recipes are ignored: with recipe 7 on
                                     // screen, an event carrying 9 changes nothing. An event
                                     // without an index is dropped too.
                                     if (!index || *index != in_self.make_index_) return;
                                     in_self.refresh_ownership();
                                   }));
}

// Also stops following purchases, so one made while the panel is hidden does not reach it; the
// next set_info reads the ownership again.
void deck_detail::hide() {
  set_visible(false);
  if (!did_add_event_) return;
  did_add_event_ = false;
  buy_listener_.reset();
}

void deck_detail::dispose() {
  if (is_disposed()) return;
  // Drops the purchase listener while the parts its callback repaints still exist.
  hide();
  // The click listeners are released before the price buttons they listen to.
  child_listeners_.clear();
  pic_ = platform::dispose(pic_);
  img_line_ = kit::clear_img(img_line_);
  img_icon_ = kit::clear_img(img_icon_);
  // Goes over the addresses of the members, so that each member itself takes the result of
  // clear_text and not a copy of the pointer.
  for (auto* t : {&txt_title_, &txt_desc_, &txt_name_, &txt_grade_, &txt_random_, &txt_ingredient_})
    *t = kit::clear_text(*t);
  stat_group_ = platform::dispose(stat_group_);
  ability_group_ = platform::dispose(ability_group_);
  condition_ = platform::dispose(condition_);
  btn_make_ = platform::dispose(btn_make_);
  btn_buy_ = platform::dispose(btn_buy_);
  btn_set_ = kit::clear_text_btn(btn_set_);
  atlas_.reset();
  // A confirm callback that still reaches the panel after this finds a negative index and does
  // nothing; with the atlas gone, set_info refuses as well.
  make_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::equipment_manage::deck_detail
