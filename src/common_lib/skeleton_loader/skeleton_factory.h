#pragma once
// The game's skeletal factory: takes the bytes of one package under a name (the name is
// also the armature's and the file's), parses it once while it is loaded or parsing,
// counts the users of each name, hands every user a freshly built armature and releases
// the data when the last user gives it back. A package that does not parse becomes
// placeholder data, and waiting requests of a build that fails get placeholder
// armatures, so no request waits for ever. A failing build answers null once per name
// (its holder may reload it once); after that it answers a placeholder, so a reload
// loop ends. Process-wide; clear() for tests.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common_lib/skeleton_loader/load_data.h"
#include "platform/display/skeleton/skeleton_factory.h"

namespace vesk::common_lib::skeleton_loader {

class skeleton_factory : public platform::skeleton_factory {
 public:
  static constexpr const char* TAG = "skeleton_factory";

  static skeleton_factory& getInstance();

  bool check_preloading(const std::string& in_name, const armature_callback& in_callback);
  bool load_data_using_byte_array(const std::string& in_name, std::vector<uint8_t>& io_bytes,
                                  const armature_callback& in_callback, bool in_force = false);
  // The file of in_name (in_path) does not exist: its requesters are answered as for a
  // damaged package (placeholders), with one trace that the file is missing and none of
  // a parse.
  bool load_missing(const std::string& in_name, const std::string& in_path, const armature_callback& in_callback);
  int get_loaded_count(const std::string& in_key) const;
  bool remove_data(const std::string& in_key, const std::string& in_armature_name, bool in_force = false);

  bool is_loaded(const std::string& in_key) const { return loaded_dic_.count(in_key) > 0; }
  bool is_parsing(const std::string& in_name) const;
  std::size_t ready_count() const { return ready_vec_.size(); }

  void clear();

 protected:
  void on_parse_complete(const std::string& in_name, bool in_ok, const std::string& in_error) override;

 private:
  skeleton_factory() = default;
  // The armature for a requester; in_first tells whether a failed build may answer null.
  std::shared_ptr<platform::armature> make_armature(const std::string& in_name, bool in_first);
  void call(const armature_callback& in_callback, const std::shared_ptr<platform::armature>& in_armature,
            const char* in_what);
  void add_loaded_count(const std::string& in_key);

  std::vector<load_data> loading_vec_;
  std::vector<load_data> ready_vec_;
  std::map<std::string, std::string> loaded_dic_;
  std::map<std::string, int> loaded_count_dic_;
  // Names whose build already failed once.
  std::set<std::string> build_failed_;
};

}  // namespace vesk::common_lib::skeleton_loader
