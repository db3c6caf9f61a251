#pragma once
// One archive entry waiting to be written by util_unzip: its stored bytes, its
// compression method and its name relative to the storage folder.
#include <cstdint>
#include <string>

namespace vesk::update {

class bytes_data {
 public:
  bytes_data(std::string in_bytes, int in_comp_method, std::string in_filename, uint32_t in_crc, uint32_t in_size)
      : bytes_(std::move(in_bytes)),
        comp_method_(in_comp_method),
        filename_(std::move(in_filename)),
        crc_(in_crc),
        uncompressed_size_(in_size) {}

  std::string& bytes() { return bytes_; }
  int comp_method() const { return comp_method_; }
  const std::string& filename() const { return filename_; }
  uint32_t crc() const { return crc_; }
  uint32_t uncompressed_size() const { return uncompressed_size_; }

  bool clear() {
    std::string().swap(bytes_);
    filename_.clear();
    comp_method_ = -1;
    return true;
  }

 private:
  std::string bytes_;
  int comp_method_;
  std::string filename_;
  uint32_t crc_;
  uint32_t uncompressed_size_;
};

}  // namespace vesk::update
