/*
 * Shows a popup for a skill that brings a monster, built from a main card and a side panel that is
 * made on the first tap of the stat button. Showing it turns the stored skill index into a skill
 * record and, if learned, its info, and these fill the card and the panel. The close and stat
 * buttons only dispatch events, which the popup listens for and acts on. The panel announces its
 * opening and closing through the game manager's refresh event, which makes the popup measure
 * itself again and recentre. The card and the panel must be built before they are filled, since
 * filling writes into the nodes that build creates.
 */
#include "contents/skill/ui/monster_skill_card/monster_skill_card.h"

#include <algorithm>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/level_up/level_up_manager.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/data/monster_make_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/monster_factory.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/ui/stat/stat_group.h"
#include "obj/unit/ui/stat/stat_item.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::monster_skill_card {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::skill_ui_util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
logic::skill_manager& rules() { return logic::skill_manager::getInstance(); }
// The position of the monster skill's symbol among the card's pictures.
constexpr std::size_t SYMBOL_IMG = 5;
::vesk::obj::unit::stat::stat_manager& stats() { return ::vesk::obj::unit::stat::stat_manager::getInstance(); }
// Goes from the skill record through its monster row to the monster, using the row's monster index
// and not the skill's own. A missing record or row gives null, so callers need a single test.
std::shared_ptr<::vesk::obj::monster::logic::data::monster_data> monster_of(
    const ::vesk::obj::unit::skill_record::skill_data* in_data) {
  if (!in_data || !in_data->monster_data()) return nullptr;
  return ::vesk::obj::monster::logic::util::monster_manager::getInstance().get_data(
      in_data->monster_data()->monster_index());
}
}  // namespace

// --- stat_group ---

stat_group::stat_group() {
  // Rows stand 30 apart and are 28 high, so row 0 starts at 0, row 4 at 120, and a gap of 2 stays
  // between them. set_info fills them by position in STATS, so both arrays must keep the same
  // length.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    rows_[i] = util::txt(this, 0, static_cast<double>(i) * 30, 400, 28, 17, 0xFFFFFF);
}

// Each line joins two sources: the value comes from a stat made for the summon, the ratio in
// brackets from the monster row's base and increment at in_level. The stat maker is not given
// in_level. All checks come before the first write, so a false leaves the old texts in place.
bool stat_group::set_info(int32_t in_level, const ::vesk::obj::unit::skill_record::skill_data* in_data) {
  if (!in_data || !in_data->monster_data()) return false;
  const auto stat = rules().make_monster_skill_stat_using_data(in_data, 1, -1);
  if (!stat) return false;
  const auto* row = in_data->monster_data().get();
  auto& levels = ::vesk::logic::level_up::level_up_manager::getInstance();
  for (std::size_t i = 0; i < STATS.size(); ++i) {
    const int32_t id = STATS[i];
    const double ratio = levels.calc_monster_skill_value(row->get_ratio(id), row->get_inc_ratio(id), in_level);
    kit::set_text(rows_[i].get(),
                  lang_manager::fill("{0} {1} ({2})", {stats().str_name(id), util::price(stat->get_stat_value_int(id)),
                                                       levels.str_value(0, ratio)}));
  }
  return true;
}

void stat_group::dispose() {
  if (is_disposed()) return;
  for (auto& r : rows_) r = kit::clear_text(r);
  display_object_container::dispose();
}

// --- monster_skill_card_detail ---

monster_skill_card_detail::monster_skill_card_detail(const std::shared_ptr<platform::texture_atlas>& in_atlas)
    : atlas_(in_atlas) {}

