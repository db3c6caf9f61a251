/*
 * Shows one picked skill with its level, its stats and a level-up button, or an empty panel with a
 * help text. The build method creates the nodes once and ends in the empty state; after that
 * refresh switches between the empty and the filled state. The fields skill_index_ and max_level_
 * record what is on show, and the button code and the tap handlers read them back. Taps that open
 * a window go through named joins, while a level-up goes through a confirm popup to the skill
 * manager.
 */
#include "contents/skill/ui/skill_home/level_up.h"

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "contents/skill/ui/widget/skill_widgets.h"
#include "logic/lang/lang_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic_skill.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::skill_home {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::skill_ui_util;
using ::vesk::logic::lang::lang_manager;
using ::vesk::obj::unit::skill_record::skill_enum;
using ::vesk::ui::popup::gpu::popup_manager;

namespace {
// The skill with this index takes its level cap from SHIELD_MAX_LEVEL; the others take it from
// their hero data row.
constexpr int32_t SKILL_SHIELD = 3;
constexpr int32_t SHIELD_MAX_LEVEL = 10;
constexpr uint32_t COLOR_NEXT_LEVEL = 0x00FF00;
logic::skill_manager& rules() { return logic::skill_manager::getInstance(); }
std::string str_level(int32_t in_lv) { return ::vesk::obj::unit::stat::stat_manager::getInstance().str_level(in_lv); }
}  // namespace

// Keeps just the atlas. The nodes are made in build, because shared_from_this needs the object to
// be owned by a shared_ptr already, which is not yet so in a constructor.
level_up::level_up(const std::shared_ptr<platform::texture_atlas>& in_atlas) : atlas_(in_atlas) {}

