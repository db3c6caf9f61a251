/*
 * Shows one hero skill and lets the player buy it or raise its level. show() stores the index,
 * opens the popup, fills it through refresh() and only then subscribes to the skill manager. A
 * press on btn_action travels as a click event to on_action(), which asks for confirmation and
 * calls buy() or level_up() on the manager. The window does not change its own texts after that:
 * the manager's events lead back to refresh(), which reads everything anew and decides whether the
 * button is visible and which price it carries.
 */
#include "contents/skill/ui/skill_detail/skill_detail.h"

#include <string>

#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/skill_manage/skill_shop.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "contents/skill/ui/widget/skill_widgets.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic_skill.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::skill_detail {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::skill_ui_util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
constexpr int32_t SKILL_SHIELD = 3;
// Used by refresh() in place of the row's own maximum for SKILL_SHIELD, so at level 10 the button
// disappears whatever the row says.
constexpr int32_t SHIELD_MAX_LEVEL = 10;
logic::skill_manager& rules() { return logic::skill_manager::getInstance(); }
}  // namespace

// --- btn_action ---

btn_action::btn_action(const std::shared_ptr<platform::texture_atlas>& in_atlas) : atlas_(in_atlas) {}

// Kept out of the constructor because shared_from_this() needs a shared pointer that already owns
// the object. Call it once, right after make_node().
void btn_action::build() {
  std::weak_ptr<btn_action> weak = std::static_pointer_cast<btn_action>(shared_from_this());
  btn_ = util::btn(this, atlas_, "btn", platform::weak_call(weak, &btn_action::press), 0, 0, WIDTH, HEIGHT);
  // Currency 1 only fills the place until set_info() swaps the picture. It sits at y (60 - 32) / 2
  // = 14 and takes no touches, so a press on it still reaches the button below.
  img_goods_ = kit::init_img_using_texture(this, util::goods_tex(1), 40, (HEIGHT - 32) / 2);
  img_goods_->set_touchable(false);
  txt_price_ = util::txt(this, 80, 0, WIDTH - 90, HEIGHT, 22, 0xFFFFFF);
  txt_price_->set_outline(2, 0x000000);
}

bool btn_action::set_info(int32_t in_pay_type, double in_price) {
  // The old picture is cleared before its pointer is overwritten, otherwise it would stay in the
  // container under the new one.
  img_goods_ = kit::clear_img(img_goods_, false);
  img_goods_ = kit::init_img_using_texture(this, util::goods_tex(in_pay_type), 40, (HEIGHT - 32) / 2);
  img_goods_->set_touchable(false);
  // Forces 32 by 32 whatever the texture's size, which the vertical centring above counts on.
  img_goods_->set_width(32);
  img_goods_->set_height(32);
  if (in_price >= 1) kit::set_text(txt_price_.get(), util::price(in_price));
  return true;
}

void btn_action::press() {
  texts::play_click();
  // The button knows nothing of skills; the window that listens for this event decides what a
  // press means.
  dispatch_event_with(EVENT_CLICK);
}

void btn_action::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  img_goods_ = kit::clear_img(img_goods_, false);
  txt_price_ = kit::clear_text(txt_price_);
  atlas_.reset();
  display_object_container::dispose();
}

// --- skill_detail ---

skill_detail::skill_detail(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

skill_detail::~skill_detail() = default;

void skill_detail::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("skill_detail", "contents/skill_detail/");
}

void skill_detail::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = util::txt(g, 30, 14, WIDTH - 100, 40, 24, 0xFFE08A);
  img_line_ = util::img(g, atlas_, "line", 20, 60, WIDTH - 40, 3);
  img_slot_ = util::img(g, atlas_, "slot", 30, 80, 104, 103);
  // Index 0 is a placeholder; refresh() sets the real skill.
  pic_ = ::vesk::ui::common::pic::pic_skill::create(0);
  pic_->set_x(30);
  pic_->set_y(80);
  g->add_child(pic_);
  txt_desc_ = util::txt(g, 150, 80, WIDTH - 180, 40, 18, 0xFFFFFF, "left", "top");
  // The y of 0 is provisional, as refresh() places this text and the stat line below the
  // description.
  txt_level_ = util::txt(g, 150, 0, 300, 28, 18, 0xFFFFFF);
  line_ = platform::make_node<widget::stat_level_up>(atlas_ ? atlas_->get_texture("arrow") : nullptr);
  line_->set_x(150);
  g->add_child(line_);
  std::weak_ptr<skill_detail> weak = self<skill_detail>();
  btn_close_ = util::common_btn(g, "btn/btn_close6_24", platform::weak_call(weak, &skill_detail::on_close), WIDTH - 60,
                                12, 48, 48);
  btn_action_ = platform::make_node<btn_action>(atlas_);
  btn_action_->build();
  // Centred near the lower edge: x is (560 - 220) / 2 = 170 and y is 420 - 60 - 20 = 340.
  btn_action_->set_x(static_cast<float>((WIDTH - btn_action::WIDTH) / 2));
  btn_action_->set_y(static_cast<float>(HEIGHT - btn_action::HEIGHT - 20));
  g->add_child(btn_action_);
  // Kept apart from listeners_, so remove_event() does not cut the button off; this handle lives
  // until dispose().
  action_listener_ = platform::listen(
      *btn_action_, btn_action::EVENT_CLICK,
      platform::weak_call(weak, [](skill_detail& in_self, const platform::common_event&) { in_self.on_action(); }));
  complete_init();
}

