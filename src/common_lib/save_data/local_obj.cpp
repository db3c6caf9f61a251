/*
 * Reads and writes one text per joined name in the platform's local storage; load() and save()
 * both build the name through storage_name(), so they meet at the same entry.
 */
#include "common_lib/save_data/local_obj.h"

#include "platform/core/storage.h"

namespace vesk::common_lib::save_data {

std::string local_obj::storage_name(const std::string& in_name, const std::string& in_path, const std::string& in_key) {
  return in_path + "|" + in_name + "|" + in_key;
}

std::string local_obj::load(const std::string& in_name, const std::string& in_path, const std::string& in_key) const {
  auto v = platform::local_storage::getInstance().get(storage_name(in_name, in_path, in_key));
  // A property saved as empty text and a missing one look the same to the caller.
  return v ? *v : std::string();
}

bool local_obj::save(const std::string& in_name, const std::string& in_path, const std::string& in_key,
                     const std::string& in_text) const {
  return platform::local_storage::getInstance().set(storage_name(in_name, in_path, in_key), in_text);
}

}  // namespace vesk::common_lib::save_data
