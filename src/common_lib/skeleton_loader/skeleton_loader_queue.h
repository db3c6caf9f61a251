#pragma once
// A stage's batch of skeletal files: loads them one after another through the file
// loader and the skeleton factory and sends "event_complete_load" once the list has run
// empty; it also keeps every name it (or the stage's decorations) loaded, so that
// clear() releases them all when the stage goes. A file that cannot be fetched finishes
// its record and the walk goes on. Owned by its stage; dead after clear().
#include <memory>
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader_data.h"
#include "common_lib/skeleton_loader/load_data.h"
#include "common_lib/skeleton_loader/skeleton_loader_data.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"

namespace vesk::common_lib::skeleton_loader {

class skeleton_loader_queue : public platform::event_dispatcher {
 public:
  static constexpr const char* TAG = "skeleton_loader_queue";
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";

  skeleton_loader_queue();
  ~skeleton_loader_queue() override;

  bool push_data(const std::string& in_path, const std::string& in_armature_name);
  bool start_load();
  bool push_loaded_data(const skeleton_loader_data& in_record);
  bool remove_loaded_data(const std::string& in_armature_name);
  bool clear(bool in_force);

  bool is_dead() const { return dead_; }
  std::size_t pending() const { return load_data_vec_.size(); }
  std::size_t kept() const { return loaded_data_vec_.size(); }

 private:
  bool is_kept(const std::string& in_armature_name) const;
  void on_file(const std::string& in_url, const std::string& in_bytes);
  void on_file_failed(const std::string& in_url);
  void finish_head();

  std::vector<skeleton_loader_data> load_data_vec_;
  std::vector<skeleton_loader_data> loaded_data_vec_;
  bool dead_ = false;
  platform::owner_token life_;
  file_loader::data_callback on_file_cb_;
  file_loader::fail_callback on_fail_cb_;
  armature_callback on_finish_cb_;
};

}  // namespace vesk::common_lib::skeleton_loader