void level_up::build() {
  // The callbacks below hold this weak pointer. The panel owns the buttons and the buttons hold
  // the callbacks, so a strong pointer would form a cycle and keep the panel alive.
  std::weak_ptr<level_up> weak = std::static_pointer_cast<level_up>(shared_from_this());
  img_bg_ = util::img(this, atlas_, "card/lv_up_bg", 0, 0, WIDTH, HEIGHT);
  img_slot_ = util::img(this, atlas_, "card/slot", 14, 14, 104, 103);
  pic_ = ::vesk::ui::common::pic::pic_skill::create(-1);
  pic_->set_x(14);
  pic_->set_y(14);
  add_child(pic_);
  pic_->set_touchable(true);
  touch_ = platform::listen(*pic_, platform::display_events::TOUCH,
                            platform::weak_call(weak, [](level_up& in_self, const platform::common_event& in_e) {
                              // Reacts when the touch ends on the picture, so the start of a touch
                              // or a move does not open the window.
                              if (kit::is_touch_end(in_e, in_self.pic_.get())) in_self.on_tap_picture();
                            }));
  txt_title_ = util::txt(this, 130, 10, 400, 30, 22, COLOR_EMPTY_TITLE);
  txt_level_ = util::txt(this, 130, 40, 200, 26, 18, 0xFFFFFF);
  txt_current_ = util::txt(this, 330, 40, 110, 26, 18, 0xFFFFFF, "right");
  txt_next_ = util::txt(this, 446, 40, 80, 26, 18, COLOR_NEXT_LEVEL);
  // The help text covers the area of the level line and the stat blocks, which is why the filled
  // state hides it and reset hides those.
  txt_help_ = util::txt(this, 130, 10, 400, 110, 18, 0xFFFFFF, "left", "center");
  txt_monster_help_ = util::txt(this, 14, 178, 300, 40, 15, 0xB1A280, "left", "center");
  // Both stat blocks sit at the same place, 130/70. show_skill makes exactly one of them visible,
  // by the equip type.
  stat_normal_ = platform::make_node<widget::stat_normal_skill>(atlas_);
  stat_normal_->set_x(130);
  stat_normal_->set_y(70);
  add_child(stat_normal_);
  stat_monster_ = platform::make_node<widget::stat_monster_skill_group>();
  stat_monster_->set_x(130);
  stat_monster_->set_y(70);
  add_child(stat_monster_);
  // Both level-up buttons share this handler, as they differ in the price they show and not in
  // what a press starts.
  auto press = platform::weak_call(weak, [](level_up& in_self) {
    ::vesk::ui::popups::popups_util::play_click();
    in_self.on_level_up();
  });
  buy_btn_ = platform::make_node<widget::buy_btn>(atlas_, "card/btn_lv_up", press);
  btn_material_ = platform::make_node<widget::btn_buy_with_material>(atlas_, "card/btn_lv_up", press);
  // The two buttons overlap in the lower right corner, 14 from the right edge and 12 from the
  // bottom. Both are placed by the size of buy_btn, and refresh_btn shows at most one of them.
  for (widget::buy_btn* b : {buy_btn_.get(), static_cast<widget::buy_btn*>(btn_material_.get())}) {
    b->set_x(static_cast<float>(WIDTH - widget::buy_btn::WIDTH - 14));
    b->set_y(static_cast<float>(HEIGHT - widget::buy_btn::HEIGHT - 12));
  }
  add_child(buy_btn_);
  add_child(btn_material_);
  btn_question_ = util::common_btn(this, "alarm/btn_question_big_15",
                                   platform::weak_call(weak,
                                                       [](level_up& in_self) {
                                                         ::vesk::ui::popups::popups_util::play_click();
                                                         in_self.on_tap_picture();
                                                       }),
                                   84, 84, 36, 36);
  btn_ability_ = util::text_btn(this, atlas_, "card/btn_ability", util::text("SPECIAL_ABILITY"),
                                platform::weak_call(weak,
                                                    [](level_up& in_self) {
                                                      ::vesk::ui::popups::popups_util::play_click();
                                                      in_self.on_special_ability();
                                                    }),
                                14, 130, 110, 40);
  // The picture and the question mark open the monster skill's detail, the button its special
  // abilities, through the window's joins.
  if (pic_) ::vesk::ui::popup::gpu::declare_join(*pic_, MONSTER_DETAIL_JOIN);
  if (btn_question_) ::vesk::ui::popup::gpu::declare_join(*btn_question_, MONSTER_DETAIL_JOIN);
  if (btn_ability_) ::vesk::ui::popup::gpu::declare_join(*btn_ability_, ABILITY_JOIN);
  // Has to come last: reset writes to the title and help fields without a null check, so they must
  // exist by now.
  reset();
}

// Returns to the empty state. Before build there is no picture, so it clears the two numbers and
// returns false without touching a node.
bool level_up::reset() {
  skill_index_ = -1;
  max_level_ = 0;
  if (!pic_) return false;
  pic_->reset();
  pic_->set_alpha(0.5F);
  kit::set_text(txt_title_.get(), util::text("SKILL_LEVELUP"));
  txt_title_->set_color(COLOR_EMPTY_TITLE);
  kit::set_text(txt_help_.get(), util::text("SKILL_LEVELUP_DESC"));
  txt_help_->set_visible(true);
  // The title, the help text and the dimmed picture are what stays on show, together with the
  // background and the slot.
  for (platform::display_object* o : {static_cast<platform::display_object*>(txt_level_.get()),
                                      static_cast<platform::display_object*>(txt_current_.get()),
                                      static_cast<platform::display_object*>(txt_next_.get()),
                                      static_cast<platform::display_object*>(txt_monster_help_.get()),
                                      static_cast<platform::display_object*>(buy_btn_.get()),
                                      static_cast<platform::display_object*>(btn_material_.get()),
                                      static_cast<platform::display_object*>(btn_question_.get()),
                                      static_cast<platform::display_object*>(btn_ability_.get()),
                                      static_cast<platform::display_object*>(stat_normal_.get()),
                                      static_cast<platform::display_object*>(stat_monster_.get())})
    kit::set_visible(o, false);
  return true;
}

