/*
 * Builds the shop's rows from the skill_hero_data table, draws each one as buyable or locked, and
 * turns taps into purchases or windows. The page hands its sort control's type and direction to
 * list::make, which filters and orders the table; each row object then travels in a std::any to
 * item::set_info, and item::refresh draws it. A purchase goes from item::on_buy to item::buy and
 * on to the skill rules, whose events make the page refill. A running skill tutorial changes
 * several steps: its skill costs nothing, counts as unlocked and is bought without a confirmation.
 */
#include "contents/skill/ui/skill_manage/skill_shop.h"

#include <algorithm>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/skill_manage/learned_list_util.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "contents/skill/ui/widget/skill_widgets.h"
#include "logic/buy_condition/buy_condition_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/align_btn/align_btn_skill_shop.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/common/pic/pic_skill.h"
#include "ui/common/tutorial_requests.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::skill_manage::skill_shop {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::skill_ui_util;
using ::vesk::obj::unit::skill_record::skill_enum;
using ::vesk::ui::common::align_btn::obj::align_data;
using ::vesk::ui::popup::gpu::popup_manager;

namespace {
logic::skill_manager& rules() { return logic::skill_manager::getInstance(); }
}  // namespace

// The first tutorial wins if both were playing. Callers treat a negative result as no tutorial, so
// -1 must stay outside the range of real skill indexes.
int32_t tutorial_skill() {
  auto& t = ::vesk::logic::services::tutorial();
  if (t.is_playing(TUTORIAL_SKILL))
    return static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_FOR_TUTO);
  if (t.is_playing(TUTORIAL_MONSTER_SKILL))
    return static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_FOR_TUTO_MONSTER_SKILL);
  return -1;
}

// Stops at the first condition that fails, so a row with no conditions at all passes. The
// tutorial's skill is let through before any condition is looked at. Both item::refresh and the
// default sort key in list::make use this, so the order of the list agrees with what the rows
// show.
bool is_condition_met(const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data& in_row) {
  if (in_row.skill_index() == tutorial_skill()) return true;
  auto& m = ::vesk::logic::buy_condition::buy_condition_manager::getInstance();
  for (const auto& c : in_row.buy_condition_vec())
    if (!m.is_enough_condition_using_data(&c)) return false;
  return true;
}

// --- buy_condition_group ---

buy_condition_group::buy_condition_group() {
  txt_title_ = util::txt(this, 0, 0, 270, 24, 15, 0xFF6666);
  kit::set_text(txt_title_.get(), util::text("BUY_CONDITION"));
  txt_ = util::txt(this, 0, 24, 270, 60, 15, 0xFFFFFF, "left", "top");
}

// Joins one line per condition, and a condition whose text comes back empty adds neither a line
// nor a blank gap. It filters nothing by progress itself: refresh passes the row's whole condition
// list. When no line is left it returns false and keeps the old text, so the caller has to hide
// the group.
bool buy_condition_group::set_info(const std::vector<std::pair<int32_t, int32_t>>& in_conditions) {
  auto& m = ::vesk::logic::buy_condition::buy_condition_manager::getInstance();
  std::string lines;
  for (const auto& [type, count] : in_conditions) {
    const std::string line = m.str_condition_full(type, m.get_current_count(type), count);
    if (line.empty()) continue;
    if (!lines.empty()) lines += "\n";
    lines += line;
  }
  if (lines.empty()) return false;
  kit::set_text(txt_.get(), lines);
  return true;
}

// The guard makes a second call harmless, and the texts are released before the base class tears
// down the container that holds them.
void buy_condition_group::dispose() {
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  txt_ = kit::clear_text(txt_);
  display_object_container::dispose();
}

// --- item ---

item::item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner)
    : sized_list_item(std::move(in_atlas), in_owner) {}

