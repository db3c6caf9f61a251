/*
 * Shows the learned skills as a grid of tiles that can be selected and equipped into one skill
 * set. The page builds a list holder and a sort control; a change of sort, or set_info, refills
 * the list with the sorted skill indexes, and each tile then draws itself from the skill managers.
 * Taps go from tile to list, which keeps the single selection, while the equip button goes
 * straight to the skill manager, whose events come back to the page and redraw the tiles. init_etc
 * has to run before set_info can fill anything.
 */
#include "contents/skill/ui/skill_manage/skill_have.h"

#include <string>

#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/skill_manage/learned_list_util.h"
#include "contents/skill/ui/skill_manage/skill_shop.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/align_btn/align_btn_skill.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/common/pic/pic_skill.h"
#include "ui/common/tutorial_requests.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::skill_manage {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::skill_ui_util;
using ::vesk::ui::common::align_btn::obj::align_data;

// --- learned_page ---

learned_page::learned_page(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
    : skill_page(in_type, std::move(in_atlas)) {}

void learned_page::init_etc() {
  // Both parts are built only while missing, so a repeated call adds no second list or sort
  // control. The holder gets its list through the virtual make_list, which is why this happens
  // here and not in the constructor, where the derived override could not be reached yet.
  if (!list_obj_)
    list_obj_ =
        learned_list_util::make_list_holder(this, list_y(), LIST_WIDTH, LIST_HEIGHT,
                                            [this](::vesk::ui::common::list_obj* in_holder,
                                                   std::shared_ptr<platform::display_object_container> in_viewport) {
                                              return make_list(in_holder, std::move(in_viewport));
                                            });
  if (!align_btn_) {
    auto tex = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
    align_btn_ = ::vesk::ui::common::align_btn::align_btn_skill::create(tex("align/bg_15h"), tex("align/btn_arrow_15"),
                                                                        tex("align/list_bg"), tex("align/list_bg"));
    align_btn_->set_x(static_cast<float>(LIST_WIDTH - 220));
    add_child(align_btn_);
    (void)align_btn_->reset(false, 1, 0);
    // The listener holds the page weakly, so the handle stored in the page does not keep its own
    // owner alive.
    std::weak_ptr<learned_page> weak = std::static_pointer_cast<learned_page>(shared_from_this());
    align_listener_ =
        platform::listen(*align_btn_, ::vesk::ui::common::align_btn::align_btn_abstract::EVENT_REFRESH,
                         platform::weak_call(weak, [](learned_page& in_self, const platform::common_event& in_e) {
                           // The event carries the new kind and direction, which go to the list's
                           // make as they are; an event with another payload leaves the list
                           // unchanged.
                           if (const auto* d = std::any_cast<align_data>(&in_e.object_)) {
                             in_self.list_obj_->make_list(in_self.atlas_, *d);
                             in_self.list_obj_->refresh_scroll_rect();
                           }
                         }));
  }
}

bool learned_page::set_info(const std::any&) {
  // The argument is ignored: the order comes from the sort control's current state, so a refill
  // keeps the order the player chose. Before init_etc has made both parts the call returns false
  // and fills nothing.
  if (!list_obj_ || !align_btn_) return false;
  list_obj_->make_list(atlas_, align_data(align_btn_->type(), align_btn_->sort_type()));
  list_obj_->refresh_scroll_rect();
  return true;
}

::vesk::ui::gpu::list::list* learned_page::get_list() const {
  return list_obj_ ? list_obj_->get_list().get() : nullptr;
}

void learned_page::dispose() {
  if (is_disposed()) return;
  // The sort control goes after its listener, before the rest of the page.
  align_listener_.reset();
  // The base dispose knows nothing of this control, so it has to be released here.
  align_btn_ = kit::clear_sprite(align_btn_);
  skill_page::dispose();
}

// --- skill_have_page ---

skill_have_page::skill_have_page(std::shared_ptr<platform::texture_atlas> in_atlas, int32_t in_set_index)
    : learned_page(0, std::move(in_atlas)), set_index_(in_set_index) {}

std::shared_ptr<::vesk::ui::gpu::list::list> skill_have_page::make_list(
    ::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport) {
  // The list takes its own copy of the set index, and the tiles read it from there to tell whether
  // their skill is equipped.
  return std::make_shared<skill_have::list>(in_holder, std::move(in_viewport), set_index_);
}

// The cast holds because make_list above creates this list type; the result is null while there is
// no list holder.
skill_have::list* skill_have_page::have_list() const { return static_cast<skill_have::list*>(get_list()); }

bool skill_have_page::add_event() {
  // When the base declines, no listener is added. The handles pushed below live in listeners_,
  // which remove_event empties, so a page that is taken off and shown again does not react twice.
  if (!part_abstract::add_event()) return false;
  std::weak_ptr<skill_have_page> weak = std::static_pointer_cast<skill_have_page>(shared_from_this());
  auto& skills = logic::skill_manager::getInstance();
  using ev = const platform::common_event&;
  listeners_.push_back(platform::listen(skills, logic::skill_manager::EVENT_EQUIP_SKILL,
                                        platform::weak_call(weak, [](skill_have_page& in_self, ev) {
                                          // Equipping one skill can also change the state of
                                          // another tile, so the whole list is redrawn, not one
                                          // row.
                                          if (auto* l = in_self.have_list()) l->refresh();
                                        })));
  listeners_.push_back(platform::listen(skills, logic::skill_manager::EVENT_REFRESH,
                                        platform::weak_call(weak, [](skill_have_page& in_self, ev in_e) {
                                          // This event names one skill, and only its tile is
                                          // redrawn. Without an index in the event nothing
                                          // happens.
                                          const auto* i = std::any_cast<int32_t>(&in_e.object_);
                                          if (auto* l = in_self.have_list(); l && i) l->refresh_item(*i);
                                        })));
  listeners_.push_back(::vesk::ui::common::listen_tutorial_requests(weak));
  return true;
}

void skill_have_page::on_tutorial_state(int in_state) {
  if (in_state != STATE_FIND_SLOT && in_state != STATE_FIND_EQUIP_BTN) return;
  const int32_t skill = skill_shop::tutorial_skill();
  // The row is null when there is no list, when the tutorial has no skill (negative index), or
  // when the skill is not among the rows of the last fill.
  auto* row = have_list() && skill >= 0 ? have_list()->get_item_using_skill_index(skill) : nullptr;
  const platform::display_object* control = nullptr;
  // The picture and the button have different types, so both are cast to the common display base
  // for the conditional to compile.
  if (row)
    control = in_state == STATE_FIND_SLOT ? static_cast<const platform::display_object*>(row->pic().get())
                                          : static_cast<const platform::display_object*>(row->btn_equip().get());
  // This is called even with a null control, so a request for a row that cannot be found still
  // gets an answer.
  learned_list_util::point_or_end(control);
}

void skill_have_page::dispose() {
  if (is_disposed()) return;
  // The list must be cleared first: have_list() reaches it through the list holder, which the base
  // dispose releases.
  if (auto* l = have_list()) l->clear();
  set_index_ = -1;
  learned_page::dispose();
}

}  // namespace vesk::contents::skill::ui::skill_manage