// Kept apart from the constructor because shared_from_this works only once a shared_ptr owns the
// object. Call it once, after make_node and before set_info.
void monster_skill_card_detail::build() {
  imgs_.push_back(util::img(this, atlas_, "card/bg", 0, 0, WIDTH, HEIGHT));
  imgs_.push_back(util::img(this, atlas_, "card/overlay", 10, 50, WIDTH - 20, MODEL_BOTTOM_Y - 40));
  // The circle is centred at x (460 - 160) / 2 = 150 and runs from y 140 to 290, so its lower edge
  // lies on the line where the model stands.
  imgs_.push_back(util::img(this, atlas_, "card/circle", (WIDTH - 160) / 2, MODEL_BOTTOM_Y - 150, 160, 150));
  imgs_.push_back(util::img(this, atlas_, "card/name_bg", 40, MODEL_BOTTOM_Y + 10, WIDTH - 80, 40));
  imgs_.push_back(util::img(this, atlas_, "card/lv_bg", 14, 56, 80, 60));
  // This is the sixth picture pushed and so has index 5, which SYMBOL_IMG relies on. A picture
  // inserted before it would make set_info show and hide the wrong one.
  imgs_.push_back(util::img(this, atlas_, "card/symbol/skill", 24, MODEL_BOTTOM_Y + 60, 28, 28));
  // The model is made later, in set_info. Its own layer holds its place among the children, after
  // the pictures and before the icon and texts, whenever it arrives.
  layer_model_ = platform::make_node<platform::display_object_container>();
  add_child(layer_model_);
  pic_ = ::vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(74);
  pic_->set_pic_height(74);
  // At x 372 with a width of 74 the icon ends at 446, leaving the same margin of 14 on the right
  // that the level box has on the left.
  pic_->set_x(static_cast<float>(WIDTH - 88));
  pic_->set_y(56);
  add_child(pic_);
  txt_title_ = util::txt(this, 0, 8, WIDTH, 38, 24, 0xFFFFFF, "center");
  kit::set_text(txt_title_.get(), util::text("MONSTER_CARD"));
  txt_level_title_ = util::txt(this, 14, 58, 80, 24, 15, 0xFFE08A, "center");
  kit::set_text(txt_level_title_.get(), util::text("LEVEL"));
  txt_level_ = util::txt(this, 14, 82, 80, 30, 22, 0xFFFFFF, "center");
  txt_name_ = util::txt(this, 40, MODEL_BOTTOM_Y + 10, WIDTH - 80, 40, 22, 0xFFFFFF, "center");
  txt_skill_name_ = util::txt(this, 58, MODEL_BOTTOM_Y + 58, WIDTH - 80, 30, 18, 0xFF66FF);
  txt_skill_desc_ = util::txt(this, 24, MODEL_BOTTOM_Y + 90, WIDTH - 48, 50, 15, 0xFFFFFF, "left", "top");
  stat_group_ = platform::make_node<stat_group>();
  stat_group_->set_position(30, static_cast<float>(MODEL_BOTTOM_Y + 148));
  add_child(stat_group_);
  txt_desc_ = util::txt(this, 20, HEIGHT - 110, WIDTH - 40, 40, 14, 0xB1A280, "center");
  kit::set_text(txt_desc_.get(), util::text("MONSTER_SKILL_STAT_DESC"));
  // The card owns its buttons, so handlers holding a strong pointer to it would form a cycle and
  // keep both alive. With a weak one a tap after the card is gone does nothing.
  std::weak_ptr<monster_skill_card_detail> weak =
      std::static_pointer_cast<monster_skill_card_detail>(shared_from_this());
  // Makes a tap handler that plays the click and dispatches the given event. It keeps only the
  // character pointer, so the name must outlive the button, as the class's constants do.
  auto send = [weak](const char* in_name) {
    return platform::weak_call(weak, [in_name](monster_skill_card_detail& in_self) {
      texts::play_click();
      in_self.dispatch_event_with(in_name);
    });
  };
  btn_close_ = util::common_btn(this, "btn/btn_close6_24", send(EVENT_HIDE), WIDTH - 56, 4, 48, 48);
  btn_stat_ = util::text_btn(this, atlas_, "card/btn_stat_20", util::text("STAT_ALL"), send(EVENT_STAT_CLICK), 30,
                             HEIGHT - 64, 180, 48);
  btn_ability_ = util::text_btn(this, atlas_, "card/btn_ability", util::text("SPECIAL_ABILITY"),
                                platform::weak_call(weak,
                                                    [](monster_skill_card_detail& in_self) {
                                                      texts::play_click();
                                                      in_self.on_special_ability();
                                                    }),
                                WIDTH - 210, HEIGHT - 64, 180, 48);
  if (btn_ability_ && btn_ability_->caption()) btn_ability_->caption()->set_color(0x33FFFF);
  // The popup registers its opener under this same name; on_special_ability then opens by it. The
  // three places must share the constant.
  if (btn_ability_) ::vesk::ui::popup::gpu::declare_join(*btn_ability_, ABILITY_JOIN);
}