// Builds the parts once, without any row data; refresh fills them in later. The callbacks hold the
// item weakly, because the item owns the buttons and a strong reference back would keep both
// alive. weak_from_this also needs the item to be owned by a shared_ptr already, so this can't
// move into the constructor.
void item::init() {
  auto* layer = layer_.get();
  std::weak_ptr<item> weak = weak_from_this();
  img_bg_ = util::img(layer, atlas_, "skill/list", 0, 0, WIDTH, HEIGHT - 4);
  img_slot_ = util::img(layer, atlas_, "skill/slot", 6, 4, 104, 103);
  // The picture starts with -1 in place of a skill; refresh gives it the row's skill.
  pic_ = ::vesk::ui::common::pic::pic_skill::create(-1);
  pic_->set_x(6);
  pic_->set_y(4);
  layer->add_child(pic_);
  pic_->set_touchable(true);
  // The handle is kept in touch_ so that clear can drop the listener before the picture goes.
  touch_ = platform::listen(*pic_, platform::display_events::TOUCH,
                            platform::weak_call(weak, [](item& in_self, const platform::common_event& in_e) {
                              if (kit::is_touch_end(in_e, in_self.pic_.get()) && in_self.enable_click_list())
                                in_self.on_detail();
                            }));
  txt_name_ = util::txt(layer, 150, 6, 300, 28, 19, util::COLOR_NORMAL);
  txt_desc_ = util::txt(layer, 120, 36, DESC_WIDTH, 72, 15, util::COLOR_NORMAL, "left", "top");
  // Both buy buttons share this handler, so a price with a material and a plain price follow the
  // same purchase path.
  auto press = platform::weak_call(weak, [](item& in_self) {
    if (!in_self.enable_click_list()) return;
    ::vesk::ui::popups::popups_util::play_click();
    in_self.on_buy();
  });
  btn_buy_ = platform::make_node<widget::buy_btn>(atlas_, "skill/btn_buy", press);
  btn_material_ = platform::make_node<widget::btn_buy_with_material>(atlas_, "skill/btn_buy", press);
  // The two buttons sit on the same spot in the lower right corner. That works because refresh
  // shows at most one of them.
  for (widget::buy_btn* b : {btn_buy_.get(), static_cast<widget::buy_btn*>(btn_material_.get())}) {
    b->set_x(static_cast<float>(WIDTH - widget::buy_btn::WIDTH - 12));
    b->set_y(static_cast<float>(HEIGHT - widget::buy_btn::HEIGHT - 14));
    layer->add_child(b->shared_from_this());
  }
  condition_group_ = platform::make_node<buy_condition_group>();
  condition_group_->set_x(static_cast<float>(WIDTH - 280));
  condition_group_->set_y(10);
  layer->add_child(condition_group_);
  // The line stands just right of the full-width description: 120 + 360 + 6 puts it at x 486,
  // while the description ends at 480.
  img_line_ = util::img(layer, atlas_, "skill/list_line", 120 + DESC_WIDTH + 6, 10, 2, HEIGHT - 24);
  img_symbol_ = util::img(layer, atlas_, "symbol/skill", 120, 6, 26, 26);
  btn_question_ = util::common_btn(layer, "alarm/btn_question_big_15",
                                   platform::weak_call(weak,
                                                       [](item& in_self) {
                                                         if (!in_self.enable_click_list()) return;
                                                         ::vesk::ui::popups::popups_util::play_click();
                                                         in_self.on_detail();
                                                       }),
                                   80, 74, 32, 32);
  btn_ability_ = util::text_btn(layer, atlas_, "card/btn_ability", util::text("SPECIAL_ABILITY"),
                                platform::weak_call(weak,
                                                    [](item& in_self) {
                                                      if (!in_self.enable_click_list()) return;
                                                      ::vesk::ui::popups::popups_util::play_click();
                                                      in_self.on_special_ability();
                                                    }),
                                0, 4, 100, 28);
  // The picture and the question mark open the skill's detail (a monster skill's own), the
  // button its special abilities, through the window's joins.
  for (platform::display_object* detail : {static_cast<platform::display_object*>(pic_.get()),
                                           static_cast<platform::display_object*>(btn_question_.get())}) {
    // Each object gets both names because the row, and so the kind of skill, isn't known yet.
    // on_detail picks the one that applies when the tap comes.
    if (!detail) continue;
    ::vesk::ui::popup::gpu::declare_join(*detail, DETAIL_JOIN);
    ::vesk::ui::popup::gpu::declare_join(*detail, MONSTER_DETAIL_JOIN);
  }
  if (btn_ability_) ::vesk::ui::popup::gpu::declare_join(*btn_ability_, ABILITY_JOIN);
}

