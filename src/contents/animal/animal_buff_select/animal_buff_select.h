#pragma once
// The buff animal's ability choice (popup kind 105), opened with the animal index from
// the HUD's animal icons: the animal's name and model and one row per buff ability of
// the owned animal, the active one checked; tapping another row makes it active. Made
// on show, disposed after hiding.
#include <any>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::obj::animal::ui {
class animal;
}
namespace vesk::ui::common::ability_list {
class ability_item;
class ability_list;
}  // namespace vesk::ui::common::ability_list

namespace vesk::contents::animal::animal_buff_select {

using ability_list = ::vesk::ui::common::ability_list::ability_list;
using ::vesk::ui::common::ability_list::ability_item;

class animal_buff_select : public vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 640;
  static constexpr double HEIGHT = 400;

  animal_buff_select(int in_type, bool in_is_auto_remove);
  ~animal_buff_select() override;

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void dispose() override;
  void on_row_click(ability_item& in_item);

  int animal_index() const { return animal_index_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<ability_list>& list() const { return ability_list_; }
  const std::shared_ptr<vesk::obj::animal::ui::animal>& model() const { return model_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_close();
  int animal_index_ = -1;
  int model_index_ = -1;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<platform::display_object_container> model_layer_;
  std::shared_ptr<vesk::obj::animal::ui::animal> model_;
  std::shared_ptr<ability_list> ability_list_;
};

}  // namespace vesk::contents::animal::animal_buff_select
