#pragma once
// The armature holder that loads its skeleton file: through the factory when the
// skeleton is already there or being parsed, else by reading the file. An armature that
// cannot be built is rebuilt once from a fresh read; when that fails too (or the file is
// missing) the holder takes a placeholder armature, which plays every animation for a
// nominal second, so that its owner still loads and hears completions.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader_data.h"
#include "common_lib/skeleton_loader/load_data.h"
#include "platform/core/owner_token.h"
#include "ui/util/skeleton/armature_base_set.h"
#include "ui/util/skeleton/armature_data.h"

namespace vesk::ui::util::skeleton {

class armature_set : public armature_base_set {
 public:
  static constexpr int MAX_REMAKE = 1;

  ~armature_set() override;

  bool init_using_loader(const std::string& in_file, const std::string& in_name, bool in_is_load_force = false);
  bool init_using_byte_array(const std::string& in_file, std::vector<uint8_t> in_bytes, const std::string& in_name);
  bool clear(bool in_remove_from_cache) override;
  bool clear_clip() override;
  void show() override;
  void hide() override;
  const std::shared_ptr<platform::armature_display>& armatureClip() const { return armature_clip_; }
  int remake_count() const { return remake_count_; }
  int file_load_count() const { return file_load_count_; }

 private:
  void on_armature(const std::shared_ptr<platform::armature>& in_armature);
  // The callback this holder hands the skeleton factory (one object, so that the factory
  // never queues the same holder twice for one name).
  const common_lib::skeleton_loader::armature_callback& factory_callback();
  void take(armature_data in_data, bool in_counted);
  void use_placeholder();

  std::shared_ptr<platform::armature_display> armature_clip_;
  std::string filename_;
  bool is_load_force_ = false;
  int remake_count_ = 0;
  int file_load_count_ = 0;
  common_lib::file_loader::data_callback load_callback_;
  common_lib::file_loader::fail_callback fail_callback_;
  common_lib::skeleton_loader::armature_callback factory_callback_;
  platform::owner_token alive_;
};

}  // namespace vesk::ui::util::skeleton