// The std::any must hold exactly this shared_ptr type, which is what list::make puts in. Any other
// type or a null pointer returns false and leaves the earlier row in place.
bool item::set_info(const std::any& in_data) {
  const auto* r =
      std::any_cast<std::shared_ptr<::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data>>(&in_data);
  if (!r || !*r) return false;
  row_ = *r;
  return true;
}

int32_t item::skill_index() const { return row_ ? row_->skill_index() : -1; }

// Draws the row from current data, so it can run again after conditions or the tutorial change. It
// returns false and draws nothing without a row or a layer, during a strong auto move, or when the
// rules have no data for the skill.
bool item::refresh() {
  if (!row_ || !layer_ || is_strong_auto_move()) return false;
  const int32_t skill = row_->skill_index();
  const auto data = rules().get_data(skill);
  if (!data) return false;
  const bool is_monster = data->use_type() == ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_MONSTER_SKILL;
  pic_->set_info(skill, true);
  // The symbol is replaced on each refresh, since the image made in init shows the normal skill's
  // texture and this row may be a monster skill.
  img_symbol_ = kit::clear_img(img_symbol_, false);
  img_symbol_ = util::img(layer_.get(), atlas_, is_monster ? "symbol/monster_skill" : "symbol/skill", 120, 6, 26, 26);
  const uint32_t color = is_monster ? util::COLOR_MONSTER : util::COLOR_NORMAL;
  kit::set_text(txt_name_.get(), data->name());
  txt_name_->set_color(color);
  kit::set_text(txt_desc_.get(), rules().str_desc_skill_hero(skill));
  txt_desc_->set_color(color);
  // The tutorial's skill is free.
  const double cost = skill == tutorial_skill() ? 0 : row_->cost();
  // Only the button that fits the row gets a price. The other keeps whatever it had, which is
  // harmless as long as the visibility lines below hide it.
  if (row_->need_material()) {
    btn_material_->set_info(row_->need_material_type(), row_->need_material_count(), row_->cost_type(), cost);
  } else {
    btn_buy_->set_info(row_->cost_type(), cost);
  }
  const bool met = is_condition_met(*row_);
  std::vector<std::pair<int32_t, int32_t>> conditions;
  for (const auto& c : row_->buy_condition_vec()) conditions.emplace_back(c.type(), c.count());
  // The condition texts are built only for a locked row. If they come out empty the group stays
  // hidden, and the row shows neither conditions nor a buy button.
  const bool shows_conditions = !met && condition_group_->set_info(conditions);
  condition_group_->set_visible(shows_conditions);
  // With the conditions met, need_material decides which button appears; with them unmet, both are
  // hidden.
  btn_material_->set_visible(met && row_->need_material());
  btn_buy_->set_visible(met && !row_->need_material());
  img_line_->set_visible(met);
  // The narrow width makes room for the condition group, which starts at 673 - 280 = 393: the text
  // then ends at 120 + 250 = 370. At full width it would reach 480 and run into the group.
  txt_desc_->set_width(static_cast<float>(shows_conditions ? DESC_WIDTH_NARROW : DESC_WIDTH));
  btn_question_->set_visible(true);
  const bool has_ability = rules().has_monster_skill_special_ability(skill);
  kit::set_visible(btn_ability_.get(), has_ability);
  // The button follows the end of the name, so the name has to be set first. With the name at x
  // 150 and 90 wide, the button lands at 150 + 90 + 20 = 260.
  if (has_ability && btn_ability_)
    btn_ability_->set_x(static_cast<float>(txt_name_->x() + txt_name_->text_bounds().width + 20));
  return true;
}

