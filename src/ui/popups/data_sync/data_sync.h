#pragma once
// The device-link wizard (kind 11): three pages of guidance on playing one account on
// several devices; every show starts on the first page. It sends no request and changes
// no stored state. Nothing in the game opens it yet.
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
}

namespace vesk::ui::popups::data_sync {

namespace contents {
class contents_abstract;
}

class data_sync : public ui::popup::gpu::popup {
 public:
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  // Shows the page of that type; nothing when it is the current one, and a negative type
  // closes the wizard (the last page's confirm).
  void set_contents(int in_type);
  const std::shared_ptr<contents::contents_abstract>& page() const { return contents_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  data_sync(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;

 private:
  void click_close();

  std::shared_ptr<contents::contents_abstract> contents_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::ui::popups::data_sync