namespace vesk::contents::skill::ui::skill_manage::skill_have {

// --- item ---

void item::init() {
  auto* layer = layer_.get();
  // The frame measures 160 by 126 in a tile of 164 by 130. It stays hidden until the tile is
  // selected, and it takes no touches.
  img_select_ = util::img(layer, atlas_, "skill/have_select", 0, 0, WIDTH - 4, HEIGHT - 4);
  img_select_->set_visible(false);
  img_select_->set_touchable(false);
  img_slot_ = util::img(layer, atlas_, "skill/slot", 2, 4, 104, 103);
  // The picture starts with no skill (-1); refresh gives it one after set_info has stored the
  // index.
  pic_ = ::vesk::ui::common::pic::pic_skill::create(-1);
  pic_->set_x(static_cast<float>(2));
  pic_->set_y(4);
  layer->add_child(pic_);
  pic_->set_touchable(true);
  // The level on the picture's foot, the skill's name under the picture across the tile.
  txt_level_ = util::txt(layer, 6, 84, 96, 20, 15, 0xFFFFFF);
  txt_level_->set_outline(2, 0x000000);
  txt_name_ = util::txt(layer, 4, 108, WIDTH - 8, 20, 14, 0xFFFFFF);
  std::weak_ptr<item> weak = weak_from_this();
  touch_ = platform::listen(*pic_, platform::display_events::TOUCH,
                            platform::weak_call(weak, [](item& in_self, const platform::common_event& in_e) {
                              // A tap counts only when the touch ends on the picture and the list
                              // currently accepts clicks; the equip button makes the same list
                              // check.
                              if (kit::is_touch_end(in_e, in_self.pic_.get()) && in_self.enable_click_list())
                                in_self.on_tap();
                            }));
  btn_equip_ = util::text_btn(layer, atlas_, "skill/btn_equip", util::text("EQUIP2"),
                              platform::weak_call(weak,
                                                  [](item& in_self) {
                                                    if (!in_self.enable_click_list()) return;
                                                    ::vesk::ui::popups::popups_util::play_click();
                                                    in_self.on_equip();
                                                  }),
                              108, 30, 54, 60);
  if (btn_equip_ && btn_equip_->caption()) btn_equip_->caption()->set_font_size(14);
}

bool item::refresh() {
  // Nothing is drawn before init has made the layer or while the tile has no skill. A skill
  // without info also returns false and leaves the tile's former content in place.
  if (!layer_ || skill_index_ < 0) return false;
  const auto info = logic::info::skill_info_manager::getInstance().get_info(skill_index_);
  if (!info) return false;
  pic_->set_info(skill_index_, true);
  kit::set_text(txt_level_.get(), ::vesk::obj::unit::stat::stat_manager::getInstance().str_level(info->level()));
  auto& skills = logic::skill_manager::getInstance();
  kit::set_text(txt_name_.get(), skills.str_name(skill_index_));
  auto* l = have_list();
  // Equipped means equipped in this list's set: a skill that is only in another set gives a
  // negative slot and is still offered. The dimmed button stays connected and still calls
  // on_equip.
  const bool equipped = l && skills.get_equip_slot_index(skill_index_, l->set_index()) >= 0;
  // An equipped skill's control says so, dimmed; a free one offers to equip.
  if (btn_equip_) {
    btn_equip_->set_alpha(equipped ? 0.5F : 1.0F);
    btn_equip_->set_text(util::text(equipped ? "SKILL_EQUIPPED" : "EQUIP2"));
  }
  if (txt_name_) txt_name_->set_color(equipped ? EQUIPPED_COLOR : 0xFFFFFF);
  // The frame follows the stored flag, so a redraw does not lose the selection.
  img_select_->set_visible(is_selected_);
  return true;
}

bool item::select() {
  // The flag is kept even when the image does not exist yet, and refresh applies it later.
  is_selected_ = true;
  if (img_select_) img_select_->set_visible(true);
  return true;
}

bool item::unselect() {
  is_selected_ = false;
  if (img_select_) img_select_->set_visible(false);
  return true;
}

void item::on_tap() {
  // The tile does not select itself, because only the list knows which other tile must be
  // unselected.
  if (auto* l = have_list()) (void)l->select(this);
}

void item::on_equip() {
  auto* l = have_list();
  if (!l || skill_index_ < 0) return;
  // The slot argument is -1 because the tile names only the skill and the set, not a slot. When
  // equipping fails the method ends here, so the tutorial does not move on.
  if (!logic::skill_manager::getInstance().set_equip(-1, skill_index_, l->set_index(), true, true, true)) return;
  // The skill tutorials go on once their skill is equipped.
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_SKILL, TUTORIAL_MONSTER_SKILL);
}

