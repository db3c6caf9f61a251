/*
 * Builds the hero card: model and portrait, name, badges, equipment slots, and the tabbed level-up
 * and reinforcement pages. card_abstract holds the shared layout and behaviour, card adds arrows
 * that switch the current equipment set, and card_pvp works on a set fixed at creation and adds a
 * skill button. Both create functions make the node first and then call construct, which builds
 * the parts and subscribes to events. After that, data comes in through set_info, while tab
 * selections, unit touches, equips and level-ups arrive as events.
 */
#include "contents/equipment/ui/hero/card/card.h"

#include <string>

#include "common_lib/event/common_event.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "contents/equipment/ui/hero/card/equipment_group.h"
#include "contents/equipment/ui/hero/card/levelup.h"
#include "contents/equipment/ui/hero/card/reinforcement.h"
#include "contents/equipment/ui/hero/card/tab_list.h"
#include "logic/battle/unit_enum.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/ui/hero.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "platform/display/touch.h"
#include "ui/common/card/btn_stat.h"
#include "ui/common/card/lv/lv_abstract.h"
#include "ui/common/level_up_effect.h"
#include "ui/common/pic/pic.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace vesk::contents::equipment::ui::hero::card {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::ui::popups::popups_util;
using ev = const platform::common_event&;

std::string text(const char* in_key) {
  return ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

// The atlas's region, or a labelled stand-in of the nominal size.
std::shared_ptr<platform::texture> region(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_name, double in_w, double in_h) {
  auto tex = in_atlas ? in_atlas->get_texture(in_name) : nullptr;
  return tex ? tex : platform::placeholder::make_texture(in_name, static_cast<int>(in_w), static_cast<int>(in_h));
}

// Makes a decorative image. Touch is off so that the large backgrounds and frames do not take taps
// meant for the controls around them.
std::shared_ptr<platform::image> img(platform::display_object_container* in_parent,
                                     const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                     const std::string& in_name, double in_x, double in_y, double in_w, double in_h) {
  auto out = kit::init_img_using_texture(in_parent, region(in_atlas, in_name, in_w, in_h), in_x, in_y);
  popups_util::fit_placeholder(out.get(), in_atlas, in_w, in_h);
  out->set_touchable(false);
  return out;
}

// Captions are untouchable for the same reason as the images: several lie over or beside things
// that react to touch.
std::shared_ptr<platform::text_field> txt(platform::display_object_container* in_parent, double in_x, double in_y,
                                          double in_w, double in_h, double in_size, uint32_t in_color,
                                          const std::string& in_halign = "center") {
  auto out =
      kit::init_text(in_parent, in_x, in_y, in_w, in_h, in_size, in_color, popups_util::font(), in_halign, "center");
  out->set_touchable(false);
  return out;
}

constexpr double SLOTS_Y = 104;
constexpr double PAGE_Y = 470;
// The middle column between the slot columns: model, switcher, badges, buttons.
constexpr double MID_X = 145;
// The column runs from 145 to 355 with its centre at 250. The circle (160 to 340), the portrait
// (170 to 330) and the model's x all share that centre, so moving one means moving the others.
constexpr double MID_W = 210;
constexpr double BADGES_Y = 338;
constexpr double BUTTONS_Y = 378;
// The circle behind the model, and the strip between it and the badges' labels: the PvP
// card's skill button fills it, where the lobby card has its loadout switcher.
constexpr double CIRCLE_Y = 110;
constexpr double CIRCLE_SIZE = 180;
constexpr double STRIP_Y = CIRCLE_Y + CIRCLE_SIZE;
// The strip starts at 110 + 180 = 290 and ends where the badges begin, at 338 - 16 = 322, which
// leaves 32. A larger circle or higher badges shrink it.
constexpr double STRIP_H = BADGES_Y - 16 - STRIP_Y;

}  // namespace

// --- card_abstract ---