// Returns false once clear has released the picture.
bool item::reset_for_moving() { return pic_ && pic_->reset_loading(); }

// During a skill tutorial the confirmation is skipped: the tutorial's own skill is bought at once,
// and a tap on another row's buy button ends the tutorial without buying. Outside it, the purchase
// waits for the player's confirmation.
void item::on_buy() {
  if (!row_ || !rules().get_data(row_->skill_index())) return;
  const int32_t skill = row_->skill_index();
  const int32_t tuto = tutorial_skill();
  if (tuto >= 0) {
    if (skill != tuto) {
      (void)::vesk::logic::services::tutorial().end();
      return;
    }
    buy();
    return;
  }
  // The confirmation can outlive this row, for example when the list is rebuilt beneath it, so its
  // callback holds the item weakly.
  std::weak_ptr<item> weak = weak_from_this();
  (void)popup_manager::getInstance().show_common_confirm_popup(
      util::text("CONFIRM"),
      ::vesk::logic::lang::lang_manager::fill(util::text("SKILL_BUY_CONFIRM"), {rules().get_data(skill)->name()}),
      platform::weak_call(weak, [](item& in_self) { in_self.buy(); }), true);
}

// The local copy keeps the row data alive through the purchase: a refill set off by it may clear
// this item, and clear resets row_. For the same reason nothing after the purchase reads a member.
// Only a material shortage is reported here; other results are passed over in silence.
void item::buy() {
  if (!row_) return;
  const auto keep = row_;
  if (rules().buy(keep.get()) == logic::skill_manager::BUY_MATERIAL_SHORT) {
    using btn = ::vesk::ui::popup::gpu::common_popup_btn_data;
    (void)popup_manager::getInstance().show_common_popup("", util::text("INGREDIENT_NOT_ENOUGH"),
                                                         {btn{btn::INDEX_CONFIRM, nullptr, ""}});
  }
}

// Reads the equip type from the shop row, whereas refresh takes the symbol and the colours from
// the use type in the skill data. Without a row it is false.
bool item::is_monster() const {
  return row_ && row_->equip_type() == ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_MONSTER_SKILL;
}

// open_joined receives only the sprite and a join name, so the skill index travels through
// tell_tapped, which has to come first.
void item::on_detail() {
  if (!row_ || !sprite()) return;
  skill_page::tell_tapped(*sprite(), row_->skill_index());
  ::vesk::ui::popup::gpu::open_joined(*sprite(), is_monster() ? MONSTER_DETAIL_JOIN : DETAIL_JOIN);
}

// Works like on_detail, with the index told before the window opens, but has a single join.
void item::on_special_ability() {
  if (!row_ || !sprite()) return;
  skill_page::tell_tapped(*sprite(), row_->skill_index());
  ::vesk::ui::popup::gpu::open_joined(*sprite(), ABILITY_JOIN);
}