// Only ever shrinks. For a card 460 wide, a model of 230 x 400 gives 2 and 0.5, so the scale is
// 0.5; one of 100 x 100 gives 4.6 and 2 and stays at 1. A model with no measured size also gets 1,
// which avoids dividing by zero, and a card width below 1 counts as 1.
double monster_skill_card_detail::fit_scale(double in_card_width, double in_model_width, double in_model_height) {
  if (in_model_width <= 0 || in_model_height <= 0) return 1;
  const double by_width = std::max(1.0, in_card_width) / in_model_width;
  const double by_height = MODEL_MAX_HEIGHT / in_model_height;
  if (by_width >= 1 && by_height >= 1) return 1;
  return std::min(by_width, by_height);
}

bool monster_skill_card_detail::set_info(const ::vesk::obj::unit::skill_record::skill_data* in_data,
                                         const logic::info::skill_info* in_info) {
  const auto monster = monster_of(in_data);
  // The monster test must come first: monster_of returns null for a null record, so in_data is
  // known to be valid when the second test reads it. Nothing on the card has changed yet when this
  // returns false.
  if (!monster || !rules().get_skill_hero_data_using_skill_index(static_cast<int32_t>(in_data->index()))) return false;
  skill_index_ = static_cast<int32_t>(in_data->index());
  // A skill not learned has no info and is shown at level 1.
  const int32_t level = in_info ? in_info->level() : 1;
  kit::set_text(txt_level_.get(), std::to_string(level));
  pic_->set_pic_using_url("", in_data->icon_file_path());
  kit::set_text(txt_name_.get(), monster->name());
  set_model(monster->index());
  const auto* base = monster->base_stat();
  // A negative skill index means the monster has no skill of its own; its name, description and
  // symbol are then hidden together.
  const bool has_skill = base && base->skill_index() >= 0;
  kit::set_visible(txt_skill_name_.get(), has_skill);
  kit::set_visible(txt_skill_desc_.get(), has_skill);
  if (imgs_.size() > SYMBOL_IMG) kit::set_visible(imgs_[SYMBOL_IMG].get(), has_skill);
  if (has_skill) {
    kit::set_text(txt_skill_name_.get(),
                  lang_manager::fill("{0} '{1}'", {util::text("SKILL"), rules().str_name(base->skill_index())}));
    // The numbers come from the monster's base stat, because this text describes the monster's own
    // skill and not the one that summons it.
    kit::set_text(txt_skill_desc_.get(),
                  "- " + rules().str_desc(base->skill_index(), base->skill_ratio(), base->skill_probability(),
                                          base->skill_cooltime(), base->skill_duration(), base->skill_target_type()));
  }
  stat_group_->set_info(level, in_data);
  // The visibility set here also decides whether the popup's opener hands out this button, since
  // it returns null for a hidden one.
  kit::set_visible(btn_ability_.get(), rules().has_monster_skill_special_ability(skill_index_));
  return true;
}

