#pragma once
// The reinforcement restore (popup kind 82), opened with {pet_index, is_help}: the pet's
// name, the rebirth points its reinforcement levels cost at its current stars, and a
// yes/no question whose yes pays the star stones and gives the points back; in help mode
// it only informs and its one button closes it. Made on show, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/pet/contents/yes_no_popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::pet::pet_rebirth_stone_restore {

class pet_rebirth_stone_restore : public contents::yes_no_popup {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 420;

  pet_rebirth_stone_restore(int in_type, bool in_is_auto_remove);
  ~pet_rebirth_stone_restore() override;

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void on_yes() override;
  void on_no() override { close_once(); }
  void close() { close_once(); }
  void dispose() override;

  int32_t pet_index() const { return pet_index_; }
  bool is_help() const { return is_help_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_confirm() const { return txt_confirm_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  int32_t pet_index_ = -1;
  bool is_help_ = false;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_value_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_confirm_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_goods_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::pet::pet_rebirth_stone_restore