// The touch listener goes first, while the picture it listens to still exists. Resetting row_
// makes skill_index return -1 and turns later taps or a late confirmation into no-ops. The base
// class clears last.
bool item::clear() {
  touch_.reset();
  img_bg_ = kit::clear_img(img_bg_, false);
  img_line_ = kit::clear_img(img_line_, false);
  img_symbol_ = kit::clear_img(img_symbol_, false);
  img_slot_ = kit::clear_img(img_slot_, false);
  pic_ = kit::clear_sprite(pic_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_buy_ = kit::clear_sprite(btn_buy_);
  btn_material_ = kit::clear_sprite(btn_material_);
  condition_group_ = kit::clear_sprite(condition_group_);
  btn_question_ = kit::clear_btn(btn_question_);
  btn_ability_ = kit::clear_text_btn(btn_ability_);
  row_.reset();
  return list_item::clear();
}

// --- list ---

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : skill_rows(in_owner, std::move(in_viewport), 6, 0) {}

// Collects and sorts the new rows before it resets the list, so an argument that isn't an
// align_data returns false and leaves the present rows standing.
bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const auto* d = std::any_cast<align_data>(&in_data);
  if (!d) return false;
  auto& table = ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance();
  auto& store = logic::info::skill_info_manager::getInstance();
  std::vector<std::shared_ptr<::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data>> rows;
  for (int32_t i : table.index_vec()) {
    auto row = table.get_data_using_index(i);
    // Skips an index with no row, the hidden skill 68, a skill already learned, and one without
    // skill data. The learned check is what makes a bought skill vanish on the next refill.
    if (!row || row->skill_index() == SKILL_HIDDEN || store.get_info(row->skill_index()) ||
        !rules().get_data(row->skill_index()))
      continue;
    rows.push_back(row);
  }
  const bool desc = d->sort() != 0;
  // Gives each row a number, and a descending sort puts the larger first. Type 2 then lists normal
  // skills before monster skills, type 3 the reverse, and the default puts rows with met
  // conditions on top. An ascending sort flips each of these.
  auto key = [kind =
                  d->type()](const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data& in_r) -> double {
    const bool is_monster = in_r.equip_type() == ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_MONSTER_SKILL;
    switch (kind) {
      case 1:
        // Cheaper first when descending: the price the player looks at first.
        return -in_r.cost();
      case 2:
        return is_monster ? 0 : 1;
      case 3:
        return is_monster ? 1 : 0;
      default:
        return is_condition_met(in_r) ? 1 : 0;
    }
  };
  // Equal keys fall back to the table index, ascending in both directions, so ties don't flip with
  // the sort. By price, costs of 100 and 300 give keys -100 and -300, and descending puts 100
  // first.
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& in_a, const auto& in_b) {
    const double ka = key(*in_a);
    const double kb = key(*in_b);
    if (ka != kb) return desc ? ka > kb : ka < kb;
    return in_a->index() < in_b->index();
  });
  reset();
  // Each std::any wraps the shared_ptr itself, the exact type item::set_info casts to. Changing
  // one side alone would make the rows refuse their data.
  std::vector<std::any> entries(rows.begin(), rows.end());
  return fill(in_atlas, entries);
}

}  // namespace vesk::contents::skill::ui::skill_manage::skill_shop

