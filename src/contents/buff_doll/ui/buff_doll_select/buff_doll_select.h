#pragma once
// The period holder's ability choice for a doll (popup kind 83), opened with the doll
// type: name, picture, remaining time and one row per ability of the doll's table list
// at the period's ratio, the current one checked. Tapping another row changes the doll's
// ability while the period runs.
#include <any>
#include <memory>

#include "contents/buff_doll/ui/buff_doll_popup.h"

namespace vesk::ui::common::ability_list {
class ability_item;
class ability_list;
}  // namespace vesk::ui::common::ability_list

namespace vesk::contents::buff_doll::ui::buff_doll_select {

using ::vesk::ui::common::ability_list::ability_item;
using ability_list = ::vesk::ui::common::ability_list::ability_list;

class buff_doll_select : public buff_doll_popup {
 public:
  buff_doll_select(int in_type, bool in_is_auto_remove);
  ~buff_doll_select() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  bool refresh() override;

  void on_row_click(ability_item& in_item);

  const std::shared_ptr<ability_list>& list() const { return ability_list_; }

 protected:
  void init_contents() override;

 private:
  std::shared_ptr<ability_list> ability_list_;
};

}  // namespace vesk::contents::buff_doll::ui::buff_doll_select
