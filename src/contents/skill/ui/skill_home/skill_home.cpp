/*
 * Runs the window that puts a skill card beside a skill management panel, with one variant for the
 * normal set and one for the PvP set. The abstract base builds both halves, sizes the group,
 * listens for position and set changes and registers the openers for the buttons inside; the
 * variants supply the card and their own steps on show, refresh or hide. The set index is read
 * while the contents are built, so it must be stored before that. Showing the window hides the
 * current stage, and a successful hide brings it back.
 */
#include "contents/skill/ui/skill_home/skill_home.h"

#include <functional>

#include "common_lib/stage/stage_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/ui/skill_home/card.h"
#include "contents/skill/ui/skill_home/level_up.h"
#include "contents/skill/ui/skill_manage/learned_list_util.h"
#include "contents/skill/ui/skill_manage/skill_manage.h"
#include "contents/skill/ui/skill_manage/skill_reset.h"
#include "contents/skill/ui/skill_manage/skill_shop.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::skill_home {

using kit = ::vesk::ui::util::gpu::util;

skill_home_abstract::skill_home_abstract(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

skill_home_abstract::~skill_home_abstract() = default;

void skill_home_abstract::init() {
  kit::set_origin_scale3(this);
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("skill_home", "contents/skill_home/");
}

// Builds the card first, because the panel is placed at the card's right edge. The card comes from
// a virtual method, which is why this work is not done in the constructor.
void skill_home_abstract::init_contents() {
  init_group();
  card_ = make_card();
  if (card_) group_->add_child(card_);
  manage_ = platform::make_node<skill_manage::skill_manage>(atlas_, set_index_);
  manage_->build();
  // Without a card the panel starts at 0.
  manage_->set_x(static_cast<float>(card_ ? card_abstract::WIDTH : 0));
  group_->add_child(manage_);
  std::weak_ptr<skill_home_abstract> weak = self<skill_home_abstract>();
  // Kept apart from listeners_, which remove_event empties: the panel's close event stays
  // connected until dispose.
  hide_listener_ = platform::listen(
      *manage_, skill_manage::skill_manage::EVENT_HIDE,
      platform::weak_call(
          weak, [](skill_home_abstract& in_self, const platform::common_event&) { in_self.on_event_hide(); }));
  join_openers();
  complete_init();
}

namespace {
using node = std::shared_ptr<platform::display_object>;

// The first row of the list's last fill on screen for which in_button answers a button that
// shows.
template <class Item>
node first_row_button(const ::vesk::ui::gpu::list::list* in_list, const std::function<node(const Item&)>& in_button) {
  // A null list ends the loop at once and gives null, as does a list without filled rows.
  for (unsigned i = 0; in_list && i < in_list->info_index(); ++i) {
    // A row of another type gives a null pointer here and is passed over.
    const auto* row = dynamic_cast<const Item*>(in_list->get_item(static_cast<int>(i)).get());
    // Being visible is not enough: the button must also be on the stage, so a row that is not on
    // display is skipped.
    if (auto out = row ? in_button(*row) : nullptr; out && out->visible() && out->stage()) return out;
  }
  return nullptr;
}

// Visibility is tested on the wrapping text button, but the inner button is returned, as that is
// the node a join works with.
node text_btn(const std::shared_ptr<::vesk::ui::util::gpu::text_button>& in_btn) {
  return in_btn && in_btn->visible() ? in_btn->btn() : nullptr;
}
}  // namespace

// Registers one opener per join name. Each gets a way to find its button, the windows it opens and
// the argument to pass, and some also get a step that decides whether to open. All of these look
// their target up when they run, since rows and the picked skill change after this call.
void skill_home_abstract::join_openers() {
  std::weak_ptr<skill_home_abstract> weak = self<skill_home_abstract>();
  // Locks the weak pointer on each call, so the openers do not keep the window alive and give null
  // once the window or its card is gone.
  const auto level_up_panel = [weak]() -> std::shared_ptr<level_up> {
    auto self = weak.lock();
    return self && self->card_ ? self->card_->level_up_panel() : nullptr;
  };
  // Without a panel the argument is -1, the same value an empty panel reports.
  const auto panel_skill = [level_up_panel] {
    auto panel = level_up_panel();
    return std::any(panel ? panel->skill_index() : -1);
  };
  join_opener(
      level_up::MONSTER_DETAIL_JOIN,
      [level_up_panel]() -> node {
        auto panel = level_up_panel();
        return panel ? panel->btn_question() : nullptr;
      },
      level_up::MONSTER_DETAIL_OPENS, panel_skill,
      // Only a monster skill has a card.
      [level_up_panel](const std::function<void()>& in_show) {
        // Not calling in_show is how a step refuses to open; a tap on the picture of a normal
        // skill or of an empty panel ends here.
        if (auto panel = level_up_panel(); panel && panel->shows_monster_skill()) in_show();
      });
  join_opener(
      level_up::ABILITY_JOIN,
      [level_up_panel]() -> node {
        auto panel = level_up_panel();
        return panel ? text_btn(panel->btn_ability()) : nullptr;
      },
      level_up::ABILITY_OPENS, panel_skill,
      [level_up_panel](const std::function<void()>& in_show) {
        // Needs just a picked skill, because the button itself is visible only for a monster skill
        // with a special ability.
        if (auto panel = level_up_panel(); panel && panel->skill_index() >= 0) in_show();
      });
  // A row's tap tells its page the row's skill, which the joins of the rows' buttons give.
  const auto tapped_of = [weak](int in_tab) {
    auto self = weak.lock();
    // A missing page, or one that is not a skill_page, is treated like a page without a tapped row
    // and gives -1.
    auto* page = self && self->manage_ ? dynamic_cast<skill_manage::skill_page*>(self->manage_->page(in_tab)) : nullptr;
    return page ? page->tapped_skill() : -1;
  };
  const auto tapped_arg = [tapped_of](int in_tab) {
    // Returns a function and not a value, so the tapped skill is read when the window opens and
    // not while the joins are set up.
    return [tapped_of, in_tab] { return std::any(tapped_of(in_tab)); };
  };
  // A row filled with no skill opens nothing.
  const auto tapped_step = [tapped_of](int in_tab) {
    return [tapped_of, in_tab](const std::function<void()>& in_show) {
      if (tapped_of(in_tab) >= 0) in_show();
    };
  };
  using shop_row = skill_manage::skill_shop::item;
  // Turns a choice of button on one row into a lookup over the shop page's list, which the three
  // shop joins below share.
  const auto shop_button = [weak](std::function<node(const shop_row&)> in_button) {
    return [weak, in_button]() -> node {
      auto self = weak.lock();
      auto* page =
          self && self->manage_
              ? dynamic_cast<skill_manage::skill_shop_page*>(self->manage_->page(skill_manage::tab_list::TAB_SHOP))
              : nullptr;
      return page ? first_row_button<shop_row>(page->shop_list(), in_button) : nullptr;
    };
  };
  constexpr int shop = skill_manage::tab_list::TAB_SHOP;
  // Rows have one question button for two windows. This join accepts it from rows without a
  // monster skill and the next one from monster rows, so each finds the first row of its own kind.
  join_opener(shop_row::DETAIL_JOIN, shop_button([](const shop_row& in_row) -> node {
                return in_row.is_monster() ? nullptr : in_row.btn_question();
              }),
              shop_row::DETAIL_OPENS, tapped_arg(shop));
  join_opener(shop_row::MONSTER_DETAIL_JOIN, shop_button([](const shop_row& in_row) -> node {
                return in_row.is_monster() ? in_row.btn_question() : nullptr;
              }),
              shop_row::MONSTER_DETAIL_OPENS, tapped_arg(shop));
  join_opener(shop_row::ABILITY_JOIN,
              shop_button([](const shop_row& in_row) -> node { return text_btn(in_row.btn_ability()); }),
              shop_row::ABILITY_OPENS, tapped_arg(shop));
  using reset_row = skill_manage::skill_reset::item;
  // Unlike the shop joins, this one also has a step that refuses to open while no skill was
  // tapped, that is while the index is below 0.
  join_opener(
      reset_row::RESET_JOIN,
      [weak]() -> node {
        auto self = weak.lock();
        auto* page =
            self && self->manage_
                ? dynamic_cast<skill_manage::skill_reset_page*>(self->manage_->page(skill_manage::tab_list::TAB_RESET))
                : nullptr;
        return page ? first_row_button<reset_row>(
                          page->reset_list(),
                          [](const reset_row& in_row) -> node { return text_btn(in_row.btn_reset()); })
                    : nullptr;
      },
      reset_row::RESET_OPENS, tapped_arg(skill_manage::tab_list::TAB_RESET),
      tapped_step(skill_manage::tab_list::TAB_RESET));
}

// The base class finishes first, then the group is positioned, and the panel's remaining setup
// runs last.
void skill_home_abstract::complete_init() {
  popup::complete_init();
  refresh_pos_except_stat();
  refresh_tween_pos();
  if (manage_) manage_->init_etc();
}

// The width reaches to the right edge of the panel while that is visible, and otherwise covers the
// card alone. Without a card the old size stays and the result is false.
bool skill_home_abstract::set_group_rect() {
  if (!card_) return false;
  group_height_ = card_abstract::HEIGHT;
  group_width_ =
      manage_ && manage_->visible() ? manage_->x() + skill_manage::skill_manage::WIDTH : card_abstract::WIDTH;
  return true;
}

// Returns false only if the base class refuses. If the card cannot be refreshed, the window closes
// again without a tween and the result is still true, with no listeners added and the stage left
// as it was.
bool skill_home_abstract::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // Arms the close button again, as on_event_hide ignores presses once this is set.
  did_press_close_ = false;
  if (!refresh()) {
    hide(false);
    return true;
  }
  if (manage_) (void)manage_->reset_tab();
  add_event();
  (void)common_lib::stage::stage_manager::getInstance().hide_current_stage();
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_SKILL, TUTORIAL_MONSTER_SKILL);
  return true;
}

