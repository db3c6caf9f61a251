#pragma once
// The compose confirmation (kind 99), shown with a compose_confirm_data: the ticket the
// compose grants and its star range, and yes / no. Yes (once) runs the callback and
// closes; no (once) closes. A tap outside does not close it. A negative ticket kind, no
// callback or a ticket without a name closes it at once. Made on show, disposed after
// hiding.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "contents/pet/contents/yes_no_popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::pet::pet_compose_confirm {

class pet_compose_confirm : public contents::yes_no_popup {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 400;

  pet_compose_confirm(int in_type, bool in_is_auto_remove);
  ~pet_compose_confirm() override;

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void on_yes() override;
  void on_no() override { close_once(); }
  void dispose() override;

  int32_t pick_type() const { return pick_type_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_range() const { return txt_range_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  int32_t pick_type_ = -1;
  std::function<void()> callback_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_range_;
};

}  // namespace vesk::contents::pet::pet_compose_confirm
