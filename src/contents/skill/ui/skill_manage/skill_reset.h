#pragma once
// The reset page of the skill management panel: a sub-title, the learned skills (with or
// without a skill shop row) and the skill sort control. A row's reset button opens the
// reset confirmation; the page rebuilds its list on every skill "refresh", so a reset
// skill leaves it at once. Owned by the panel.
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/skill/ui/skill_manage/skill_have.h"
#include "ui/gpu/list/listv.h"

namespace vesk::contents::skill::ui::skill_manage::skill_reset {

class item : public learned_row<item> {
 public:
  static constexpr double WIDTH = 673;
  static constexpr double HEIGHT = 86;
  // The window its reset button shows: the reset confirmation of the row's skill.
  static constexpr unsigned RESET_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_SKILL_RESET_CONFIRM;
  // The name the window joins the rows' reset buttons by, which a row's tap runs.
  static constexpr const char* RESET_JOIN = "reset_skill";
  using learned_row::learned_row;
  bool refresh() override;
  bool clear() override;
  void on_reset();
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_reset() const { return btn_reset_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_reset_;
};

class list : public skill_rows<item, ::vesk::ui::gpu::list::listv> {
 public:
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override;
};

}  // namespace vesk::contents::skill::ui::skill_manage::skill_reset

namespace vesk::contents::skill::ui::skill_manage {

class skill_reset_page : public learned_page {
 public:
  explicit skill_reset_page(std::shared_ptr<platform::texture_atlas> in_atlas);
  void init_etc() override;
  skill_reset::list* reset_list() const { return static_cast<skill_reset::list*>(get_list()); }
  const std::shared_ptr<platform::text_field>& txt_sub() const { return txt_sub_; }
  void dispose() override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list> make_list(
      ::vesk::ui::common::list_obj* in_holder,
      std::shared_ptr<platform::display_object_container> in_viewport) override;
  bool add_event() override;

 private:
  std::shared_ptr<platform::text_field> txt_sub_;
};

}  // namespace vesk::contents::skill::ui::skill_manage