bool skill_home_abstract::refresh() { return card_ && card_->refresh(); }

bool skill_home_abstract::add_event() {
  // A second call while listeners exist adds nothing, so one event is not handled twice.
  if (!listeners_.empty()) return false;
  std::weak_ptr<skill_home_abstract> weak = self<skill_home_abstract>();
  using ev = const platform::common_event&;
  listeners_.push_back(platform::listen(::vesk::logic::game::game_manager::getInstance(),
                                        ::vesk::logic::game::game_enum::EVENT_REFRESH_POS,
                                        platform::weak_call(weak, [](skill_home_abstract& in_self, ev) {
                                          // The size is renewed before the two position steps, so
                                          // that they can work with the current width.
                                          in_self.set_group_rect();
                                          in_self.refresh_pos_except_stat();
                                          in_self.refresh_tween_pos();
                                        })));
  listeners_.push_back(platform::listen(logic::set_info::skill_set_info_manager::getInstance(),
                                        logic::set_info::skill_set_info_manager::EVENT_SET_CHANGE,
                                        platform::weak_call(weak, [](skill_home_abstract& in_self, ev) {
                                          // A changed set touches both halves: the card shows the
                                          // set, and the panel refreshes what it marks as held.
                                          if (in_self.card_) in_self.card_->refresh();
                                          if (in_self.manage_) (void)in_self.manage_->refresh_have();
                                        })));
  return true;
}