// Keeps the present model when the monster is the same, so filling the card again does not rebuild
// it. Otherwise the old model goes first, and if the new data or model cannot be made the layer
// stays empty.
void monster_skill_card_detail::set_model(int32_t in_monster_index) {
  if (model_ && model_->index() == in_monster_index) return;
  if (model_) model_ = kit::clear_sprite(model_);
  auto data =
      ::vesk::obj::monster::logic::util::monster_manager::getInstance().make_default_data(in_monster_index, true);
  if (!data) return;
  model_ = ::vesk::obj::monster::ui::monster_factory().make(data.get());
  if (!model_) return;
  layer_model_->add_child(model_);
  // The model was just made and is not yet scaled here, so its width and height are its natural
  // size. Measuring it again after scaling would give a wrong factor.
  const double scale = fit_scale(WIDTH, model_->width(), model_->height());
  if (scale < 1) model_->set_scale(static_cast<float>(scale));
  // The position is the middle of the card, x 230, on the standing line at y 290, so the model's
  // origin is taken to be the centre of its feet.
  model_->set_position(static_cast<float>(WIDTH / 2), static_cast<float>(MODEL_BOTTOM_Y));
}

// Opens by name only; the window, its argument and the condition for opening are all given by the
// popup in init_contents.
void monster_skill_card_detail::on_special_ability() { ::vesk::ui::popup::gpu::open_joined(*this, ABILITY_JOIN); }

// Safe to call twice, as the first line returns once disposed. The model is cleared before the
// layer that holds it, and the atlas is let go after the pictures made from it. The index returns
// to -1, which the popup's opener treats as no skill.
void monster_skill_card_detail::dispose() {
  if (is_disposed()) return;
  for (auto& i : imgs_) i = kit::clear_img(i, false);
  imgs_.clear();
  model_ = kit::clear_sprite(model_);
  layer_model_ = kit::clear_sprite(layer_model_);
  pic_ = kit::clear_sprite(pic_);
  for (auto* t :
       {&txt_title_, &txt_name_, &txt_desc_, &txt_level_title_, &txt_level_, &txt_skill_name_, &txt_skill_desc_})
    *t = kit::clear_text(*t);
  stat_group_ = kit::clear_sprite(stat_group_);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_stat_ = kit::clear_text_btn(btn_stat_);
  btn_ability_ = kit::clear_text_btn(btn_ability_);
  skill_index_ = -1;
  atlas_.reset();
  display_object_container::dispose();
}

// --- stat ---

stat::stat(const std::shared_ptr<platform::texture_atlas>& in_atlas) : atlas_(in_atlas) {}

// Takes its height from the card so that the two stand level side by side. Like the card's build,
// it needs an owning shared_ptr for the weak pointer below.
void stat::build() {
  const double h = monster_skill_card_detail::HEIGHT;
  imgs_.push_back(util::img(this, atlas_, "stat/bg", 0, 0, WIDTH, h));
  // Relies on the background being the first picture pushed.
  imgs_[0]->set_touchable(true);
  imgs_.push_back(util::img(this, atlas_, "stat/line", 20, 60, WIDTH - 40, 2));
  imgs_.push_back(util::img(this, atlas_, "stat/line", 20, h - 80, WIDTH - 40, 2));
  txt_level_ = util::txt(this, 20, 14, WIDTH - 80, 40, 22, 0x33FF00);
  stat_group_ = ::vesk::obj::unit::ui::stat::stat_group::create();
  stat_group_->set_position(static_cast<float>((WIDTH - ::vesk::obj::unit::ui::stat::stat_item::WIDTH) / 2), 74);
  add_child(stat_group_);
  std::weak_ptr<stat> weak = std::static_pointer_cast<stat>(shared_from_this());
  btn_close_ = util::common_btn(this, "btn/btn_close6_24",
                                platform::weak_call(weak,
                                                    [](stat& in_self) {
                                                      texts::play_click();
                                                      in_self.hide();
                                                    }),
                                WIDTH - 56, 4, 48, 48);
}

