#pragma once
// The base of the pet choice cards (kinds 67 and 135), opened with a pet index: the
// pet's picture with its stars, its name and kind, a choose button and a close button,
// on the "pet_pick" atlas. A pet index without a pet-table row closes it at once. While
// shown it re-centres on "refresh_pos". The concrete card says what choosing does. Made
// on show, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_pet;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::pet::pet_card_choice {

class card_choice_abstract : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 420;
  static constexpr double HEIGHT = 560;

  ~card_choice_abstract() override;
  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  // The choose button's tap; ignored once a choice was made.
  virtual void on_choose() = 0;
  void close();
  void dispose() override;

  int32_t pet_index() const { return pet_index_; }
  bool is_chosen() const { return is_chosen_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_choose() const { return btn_choose_; }

 protected:
  card_choice_abstract(int in_type, bool in_is_auto_remove, std::string in_choose_key);
  void init() override;
  void init_contents() override;
  bool add_event() override;
  bool remove_event() override;
  // Marks the choice made, raises in_event with the pet index and closes the list window
  // and this card; false when a choice was already made.
  bool choose(const char* in_event, unsigned in_list_kind);

  int32_t pet_index_ = -1;
  bool is_chosen_ = false;

 private:
  std::string choose_key_;
  std::shared_ptr<vesk::ui::common::pic::pic_pet> pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_info_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_choose_;
  platform::listener_handle pos_listener_;
};

}  // namespace vesk::contents::pet::pet_card_choice
