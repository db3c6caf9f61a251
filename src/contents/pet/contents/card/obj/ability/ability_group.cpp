/*
 * Lays out a title row with ability lines below it, then refills those same lines for each pet
 * instead of making new ones. set_info drives a refill: it stores the pet's index, hides what the
 * last pet left, lets refresh_items fill lines from the top, and shows the special note and button
 * if the pet has such abilities. The button does not open its window directly; it goes through a
 * named join, whose callbacks read the group's current pet index at the time they run. A pet index
 * of -1 means no pet has been set.
 */
#include "contents/pet/contents/card/obj/ability/ability_group.h"

#include <any>
#include <utility>

#include "contents/pet/contents/card/obj/ability/ability_item.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card::obj::ability {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
const std::string& word(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
constexpr double ICON_SIZE = 26;
constexpr double BTN_W = 110;
constexpr double BTN_H = 28;
}  // namespace

std::shared_ptr<ability_group> ability_group::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                     const std::string& in_icon_name, const std::string& in_btn_name,
                                                     double in_text_width, double in_text_size) {
  // Made and built in two steps because build calls shared_from_this, which needs the owning
  // pointer to exist.
  auto group = platform::make_node<ability_group>();
  group->build(in_atlas, in_icon_name, in_btn_name, in_text_width, in_text_size);
  return group;
}

void ability_group::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_icon_name,
                          const std::string& in_btn_name, double in_text_width, double in_text_size) {
  double x = 0;
  // Without the icon texture the title starts at 0; with it, at 26 + 6 = 32.
  if (in_atlas && in_atlas->get_texture(in_icon_name)) {
    img_icon_ = texts::init_fitted(this, in_atlas, in_icon_name, 0, 2, ICON_SIZE, ICON_SIZE);
    x = ICON_SIZE + 6;
  }
  txt_title_ = kit::init_text(this, x, 0, 160, TITLE_HEIGHT, 18, 0x66FF66, texts::font(), "left", "center");
  txt_title_->set_outline(1.5F, 0x000000);
  kit::set_text(txt_title_.get(), word("ABILITY"));
  // Measured from the title's laid-out text, so the title must be set first. With the icon and a
  // title 70 wide, the note starts at 32 + 70 + 8 = 110 and gets the rest of in_text_width.
  const double note_x = x + txt_title_->text_bounds().width + 8;
  txt_special_ = kit::init_text(this, note_x, 0, in_text_width - note_x, TITLE_HEIGHT, 15, 0xFF5555, texts::font(),
                                "left", "center");
  kit::set_text(txt_special_.get(), lang_manager::fill("({0})", {word("SPECIAL_ABILITY_HAVE")}));
  for (int i = 0; i < LINE_COUNT; ++i) {
    auto item = ability_item::create(in_text_width, in_text_size);
    add_child(item);
    items_.push_back(std::move(item));
  }
  auto btn_tex = in_atlas ? in_atlas->get_texture(in_btn_name) : nullptr;
  // Without its texture the button is not made and btn_special_ stays null, which is why
  // special_join tests it before use.
  if (btn_tex && txt_special_) {
    std::weak_ptr<ability_group> weak = std::static_pointer_cast<ability_group>(shared_from_this());
    const double btn_x = note_x + txt_special_->text_bounds().width + 8;
    btn_special_ = kit::init_text_btn(
        this, btn_tex, nullptr, true,
        platform::weak_call(
            weak, [](ability_group& in_self, const platform::common_event&) { in_self.on_special_ability(); }),
        word("SPECIAL_ABILITY"), btn_x, 1, 0, 0, BTN_W, BTN_H, 14, 0xFFFFFF);
    texts::fit_placeholder(btn_special_->btn().get(), in_atlas, BTN_W, BTN_H);
    ::vesk::ui::popup::gpu::declare_join(*btn_special_, SPECIAL_JOIN);
  }
  reset();
}

// Leaves pet_index_ alone, since set_info stores the new index before calling this.
void ability_group::reset() {
  for (const auto& item : items_) {
    item->reset();
    item->hide();
  }
  kit::set_visible(txt_special_.get(), false);
  kit::set_visible(btn_special_.get(), false);
}

