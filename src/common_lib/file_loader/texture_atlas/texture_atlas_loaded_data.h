#pragma once
// An atlas held by the atlas loader under its file name, with the uses handed out.
#include <memory>
#include <string>

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::common_lib::file_loader::texture_atlas {

class texture_atlas_loaded_data {
 public:
  texture_atlas_loaded_data(std::shared_ptr<platform::texture_atlas> in_atlas, std::string in_filename)
      : atlas_(std::move(in_atlas)), filename_(std::move(in_filename)) {}

  const std::shared_ptr<platform::texture_atlas>& atlas() const { return atlas_; }
  const std::string& filename() const { return filename_; }
  int use_count() const { return use_count_; }
  bool add_use_count() {
    ++use_count_;
    return true;
  }
  bool sub_use_count() {
    use_count_ = use_count_ > 1 ? use_count_ - 1 : 0;
    return true;
  }
  // Frees the atlas and its texture.
  void dispose();
  bool empty() const { return atlas_ == nullptr; }

 private:
  std::shared_ptr<platform::texture_atlas> atlas_;
  std::string filename_;
  int use_count_ = 0;
};

}  // namespace vesk::common_lib::file_loader::texture_atlas
