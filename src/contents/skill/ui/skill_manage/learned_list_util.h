#pragma once
// The learned skills the owned and reset pages list, in the order of the skill sort
// control: kind 0 by level, 1 normal skills first, 2 monster skills first; direction 1
// descending, 0 ascending; ties by skill index. Skill 68 is never listed.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/common/list_holder.h"
#include "ui/common/part_abstract.h"
#include "ui/common/pic/pic_skill.h"
#include "ui/common/tutorial_pointing.h"
#include "ui/gpu/list/list.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::ui::common {
class list_obj;
}

namespace vesk::contents::skill::ui::skill_manage {

// The tutorials that walk through the skill pages.
inline constexpr int TUTORIAL_SKILL = 10;
inline constexpr int TUTORIAL_MONSTER_SKILL = 11;

// With the shared tutorial answers and list holder of the skill pages.
class learned_list_util : public ::vesk::ui::common::tutorial_pointing, public ::vesk::ui::common::list_holder {
 public:
  static constexpr int32_t SKILL_HIDDEN = 68;
  // in_need_shop_row: leave out skills without a skill shop row (the owned page).
  static std::vector<int32_t> sorted_skills(int in_kind, int in_direction, bool in_need_shop_row);
  // The row of a list whose skill_index() is the skill; null for a negative index. Only
  // the rows of the last fill count: a refill keeps the rows it no longer needs for reuse.
  template <class Item>
  static Item* find_row(const ::vesk::ui::gpu::list::list& in_list, int32_t in_skill_index) {
    if (in_skill_index < 0) return nullptr;
    for (unsigned i = 0; i < in_list.info_index(); ++i) {
      auto* row = static_cast<Item*>(in_list.get_item(static_cast<int>(i)).get());
      if (row && row->skill_index() == in_skill_index) return row;
    }
    return nullptr;
  }
};

// A row of a learned skill (Self gives WIDTH and HEIGHT): the skill index it shows, which
// set_info takes, and the skill picture, whose loading restarts after a fling.
template <class Self>
class learned_row : public ::vesk::ui::gpu::list::list_item, public std::enable_shared_from_this<Self> {
 public:
  learned_row(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner)
      : list_item(std::move(in_atlas), in_owner) {}
  bool set_info(const std::any& in_data) override {
    const auto* i = std::any_cast<int32_t>(&in_data);
    if (!i) return false;
    skill_index_ = *i;
    return true;
  }
  bool reset_for_moving() override { return pic_ && pic_->reset_loading(); }
  double width() const override { return Self::WIDTH; }
  double height() const override { return Self::HEIGHT; }
  int32_t skill_index() const { return skill_index_; }

 protected:
  int32_t skill_index_ = -1;
  std::shared_ptr<::vesk::ui::common::pic::pic_skill> pic_;
};

// A list of the skill pages (on the list kind Base) whose rows are Item, found by skill.
template <class Item, class Base>
class skill_rows : public Base {
 public:
  using Base::Base;
  Item* get_item_using_skill_index(int32_t in_skill_index) const {
    return learned_list_util::find_row<Item>(*this, in_skill_index);
  }

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override {
    return std::make_shared<Item>(in_atlas, this);
  }
};

// What the skill pages share: their list holder, the sort control's listener and the
// page's own listeners; remove_event drops the own listeners, dispose all of it.
class skill_page : public ::vesk::ui::common::part_abstract {
 public:
  void dispose() override;
  // The skill of the row whose button was tapped last (-1: none yet), which the window's
  // joins of the rows' buttons give the windows they show.
  int32_t tapped_skill() const { return tapped_skill_; }
  // Tells the page holding in_row (its nearest holder) the skill tapped on it.
  static void tell_tapped(const platform::display_object& in_row, int32_t in_skill_index);

 protected:
  using part_abstract::part_abstract;
  bool remove_event() override;

  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  platform::listener_handle align_listener_;
  std::vector<platform::listener_handle> listeners_;

 private:
  int32_t tapped_skill_ = -1;
};

}  // namespace vesk::contents::skill::ui::skill_manage