// A failed show_skill also ends in reset, so a skill shown earlier does not stay on the panel
// under a refused index.
bool level_up::refresh(int32_t in_skill_index) {
  if (in_skill_index < 0 || !show_skill(in_skill_index)) {
    reset();
    return false;
  }
  return true;
}

// Looks up and checks everything before it changes the recorded skill. A false return means
// nothing was recorded, and refresh then clears the panel.
bool level_up::show_skill(int32_t in_skill_index) {
  const auto data = rules().get_data(in_skill_index);
  const auto learned = logic::info::skill_info_manager::getInstance().get_info(in_skill_index);
  const auto row = rules().get_skill_hero_data_using_skill_index(in_skill_index);
  if (!data || !learned || !row) return false;
  // Comes before the level is read and before the stat blocks receive this record, so both work
  // from the refreshed record.
  learned->refresh_stat(false, true);
  const int32_t level = learned->level();
  const int32_t max_level = in_skill_index == SKILL_SHIELD ? SHIELD_MAX_LEVEL : row->max_level();
  const int32_t equip_type = row->equip_type();
  // The stat block first: a block that refuses its data leaves the panel empty.
  if (equip_type == ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_MONSTER_SKILL) {
    // A monster skill needs its extra monster data; without it the skill counts as not showable.
    if (!data->monster_data() || !stat_monster_->set_info(level, max_level, data->monster_data().get())) return false;
  } else if (equip_type == ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_NORMAL ||
             equip_type == ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_PASSIVE ||
             equip_type == ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_PASSIVE_ONLY) {
    if (!stat_normal_->set_info(level, max_level, row.get(), data.get(), learned.get())) return false;
  } else {
    return false;
  }
  // Both fields must be set before refresh_btn runs at the end, since it reads the skill and the
  // cap from them and gets just the level as an argument.
  skill_index_ = in_skill_index;
  max_level_ = max_level;
  const bool is_monster = equip_type == ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_MONSTER_SKILL;
  stat_monster_->set_visible(is_monster);
  stat_normal_->set_visible(!is_monster);
  kit::set_visible(txt_monster_help_.get(), is_monster);
  if (is_monster) kit::set_text(txt_monster_help_.get(), util::text("MONSTER_SKILL_STAT_DESC"));
  kit::set_visible(btn_question_.get(), is_monster);
  // Being a monster skill is not enough for this button; the skill must also have a special
  // ability.
  kit::set_visible(btn_ability_.get(), is_monster && rules().has_monster_skill_special_ability(in_skill_index));

  // Undoes the half transparency that reset gave the picture.
  pic_->set_alpha(1.0F);
  pic_->set_info(in_skill_index, true);
  kit::set_text(txt_title_.get(), lang_manager::fill("'{0}' {1}", {data->name(), util::text("LEVELUP")}));
  txt_title_->set_color(rules().get_color(equip_type));
  kit::set_text(txt_level_.get(), lang_manager::fill("{0}/{1}", {str_level(level), std::to_string(max_level)}));
  txt_level_->set_visible(true);
  txt_help_->set_visible(false);
  txt_current_->set_visible(true);
  // With level 4 and a cap of 10 the current field ends in an arrow and the next field reads 5. At
  // level 10 the arrow and the next field are gone.
  if (level < max_level) {
    kit::set_text(txt_current_.get(), str_level(level) + " ->");
    kit::set_text(txt_next_.get(), std::to_string(level + 1));
    txt_next_->set_visible(true);
  } else {
    kit::set_text(txt_current_.get(), str_level(level));
    txt_next_->set_visible(false);
  }
  refresh_btn(level);
  return true;
}