card_abstract::card_abstract(const std::shared_ptr<platform::texture_atlas>& in_atlas, bool in_make_close,
                             bool in_is_toggle, int32_t in_set_index)
    : atlas_(in_atlas), equipment_set_index_(in_set_index), make_close_(in_make_close), is_toggle_(in_is_toggle) {}

// Kept out of the constructor because init is virtual and must reach the derived card, and because
// the callbacks need shared_from_this. The order matters too: add_event listens to the portrait
// and the tab list that init creates.
void card_abstract::construct() {
  init();
  add_event();
}

// Children are drawn in the order they are added, so the backgrounds come first and the level-up
// effect last, above the pages and buttons made here. A derived init that calls this one puts its
// own parts on top.
void card_abstract::init() {
  imgs_.push_back(img(this, atlas_, "card/bg", 0, 0, WIDTH, HEIGHT));
  imgs_.push_back(img(this, atlas_, "card/overlay", 10, 50, WIDTH - 20, PAGE_Y - 60));
  imgs_.push_back(img(this, atlas_, "card/name_bg", 60, 54, WIDTH - 120, 40));
  imgs_.push_back(img(this, atlas_, "card/lv_up_bg", 10, PAGE_Y - 4, WIDTH - 20, HEIGHT - PAGE_Y));
  imgs_.push_back(img(this, atlas_, "card/circle", MID_X + 15, CIRCLE_Y, CIRCLE_SIZE, CIRCLE_SIZE));
  // Also held outside imgs_, because set_info changes its alpha later.
  img_symbol_ = img(this, atlas_, "card/symbol_dragon", 66, 58, 32, 32);
  init_model();
  portrait_ = ::vesk::ui::common::pic::pic::create();
  portrait_->set_pic_width(160);
  portrait_->set_pic_height(160);
  portrait_->set_position(MID_X + 25, 120);
  // A tap on her portrait makes her model attack.
  portrait_->set_touchable(true);
  add_child(portrait_);
  txt_title_ = txt(this, 0, 8, WIDTH, 40, 26, 0xFFFFFF);
  kit::set_text(txt_title_.get(), text("HERO"));
  txt_name_ = txt(this, 100, 54, WIDTH - 200, 40, 20, 0xFFE08A);
  // The level and reinforcement badges.
  lv_ = ::vesk::ui::common::card::lv::lv_normal::create(atlas_, "card/lv_bg");
  lv_reinforcement_ = ::vesk::ui::common::card::lv::lv_reinforcement::create(atlas_, "card/lv_bg");
  // Shares out the free width as three equal gaps: left, between and right. If a badge were 60
  // wide, the gap would be (210 - 120) / 3 = 30, with the badges at 175 and 265 and the last one
  // ending at 325, 30 short of the column's edge.
  constexpr double BADGE_GAP = (MID_W - 2 * ::vesk::ui::common::card::lv::lv_abstract::WIDTH) / 3;
  lv_->set_position(static_cast<float>(MID_X + BADGE_GAP), static_cast<float>(BADGES_Y - 16));
  lv_reinforcement_->set_position(
      static_cast<float>(MID_X + 2 * BADGE_GAP + ::vesk::ui::common::card::lv::lv_abstract::WIDTH),
      static_cast<float>(BADGES_Y - 16));
  add_child(lv_);
  add_child(lv_reinforcement_);
  equipment_group_ = equipment_group::create(atlas_, "card/check", is_toggle_, equipment_set_index_);
  equipment_group_->set_position(40, SLOTS_Y);
  add_child(equipment_group_);
  tab_list_ = tab_list::create(atlas_);
  tab_list_->set_position(20, PAGE_Y - 46);
  add_child(tab_list_);
  // Both pages are made up front and hidden, then filed under their own type, which is the number
  // a tab selection carries. No page is current yet; the first select event brings one up.
  for (auto page : {std::shared_ptr<card_page>(levelup::create(atlas_)),
                    std::shared_ptr<card_page>(reinforcement::create(atlas_))}) {
    page->set_position((WIDTH - card_page::WIDTH) / 2, PAGE_Y);
    page->set_visible(false);
    add_child(page);
    pages_[page->type()] = page;
  }
  // A virtual call: for the PvP card it lands in the override, which adds the skill button to the
  // shared ones.
  init_btn();
  level_up_effect_ = ::vesk::ui::common::level_up_effect::create();
  level_up_effect_->set_position(WIDTH / 2, 200);
  add_child(level_up_effect_);
}

