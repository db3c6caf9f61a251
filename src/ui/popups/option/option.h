#pragma once
// The options popup (kind 6), opened from the world lobby: the four setting toggles, the
// service buttons (store review, social page, forum, cloud save, credits, coupon), the
// account reset (and the purchase restore on iOS), the cross-promotion banner and the
// user id, version, studio and online lines. Built anew on every opening; disposed after
// it hides.
#include <any>
#include <memory>
#include <vector>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::popups::pause::obj {
class option_item_abstract;
}
namespace vesk::ui::popups::option::btn {
class btn_abstract;
}

namespace vesk::ui::popups::option {

class option : public ui::popup::gpu::popup {
 public:
  static constexpr int BTN_TYPE_SAVE = 0;
  static constexpr int BTN_TYPE_COUPON = 1;
  static constexpr int BTN_TYPE_REVIEW = 2;
  static constexpr int BTN_TYPE_CREDIT = 3;
  static constexpr int BTN_TYPE_SYNC = 4;
  static constexpr int BTN_TYPE_CAFE = 5;
  static constexpr int BTN_TYPE_FACEBOOK = 6;
  static constexpr int BTN_TYPE_PURCHASEE_RESTORE = 7;
  static constexpr int BTN_TYPE_ACCOUNT_RESET = 8;
  static constexpr double BTN_GAP = 109;

  ~option() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  // The placed button of a kind; null when that kind is not placed.
  std::shared_ptr<btn::btn_abstract> get_btn(int in_type) const;
  const std::vector<std::shared_ptr<btn::btn_abstract>>& btns() const { return btn_vec_; }
  // Toggle rows in kind order: music, sound effects, battle effects, damage numbers.
  const std::vector<std::shared_ptr<pause::obj::option_item_abstract>>& items() const { return item_vec_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::button>& btn_banner() const { return btn_banner_; }
  const std::shared_ptr<platform::text_field>& txt_uid() const { return txt_uid_; }
  const std::shared_ptr<platform::text_field>& txt_version() const { return txt_version_; }
  const std::shared_ptr<platform::text_field>& txt_studio() const { return txt_studio_; }
  const std::shared_ptr<platform::text_field>& txt_online() const { return txt_online_; }
  const std::shared_ptr<platform::text_field>& txt_warning() const { return txt_warning_; }

 protected:
  option(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  bool refresh() override;

 private:
  void init_btns();
  void place_btn(const std::shared_ptr<btn::btn_abstract>& in_btn, double in_x, double in_y);
  void click_close();

  std::vector<std::shared_ptr<platform::image>> img_vec_;
  std::vector<std::shared_ptr<platform::text_field>> txt_vec_;
  std::vector<std::shared_ptr<pause::obj::option_item_abstract>> item_vec_;
  std::vector<std::shared_ptr<btn::btn_abstract>> btn_vec_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<platform::button> btn_banner_;
  std::shared_ptr<platform::text_field> txt_uid_;
  std::shared_ptr<platform::text_field> txt_version_;
  std::shared_ptr<platform::text_field> txt_studio_;
  std::shared_ptr<platform::text_field> txt_online_;
  std::shared_ptr<platform::text_field> txt_warning_;
  bool is_closing_ = false;
};

}  // namespace vesk::ui::popups::option
