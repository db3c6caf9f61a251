#pragma once
// A battle stage's batch of sprite-sheet atlases: loads them one after another through
// the atlas loader, held but without a use of its own, and sends "event_complete_load"
// when the list has run empty. Owned by the stage's asset loader; clear() ends it.
#include <memory>
#include <string>
#include <vector>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"

namespace vesk::common_lib::file_loader::texture_atlas {

class texture_atlas_loader_queue : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";

  texture_atlas_loader_queue();
  ~texture_atlas_loader_queue() override;

  bool push_data(const std::string& in_filename, const std::string& in_path, const std::string& in_ctex_path);
  bool start_load();
  bool clear();
  std::size_t size() const { return list_.size(); }

 private:
  void on_loaded(const std::string& in_filename);

  std::vector<texture_atlas_loading_data> list_;
  bool cleared_ = false;
  atlas_callback handler_;
  logic::util::timeout_obj timeout_obj_;
  platform::owner_token life_;
};

}  // namespace vesk::common_lib::file_loader::texture_atlas
