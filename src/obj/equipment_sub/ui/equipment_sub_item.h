#pragma once
// One weapon companion standing above its owner: its table row, its own cooldown set
// and its model. When the cooldown (type 1) ends the model attacks; the attack's end
// fires the companion (use_skill), the after-attack's end restarts the cooldown. The
// base fires nothing.
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::unit::cooltime {
class cooltime;
}
namespace vesk::obj::equipment_sub::logic::data {
class equipment_sub_data;
}

namespace vesk::obj::equipment_sub::ui {

class equipment_sub_list;
class equipment_sub_model;

class equipment_sub_item : public platform::display_object_container {
 public:
  static constexpr int COOLTIME_TYPE = 1;
  using data_ptr = std::shared_ptr<logic::data::equipment_sub_data>;

  static std::shared_ptr<equipment_sub_item> create(equipment_sub_list* in_list, data_ptr in_data);
  ~equipment_sub_item() override;

  bool update_cooltime(double in_elapsed);
  bool reset_cooltime();
  int index() const;
  const data_ptr& data() const { return data_; }
  const std::shared_ptr<equipment_sub_model>& model() const { return model_; }
  bool is_cooltime_ing() const;
  // The owning list is going away: the companion fires nothing from now on.
  void forget_list() { list_ = nullptr; }
  void dispose() override;

 protected:
  equipment_sub_item(equipment_sub_list* in_list, data_ptr in_data);
  // Builds the model and the listeners (after construction: they hold a weak handle).
  virtual void init();
  virtual bool use_skill() { return false; }
  equipment_sub_list* list() const { return list_; }

  data_ptr data_;

 private:
  void add_cooltime();

  equipment_sub_list* list_;
  std::shared_ptr<unit::cooltime::cooltime> cooltime_;
  std::shared_ptr<equipment_sub_model> model_;
  std::vector<platform::listener_handle> handles_;
};

}  // namespace vesk::obj::equipment_sub::ui
