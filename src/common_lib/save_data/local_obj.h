#pragma once
// Access to one named local storage object's text property. The platform store keeps
// one text per name, so an object at a path with one property is stored under the
// name "<path>|<name>|<key>" ("/|user_data|e"). No state of its own.
#include <string>

namespace vesk::common_lib::save_data {

class local_obj {
 public:
  // Empty text when the store cannot be had or holds no such property.
  std::string load(const std::string& in_name, const std::string& in_path, const std::string& in_key) const;
  // Writes the property at once (one transaction); false when the store cannot be had.
  bool save(const std::string& in_name, const std::string& in_path, const std::string& in_key,
            const std::string& in_text) const;
  static std::string storage_name(const std::string& in_name, const std::string& in_path, const std::string& in_key);
};

}  // namespace vesk::common_lib::save_data