bool ability_group::set_info(int32_t in_star, const ::vesk::obj::pet::logic::data::pet_data* in_data) {
  if (!in_data) return false;
  pet_index_ = in_data->index();
  // Must come before the refill, which shows lines but does not hide them: after a pet with four
  // lines, a pet with two would otherwise keep the last two of the old one.
  reset();
  (void)refresh_items(in_star, in_data);
  const auto& by_lv = in_data->special_ability_using_lv();
  const auto& by_reinforcement = in_data->special_ability_using_reinforcement_lv();
  // Either list may be null or empty; one entry in one of them is enough to show the note and the
  // button.
  const bool has_special = (by_lv && !by_lv->empty()) || (by_reinforcement && !by_reinforcement->empty());
  kit::set_visible(txt_special_.get(), has_special);
  kit::set_visible(btn_special_.get(), has_special);
  return true;
}

// Expects the lines to be reset already, as set_info does.
bool ability_group::refresh_items(int32_t in_star, const ::vesk::obj::pet::logic::data::pet_data* in_data) {
  if (!in_data || !in_data->base_stat()) return false;
  // Passed on to each line, whose text is written for this skill.
  const int32_t skill = in_data->base_stat()->skill_index();
  // The base ability needs one star; the grade 3 to 5 abilities need their grade.
  const std::pair<int32_t, int32_t> grades[] = {{0, 1}, {3, 3}, {4, 4}, {5, 5}};
  // Moves on only when a line was filled, so a missing grade leaves no gap. For a pet with 4 stars
  // and abilities at grades 0, 3 and 5, the first three lines need 1, 3 and 5 stars: two are
  // marked reached, the third is not, and the fourth line stays hidden.
  std::size_t next = 0;
  double y = TITLE_HEIGHT;
  for (const auto& [grade, need] : grades) {
    if (next >= items_.size()) break;
    const auto* ability = in_data->get_ability_item(grade);
    if (!ability) continue;
    auto& item = *items_[next];
    // An ability without text leaves this line hidden and free for the next grade.
    if (!item.set_info(ability, need, need <= in_star, skill)) continue;
    item.set_position(0, static_cast<float>(y));
    item.show();
    // Lines are stacked by their real text height: if the first, at 30, wraps to a height of 40,
    // the second goes to 70.
    y += item.text_height();
    ++next;
  }
  return true;
}

double ability_group::text_height() const {
  double bottom = TITLE_HEIGHT;
  // Lines are filled in order from the top, so the last visible one is also the lowest.
  for (const auto& item : items_)
    if (item->visible()) bottom = item->y() + item->text_height();
  return bottom;
}

::vesk::ui::popup::gpu::popup::opener ability_group::special_join(std::function<const ability_group*()> in_find) {
  ::vesk::ui::popup::gpu::popup::opener out;
  out.name = SPECIAL_JOIN;
  out.opens = SPECIAL_OPENS;
  // Each callback keeps its own copy of in_find and asks it anew, so a group that is refilled or
  // not there yet is handled when the call comes.
  out.button = [in_find]() -> std::shared_ptr<platform::display_object> {
    const auto* group = in_find();
    return group && group->btn_special() ? group->btn_special()->btn() : nullptr;
  };
  out.arg = [in_find] {
    const auto* group = in_find();
    // -1 stands in when there is no group, the same value a group has before its first pet.
    return std::any(group ? group->pet_index() : -1);
  };
  out.before = [in_find](const std::function<void()>& in_show) {
    // Not calling in_show is how the opening is held back.
    if (const auto* group = in_find(); group && group->pet_index() >= 0) in_show();
  };
  return out;
}

void ability_group::on_special_ability() { (void)::vesk::ui::popup::gpu::open_joined(*this, SPECIAL_JOIN); }

void ability_group::dispose() {
  if (is_disposed()) return;
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_special_ = kit::clear_text(txt_special_);
  btn_special_ = kit::clear_text_btn(btn_special_);
  for (auto& item : items_) item = kit::clear_sprite(item);
  // With no lines left, text_height answers the title height alone.
  items_.clear();
  pet_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::card::obj::ability