namespace vesk::contents::skill::ui::skill_manage {

using ::vesk::ui::common::align_btn::obj::align_data;
using kit = ::vesk::ui::util::gpu::util;

skill_shop_page::skill_shop_page(std::shared_ptr<platform::texture_atlas> in_atlas)
    : skill_page(1, std::move(in_atlas)) {}

// Creates the list and the sort control but fills no rows; that is left to set_info and the
// events. A second call returns early, so the control and its listener aren't doubled.
void skill_shop_page::init_etc() {
  (void)init_list();
  if (align_btn_) return;
  auto tex = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
  align_btn_ = ::vesk::ui::common::align_btn::align_btn_skill_shop::create(
      tex("align/bg_15h"), tex("align/btn_arrow_15"), tex("align/list_bg"), tex("align/list_bg"));
  align_btn_->set_x(static_cast<float>(LIST_WIDTH - 220));
  add_child(align_btn_);
  (void)align_btn_->reset(false, 1, 0);
  std::weak_ptr<skill_shop_page> weak = std::static_pointer_cast<skill_shop_page>(shared_from_this());
  align_listener_ =
      platform::listen(*align_btn_, ::vesk::ui::common::align_btn::align_btn_abstract::EVENT_REFRESH,
                       platform::weak_call(weak, [](skill_shop_page& in_self, const platform::common_event& in_e) {
                         // The event carries the new sorting as an align_data. The scroll area is
                         // refreshed after the rows are rebuilt, so that it follows the new
                         // content.
                         if (const auto* d = std::any_cast<align_data>(&in_e.object_); d && in_self.list_obj_) {
                           in_self.list_obj_->make_list(in_self.atlas_, *d);
                           in_self.list_obj_->refresh_scroll_rect();
                         }
                       }));
}

// Does nothing while a holder exists, so whoever wants a fresh list must set list_obj_ to null
// first.
bool skill_shop_page::init_list() {
  if (list_obj_) return false;
  list_obj_ = learned_list_util::make_list_holder(
      this, 54, LIST_WIDTH, LIST_HEIGHT,
      [](::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport) {
        return std::make_shared<skill_shop::list>(in_holder, std::move(in_viewport));
      });
  return true;
}

// The cast relies on init_list being where this page creates its holder, always with a
// skill_shop::list inside.
skill_shop::list* skill_shop_page::shop_list() const {
  return list_obj_ ? static_cast<skill_shop::list*>(list_obj_->get_list().get()) : nullptr;
}

bool skill_shop_page::set_info(const std::any&) {
  refill();
  return true;
}

// Takes the type and direction from the sort control, so the player's chosen order survives a
// purchase. Before init_etc has run it does nothing.
void skill_shop_page::refill() {
  if (!list_obj_ || !align_btn_) return;
  list_obj_->make_list(atlas_, align_data(align_btn_->type(), align_btn_->sort_type()));
  list_obj_->refresh_scroll_rect();
}

// If the base class refuses, no listener is added. The callbacks hold the page weakly, so a
// listener doesn't keep it alive.
bool skill_shop_page::add_event() {
  if (!part_abstract::add_event()) return false;
  std::weak_ptr<skill_shop_page> weak = std::static_pointer_cast<skill_shop_page>(shared_from_this());
  auto& skills = logic::skill_manager::getInstance();
  using ev = const platform::common_event&;
  listeners_.push_back(
      platform::listen(skills, logic::skill_manager::EVENT_TAKE_SKILL,
                       platform::weak_call(weak, [](skill_shop_page& in_self, ev) { in_self.refill(); })));
  listeners_.push_back(platform::listen(skills, logic::skill_manager::EVENT_BUY_PASSIVE_SLOT,
                                        platform::weak_call(weak, [](skill_shop_page& in_self, ev) {
                                          // A new holder: the list starts again from its top.
                                          if (in_self.list_obj_) in_self.list_obj_->dispose();
                                          // Setting the holder to null is what lets init_list
                                          // build another one; refill then gives the empty list
                                          // its rows.
                                          in_self.list_obj_ = kit::clear_sprite(in_self.list_obj_);
                                          (void)in_self.init_list();
                                          in_self.refill();
                                        })));
  listeners_.push_back(::vesk::ui::common::listen_tutorial_requests(weak));
  return true;
}

// Looks up the row by skill index rather than by position, so sorting doesn't matter. Without a
// list, a running tutorial or a matching row, point_or_end receives null.
void skill_shop_page::on_tutorial_state(int in_state) {
  if (in_state != STATE_FIND_BUY_BTN) return;
  const int32_t skill = skill_shop::tutorial_skill();
  auto* row = shop_list() && skill >= 0 ? shop_list()->get_item_using_skill_index(skill) : nullptr;
  learned_list_util::point_or_end(row ? row->btn_buy().get() : nullptr);
}

void skill_shop_page::dispose() {
  if (is_disposed()) return;
  // The sort control goes after its listener, before the rest of the page.
  align_listener_.reset();
  align_btn_ = kit::clear_sprite(align_btn_);
  skill_page::dispose();
}

}  // namespace vesk::contents::skill::ui::skill_manage
