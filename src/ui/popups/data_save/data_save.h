#pragma once
// The cloud-save popup (kind 65): once shown it sends its own forced upload of the save
// document, shows the saving text without a button, then the result with a confirm
// button. Only this popup's own upload can report success; an upload that cannot go out
// fails at once, and silence fails after 10 s in every build. A save that fails on the
// wire leaves one warning naming the button that opened the popup. Never on the back-key stack;
// the back key closes its result as the confirm button does, and nothing while the save runs.
// Made by the popup factory, disposed after it hides.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/popup/gpu/popup.h"

namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popups::data_save {

class data_save : public ui::popup::gpu::popup {
 public:
  static constexpr double TIMEOUT_MS = 10000;
  enum class state { idle, saving, complete, fail };

  // Sends one upload; false when it cannot go out, else the function given runs with
  // the outcome when (and if) the answer comes.
  using uploader_fn = std::function<bool(std::function<void(bool)>)>;
  // Replaces how the upload is sent (tests); an empty function restores the real one.
  static void set_uploader(uploader_fn in_fn);

  ~data_save() override;

  // in_arg: none, or a record {"occasion": text} naming the button that asked for the
  // save, for the warning of a save that fails.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  bool back_key_closes() const override;

  state current_state() const { return state_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }

 protected:
  data_save(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  void complete_init() override;
  bool add_event() override;
  bool remove_event() override;
  void onShow() override;

 private:
  void start_upload();
  void set_result(bool in_ok);
  void click_confirm();
  void show_state();

  state state_ = state::idle;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<util::gpu::text_button> btn_confirm_;
  std::unique_ptr<logic::util::timeout_obj> timeout_obj_;
  platform::listener_handle fail_listener_;
  std::string occasion_;
};

}  // namespace vesk::ui::popups::data_save