// Asks for the summon's stat with the same arguments as the card's five lines, so both start from
// the same figures. Without info the level is 1; a level below 1 hides the level text. The result
// is that of the stat list's own set_info.
bool stat::set_info(const ::vesk::obj::unit::skill_record::skill_data* in_data,
                    const logic::info::skill_info* in_info) {
  if (!in_data) return false;
  const auto unit_stat = rules().make_monster_skill_stat_using_data(in_data, 1, -1);
  if (!unit_stat) return false;
  const int32_t level = in_info ? in_info->level() : 1;
  kit::set_text(txt_level_.get(), stats().str_level(level));
  kit::set_visible(txt_level_.get(), level >= 1);
  return stat_group_->set_info(&*unit_stat);
}

// Visibility must change before the event goes out, because the popup answers it by reading
// visible() to choose its width.
void stat::show() {
  set_visible(true);
  ::vesk::logic::game::game_manager::getInstance().dispatch_event(::vesk::logic::game::game_enum::EVENT_REFRESH_POS);
}

// The same order as in show: the panel is already hidden when the popup measures, so the width
// falls back to the card's alone.
void stat::hide() {
  set_visible(false);
  ::vesk::logic::game::game_manager::getInstance().dispatch_event(::vesk::logic::game::game_enum::EVENT_REFRESH_POS);
}

void stat::dispose() {
  if (is_disposed()) return;
  for (auto& i : imgs_) i = kit::clear_img(i, false);
  imgs_.clear();
  txt_level_ = kit::clear_text(txt_level_);
  stat_group_ = kit::clear_sprite(stat_group_);
  btn_close_ = kit::clear_btn(btn_close_);
  atlas_.reset();
  display_object_container::dispose();
}

// --- monster_skill_card ---

monster_skill_card::monster_skill_card(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

monster_skill_card::~monster_skill_card() = default;

void monster_skill_card::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // Only the atlas is asked for here. The nodes wait for init_contents, since they are made with
  // atlas_.
  make_atlas("monster_card", "contents/monster_card/");
}

// The group must exist before the card is added to it, and the card must be built before the
// opener can find its button.
void monster_skill_card::init_contents() {
  init_group();
  card_ = platform::make_node<monster_skill_card_detail>(atlas_);
  card_->build();
  group_->add_child(card_);
  std::weak_ptr<monster_skill_card> weak = self<monster_skill_card>();
  using ev = const platform::common_event&;
  // The handles are kept in listeners_ so that dispose can end both subscriptions at once.
  listeners_.push_back(
      platform::listen(*card_, monster_skill_card_detail::EVENT_HIDE,
                       platform::weak_call(weak, [](monster_skill_card& in_self, ev) { in_self.on_close(); })));
  listeners_.push_back(
      platform::listen(*card_, monster_skill_card_detail::EVENT_STAT_CLICK,
                       platform::weak_call(weak, [](monster_skill_card& in_self, ev) { in_self.on_stat_click(); })));
  // Looks the card up at each call and not once, so the callbacks below get null when the popup or
  // its card is gone.
  const auto card = [weak]() -> std::shared_ptr<monster_skill_card_detail> {
    auto self = weak.lock();
    return self ? self->card_ : nullptr;
  };
  join_opener(
      monster_skill_card_detail::ABILITY_JOIN,
      [card]() -> std::shared_ptr<platform::display_object> {
        // A hidden or missing button gives null, so a monster without special abilities offers
        // nothing to join.
        const auto c = card();
        return c && c->btn_ability() && c->btn_ability()->visible() ? c->btn_ability()->btn() : nullptr;
      },
      monster_skill_card_detail::ABILITY_OPENS,
      [card] {
        const auto c = card();
        return std::any(c ? c->skill_index() : -1);
      },
      // A card filled with no skill opens nothing.
      [card](const std::function<void()>& in_show) {
        if (const auto c = card(); c && c->skill_index() >= 0) in_show();
      });
  complete_init();
}