// The model is made from default data for this card's equipment set. It loads on its own time, so
// whatever depends on its finished picture waits for EVENT_LOADED.
void card_abstract::init_model() {
  model_ = platform::make_node<::vesk::obj::hero::ui::hero>(
      ::vesk::obj::hero::logic::hero_manager::getInstance().make_default_make_data(true, equipment_set_index_));
  // Feet on the circle's lower edge.
  model_->set_position(MID_X + MID_W / 2, 280);
  std::weak_ptr<card_abstract> weak = std::static_pointer_cast<card_abstract>(shared_from_this());
  // Subscribed before the model is added to the card, so a load that finishes early is not missed
  // from that point on.
  model_loaded_ = platform::listen(*model_, ::vesk::logic::battle::unit_enum::EVENT_LOADED,
                                   platform::weak_call(weak, [](card_abstract& in_self, ev) {
                                     // Dispose resets the model, so the handler checks that there
                                     // still is one.
                                     if (!in_self.model_) return;
                                     (void)in_self.model_->make_touch_img();
                                     // Touch is turned on after the touch image has been made,
                                     // since that image is what gives the loaded model an area to
                                     // tap.
                                     in_self.model_->set_touchable(true);
                                   }));
  add_child(model_);
}

// Shared end point of two routes: a tap on the portrait, and a touch on the model reported by the
// game manager.
void card_abstract::on_model_attack() {
  if (model_) (void)model_->ani_attack_start();
}

void card_abstract::init_btn() {
  std::weak_ptr<card_abstract> weak = std::static_pointer_cast<card_abstract>(shared_from_this());
  // Cards made without a close button keep btn_close_ null, which the rest of the class does not
  // rely on.
  if (make_close_) {
    auto tex = ::vesk::common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        ::vesk::common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close6_24");
    if (!tex) tex = platform::placeholder::make_texture("X", 56, 56);
    btn_close_ = kit::init_btn_using_texture(
        this, tex, nullptr,
        platform::weak_call(weak, [](card_abstract& in_self, ev) { in_self.on_button(EVENT_HIDE); }), WIDTH - 62, 6,
        true);
  }
  btn_stat_ = ::vesk::ui::common::card::btn_stat::create(atlas_, "card/btn_stat_20");
  // The row is split into two slots of 100 with a gap of 10: styling from 145 to 245 and stats
  // from 255 to 355. The stat button is narrower or wider than its slot by 100 - SIZE, and half of
  // that centres it.
  btn_stat_->set_position(static_cast<float>(MID_X + 110 + (100 - ::vesk::ui::common::card::btn_stat::SIZE) / 2),
                          static_cast<float>(BUTTONS_Y - 8));
  add_child(btn_stat_);
  stat_listener_ = platform::listen(*btn_stat_, ::vesk::ui::common::card::btn_stat::EVENT_CLICK,
                                    platform::weak_call(weak, [](card_abstract& in_self, ev) {
                                      popups_util::play_click();
                                      in_self.on_stat_click();
                                    }));
  btn_styling_ = make_text_btn("card/btn_styling_10", text("STYLING"), MID_X, BUTTONS_Y, &card_abstract::on_styling);
  // Declares on the button which popup it leads to; on_styling later opens the popup by the same
  // STYLING_JOIN, so both places have to use the same constant.
  if (btn_styling_) ::vesk::ui::popup::gpu::declare_join(*btn_styling_, STYLING_JOIN);
}