bool skill_detail::show(const std::any& in_arg) {
  if (const auto i = util::index_arg(in_arg)) skill_index_ = *i;
  if (!popup::show(in_arg)) return false;
  // Lets on_close() work again when the same window is shown a second time.
  did_close_ = false;
  // A skill that cannot be displayed hides the window before any subscription is made, yet the
  // result is still true because the base popup did open.
  if (!refresh()) {
    hide(false);
    return true;
  }
  add_event();
  return true;
}

// Fills the window from the current records, on show and again on each event. It returns false,
// with nothing changed, before the parts are built or when the skill has no data or no hero row.
bool skill_detail::refresh() {
  if (!is_built()) return false;
  const auto data = rules().get_data(skill_index_);
  const auto row = rules().get_skill_hero_data_using_skill_index(skill_index_);
  if (!data || !row) return false;
  const auto learned = logic::info::skill_info_manager::getInstance().get_info(skill_index_);
  if (learned) learned->refresh_stat(false, true);
  // Level 1 lets an unlearned skill show its first values. Below, the learned pointer and not this
  // number tells owned from unowned.
  const int32_t level = learned ? learned->level() : 1;
  const int32_t max_level = skill_index_ == SKILL_SHIELD ? SHIELD_MAX_LEVEL : row->max_level();
  kit::set_text(txt_title_.get(), lang_manager::fill(util::text("SKILL_DETAIL_TITLE"), {data->name()}));
  kit::set_text(txt_desc_.get(), "- " + rules().str_desc_skill_hero(skill_index_));
  // The level line follows the description's length.
  const double desc_bottom = txt_desc_->y() + txt_desc_->text_bounds().height;
  // The bounds are read after the new text is set. For a text 60 high at y 80, the bottom is 140,
  // the field becomes 64 high, the level goes to 160 and the stat line to 190.
  txt_desc_->set_height(static_cast<float>(txt_desc_->text_bounds().height + 4));
  txt_level_->set_y(static_cast<float>(desc_bottom + 20));
  kit::set_text(txt_level_.get(),
                lang_manager::fill("- {0}/{1}", {::vesk::obj::unit::stat::stat_manager::getInstance().str_level(level),
                                                 std::to_string(max_level)}));
  line_->set_y(static_cast<float>(txt_level_->y() + 30));
  line_->set_info(level, max_level, row.get(), "- ");
  pic_->set_info(skill_index_, true);
  // Ownership is tested before the level, since an unlearned skill also carries level 1. A learned
  // skill at 9 of 10 shows the level-up cost, and at 10 of 10 the button is hidden.
  if (!learned && !skill_manage::skill_shop::is_condition_met(*row)) {
    // A purchase the conditions refuse would change nothing: no button to press.
    btn_action_->hide();
  } else if (!learned) {
    btn_action_->set_info(row->cost_type(), row->cost());
    btn_action_->show();
  } else if (level >= max_level) {
    btn_action_->hide();
  } else {
    // Reached only with a learned skill, so the pointer given to the cost calculation is not null.
    btn_action_->set_info(row->cost_type(), rules().get_level_up_cost(learned.get(), row.get()));
    btn_action_->show();
  }
  return true;
}

bool skill_detail::add_event() {
  // A second show() without a remove_event() in between would otherwise subscribe twice and
  // refresh twice for each event.
  if (!listeners_.empty()) return false;
  std::weak_ptr<skill_detail> weak = self<skill_detail>();
  // Both events redraw the whole window whichever skill they concern. The result of refresh() is
  // dropped, so a failure here leaves the window open with its former contents.
  for (const char* name : {logic::skill_manager::EVENT_REFRESH, logic::skill_manager::EVENT_TAKE_SKILL})
    listeners_.push_back(platform::listen(
        rules(), name,
        platform::weak_call(weak, [](skill_detail& in_self, const platform::common_event&) { in_self.refresh(); })));
  return true;
}

bool skill_detail::remove_event() {
  listeners_.clear();
  return true;
}

void skill_detail::on_action() {
  const auto data = rules().get_data(skill_index_);
  if (!data) return;
  // The callback gets copies of the index and of the ownership, not the window, so it can run
  // after the window is gone. Ownership is fixed now so that the action matches the question the
  // player was asked.
  const int32_t skill = skill_index_;
  const bool owned = logic::info::skill_info_manager::getInstance().get_info(skill) != nullptr;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      util::text("CONFIRM"),
      lang_manager::fill(util::text(owned ? "SKILL_LEVLEUP_CONFIRM" : "SKILL_BUY_CONFIRM"), {data->name()}),
      [skill, owned] {
        // The hero row is looked up again at confirmation, and without one nothing is bought. The
        // results are ignored, as the window follows the manager's events.
        auto& r = logic::skill_manager::getInstance();
        if (owned) {
          (void)r.level_up(skill);
        } else if (const auto row = r.get_skill_hero_data_using_skill_index(skill)) {
          (void)r.buy(row.get());
        }
      },
      true);
}

void skill_detail::on_close() {
  // Ignores further presses until show() clears the flag.
  if (did_close_) return;
  did_close_ = true;
  texts::play_click();
  hide();
}

void skill_detail::dispose() {
  if (is_disposed()) return;
  // Listeners go before the parts, so no event can start a refresh() on a half-cleared window.
  listeners_.clear();
  action_listener_.reset();
  img_line_ = kit::clear_img(img_line_, false);
  img_slot_ = kit::clear_img(img_slot_, false);
  pic_ = kit::clear_sprite(pic_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_level_ = kit::clear_text(txt_level_);
  line_ = kit::clear_sprite(line_);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_action_ = kit::clear_sprite(btn_action_);
  skill_index_ = -1;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_SKILL_DETAIL, .make = make_window<skill_detail>, .atlas_file = "skill_detail",
                  .atlas_folder = "contents/skill_detail/")

}  // namespace vesk::contents::skill::ui::skill_detail