// Hides both buttons first, so each early return leaves the panel without a level-up button, as at
// level 10 of 10.
void level_up::refresh_btn(int32_t in_level) {
  buy_btn_->set_visible(false);
  btn_material_->set_visible(false);
  if (in_level >= max_level_) return;
  const auto learned = logic::info::skill_info_manager::getInstance().get_info(skill_index_);
  const auto row = rules().get_skill_hero_data_using_skill_index(skill_index_);
  if (!learned || !row) return;
  const int32_t count = rules().get_need_material_count(learned.get(), row.get());
  const double price = rules().get_level_up_cost(learned.get(), row.get());
  // A count below 1 means no material is needed, so the plain price button is used; from 1 upwards
  // the button also shows the material and its count.
  if (count < 1) {
    buy_btn_->set_info(row->cost_type(), price);
    buy_btn_->set_visible(true);
  } else {
    btn_material_->set_info(row->need_material_type(), count, row->cost_type(), price);
    btn_material_->set_visible(true);
  }
}

void level_up::on_level_up() {
  if (skill_index_ < 0) return;
  const auto data = rules().get_data(skill_index_);
  if (!data) return;
  // The popup callback captures this copy and not the panel. The panel may show another skill or
  // be gone by the time the player confirms, and the level-up still applies to the skill named in
  // the question.
  const int32_t skill = skill_index_;
  (void)popup_manager::getInstance().show_common_confirm_popup(
      util::text("CONFIRM"), lang_manager::fill(util::text("SKILL_LEVLEUP_CONFIRM"), {data->name()}),
      [skill] {
        // Everything is looked up again on confirmation, so the material check uses the state at
        // that moment and not the state when the popup opened.
        auto& r = logic::skill_manager::getInstance();
        const auto learned = logic::info::skill_info_manager::getInstance().get_info(skill);
        const auto row = r.get_skill_hero_data_using_skill_index(skill);
        if (learned && row) {
          const int32_t count = r.get_need_material_count(learned.get(), row.get());
          // The material is checked only when at least one is needed. If it is short, a notice
          // appears and level_up is not called.
          if (count >= 1 && !r.has_enough_material(row->need_material_type(), count)) {
            using btn = ::vesk::ui::popup::gpu::common_popup_btn_data;
            (void)popup_manager::getInstance().show_common_popup("", util::text("INGREDIENT_NOT_ENOUGH"),
                                                                 {btn{btn::INDEX_CONFIRM, nullptr, ""}});
            return;
          }
        }
        (void)r.level_up(skill);
      },
      true);
}

// Decides by the use type of the skill data, whereas show_skill picks its stat block by the equip
// type of the hero data row.
bool level_up::shows_monster_skill() const {
  if (skill_index_ < 0) return false;
  const auto data = rules().get_data(skill_index_);
  return data && data->use_type() == ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_MONSTER_SKILL;
}

// Shared by the picture and the question mark. It opens by join name, so the window that owns this
// panel must have registered an opener under that name.
void level_up::on_tap_picture() { ::vesk::ui::popup::gpu::open_joined(*this, MONSTER_DETAIL_JOIN); }

void level_up::on_special_ability() { ::vesk::ui::popup::gpu::open_joined(*this, ABILITY_JOIN); }

void level_up::dispose() {
  if (is_disposed()) return;
  // The touch listener goes before the picture it listens to.
  touch_.reset();
  img_bg_ = kit::clear_img(img_bg_, false);
  img_slot_ = kit::clear_img(img_slot_, false);
  pic_ = kit::clear_sprite(pic_);
  // Iterates over addresses so that the cleared result is written back into each member.
  for (auto* t : {&txt_title_, &txt_level_, &txt_help_, &txt_current_, &txt_next_, &txt_monster_help_})
    *t = kit::clear_text(*t);
  buy_btn_ = kit::clear_sprite(buy_btn_);
  btn_material_ = kit::clear_sprite(btn_material_);
  btn_question_ = kit::clear_btn(btn_question_);
  btn_ability_ = kit::clear_text_btn(btn_ability_);
  stat_normal_ = kit::clear_sprite(stat_normal_);
  stat_monster_ = kit::clear_sprite(stat_monster_);
  skill_index_ = -1;
  atlas_.reset();
  // The base class comes last, after the children were cleared; the check at the top makes a
  // second call do nothing.
  display_object_container::dispose();
}

}  // namespace vesk::contents::skill::ui::skill_home