bool skill_home_abstract::remove_event() {
  // Dropping the handles ends the listening, and the empty list lets add_event register again.
  listeners_.clear();
  return true;
}

void skill_home_abstract::on_event_hide() {
  if (did_press_close_) return;
  // Set before hide, so a repeated close event neither hides twice nor advances the tutorial
  // twice.
  did_press_close_ = true;
  hide();
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_SKILL, TUTORIAL_MONSTER_SKILL);
}

bool skill_home_abstract::hide(bool in_use_tween) {
  // If the base class refuses to hide, the stage is not brought back and the overrides in the
  // variants skip their PvP step as well.
  if (!popup::hide(in_use_tween)) return false;
  (void)common_lib::stage::stage_manager::getInstance().show_current_stage();
  return true;
}

// Both kinds of listeners are dropped before the card and the panel are cleared, so no event
// reaches a half cleared window.
void skill_home_abstract::dispose() {
  if (is_disposed()) return;
  remove_event();
  hide_listener_.reset();
  card_ = kit::clear_sprite(card_);
  manage_ = kit::clear_sprite(manage_);
  set_index_ = -1;
  popup::dispose();
}

// --- skill_home ---

std::shared_ptr<card_abstract> skill_home::make_card() {
  auto c = platform::make_node<card>(atlas_);
  c->construct();
  return c;
}

bool skill_home::hide(bool in_use_tween) {
  if (!skill_home_abstract::hide(in_use_tween)) return false;
  (void)::vesk::logic::game::game_etc_manager::getInstance().reset_change_pvp_info();
  return true;
}

// --- skill_home_pvp ---

std::shared_ptr<card_abstract> skill_home_pvp::make_card() {
  auto c = platform::make_node<card_pvp>(atlas_, set_index_);
  c->construct();
  return c;
}

bool skill_home_pvp::show(const std::any& in_arg) {
  // Stored before the base class shows the window, because the card and the panel take the index
  // when they are built. An argument without an index leaves the previous value in place.
  if (const auto i = widget::skill_ui_util::index_arg(in_arg)) set_index_ = *i;
  return skill_home_abstract::show(in_arg);
}

// The base show calls this through the virtual refresh, so the PvP set is checked before the card
// reads it, on show as well as on later refreshes.
bool skill_home_pvp::refresh() {
  (void)logic::set_info::skill_set_info_manager::getInstance().check_exception_info(
      ::vesk::obj::unit::skill_record::skill_enum::SET_INDEX_PVP);
  return skill_home_abstract::refresh();
}

bool skill_home_pvp::hide(bool in_use_tween) {
  // The check for changed PvP info runs only after a hide that succeeded.
  if (!skill_home_abstract::hide(in_use_tween)) return false;
  (void)::vesk::logic::game::game_etc_manager::getInstance().check_change_pvp_info();
  return true;
}

// Its popup kinds: each window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_SKILL_HOME, .make = make_window<skill_home>, .atlas_file = "skill_home",
                  .atlas_folder = "contents/skill_home/")
VESK_POPUP_WINDOW(POPUP_SKILL_HOME_PVP, .make = make_window<skill_home_pvp>, .atlas_file = "skill_home",
                  .atlas_folder = "contents/skill_home/", .pvp_info = true)

}  // namespace vesk::contents::skill::ui::skill_home