// Makes a captioned button 100 wide that plays the click sound and then calls the given member
// function. The callback holds the card weakly, because the card owns the button. The handlers
// passed in should not play the sound again.
std::shared_ptr<::vesk::ui::util::gpu::text_button> card_abstract::make_text_btn(const std::string& in_region,
                                                                                 const std::string& in_caption,
                                                                                 double in_x, double in_y,
                                                                                 void (card_abstract::*in_fn)(),
                                                                                 double in_height) {
  std::weak_ptr<card_abstract> weak = std::static_pointer_cast<card_abstract>(shared_from_this());
  constexpr double W = 100;
  const double H = in_height;
  auto out = kit::init_text_btn(this, region(atlas_, in_region, W, H), nullptr, true,
                                platform::weak_call(weak,
                                                    [in_fn](card_abstract& in_self, ev) {
                                                      popups_util::play_click();
                                                      (in_self.*in_fn)();
                                                    }),
                                in_caption, in_x, in_y, 0, 0, W, H, 18, 0xFFFFFF);
  if (out) {
    popups_util::fit_placeholder(out->btn().get(), atlas_, W, H);
    out->set_text_valign("center");
  }
  return out;
}

// Plays the click and passes the press on as an event; the card does not close itself, that is up
// to the listener.
void card_abstract::on_button(const char* in_event) {
  if (is_disposed()) return;
  popups_util::play_click();
  dispatch_event(platform::common_event(in_event));
}

void card_abstract::on_stat_click() { dispatch_event(platform::common_event(EVENT_STAT_CLICK)); }

void card_abstract::on_styling() {
  if (btn_styling_ && btn_styling_->btn())
    (void)::vesk::ui::popup::gpu::open_joined(*btn_styling_->btn(), STYLING_JOIN);
}

// Connects the card to its own parts and to long-lived managers. The managers outlast the card, so
// each callback holds it weakly and each handle is kept for dispose to release.
void card_abstract::add_event() {
  std::weak_ptr<card_abstract> weak = std::static_pointer_cast<card_abstract>(shared_from_this());
  auto& hub = ::vesk::logic::game::game_manager::getInstance();
  portrait_touch_ = platform::listen(
      *portrait_, platform::display_events::TOUCH, platform::weak_call(weak, [](card_abstract& in_self, ev in_e) {
        // Reacts when the finger is lifted, not when it lands, so one tap gives one attack.
        if (platform::get_touch(in_e, in_self.portrait_.get(), platform::touch_phase::ended)) in_self.on_model_attack();
      }));
  listeners_.push_back(platform::listen(
      hub, ::vesk::logic::game::game_enum::EVENT_TOUCH_UNIT,
      platform::weak_call(weak, [](card_abstract& in_self, ev in_e) {
        const auto* u = ::vesk::common_lib::event::event_data_as<std::shared_ptr<::vesk::obj::unit::unit>>(in_e);
        // The game manager reports touches on any unit, so the pointer is compared with this
        // card's own model and the rest are ignored.
        if (u && in_self.model_ && u->get() == in_self.model_.get()) in_self.on_model_attack();
      })));
  // Any unit's equip (a pet's too) makes the heroine show her equip motion.
  listeners_.push_back(platform::listen(logic::equipment_manager::getInstance(), logic::equipment_manager::EVENT_EQUIP,
                                        platform::weak_call(weak, [](card_abstract& in_self, ev in_e) {
                                          // The same event also reports items being taken off;
                                          // is_equip keeps the motion for putting them on.
                                          const auto* e = in_e.get<logic::equip_event>();
                                          if (e && e->is_equip && in_self.model_) (void)in_self.model_->ani_equip();
                                        })));
  listeners_.push_back(platform::listen(
      hub, ::vesk::logic::game::game_enum::EVENT_MAKE_LEVEL_UP_EFFECT,
      platform::weak_call(weak, [](card_abstract& in_self, ev) { in_self.level_up_effect_->show(); })));
  listeners_.push_back(platform::listen(*tab_list_, tab_list::EVENT_SELECT,
                                        platform::weak_call(weak, [](card_abstract& in_self, ev in_e) {
                                          if (const auto* t = in_e.get<int>()) in_self.on_select_tab(*t);
                                        })));
}