// The rows are made by the list's make_item, which passes the list itself as owner; a row made
// with another kind of owner would break this cast.
list* item::have_list() const { return static_cast<list*>(owner_); }

bool item::clear() {
  // The touch listener goes before the picture it listens to.
  touch_.reset();
  img_select_ = kit::clear_img(img_select_, false);
  img_slot_ = kit::clear_img(img_slot_, false);
  pic_ = kit::clear_sprite(pic_);
  txt_level_ = kit::clear_text(txt_level_);
  txt_name_ = kit::clear_text(txt_name_);
  btn_equip_ = kit::clear_text_btn(btn_equip_);
  return list_item::clear();
}

// --- list ---

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
           int32_t in_set_index)
    : skill_rows(in_owner, std::move(in_viewport), 4, 5, 4, 4), set_index_(in_set_index) {}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const auto* d = std::any_cast<align_data>(&in_data);
  if (!d) return false;
  // A refill can give a row another skill, so the old pointer is dropped before the rows are
  // reused.
  selected_ = nullptr;
  reset();
  std::vector<std::any> entries;
  // The last argument leaves out the skills that have no shop row.
  for (int32_t s : learned_list_util::sorted_skills(d->type(), d->sort(), true)) entries.emplace_back(s);
  return fill(in_atlas, entries);
}

// The result is no success flag: it is true only when the row was selected already, and false both
// for null and for a new selection.
bool list::select(item* in_row) {
  if (!in_row) return false;
  if (selected_ == in_row) return true;
  if (selected_) selected_->unselect();
  in_row->select();
  // The selection is stored before the event goes out, so a listener that asks for selected() gets
  // the new row.
  selected_ = in_row;
  ::vesk::logic::game::game_manager::getInstance().dispatch_event(
      ::vesk::logic::game::game_enum::EVENT_SHOW_SKILL_DETAIL, std::any(in_row->skill_index()));
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_SKILL, TUTORIAL_MONSTER_SKILL);
  return false;
}

bool list::select_using_skill_index(int32_t in_skill_index) {
  auto* row = get_item_using_skill_index(in_skill_index);
  if (!row) return false;
  (void)select(row);
  // Success here means that the row exists, so the result of select is ignored.
  return true;
}

bool list::unselect() {
  if (!selected_) return false;
  selected_->unselect();
  selected_ = nullptr;
  return true;
}

bool list::refresh_item(int32_t in_skill_index) {
  auto* row = get_item_using_skill_index(in_skill_index);
  if (!row) return false;
  row->refresh();
  // The frame is set again from the list's own selection. These are the row's methods, not the
  // list's, so a redraw sends no detail event and advances no tutorial.
  if (row == selected_) {
    row->select();
  } else {
    row->unselect();
  }
  return true;
}

bool list::clear() {
  // The raw pointer must not outlive the rows that the base clear releases.
  selected_ = nullptr;
  set_index_ = -1;
  return listvh::clear();
}

}  // namespace vesk::contents::skill::ui::skill_manage::skill_have
