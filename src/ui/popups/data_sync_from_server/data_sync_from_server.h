#pragma once
// The server-data choice (kind 15): the server holds older data than the device; online
// mode (a question that only closes), offline mode (the forced offline switch) and the
// community page. Never on the back-key stack; opaque backdrop. Nothing opens it yet.
#include <memory>
#include <vector>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popups::data_sync_from_server {

class data_sync_from_server : public ui::popup::gpu::popup {
 public:
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  const std::shared_ptr<util::gpu::text_button>& btn_online() const { return btn_online_; }
  const std::shared_ptr<util::gpu::text_button>& btn_offline() const { return btn_offline_; }
  const std::shared_ptr<util::gpu::text_button>& btn_cafe() const { return btn_cafe_; }
  const std::shared_ptr<platform::text_field>& txt_uid() const { return txt_uid_; }

 protected:
  data_sync_from_server(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;

 private:
  void click_online();
  void click_offline();

  std::vector<std::shared_ptr<platform::text_field>> txt_vec_;
  std::shared_ptr<platform::text_field> txt_uid_;
  std::shared_ptr<util::gpu::text_button> btn_online_;
  std::shared_ptr<util::gpu::text_button> btn_offline_;
  std::shared_ptr<util::gpu::text_button> btn_cafe_;
  bool did_choose_offline_ = false;
};

}  // namespace vesk::ui::popups::data_sync_from_server