// Redraws everything that depends on the hero's data. Missing data or a disposed card gives false
// before any part is touched, so the card does not end up half updated.
bool card_abstract::set_info(const ::vesk::obj::hero::logic::data::hero_data* in_data,
                             const ::vesk::obj::hero::logic::info::hero_info* in_info) {
  if (!in_data || !in_info || is_disposed()) return false;
  // A mission value above 0 switches two things together: the job title becomes HERO_JOB2 and the
  // symbol is fully opaque. At 0 the title is HERO_JOB1 and the symbol stands at half alpha.
  const bool is_hunter = ::vesk::logic::services::missions().get_value(MISSION_FIRE_DRAGON_HUNT) > 0;
  lv_->set_value(in_info->level());
  lv_reinforcement_->set_value(in_info->reinforcement_lv());
  portrait_->set_pic_using_url("", in_data->pic());
  kit::set_text(txt_name_.get(), ::vesk::obj::pet::logic::pet_manager::getInstance().str_full_name(
                                     text(is_hunter ? "HERO_JOB2" : "HERO_JOB1"),
                                     ::vesk::obj::hero::logic::hero_manager::getInstance().get_name()));
  img_symbol_->set_alpha(is_hunter ? 1.0F : 0.5F);
  (void)equipment_group_->refresh();
  // The open page alone is refreshed; a hidden one gets its data from set_info when its tab is
  // selected.
  if (current_page_) (void)current_page_->refresh();
  return true;
}

// Swaps the visible page: the old one is hidden, the new one shown and then filled. A type without
// a page leaves the current page open. Selecting the open tab again hides, shows and refills the
// same page.
void card_abstract::on_select_tab(int in_type) {
  const auto it = pages_.find(in_type);
  if (in_type < 0 || it == pages_.end() || is_disposed()) return;
  if (current_page_) current_page_->hide();
  it->second->show();
  (void)it->second->set_info(std::any());
  // A plain pointer into pages_, which owns the page; it stays valid as long as that map entry
  // does.
  current_page_ = it->second.get();
}

// Asks the tab list for the level-up tab instead of switching pages here, so the page change takes
// the same route as a tap on a tab. False means the tab list is gone.
bool card_abstract::reset_tab() { return tab_list_ && tab_list_->reset(tab_list::TAB_LEVELUP); }

// Puts a single inventory item on the model so that it can be looked at; the set itself is not
// changed here. Gives false, with the model untouched, when the item is unknown, has no base data
// or is not owned by the player's team.
bool card_abstract::set_model_equip(int32_t in_inventory_index) {
  const auto item =
      logic::info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->base_data() || !model_) return false;
  // Two lookups are needed: the info above supplies the item's type, and this one supplies the
  // owned item that the model is dressed from.
  const auto owned = ::vesk::logic::services::equipment().get_owned_item(in_inventory_index,
                                                                         ::vesk::logic::battle::unit_enum::TEAM_MY);
  if (!owned) return false;
  // The loadout again in every other part, then the touched item on its own.
  (void)model_->reset_equip(item->base_data()->type());
  (void)model_->refresh_equipment_model_using_info(*owned);
  return true;
}

bool card_abstract::unselect_equipment() { return equipment_group_ && equipment_group_->unselect(); }

::vesk::ui::common::tab::tab_btn_interface* card_abstract::get_tab_item(int in_tab) const {
  return tab_list_ ? tab_list_->get_item(in_tab) : nullptr;
}