// With the panel closed the group is 460 wide; with it open, 460 + 360 = 820. The height is 700 -
// 70 = 630 in both cases. Returns false while there is no card to measure.
bool monster_skill_card::set_group_rect() {
  if (!card_) return false;
  // The card's nominal height less its bottom margin of 70 (measuring its art would give a
  // negative group with the placeholder pictures, and every tap would then count as outside).
  group_height_ = monster_skill_card_detail::HEIGHT - 70;
  group_width_ = stat_ && stat_->visible() ? stat_->x() + stat::WIDTH : monster_skill_card_detail::WIDTH;
  return true;
}

// The rectangle comes first, as the positions refreshed after it depend on the group's size.
void monster_skill_card::recentre() {
  set_group_rect();
  refresh_pos();
  refresh_tween_pos();
}

// An argument without an index keeps the one already stored. fill uses card_ without a test, so it
// may run only after the base show has succeeded and the contents exist. If the skill brings no
// monster, the popup hides again at once but still returns true, because the base did show it.
bool monster_skill_card::show(const std::any& in_arg) {
  if (const auto i = util::index_arg(in_arg)) skill_index_ = *i;
  if (!popup::show(in_arg)) return false;
  if (!fill()) {
    hide(false);
    return true;
  }
  std::weak_ptr<monster_skill_card> weak = self<monster_skill_card>();
  // Subscribes only after a successful fill. Assigning the handle replaces one left from an
  // earlier show, so a single listener recentres the popup.
  pos_listener_ = platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_REFRESH_POS,
      platform::weak_call(weak,
                          [](monster_skill_card& in_self, const platform::common_event&) { in_self.recentre(); }));
  return true;
}

// Both smart pointers stay in locals while their raw pointers are in use. A skill not learned
// passes null info, which the card and the panel show as level 1. The panel is filled only if a
// tap has already made it.
bool monster_skill_card::fill() {
  const auto data = rules().get_data(skill_index_);
  if (!data || !data->monster_data()) return false;
  const auto info = logic::info::skill_info_manager::getInstance().get_info(skill_index_);
  (void)card_->set_info(data.get(), info.get());
  if (stat_) (void)stat_->set_info(data.get(), info.get());
  return true;
}

// The first tap builds and fills the panel, later taps switch it on and off. Once closing has
// begun, did_click_ makes taps do nothing.
void monster_skill_card::on_stat_click() {
  if (did_click_) return;
  if (!stat_) {
    const auto data = rules().get_data(skill_index_);
    if (!data || !data->monster_data()) return;
    stat_ = platform::make_node<stat>(atlas_);
    stat_->build();
    // The panel starts at x 460, flush with the card's right edge; set_group_rect adds the panel's
    // width to this position.
    stat_->set_x(static_cast<float>(monster_skill_card_detail::WIDTH));
    group_->add_child(stat_);
    (void)stat_->set_info(data.get(), logic::info::skill_info_manager::getInstance().get_info(skill_index_).get());
    // Called even for a new panel, because its event is what makes the popup widen and recentre.
    stat_->show();
    return;
  }
  if (stat_->visible()) {
    stat_->hide();
  } else {
    stat_->show();
  }
}

void monster_skill_card::on_close() {
  if (did_click_) return;
  // Set before hide so that a second tap while the popup is going away neither closes it again nor
  // toggles the panel.
  did_click_ = true;
  hide();
}

// The listeners go first, so no event can reach the popup while its card and panel are being
// cleared. The base is disposed last.
void monster_skill_card::dispose() {
  if (is_disposed()) return;
  pos_listener_.reset();
  listeners_.clear();
  card_ = kit::clear_sprite(card_);
  stat_ = kit::clear_sprite(stat_);
  skill_index_ = -1;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_MONSTER_SKILL_CARD, .make = make_window<monster_skill_card>, .atlas_file = "monster_card",
                  .atlas_folder = "contents/monster_card/")

}  // namespace vesk::contents::skill::ui::monster_skill_card