// Returns null for a type without a page and after dispose, when the map is empty. The card keeps
// ownership, so the pointer should not be stored beyond the card's life.
card_page* card_abstract::page(int in_type) const {
  const auto it = pages_.find(in_type);
  return it == pages_.end() ? nullptr : it->second.get();
}

// Takes the card apart from the outside in: first the subscriptions, then the parts they act on,
// and the container last. Derived cards clear their own parts before calling this, because it
// marks the end of the node. The check at the top makes a second call harmless.
void card_abstract::dispose() {
  if (is_disposed()) return;
  // Released before any part is cleared, so no event from a manager can reach a handler whose
  // model, effect or page is already null.
  listeners_.clear();
  model_loaded_ = {};
  portrait_touch_ = {};
  if (model_) model_->dispose();
  model_.reset();
  for (auto& i : imgs_) i = kit::clear_img(i, false);
  imgs_.clear();
  img_symbol_ = kit::clear_img(img_symbol_, false);
  portrait_ = kit::clear_sprite(portrait_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_name_ = kit::clear_text(txt_name_);
  lv_ = kit::clear_sprite(lv_);
  lv_reinforcement_ = kit::clear_sprite(lv_reinforcement_);
  equipment_group_ = kit::clear_sprite(equipment_group_);
  tab_list_ = kit::clear_sprite(tab_list_);
  // Set to null before the pages are cleared, because it points at one of them and does not own
  // it.
  current_page_ = nullptr;
  for (auto& [type, p] : pages_) p = kit::clear_sprite(p);
  pages_.clear();
  btn_close_ = kit::clear_btn(btn_close_);
  stat_listener_.reset();
  btn_stat_ = kit::clear_sprite(btn_stat_);
  btn_styling_ = kit::clear_text_btn(btn_styling_);
  level_up_effect_ = kit::clear_sprite(level_up_effect_);
  equipment_set_index_ = -1;
  atlas_.reset();
  platform::display_object_container::dispose();
}

// --- card ---

std::shared_ptr<card> card::create(const std::shared_ptr<platform::texture_atlas>& in_atlas, bool in_make_close,
                                   bool in_is_toggle) {
  // The lobby card passes -1 instead of a fixed set, since its set is the current one, which its
  // arrows change.
  auto made = platform::make_node<card>(in_atlas, in_make_close, in_is_toggle, -1);
  made->construct();
  return made;
}

void card::init() {
  // The shared parts come first, so the arrows and the set number are drawn above the circle,
  // whose lower edge at 290 they overlap.
  card_abstract::init();
  std::weak_ptr<card> weak = std::static_pointer_cast<card>(shared_from_this());
  constexpr double Y = 288;
  // The atlas's arrows; without the art, arrow-captioned stand-ins of the same size.
  const auto arrow = [this](const char* in_name, const char* in_stand_in) {
    auto tex = atlas_ && !atlas_->is_placeholder() ? atlas_->get_texture(in_name) : nullptr;
    return tex && !tex->is_placeholder() ? tex : platform::placeholder::make_texture(in_stand_in, 34, 34);
  };
  // The row fills the column exactly: this arrow from 145 to 179, the band from 183 to 317 and the
  // next arrow from 321 to 355, with gaps of 4.
  btn_prev_ = kit::init_btn_using_texture(this, arrow("card/btn_left", "<"), nullptr,
                                          platform::weak_call(weak, [](card& in_self, ev) { in_self.step_set(-1); }),
                                          MID_X, Y, true);
  // The set number stands on its band between the arrows.
  img_set_bg_ = img(this, atlas_, "card/set_bg", MID_X + 38, Y, MID_W - 76, 32);
  txt_set_ = txt(this, MID_X + 38, Y, MID_W - 76, 32, 18, 0xFFFFFF);
  btn_next_ = kit::init_btn_using_texture(this, arrow("card/btn_right", ">"), nullptr,
                                          platform::weak_call(weak, [](card& in_self, ev) { in_self.step_set(1); }),
                                          MID_X + MID_W - 34, Y, true);
  refresh_set_text();
}

void card::refresh_set_text() {
  const int32_t set = logic::set_info::equipment_set_info_manager::getInstance().current_set_index();
  // Sets are counted from 0 inside and from 1 on screen, so set 0 is shown as number 1.
  kit::set_text(txt_set_.get(), ::vesk::logic::lang::lang_manager::fill(text("SET_NO"), {std::to_string(set + 1)}));
}

// Moves to the neighbouring set, going round at both ends. The new index is stored in the set
// manager, and the hero refresh sent at the end tells the other listeners to redraw for it.
void card::step_set(int in_step) {
  if (is_disposed()) return;
  auto& sets = logic::set_info::equipment_set_info_manager::getInstance();
  // In C++ the remainder of a negative number is negative, so SET_COUNT is added and the remainder
  // taken again. Stepping back from 0 gives -1, then SET_COUNT - 1, the last set; stepping on from
  // the last gives 0.
  const int32_t next = ((sets.current_set_index() + in_step) % SET_COUNT + SET_COUNT) % SET_COUNT;
  popups_util::play_click();
  // Comes before the text refresh, which reads the index back from the manager and would otherwise
  // show the old number.
  sets.set_current_set_index(next);
  refresh_set_text();
  ::vesk::obj::hero::logic::hero_manager::getInstance().dispatch_refresh();
}

void card::dispose() {
  // Checked here as well as in the base, so that a second call does not go through this class's
  // parts again.
  if (is_disposed()) return;
  btn_prev_ = kit::clear_btn(btn_prev_);
  btn_next_ = kit::clear_btn(btn_next_);
  img_set_bg_ = kit::clear_img(img_set_bg_, false);
  txt_set_ = kit::clear_text(txt_set_);
  card_abstract::dispose();
}

// --- card_pvp ---

std::shared_ptr<card_pvp> card_pvp::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           int32_t in_set_index) {
  // No close button, toggling slots and a fixed equipment set, which the slots and the model both
  // receive.
  auto made = platform::make_node<card_pvp>(in_atlas, false, true, in_set_index);
  made->construct();
  return made;
}

void card_pvp::init_btn() {
  // The shared buttons come first. The skill button then goes at x = 145 + 55 = 200, centred on
  // 250 like the circle above it, and fills the strip from 290 to 322.
  card_abstract::init_btn();
  // In the strip the lobby card's switcher takes, clear of the circle and of the badges'
  // labels below it.
  btn_skill_ = make_text_btn("card/btn_styling_10", text("SKILL"), MID_X + (MID_W - 100) / 2, STRIP_Y,
                             &card_abstract::on_skill, STRIP_H);
  if (btn_skill_) ::vesk::ui::popup::gpu::declare_join(*btn_skill_, SKILL_JOIN);
}

// Opens the skill popup and then closes the hero screen beneath it. If the popup does not open,
// the hero screen stays, so the player is not left with neither.
void card_pvp::on_skill() {
  if (is_disposed()) return;
  if (!btn_skill_ || !btn_skill_->btn() || !::vesk::ui::popup::gpu::open_joined(*btn_skill_->btn(), SKILL_JOIN)) return;
  // The PvP hero screen closes once the skill home is made (it may still be loading).
  auto& popups = ::vesk::ui::popup::gpu::popup_manager::getInstance();
  // A popup that opens may replace or remove others, so its presence is looked up by SKILL_OPENS
  // before the hero screen is hidden.
  if (popups.get_popup(SKILL_OPENS)) popups.hide(::vesk::common_lib::popup::popup_enums::POPUP_HERO_MANAGE_PVP);
}

void card_pvp::dispose() {
  if (is_disposed()) return;
  // Cleared before the base runs, while the container it sits in is still intact.
  btn_skill_ = kit::clear_text_btn(btn_skill_);
  card_abstract::dispose();
}

}  // namespace vesk::contents::equipment::ui::hero::card
